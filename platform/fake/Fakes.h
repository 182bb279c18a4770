// Fakes of the platform services for tests: scripted answers, recorded calls, a settable clock.
#pragma once

#include "platform/Services.h"

#include <QList>
#include <QPointer>
#include <QQueue>

#include <utility>

namespace qel::fake {

// One recorded message box call, with its arguments in the order FakeDialogs::message() fills them
// by brace initialisation, so reordering the fields means changing that line too.
struct Message {
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
    int defaultButton;
};

class FakeDialogs final : public Dialogs {
public:
    QList<Message> messages;
    QQueue<MsgAnswer> answers; // taken in order; when empty, `fallback` is used
    MsgAnswer fallback = MsgAnswer::Ok;
    QQueue<std::optional<QString>> inputs;
    QStringList prompts;

    // Every box is recorded before an answer is chosen, so a test can check it whatever came back.
    // A scripted answer is returned as it stands, without a check that the box has such a button.
    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton) override
    {
        messages.append({text, title, icon, buttons, defaultButton});
        if (!answers.isEmpty())
            return answers.dequeue();
        // A YesNo box has no Ok button, so the unchanged fallback becomes No there; the other
        // button sets get the fallback itself.
        if (fallback == MsgAnswer::Ok && buttons == MsgButtons::YesNo)
            return MsgAnswer::No;
        return fallback;
    }
    // With nothing scripted this behaves like a user who confirms the proposed text. To play a
    // cancelled box, queue an empty optional.
    std::optional<QString> input(const QString &prompt, const QString &, const QString &initial,
                                 int, int) override
    {
        prompts.append(prompt);
        if (!inputs.isEmpty())
            return inputs.dequeue();
        return initial;
    }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// Callbacks kept for as long as their context objects live.
class FakeWatchers {
public:
    void add(QObject *context, std::function<void()> fn)
    {
        list_.append({QPointer<QObject>(context), std::move(fn)});
    }
    // Runs the callbacks in the order they were added. An entry whose context has been destroyed
    // stays in the list, but its QPointer is null by then and it is skipped.
    void call() const
    {
        for (const auto &[context, fn] : list_)
            if (context)
                fn();
    }

private:
    QList<std::pair<QPointer<QObject>, std::function<void()>>> list_;
};

class FakeClock final : public Clock {
public:
    // Time stands still until a test changes it. Assigning this directly lets time pass unnoticed,
    // while jumpTo() also runs the watchers.
    QDateTime moment = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    QDateTime now() const override { return moment; }
    void watchJumps(QObject *context, std::function<void()> jumped) override
    {
        watchers.add(context, std::move(jumped));
    }
    // The clock is set to t, as the system tells of it.
    void jumpTo(const QDateTime &t)
    {
        // Set before the watchers run, so that now() already gives them the new time.
        moment = t;
        watchers.call();
    }
    FakeWatchers watchers;
};

class FakeClipboard final : public Clipboard {
public:
    QString content;
    int writes = 0;
    bool notifies = true; // false: a platform that does not tell of changes
    bool hiddenReads = true;
    QString text() const override { return content; }
    bool readsWhileHidden() const override { return hiddenReads; }
    // The content is stored first, so a watcher that calls text() reads the new value. Writing the
    // same text again still counts and still notifies.
    void setText(const QString &t) override
    {
        content = t;
        ++writes;
        if (notifies)
            watchers.call();
    }
    // Neither counted in writes nor told to the watchers, unlike setText().
    void clear() override { content.clear(); }
    bool notifiesChanges() const override { return notifies; }
    void watchChanges(QObject *context, std::function<void()> changed) override
    {
        watchers.add(context, std::move(changed));
    }
    FakeWatchers watchers;
};

class FakeSound final : public Sound {
public:
    int beeps = 0;
    int alarms = 0;
    void beep() override { ++beeps; }
    void alarm() override { ++alarms; }
};

class FakeNotices final : public Notices {
public:
    QList<Notice> shown;
    int withdrawn = 0;
    bool up = false; // a notice is shown and not withdrawn
    // A second call replaces the first notice's callback without counting it as withdrawn.
    void show(const Notice &notice, QObject *context, std::function<void()> picked) override
    {
        shown.append(notice);
        up = true;
        context_ = context;
        picked_ = std::move(picked);
    }
    void withdraw() override
    {
        // Only a notice that is up counts, so two calls in a row add one.
        if (up)
            ++withdrawn;
        up = false;
        picked_ = nullptr;
    }
    // The user picks the notice shown.
    void pick()
    {
        // Picking leaves the notice up; a context destroyed meanwhile makes this do nothing.
        if (up && context_ && picked_)
            picked_();
    }

private:
    QPointer<QObject> context_;
    std::function<void()> picked_;
};

class FakeShell final : public Shell {
public:
    QStringList opened;
    bool succeed = true;
    QString failure = QStringLiteral("The system cannot find the file");
    bool open(const QString &file, const QString &args, QString *error) override
    {
        // The file "a.txt" with the arguments "-p" is logged as "a.txt -p"; without arguments no
        // trailing space is added.
        opened.append(args.isEmpty() ? file : file + QLatin1Char(' ') + args);
        if (!succeed && error)
            *error = failure;
        return succeed;
    }
};

class FakePasswordPrompt final : public PasswordPrompt {
public:
    QQueue<std::optional<QString>> answers;
    QStringList captions;
    std::optional<QString> askPassword(const QString &caption) override
    {
        captions.append(caption);
        // An empty queue means the user cancelled, whereas FakeDialogs::input() confirms its
        // initial text.
        return answers.isEmpty() ? std::nullopt : answers.dequeue();
    }
};

// A full set of fakes, usable wherever the services are asked for.
struct FakeServices : Services {
    // These objects hide the base's pointers of the same names: a test that holds a FakeServices
    // reaches the fake itself, while code that takes a Services reference sees the pointer to it.
    FakeDialogs dialogs;
    FakeClock clock;
    FakeClipboard clipboard;
    FakeSound sound;
    FakeShell shell;
    FakePasswordPrompt password;
    FakeNotices notices;

    // The values follow the declaration order of Services, with the empty braces giving the
    // default DesktopTraits. The base is built before the fakes, which is why only their addresses
    // are used here.
    FakeServices()
        : Services{&dialogs, &clock, &clipboard, &sound, &shell, &password, {}, &notices}
    {
    }
    // A copy would carry pointers to the fakes of the set it was copied from.
    FakeServices(const FakeServices &) = delete;
    FakeServices &operator=(const FakeServices &) = delete;
};

} // namespace qel::fake
