// After a NotePad's password was set or changed: its earlier backups still hold it without the new
// password (in clear, or under the old one). The user chooses: replace them with copies under the
// new password, delete them, or leave them; nothing is lost without that choice.
#pragma once

#include <QString>

namespace qel {

class MainView;
struct Services;
struct Session;

// Asks when the NotePad (just saved under its new password) has backups; oldPassword is the one
// it had before, empty when it had none. The main window's "Restore a Backup File..." follows a
// deletion at once.
void offerToProtectBackups(Session &session, Services &services, const QString &oldPassword,
                           MainView *main = nullptr);

} // namespace qel
