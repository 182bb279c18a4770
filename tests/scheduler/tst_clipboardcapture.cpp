// The clipboard history capture: joining and cutting the history text, the self-copy test, the
// huge-text question and the ticks that run while it is open.
#include "platform/Locale.h"
#include "platform/fake/Fakes.h"
#include "scheduler/ClipboardCapture.h"

#include <QtTest>

#include <functional>

using namespace qel;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Records what the capture did to the main window.
struct View final : ClipboardView {
    // Set by the tests apart from the text of the history sheet, so that a test can let the two
    // differ and see which one the capture looks at.
    QString box;
    bool focus = false;
    bool shown = true;
    bool busy = false;
    int fronts = 0, stores = 0, shows = 0;
    // Holds each value passed to setBusy, even one that changes nothing. This shows whether the
    // capture put back the state it found or simply cleared it.
    QList<bool> busyChanges;

    QString editorText() const override { return box; }
    bool editorHasFocus() const override { return focus; }
    bool windowShown() const override { return shown; }
    bool isBusy() const override { return busy; }
    void setBusy(bool b) override
    {
        busy = b;
        busyChanges.append(b);
    }
    void bringToFront() override { ++fronts; }
    void storeCurrentSheet() override { ++stores; }
    void showHistory() override { ++shows; }
};

// Message boxes that run a callback while they are open, as a modal box lets ticks run.
struct NestingDialogs final : Dialogs {
    // Called before message() returns, while the capture is still waiting for its answer.
    std::function<void()> whileOpen;
    MsgAnswer answer = MsgAnswer::No;
    int asked = 0;
    MsgAnswer message(const QString &, const QString &, MsgIcon, MsgButtons, int) override
    {
        // Counted before the callback runs, so a question asked by a nested tick would show up as
        // a count above 1.
        ++asked;
        if (whileOpen)
            whileOpen();
        return answer;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &, int,
                                 int) override
    {
        return std::nullopt;
    }
};

// A NotePad of three sheets with the history on the second and the first on screen. The order of
// the members matters: they are initialised as declared, and `capture` and `textChanges` refer to
// `fakes` and `s` above them.
struct Rig {
    fake::FakeServices fakes;
    Session s;
    ClipboardCapture capture{s, fakes};
    View view;
    QSignalSpy textChanges{&s.events, &NotePadEvents::textsChanged};

    // Tab counts from 1 and CurrentSheet from 0, so Tab 2 and CurrentSheet 1 mean the same sheet.
    // A Tab of 0 means that there is no history.
    Rig()
    {
        NotePad &np = s.notepad;
        np.NumberOfSheets = 3;
        np.Tab = 2;
        np.Bottom = true;
        np.Sound = true;
        np.CurrentSheet = 0;
    }
    // Stays on the second sheet whatever Tab says, so tests can still look at it after the history
    // was switched off or moved out of range.
    Sheet &history() { return s.notepad.Sheets[1]; }
    // One tick of the capture with `text` on the clipboard. Calling it twice with the same text is
    // the clipboard left unchanged until the next tick.
    CaptureResult copy(const QString &text)
    {
        fakes.clipboard.content = text;
        return capture.run(view);
    }
};

} // namespace

