#include "WaylandClipboard.h"

#include <QProcess>
#include <QStandardPaths>

namespace qel {

namespace {

QString toCrLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

} // namespace

WaylandClipboard::WaylandClipboard(Clipboard &focused, QObject *parent)
    : QObject(parent), focused_(focused)
{
}

WaylandClipboard::~WaylandClipboard()
{
    if (watcher_) {
        watcher_->disconnect(this);
        watcher_->kill();
        watcher_->waitForFinished(1000);
    }
}

void WaylandClipboard::start(const QString &program)
{
    const QString path =
        program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        watcherEnded(true);
        return;
    }
    watcher_ = new QProcess(this);
    // The command that wl-paste runs for every new text is fixed: it passes the text on to us
    // and marks its end with a NUL, which a text never holds.
    watcher_->setProgram(path);
    watcher_->setArguments({QStringLiteral("--type"), QStringLiteral("text"),
                            QStringLiteral("--watch"), QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("cat; printf '\\000'")});
    watcher_->setProcessChannelMode(QProcess::SeparateChannels);
    watcher_->setStandardErrorFile(QProcess::nullDevice());
    connect(watcher_, &QProcess::readyReadStandardOutput, this,
            [this] { takeWatcherOutput(watcher_->readAllStandardOutput()); });
    connect(watcher_, &QProcess::finished, this, [this] { watcherEnded(!haveText_); });
    connect(watcher_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            watcherEnded(true);
    });
    watcher_->start(QIODevice::ReadOnly);
}

void WaylandClipboard::takeWatcherOutput(const QByteArray &bytes)
{
    pending_ += bytes;
    bool any = false;
    for (qsizetype end; (end = pending_.indexOf('\0')) >= 0;) {
        last_ = toCrLf(QString::fromUtf8(pending_.left(end)));
        pending_.remove(0, end + 1);
        haveText_ = true;
        any = true;
    }
    if (any) {
        state_ = State::Watching;
        emit changed();
    }
}

void WaylandClipboard::watcherEnded(bool beforeAnyText)
{
    // A watcher that ran and then died (the compositor went away) leaves the last text standing;
    // from now on only what Qt sees while focused comes in.
    const bool wasUsable = state_ != State::Unavailable;
    state_ = State::Unavailable;
    haveText_ = false;
    if (wasUsable && beforeAnyText)
        emit becameUnavailable();
}

void WaylandClipboard::watchChanges(QObject *context, std::function<void()> changed)
{
    connect(this, &WaylandClipboard::changed, context, changed);
    // Those watching must learn that they have to look for themselves from now on.
    connect(this, &WaylandClipboard::becameUnavailable, context, std::move(changed));
}

QString WaylandClipboard::text() const
{
    if (state_ != State::Unavailable && haveText_)
        return last_;
    return focused_.text();
}

void WaylandClipboard::setText(const QString &text)
{
    focused_.setText(text);
}

void WaylandClipboard::clear()
{
    focused_.clear();
}

} // namespace qel
