// After a NotePad's password was set or changed: its earlier backups still hold it without the new
// password (in clear, or under the old one). The user chooses: replace them with copies under the
// new password, delete them, or leave them; nothing is lost without that choice.
#pragma once

#include <QString>

namespace qel {

struct Services;
struct Session;

// Asks when the NotePad (just saved under its new password) has backups; oldPassword is the one
// it had before, empty when it had none.
void offerToProtectBackups(Session &session, Services &services, const QString &oldPassword);

} // namespace qel