// The joining of texts is tested on addToHistory alone, the rest through whole ticks of a Rig.
// Each test that needs a Rig makes its own, so no clipboard text seen before carries over.
class TestClipboardCapture : public QObject {
    Q_OBJECT

private slots:
    // The huge-text question contains a formatted number. With the locale pinned it reads "0.6"
    // also on a machine whose own locale writes a decimal comma.
    void initTestCase() { Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanupTestCase() { Locale::unpin(); }

    // `text` is the whole history afterwards, and `selStart` and `selLength` mark the new entry in
    // it. A `maxLength` of 0 means no limit but that of a sheet. `bottom` says at which end the
    // entry goes, and the text is cut at the opposite end.
    void joinsAndCuts_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<bool>("bottom");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");

        // Brings its own line breaks. Only an empty separator is replaced by a CR LF.
        const QString sep = QStringLiteral("\r\n-+--+-\r\n");
        QTest::newRow("first entry, no separator") << ""
                                                   << "abc" << sep << 0 << true << "abc" << 0 << 3;
        // The old text takes 3 characters and the CR LF 2, so the new entry starts at 5.
        QTest::newRow("bottom, empty separator is CR LF")
            << "abc"
            << "def"
            << "" << 0 << true << "abc\r\ndef" << 5 << 3;
        QTest::newRow("top, separator before the old text")
            << "abc"
            << "def" << sep << 0 << false << "def" + sep + "abc" << 0 << 3;
        // Joined, this is 3 + 2 + 10 = 15 characters. The first 10 stay, which leaves five digits
        // of the old text.
        QTest::newRow("top, cut to MaxLength") << "0123456789"
                                               << "xyz"
                                               << "" << 10 << false << "xyz\r\n01234" << 0 << 3;
        // The same 15 characters cut from the front: 5 digits, 2 for the CR LF and 3 for the
        // entry, which now starts at 7.
        QTest::newRow("bottom, cut to MaxLength") << "0123456789"
                                                  << "xyz"
                                                  << "" << 10 << true << "56789\r\nxyz" << 7 << 3;
        // The last 3 characters of "abcd", CR LF and "xy" are a line feed and "xy". Half a line
        // break is not kept, so the result is shorter than the limit.
        QTest::newRow("bottom, cut leaves a line feed") << "abcd"
                                                        << "xy"
                                                        << "" << 3 << true << "xy" << 0 << 2;
        // One character more and the CR LF survives whole, so it stays at the front and the entry
        // starts at 2.
        QTest::newRow("bottom, cut before the CR LF") << "abcd"
                                                      << "xy"
                                                      << "" << 4 << true << "\r\nxy" << 2 << 2;
        QTest::newRow("top, cut leaves a carriage return") << "abcd"
                                                           << "xy"
                                                           << "" << 3 << false << "xy" << 0 << 2;
        // Nothing of the old text or the separator is left, and the entry itself loses its
        // beginning. The selection shrinks with it to 4.
        QTest::newRow("bottom, entry longer than the limit") << "abc"
                                                             << "0123456789"
                                                             << "" << 4 << true << "6789" << 0 << 4;
        QTest::newRow("top, entry longer than the limit") << "abc"
                                                          << "0123456789"
                                                          << "" << 4 << false << "0123" << 0 << 4;
        // The emoji takes two UTF-16 units, so the joined text has 6. The last 4 begin with the
        // second half of the pair, which is dropped like half a line break.
        QTest::newRow("bottom, cut splits a surrogate pair")
            << QStringLiteral("a\U0001F600") << "z"
            << "" << 4 << true << "\r\nz" << 2 << 1;
        // Here the cut falls inside the new entry: "z" and the first half of the pair would fit,
        // only "z" stays, and the selection covers 1 character and not 2.
        QTest::newRow("top, cut splits a surrogate pair")
            << "b" << QStringLiteral("z\U0001F600") << "" << 2 << false << "z" << 0 << 1;
        // The CR LF and "bc" add 4 characters to a full sheet, so 4 go at the front and the entry
        // takes the last 2 places.
        QTest::newRow("no limit of its own is the sheet's limit")
            << QString(MaxSheetText, QLatin1Char('a')) << "bc"
            << "" << 0 << true << QString(MaxSheetText - 4, QLatin1Char('a')) + "\r\nbc"
            << MaxSheetText - 2 << 2;
        QTest::newRow("a limit beyond the sheet's is the sheet's")
            << QString(MaxSheetText, QLatin1Char('a')) << "bc"
            << "" << 100000 << false << "bc\r\n" + QString(MaxSheetText - 4, QLatin1Char('a')) << 0
            << 2;
    }
    void joinsAndCuts()
    {
        QFETCH(QString, history);
        QFETCH(QString, entry);
        QFETCH(QString, separator);
        QFETCH(int, maxLength);
        QFETCH(bool, bottom);
        const HistoryText h = addToHistory(history, entry, separator, maxLength, bottom);
        // QTEST compares with the column of that name in the current row.
        QTEST(h.text, "text");
        QTEST(h.selStart, "selStart");
        QTEST(h.selLength, "selLength");
    }

