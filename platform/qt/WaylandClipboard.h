// The clipboard on a native Wayland session. A Wayland client sees the clipboard only while it has
// the keyboard focus, which would leave the clipboard history empty while Qel sits in the tray.
// Compositors with the data-control protocol (wlroots ones, KDE Plasma) let a watcher read it at
// any time: wl-paste's watch mode speaks that protocol, and every new text reaches us from it.
// Without the protocol (or without wl-paste) reading falls back to Qt, which works while focused.
#pragma once

#include "platform/Clipboard.h"

#include <QObject>
#include <QString>

class QProcess;

namespace qel {

class WaylandClipboard final : public QObject, public Clipboard {
    Q_OBJECT
public:
    // `focused` reads and writes while Qel has the focus; writing always goes through it.
    explicit WaylandClipboard(Clipboard &focused, QObject *parent = nullptr);
    ~WaylandClipboard() override;

    // Starts the watcher; `program` is wl-paste, found on PATH unless a path is given.
    void start(const QString &program = QStringLiteral("wl-paste"));

    QString text() const override;
    void setText(const QString &text) override;
    void clear() override;
    bool readsWhileHidden() const override { return state_ != State::Unavailable; }
    // The watcher hands over every new text; without it nothing tells of changes.
    bool notifiesChanges() const override { return state_ == State::Watching; }
    void watchChanges(QObject *context, std::function<void()> changed) override;

    // Bytes as the watcher writes them: each text followed by a NUL. Public for tests.
    void takeWatcherOutput(const QByteArray &bytes);
    // The watcher ended: before any text it means the compositor offers no data-control protocol.
    void watcherEnded(bool beforeAnyText);

signals:
    void changed();
    void becameUnavailable();

private:
    enum class State { Starting, Watching, Unavailable };
    Clipboard &focused_;
    QProcess *watcher_ = nullptr;
    State state_ = State::Starting;
    QByteArray pending_;
    QString last_;
    bool haveText_ = false;
};

} // namespace qel
