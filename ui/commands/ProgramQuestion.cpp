#include "ui/commands/ProgramQuestion.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "scheduler/AlarmPrograms.h"
#include "ui/main/MainView.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace qel {

namespace {

class ProgramQuestion final : public QObject {
public:
    ProgramQuestion(MainView &main, Session &session, Services &services)
        : QObject(main.widget()), main_(main), session_(session), services_(services),
          retry_(new QTimer(this)), window_(main.widget())
    {
        retry_->setSingleShot(true);
        retry_->setInterval(250);
        connect(retry_, &QTimer::timeout, this, &ProgramQuestion::ask);
        main.widget()->installEventFilter(this);
        main.hooks().notePadLoaded = [this] {
            pending_ = true;
            // Asked from the event loop, once the command that loaded has ended.
            retry_->start(0);
        };
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Also called while the window is being destroyed: only the pointer is compared.
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::WindowActivate) && watched == window_ &&
            pending_)
            retry_->start(0);
        return false;
    }

private:
    void ask()
    {
        if (!pending_)
            return;
        const QWidget *w = main_.widget();
        // Nobody to answer: the window's next showing asks.
        if (!w->isVisible() || w->isMinimized())
            return;
        if (main_.isBusy() || QApplication::activeModalWidget()) {
            retry_->start();
            return;
        }
        pending_ = false;
        const QString path = session_.currentNotePadPath();
        const QStringList programs =
            session_.allowances.notAllowed(path, alarmPrograms(session_.notepad));
        if (programs.isEmpty() || !services_.dialogs)
            return;
        if (askAllowed(path, programs)) {
            QString error;
            if (!session_.allowances.allow(path, programs, &error))
                services_.dialogs->message(error, WarningTitle, MsgIcon::Exclamation);
        }
        // The activation held back while the question was open runs now.
        if (main_.widget()->isActiveWindow())
            main_.Activate();
    }

    // No alarm rings while the question is open (it would ring before the answer), so the
    // window is busy meanwhile, its activation held back as ringing holds it.
    bool askAllowed(const QString &path, const QStringList &programs)
    {
        const BusyScope busy(main_);
        const QScopedValueRollback<bool> suppressed(main_.windowFlags().SuppressActivation, true);
        return services_.dialogs->message(
                   allowQuestion(QFileInfo(path).completeBaseName(), programs, false,
                                 session_.allowances.problem()),
                   WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) == MsgAnswer::Yes;
    }

    MainView &main_;
    Session &session_;
    Services &services_;
    QTimer *retry_;
    QObject *window_; // the main window, watched for its showing
    bool pending_ = false;
};

} // namespace

void installProgramQuestion(MainView &main, Session &session, Services &services)
{
    new ProgramQuestion(main, session, services);
}

} // namespace qel