    void addsEachNewTextOnce()
    {
        Rig r;
        // A text that is known already is not new, so what was on the clipboard beforehand does
        // not enter the history.
        r.s.LastClipboardText = QStringLiteral("there at start");
        QCOMPARE(r.copy(QStringLiteral("there at start")), CaptureResult::Done);
        QVERIFY(r.history().Text.isEmpty());
        QCOMPARE(r.view.stores, 0);

        r.copy(QStringLiteral("abc"));
        QCOMPARE(r.history().Text, QStringLiteral("abc"));
        QCOMPARE(r.history().SelStart, 0);
        QCOMPARE(r.history().SelLength, 3);
        r.copy(QStringLiteral("abc")); // still the same text, next tick
        r.copy(QString());             // an unreadable clipboard
        r.copy(QStringLiteral("def"));
        r.copy(QStringLiteral("abc")); // again after another text: a new entry
        QCOMPARE(r.history().Text, QStringLiteral("abc\r\ndef\r\nabc"));
        // The last entry starts after "abc", CR LF, "def" and CR LF: 3 + 2 + 3 + 2 = 10.
        QCOMPARE(r.history().SelStart, 10);
        QCOMPARE(r.history().SelLength, 3);
        QCOMPARE(r.s.LastClipboardText, QStringLiteral("abc"));
        // Three of the five copies since the first check added something. The beep, the storing of
        // the current sheet and the change signal come once for each of these, and not for the
        // repeated or the empty text.
        QCOMPARE(r.fakes.sound.beeps, 3);
        QCOMPARE(r.view.stores, 3);
        QCOMPARE(r.textChanges.count(), 3);
        QVERIFY(r.s.notepad.UnsavedChanges);
        QCOMPARE(r.view.shows, 0); // the history sheet is not on screen
        QVERIFY(r.fakes.dialogs.messages.isEmpty());

        r.s.notepad.Sound = false;
        // Index 1 is the history sheet, so the addition now has to be shown. With Sound off the
        // count of beeps stays at 3.
        r.s.notepad.CurrentSheet = 1;
        r.copy(QStringLiteral("ghi"));
        QCOMPARE(r.fakes.sound.beeps, 3);
        QCOMPARE(r.view.shows, 1);
    }

    // The history gets what the file can hold: in a NotePad readable by earlier versions the
    // characters beyond the code page stay out (no '?' in their place) and are kept to be said
    // when the window is next shown, unless the user already chose to keep it so; in the Unicode
    // form it keeps everything. The original stays the text compared with, so the next tick adds
    // nothing, and nothing is asked from here.
    void textBeyondTheCodePageIsStoredAsTheFileHoldsIt_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("keptReadable");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("leftOut");
        // Windows-1252 has the euro sign but neither the omega nor the emoji. The omega stands at
        // both ends, and the expected left-out text names it once.
        const QString copied = QString::fromUtf8("\u03A9 = 5 \u20AC, \U0001F600!\u03A9");
        QTest::newRow("readable by earlier versions")
            << int(FileForm::Windows1252) << false << QString::fromUtf8(" = 5 \u20AC, !")
            << QString::fromUtf8("\u03A9\U0001F600");
        QTest::newRow("kept readable this run")
            << int(FileForm::Windows1252) << true << QString::fromUtf8(" = 5 \u20AC, !") << "";
        QTest::newRow("unicode") << int(FileForm::Unicode) << false << copied << "";
    }
    void textBeyondTheCodePageIsStoredAsTheFileHoldsIt()
    {
        QFETCH(int, form);
        QFETCH(bool, keptReadable);
        QFETCH(QString, stored);
        QFETCH(QString, leftOut);
        Rig r;
        r.s.CurrentNotePadFile = QStringLiteral("Work.ini");
        r.s.notepad.Form = FileForm(form);
        // The case differs from CurrentNotePadFile on purpose: the row expects nothing to be
        // reported, so the two names have to match regardless of case.
        if (keptReadable)
            r.s.KeptReadable = {QStringLiteral("WORK.ini")};
        const QString copied = QString::fromUtf8("\u03A9 = 5 \u20AC, \U0001F600!\u03A9");
        r.copy(copied);
        QCOMPARE(r.history().Text, stored);
        QCOMPARE(r.s.LastClipboardText, copied);
        QCOMPARE(r.s.ClipboardLeftOut, leftOut);
        r.copy(copied);
        QCOMPARE(r.history().Text, stored);
        QCOMPARE(r.textChanges.count(), 1);
        QVERIFY(r.fakes.dialogs.messages.isEmpty());
        // Leaving characters out touches only the history. The clipboard keeps the full text, and
        // the NotePad is not turned into the other form.
        QCOMPARE(r.fakes.clipboard.content, copied);
        QCOMPARE(r.s.notepad.Form, FileForm(form));

        // Nothing of it fits: nothing is recorded, not even a separator.
        r.copy(QString::fromUtf8("\u65E5\u672C"));
        QCOMPARE(r.history().Text,
                 form == int(FileForm::Unicode)
                     ? copied + QStringLiteral("\r\n") + QString::fromUtf8("\u65E5\u672C")
                     : stored);

        // Copied out of the history on screen, where it stands as stored.
        r.copy(copied);
        // From here on the conditions of a self-copy hold: the history is on screen, in a shown
        // window, and its box has the focus.
        r.s.notepad.CurrentSheet = 1;
        r.view.box = r.history().Text;
        r.view.focus = true;
        r.view.shown = true;
        // Puts another text between the two copies. Without it the last copy would be ignored as
        // already seen, and the self-copy test would not be reached.
        r.copy(QStringLiteral("x"));
        r.view.box = r.history().Text;
        const int changes = int(r.textChanges.count());
        // In the Windows-1252 rows the box holds the text without the omegas and the emoji. The
        // copy is recognised only if it is compared in the form in which it was stored.
        r.copy(copied);
        QCOMPARE(r.textChanges.count(), changes);
    }

    void historySheetThatIsGone()
    {
        Rig r;
        // Sheet 4 is past the three in use. The loop below goes through all of Sheets, so a text
        // written to a slot that no tab shows would be found as well.
        r.s.notepad.Tab = 4; // beyond NumberOfSheets
        QCOMPARE(r.copy(QStringLiteral("abc")), CaptureResult::Done);
        QCOMPARE(r.view.stores, 0);
        QCOMPARE(r.textChanges.count(), 0);
        for (const Sheet &s : r.s.notepad.Sheets)
            QVERIFY(s.Text.isEmpty());
    }

    // The first row meets all the conditions of a self-copy. Each row after it breaks a single
    // one, which is enough for the text to be added.
    void selfCopy_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("added");

        const QString box = QStringLiteral("one\r\nline two\r\nthree");
        QTest::newRow("copied out of the history") << 1 << true << true << false << box << false;
        QTest::newRow("another sheet on screen") << 0 << true << true << false << box << true;
        QTest::newRow("box without the focus") << 1 << false << true << false << box << true;
        QTest::newRow("window in the tray") << 1 << true << false << false << box << true;
        QTest::newRow("window busy") << 1 << true << true << true << box << true;
        // The sheet still contains "line two" and only the box does not, so it is the text in the
        // box that decides.
        QTest::newRow("not in the box") << 1 << true << true << false << "one\r\nline 2" << true;
    }
    void selfCopy()
    {
        QFETCH(int, current);
        QFETCH(bool, focus);
        QFETCH(bool, shown);
        QFETCH(bool, busy);
        QFETCH(QString, box);
        QFETCH(bool, added);
        Rig r;
        r.s.notepad.CurrentSheet = current;
        r.history().Text = QStringLiteral("one\r\nline two\r\nthree");
        r.view.box = box;
        r.view.focus = focus;
        r.view.shown = shown;
        r.view.busy = busy;
        r.copy(QStringLiteral("line two"));
        QCOMPARE(r.history().Text.endsWith(QStringLiteral("three\r\nline two")), added);
        QCOMPARE(r.textChanges.count(), added ? 1 : 0);
        // Seen either way: copying it again adds nothing.
        QCOMPARE(r.s.LastClipboardText, QStringLiteral("line two"));
    }

    // No answer is queued in the fake dialogs, and the capture goes on as after No: the text is
    // stored, cut to what a sheet holds.
    void hugeTextAnsweredNo()
    {
        Rig r;
        r.s.notepad.MaxLength = 0;
        const QString huge(600000, QLatin1Char('h'));
        r.copy(huge);
        QCOMPARE(r.fakes.dialogs.messages.size(), 1);
        const fake::Message &m = r.fakes.dialogs.messages.first();
        QCOMPARE(m.text,
                 QStringLiteral("The ClipBoard Contains a Huge Text (0.6 Mbytes), so the ClipBoard "
                                "History Feature of Qel Can Slow Down the System or even Hang "
                                "It.\r\n\r\nDo You Want to Disable the ClipBoard History?"));
        QCOMPARE(m.title, WarningTitle);
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(r.view.fronts, 1);
        // Busy before the question and back to the earlier state after it, which was false here.
        QCOMPARE(r.view.busyChanges, (QList<bool>{true, false}));
        // Cleared by the question. It keeps further huge texts from asking again until a text of
        // normal size has come by.
        QVERIFY(!r.capture.HugeClipboardWarning);
        // Captured like any other text, cut to the sheet's limit.
        QCOMPARE(r.history().Text.size(), MaxSheetText);
        // The entry alone is longer than the limit, so the cut entry fills the sheet and the
        // selection covers all of it.
        QCOMPARE(r.history().SelLength, MaxSheetText);

        r.copy(QString(700000, QLatin1Char('i'))); // no question until a normal text was seen
        r.copy(QString());                         // an empty one does not count
        r.copy(QString(800000, QLatin1Char('j')));
        QCOMPARE(r.fakes.dialogs.messages.size(), 1);
        // This normal text makes the question possible again, so the huge one after it brings the
        // count to 2.
        r.copy(QStringLiteral("short"));
        r.copy(huge);
        QCOMPARE(r.fakes.dialogs.messages.size(), 2);
    }

    void hugeTextSwitchesTheHistoryOff()
    {
        Rig r;
        // With the window busy beforehand, the state put back after the question is true. A
        // capture that simply cleared it would record true, false below.
        r.view.busy = true; // a modal window of the program is open: it stays busy
        r.s.LastClipboardText = QStringLiteral("before");
        r.fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
        // Exactly the limit: a text of this length already counts as huge.
        r.fakes.clipboard.content = QString(HugeClipboardText, QLatin1Char('x'));
        QCOMPARE(r.capture.run(r.view), CaptureResult::SwitchedOff);
        QCOMPARE(r.s.notepad.Tab, 0);
        QVERIFY(r.history().Text.isEmpty());
        // The text that led to the question was not taken, so it is not remembered as seen either.
        QCOMPARE(r.s.LastClipboardText, QStringLiteral("before"));
        QCOMPARE(r.textChanges.count(), 0);
        QCOMPARE(r.view.busyChanges, (QList<bool>{true, true}));
        QVERIFY(r.fakes.dialogs.lastText().contains(QStringLiteral("(0.5 Mbytes)")));
    }

    void ticksWhileTheQuestionIsOpen()
    {
        Rig r;
        NestingDialogs dialogs;
        // FakeServices has a member `dialogs` of its own that hides the pointer of the same name
        // in Services. The cast reaches the pointer, which is what the capture uses.
        static_cast<Services &>(r.fakes).dialogs = &dialogs;
        QList<CaptureResult> nested;
        bool busyMeanwhile = false;
        // Two ticks arrive while the question is open, with the same huge text still on the
        // clipboard.
        dialogs.whileOpen = [&] {
            busyMeanwhile = r.view.busy;
            nested.append(r.capture.run(r.view));
            nested.append(r.capture.run(r.view));
        };
        r.copy(QString(HugeClipboardText + 1, QLatin1Char('x')));
        QCOMPARE(dialogs.asked, 1);
        // The nested ticks return at once, without a second question and without adding the text.
        QCOMPARE(nested, (QList<CaptureResult>{CaptureResult::Done, CaptureResult::Done}));
        // The window is busy for as long as the question is open and free again afterwards.
        QVERIFY(busyMeanwhile);
        QVERIFY(!r.view.busy);
        // Only the outer capture, after the answer No, added the text.
        QCOMPARE(r.textChanges.count(), 1);
        QCOMPARE(r.history().Text.size(), MaxSheetText);
    }
};

QTEST_GUILESS_MAIN(TestClipboardCapture)
#include "tst_clipboardcapture.moc"
