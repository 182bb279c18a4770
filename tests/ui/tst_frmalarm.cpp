// The Alarm/Scheduler window on the offscreen platform with the fake clock: how it opens, the
// field controls over the selected rows, its buttons, OK and Cancel, and an alarm set here that
// rings later.
#include "tests/scheduler/EntryBuilder.h"
#include "tests/ui/MainWindowFixture.h"

#include "notepad/Storage.h"
#include "scheduler/FileFormChoice.h"
#include "scheduler/PeriodicTick.h"
#include "ui/commands/Ringing.h"
#include "ui/main/EditorBox.h"
#include "ui/windows/frmAlarm.h"
#include "ui/windows/frmDelay.h"
#include "ui/windows/frmMessaggio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QClipboard>
#include <QScreen>
#include <QTabBar>
#include <QTextEdit>
#include <QtTest>

#include <functional>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;

namespace {

void choose(QComboBox *box, const QString &item)
{
    const int i = box->findText(item);
    QVERIFY2(i >= 0, qPrintable(item));
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// Text as a keyboard layout or an input method delivers it, beyond what keyClicks can send.
void type(QWidget *box, const QString &text)
{
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_unknown, text, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_unknown, text, Qt::NoModifier);
}

QString marked(const QString &line)
{
    AlarmEntry e(line);
    e.refreshRepeatMarker();
    return e.text();
}

} // namespace

class TestFrmAlarm : public QObject, MainWindowFixture {
    Q_OBJECT

    frmAlarm *alarm = nullptr;
    PeriodicTick *tick = nullptr;
    Ringing *ringing = nullptr;
    QStringList picked; // titles of the desktop dialogs asked for
    std::optional<QString> fileAnswer;

    NotePad &np() { return session().notepad; }
    AlarmLines &scheduled() { return np().AlarmLists[ScheduledList]; }
    QString row(int i) { return alarm->editor.rows.at(i); }
    void open() { alarm->Activate(); }
    void selectRow(int i)
    {
        const QRect r = alarm->lstAlarm->visualRect(alarm->lstAlarm->model()->index(i, 0));
        QTest::mouseClick(alarm->lstAlarm->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init()
    {
        startServices();
        fakes->clock.moment = at(2026, 6, 3, 10, 0); // a Wednesday
        Session &s = newSession();
        s.SavingEnabled = true;
        np().NumberOfSheets = 3;
        for (int i = 0; i < 3; ++i)
            np().Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
        makeMainWindow();
        w->windowFlags().MainWindowShown = true;
        showMainWindow();
        // The window system's own activation, which would otherwise end the busy state of a
        // window opened later.
        QCoreApplication::processEvents();
        s.SavingEnabled = true;
        tick = &rt->tick;
        tick->hooks.mainWindowBusy = [this] { return w->isBusy(); };
        tick->hooks.processEvents = [] {};
        ringing = new Ringing(*w, session(), services());
        tick->hooks.ring = [this](QString &entry, int list) { ringing->Suona(entry, list); };
        alarm = installAlarmWindow(*w, session(), services());
        picked.clear();
        fileAnswer.reset();
        alarm->pickers.file = [this](QWidget *, const QString &title, const QString &) {
            picked.append(title);
            return fileAnswer;
        };
        alarm->pickers.colour = [this](QWidget *, const QString &title, const QColor &) {
            picked.append(title);
            return std::optional<QColor>(QColor(0x11, 0x22, 0x33));
        };
        alarm->pickers.font = [this](QWidget *, const QString &title, const QFont &) {
            picked.append(title);
            QFont f(QStringLiteral("Liberation Serif"));
            f.setPointSize(300);
            f.setItalic(true);
            return std::optional<QFont>(f);
        };
    }
    void cleanup() { endSession(); }

    // The menu item, Ctrl+A in the editor box and the toolbar's press open the window modally
    // with the main window busy and the Alarm button down; closing gives both back.
    void opensModally_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("menu item") << 0;
        QTest::newRow("Ctrl+A in the editor box") << 1;
        QTest::newRow("toolbar press") << 2;
    }
    void opensModally()
    {
        QFETCH(int, how);
        bool seen = false;
        const QString text = QStringLiteral("some text");
        w->currentBox()->setPlainText(text);
        whenShown(alarm, [&] {
            seen = true;
            QCOMPARE(alarm->windowTitle(), QStringLiteral("Qel - Alarm/Scheduler Settings"));
            QVERIFY(alarm->isModal());
            QVERIFY(w->isBusy());
            QVERIFY(w->toolButton(cmdAlarm)->isChecked());
        });
        if (how == 0)
            w->action(Cmd::mnuAlarmItem)->trigger();
        else if (how == 1)
            QTest::keyClick(w->currentBox(), Qt::Key_A, Qt::ControlModifier);
        else
            QTest::mousePress(w->toolButton(cmdAlarm), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!w->isBusy());
        QVERIFY(!w->toolButton(cmdAlarm)->isChecked());
        QCOMPARE(w->currentBox()->textCursor().selectedText(), QString());
        QCOMPARE(np().Sheets[0].Text, text);
    }

    // Nothing rings while the window is open; what fell due rings at the next tick after it.
    void alarmsWaitForTheWindow()
    {
        scheduled() = {entryLine("2026", "6", "3", "  ", "10:01 AM", "0000N", " ON    ", "Tea")};
        tick->run(); // 10:00: nothing due, LastCheck set
        QStringList rung;
        tick->hooks.ring = [&rung](QString &entry, int) { rung.append(entry); };
        whenShown(alarm, [&] {
            fakes->clock.moment = at(2026, 6, 3, 10, 2);
            w->Activate(); // the desktop may activate the main window under the modal one
            tick->run();
            QVERIFY(rung.isEmpty());
        });
        w->action(Cmd::mnuAlarmItem)->trigger();
        QVERIFY(rung.isEmpty());
        tick->run();
        QCOMPARE(rung.size(), 1);
    }

    void controlsAndCaptions()
    {
        open();
        QCOMPARE(alarm->lblLista->text(), AlarmListHeader);
        QVERIFY(QFontInfo(alarm->lstAlarm->font()).fixedPitch());
        QCOMPARE(alarm->cboGiorno->count(), 41);
        QCOMPARE(alarm->cboGiorno->itemText(10), QStringLiteral("  1st"));
        QCOMPARE(alarm->cboOra->count(), 25);
        QCOMPARE(alarm->cboMinuti->count(), 61);
        QCOMPARE(alarm->cboMese->count(), 13);
        QCOMPARE(alarm->cboOrdine->count(), 11);
        QCOMPARE(alarm->cboShow->count(), 5);
        QCOMPARE(alarm->cboShow->itemText(0), NothingChoice);
        QCOMPARE(alarm->cboShow->itemText(4), QStringLiteral("03) Tab 3"));
        QCOMPARE(alarm->cmdACut->toolTip(),
                 QStringLiteral(" Cut (Copy & Remove) the Selected Alarm(s) "));
        QCOMPARE(alarm->cmdTipo->text(), QStringLiteral("E&xhibit Delayed Alarms"));
        // An empty list: the field controls are off, Select All and Paste too.
        QVERIFY(!alarm->txtAnno->isEnabled());
        QVERIFY(!alarm->cmdASelect->isEnabled());
        QVERIFY(!alarm->cmdAPaste->isEnabled());
        QVERIFY(alarm->cmdAAdd->isEnabled());
        QVERIFY(alarm->fraNascondi->isVisible() || !alarm->isVisible());
        QCOMPARE(alarm->fraComandi->title(), QStringLiteral("Alarms Selected: 0/0"));
    }

    // Two rows that differ only in their minute: the minute shows nothing, the rest their
    // common values; choosing 30 writes both.
    void fieldsOfASelection()
    {
        scheduled() = {entryLine("2026", "7", "5", "  ", "09:15 AM"),
                       entryLine("2026", "7", "5", "  ", "09:45 AM")};
        open();
        QCOMPARE(alarm->fraComandi->title(), QStringLiteral("Alarms Selected: 1/2"));
        QTest::mouseClick(alarm->cmdASelect, Qt::LeftButton);
        QCOMPARE(alarm->fraComandi->title(), QStringLiteral("Alarms Selected: 2/2"));
        QVERIFY(!alarm->cmdASelect->isEnabled());
        QCOMPARE(alarm->cboMinuti->currentIndex(), -1);
        QCOMPARE(alarm->cboOra->currentText(), QStringLiteral("09 AM"));
        QCOMPARE(alarm->txtAnno->text(), QStringLiteral("2026"));
        QCOMPARE(alarm->cboMese->currentText(), QStringLiteral("07-July"));
        QCOMPARE(alarm->chkStatus->checkState(), Qt::Checked);
        QCOMPARE(alarm->txtMessaggio->text(), QStringLiteral("Hi"));
        choose(alarm->cboMinuti, QStringLiteral("30"));
        QVERIFY(row(0).contains(QStringLiteral(" 09:30  AM")));
        QVERIFY(row(1).contains(QStringLiteral(" 09:30  AM")));
        QCOMPARE(alarm->cboMinuti->currentText(), QStringLiteral("30"));

        // Clicking one row selects it alone.
        selectRow(1);
        QCOMPARE(alarm->editor.selectedCount(), 1);
        QCOMPARE(alarm->fraComandi->title(), QStringLiteral("Alarms Selected: 1/2"));
    }

    void yearBox()
    {
        scheduled() = {entryLine("2026", "7", "5")};
        open();
        alarm->show();
        alarm->txtAnno->setFocus();
        alarm->txtAnno->clear();
        QTest::keyClicks(alarm->txtAnno, QStringLiteral("7"));
        QCOMPARE(AlarmEntry(row(0)).cols(9, 12), QStringLiteral("2107"));
        alarm->txtAnno->selectAll();
        QTest::keyClick(alarm->txtAnno, Qt::Key_Backspace);
        QCOMPARE(AlarmEntry(row(0)).cols(9, 12), QStringLiteral("ALL "));
        QTest::keyClicks(alarm->txtAnno, QStringLiteral("ab"));
        QCOMPARE(AlarmEntry(row(0)).cols(9, 12), QStringLiteral("ALL "));
        // Leaving the box shows the row's year as it is stored.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(alarm->txtAnno, &out);
        QCOMPARE(alarm->txtAnno->text(), QStringLiteral("ALL"));
        alarm->hide();
    }

    // "Last" on a Monday row, the Show list, the message box and the status check boxes.
    void fieldEditsThroughTheControls()
    {
        scheduled() = {entryLine("ALL", "ALL", "Mon.", "  ", "08:00 AM")};
        open();
        choose(alarm->cboOrdine, QStringLiteral("Last"));
        QCOMPARE(AlarmEntry(row(0)).cols(30, 33), QStringLiteral("-1st"));
        choose(alarm->cboShow, QStringLiteral("02) Tab 2"));
        QCOMPARE(AlarmEntry(row(0)).cols(47, 58), QStringLiteral("02) Tab 2   "));
        QVERIFY(!alarm->txtMessaggio->isEnabled());
        // The message's own colours must not hide that the box is off.
        const QPalette pal = alarm->txtMessaggio->palette();
        QVERIFY(pal.color(QPalette::Disabled, QPalette::Text) !=
                pal.color(QPalette::Active, QPalette::Text));
        choose(alarm->cboShow, MessageChoice);
        QVERIFY(alarm->txtMessaggio->isEnabled());
        alarm->txtMessaggio->selectAll();
        QTest::keyClicks(alarm->txtMessaggio, QStringLiteral("Water the plants"));
        QCOMPARE(AlarmEntry(row(0)).message(), QStringLiteral("Water the plants"));
        QCOMPARE(AlarmEntry(row(0)).cols(47, 58), QStringLiteral("[Water the p"));
        alarm->chkOFFAfter->click();
        QCOMPARE(AlarmEntry(row(0)).cols(1, 7), QStringLiteral(" ON/OFF"));
        alarm->chkStatus->click();
        QCOMPARE(AlarmEntry(row(0)).cols(1, 7), QStringLiteral("OFF    "));
        QVERIFY(!alarm->chkOFFAfter->isEnabled());
        QCOMPARE(alarm->chkOFFAfter->checkState(), Qt::Unchecked);
    }

    // The message and the file to start keep what the NotePad file can hold, as a sheet does:
    // the rest stays out of the box and of the entry, with a notice, instead of turning into '?'
    // at the save that OK makes (a file to start would then no longer be found). The first such
    // character asks which form the NotePad should have; kept readable, it is not asked again.
    void charactersTheFileCannotHold()
    {
        scheduled() = {entryLine("2030", "1", "1")};
        open();
        alarm->txtMessaggio->selectAll();
        type(alarm->txtMessaggio, u"Café \u2713 €"_qs);
        alarm->txtMessaggio->end(false);
        type(alarm->txtMessaggio, u"\U0001F600!"_qs);
        QCOMPARE(alarm->txtMessaggio->text(), u"Café  €!"_qs);
        QCOMPARE(AlarmEntry(row(0)).message(), u"Café  €!"_qs);
        QTRY_COMPARE(fakes->dialogs.messages.size(), 3);
        QCOMPARE(fakes->dialogs.messages.first().title, unicodeQuestionTitle());
        QCOMPARE(fakes->dialogs.messages.first().text, unicodeQuestion(u"\u2713"_qs));
        QCOMPARE(fakes->dialogs.messages.at(1).text, EditorBox::leftOutNotice(u"\u2713"_qs));
        QCOMPARE(fakes->dialogs.messages.last().text, EditorBox::leftOutNotice(u"\U0001F600"_qs));
        QCOMPARE(np().Form, FileForm::Windows1252);
        QCOMPARE(fakes->dialogs.messages.last().title, WarningTitle);
        // The box gets the focus back from the notice with the caret where it was, not with its
        // whole text selected for the next key to replace.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(alarm->txtMessaggio, &back);
        QCoreApplication::processEvents();
        QVERIFY(!alarm->txtMessaggio->hasSelectedText());
        QFocusEvent moved(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(alarm->txtMessaggio, &moved);
        QCoreApplication::processEvents();
        QCOMPARE(alarm->txtMessaggio->selectedText(), alarm->txtMessaggio->text());
        fileAnswer = u"/opt/\u2713/run"_qs;
        alarm->cmdBrowse->click();
        QCOMPARE(AlarmEntry(row(0)).file(), u"/opt//run"_qs);
        QTRY_COMPARE(fakes->dialogs.lastText(), EditorBox::leftOutNotice(u"\u2713"_qs));
        alarm->cmdOK_Click();
        QCOMPARE(AlarmEntry(scheduled().at(0)).message(), u"Café  €!"_qs);
    }

    // Switched to Unicode by the question, the box gets back what it left out, the entry keeps
    // it, and from then on nothing is asked or left out; the OK's save writes the Unicode form.
    void unicodeAnswerKeepsTheCharacters()
    {
        scheduled() = {entryLine("2030", "1", "1")};
        open();
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        alarm->txtMessaggio->selectAll();
        type(alarm->txtMessaggio, u"Привет"_qs);
        QTRY_COMPARE(AlarmEntry(row(0)).message(), u"Привет"_qs);
        QCOMPARE(alarm->txtMessaggio->text(), u"Привет"_qs);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        QCOMPARE(np().Form, FileForm::Unicode);
        QVERIFY(bool(np().UnsavedChanges));
        type(alarm->txtMessaggio, u" \U0001F600"_qs);
        QCOMPARE(AlarmEntry(row(0)).message(), u"Привет \U0001F600"_qs);
        fileAnswer = u"/opt/\u65E5/run"_qs;
        alarm->cmdBrowse->click();
        QCOMPARE(AlarmEntry(row(0)).file(), u"/opt/\u65E5/run"_qs);
        QCoreApplication::processEvents();
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        alarm->cmdOK_Click();
        QFile file(session().currentNotePadPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.contains("\n[Qel UTF-8 v"));
        QVERIFY(saved.contains(u"Привет \U0001F600"_qs.toUtf8()));
    }

    // In the delayed view "ALL" as the hour sets the present hour.
    void delayedViewTakesThePresentHour()
    {
        np().AlarmLists[DelayedList] = {QStringLiteral("Delayed") +
                                        entryLine("2026", "6", "4", "  ", "03:00 PM").mid(7)};
        open();
        QTest::mouseClick(alarm->cmdTipo, Qt::LeftButton);
        QVERIFY(alarm->cmdTipo->isChecked());
        QCOMPARE(alarm->editor.shown, DelayedList);
        QVERIFY(!alarm->cmdAAdd->isEnabled());
        QVERIFY(!alarm->chkStatus->isEnabled());
        QCOMPARE(alarm->chkStatus->checkState(), Qt::PartiallyChecked);
        choose(alarm->cboOra, QStringLiteral("ALL"));
        QCOMPARE(AlarmEntry(row(0)).cols(35, 44), QStringLiteral(" 10:00  AM"));
        QCOMPARE(alarm->cboOra->currentText(), QStringLiteral("10 AM"));
    }

    // 30 February keeps the scheduled view, with the offending row selected alone.
    void switchingViewsChecksTheList()
    {
        scheduled() = {entryLine("2030", "1", "1"), entryLine("2030", "2", "30")};
        open();
        QTest::mouseClick(alarm->cmdTipo, Qt::LeftButton);
        QCOMPARE(fakes->dialogs.lastText(), NoSuchDateMessage);
        QCOMPARE(fakes->dialogs.messages.last().title, WarningTitle);
        QVERIFY(!alarm->cmdTipo->isChecked());
        QCOMPARE(alarm->editor.shown, ScheduledList);
        QCOMPARE(alarm->lstAlarm->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(AlarmEntry(row(alarm->lstAlarm->currentIndex().row())).month(), 2);
    }

    // OK allows the programs typed in this opening; the one the NotePad came with is asked about,
    // and stays not allowed unless the answer is Yes.
    void okAllowsTypedProgramsAndAsksAboutTheOthers_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::newRow("yes") << MsgAnswer::Yes;
        QTest::newRow("no") << MsgAnswer::No;
    }
    void okAllowsTypedProgramsAndAsksAboutTheOthers()
    {
        QFETCH(MsgAnswer, answer);
        AlarmEntry came(entryLine("2030", "1", "1")), other(entryLine("2031", "1", "1")),
            allowed(entryLine("2032", "1", "1"));
        came.setFile(QStringLiteral("/bin/sh -c came"));
        other.setFile(QStringLiteral("/bin/sh -c other"));
        allowed.setFile(QStringLiteral("/usr/bin/true"));
        scheduled() = QStringList{came.text(), other.text(), allowed.text()};
        const QString path = session().currentNotePadPath();
        QVERIFY(session().allowances.allow(path, {allowed.file()}));
        open();
        alarm->show();
        selectRow(1); // "other" becomes the user's own
        alarm->txtFile->setFocus();
        alarm->txtFile->selectAll();
        QTest::keyClicks(alarm->txtFile, QStringLiteral("/usr/bin/typed --now"));
        fakes->dialogs.answers.enqueue(answer);
        alarm->cmdOK->click();
        QVERIFY(!alarm->isVisible());

        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages.first();
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        QCOMPARE(m.defaultButton, 1);
        QVERIFY(m.text.contains(QLatin1String("/bin/sh -c came")));
        QVERIFY(!m.text.contains(QLatin1String("typed")));
        QVERIFY(!m.text.contains(QLatin1String("/usr/bin/true")));
        const ProgramAllowances &a = session().allowances;
        QVERIFY(a.isAllowed(path, QStringLiteral("/usr/bin/typed --now")));
        QVERIFY(a.isAllowed(path, QStringLiteral("/usr/bin/true")));
        QCOMPARE(a.isAllowed(path, QStringLiteral("/bin/sh -c came")), answer == MsgAnswer::Yes);
        QVERIFY(!a.isAllowed(path, QStringLiteral("/bin/sh -c other")));
    }

    // Add, then OK at once: the new alarm lies in the present minute.
    void addThenOk()
    {
        open();
        alarm->show();
        QTest::mouseClick(alarm->cmdAAdd, Qt::LeftButton);
        QCOMPARE(alarm->editor.rowCount(), 1);
        QVERIFY(alarm->txtAnno->isEnabled());
        QCOMPARE(alarm->cboShow->currentIndex(), 1);
        alarm->cmdOK->click();
        QCOMPARE(fakes->dialogs.lastText(), NotInFutureMessage);
        QVERIFY(alarm->isVisible());
        QVERIFY(scheduled().isEmpty());
        alarm->cmdAnnulla->click();
        QVERIFY(!alarm->isVisible());
        QVERIFY(scheduled().isEmpty());
    }

    // Remove asks with No as the default; Cancel drops every change.
    void removeAndCancel()
    {
        const QStringList lines = {entryLine("2030", "1", "1"), entryLine("2031", "1", "1")};
        scheduled() = lines;
        open();
        QTest::mouseClick(alarm->cmdASelect, Qt::LeftButton);
        fakes->dialogs.answers.enqueue(MsgAnswer::No);
        QTest::mouseClick(alarm->cmdARemove, Qt::LeftButton);
        const fake::Message &m = fakes->dialogs.messages.last();
        QCOMPARE(m.text, QStringLiteral("Do You Want to Delete the Selected Alarms?"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.defaultButton, 1);
        QCOMPARE(alarm->editor.rowCount(), 2);
        fakes->dialogs.answers.enqueue(MsgAnswer::Yes);
        QTest::mouseClick(alarm->cmdARemove, Qt::LeftButton);
        QCOMPARE(alarm->editor.rowCount(), 0);
        QVERIFY(!alarm->txtAnno->isEnabled());
        alarm->cmdAnnulla_Click();
        QCOMPARE(scheduled(), lines);
    }

    // Copy from rows with different repeat counts, Paste onto another: its repeat stays.
    void copyAndPaste()
    {
        const QString a =
            marked(entryLine("2030", "3", "5", "  ", "08:15 AM", "00023", " ON    ", "Pills"));
        const QString b =
            marked(entryLine("2030", "3", "5", "  ", "08:15 AM", "00053", " ON    ", "Pills"));
        const QString other =
            marked(entryLine("2040", "9", "20", "  ", "ALL", "00071", "OFF    ", "Other"));
        scheduled() = {a, b, other};
        open();
        // Sorted: a, b, other.
        selectRow(0);
        QTest::mouseClick(
            alarm->lstAlarm->viewport(), Qt::LeftButton, Qt::ShiftModifier,
            alarm->lstAlarm->visualRect(alarm->lstAlarm->model()->index(1, 0)).center());
        QCOMPARE(alarm->editor.selectedCount(), 2);
        QCOMPARE(alarm->cmdDelay->text(), QStringLiteral("R&epeat Every **** Days..."));
        QTest::mouseClick(alarm->cmdACopy, Qt::LeftButton);
        QVERIFY(alarm->cmdAPaste->isEnabled());
        selectRow(2);
        QTest::mouseClick(alarm->cmdAPaste, Qt::LeftButton);
        const AlarmEntry pasted(row(2));
        QCOMPARE(pasted.cols(77, 81), QStringLiteral("00071"));
        QCOMPARE(pasted.cols(1, 44), AlarmEntry(a).cols(1, 44));
        QCOMPARE(pasted.message(), QStringLiteral("Pills"));
        // The buffer outlives the window's closing.
        alarm->cmdAnnulla_Click();
        open();
        QVERIFY(alarm->cmdAPaste->isEnabled());
    }

    // At 2,001 entries Add is off and Paste with nothing selected says why.
    void fullList()
    {
        QStringList lines;
        for (int i = 0; i < 2001; ++i)
            lines.append(entryLine(QString::number(2030 + i % 60), "1", "1"));
        scheduled() = lines;
        open();
        QVERIFY(!alarm->cmdAAdd->isEnabled());
        QTest::mouseClick(alarm->cmdACopy, Qt::LeftButton);
        alarm->lstAlarm->clearSelection();
        QCOMPARE(alarm->editor.selectedCount(), 0);
        QTest::mouseClick(alarm->cmdAPaste, Qt::LeftButton);
        QCOMPARE(fakes->dialogs.lastText(), FullListMessage);
        QCOMPARE(alarm->editor.rowCount(), 2001);
    }

    // An entry showing a sheet that is gone reads "Message" and shows as the Message choice.
    void removedSheetReadsMessage()
    {
        QString line = entryLine("2030", "1", "1");
        line.replace(46, 12, QStringLiteral("05) Gone    "));
        scheduled() = {line};
        open();
        QCOMPARE(AlarmEntry(scheduled().at(0)).cols(47, 58), QStringLiteral("Message     "));
        QCOMPARE(alarm->cboShow->currentIndex(), 1);
        QCOMPARE(AlarmEntry(row(0)).cols(47, 58), QStringLiteral("[Hi]        "));
    }

    // Repeat Alarm(s) opens the repeat window in its settings role; OK writes count and unit.
    void repeatWindow()
    {
        scheduled() = {entryLine("2030", "3", "Mon.", " 1", "08:15 AM")};
        open();
        alarm->show();
        whenShown(alarm->delay, [this] {
            QCOMPARE(alarm->delay->windowTitle(),
                     QStringLiteral("Qel - Alarm/Scheduler Settings - Repeat Alarm(s)"));
            QCOMPARE(alarm->delay->lblDelay->text(), QStringLiteral("Repeat This Alarm Every:"));
            QCOMPARE(alarm->delay->unit(), 0);
            QVERIFY(w->windowFlags().SuppressActivation);
            // A weekday repeats by months or years only.
            choose(alarm->delay->cboDelay, QStringLiteral("Weeks"));
            QCOMPARE(alarm->delay->unit(), 5);
            alarm->delay->txtDelay->setText(QStringLiteral("2"));
            alarm->delay->cmdOK->click();
        });
        alarm->cmdDelay->click();
        QCOMPARE(AlarmEntry(row(0)).cols(77, 81), QStringLiteral("00025"));
        QCOMPARE(AlarmEntry(row(0)).cols(68, 68), QStringLiteral("R"));
        QCOMPARE(alarm->cmdDelay->text(), QStringLiteral("R&epeat Every 2 Months..."));
        QVERIFY(!w->windowFlags().SuppressActivation);

        // An inexact start is told, and the window opens all the same.
        alarm->editor.rows[0] = entryLine("ALL", "3", "5");
        whenShown(alarm->delay, [] {});
        alarm->cmdDelay->click();
        QCOMPARE(fakes->dialogs.lastText(), ExactStartMessage);
        alarm->hide();
    }

    // Beside the screen's right or bottom edge the repeat window opens wholly on the screen;
    // elsewhere at its place over the settings window.
    void repeatWindowStaysOnTheScreen_data()
    {
        QTest::addColumn<int>("edge"); // 0: none, 1: right, 2: bottom
        QTest::newRow("in the middle") << 0;
        QTest::newRow("at the right edge") << 1;
        QTest::newRow("at the bottom") << 2;
    }
    void repeatWindowStaysOnTheScreen()
    {
        QFETCH(int, edge);
        scheduled() = {entryLine("2030", "3", "5", "  ", "08:15 AM")};
        open();
        alarm->show();
        const QRect screen = alarm->screen()->availableGeometry();
        const QSize size = alarm->frameGeometry().size();
        if (edge == 0)
            alarm->move(screen.topLeft());
        else if (edge == 1)
            alarm->move(screen.right() + 1 - size.width() / 2, screen.top());
        else
            alarm->move(screen.left(), screen.bottom() + 1 - size.height() / 3);
        QRect placed;
        whenShown(alarm->delay, [&] { placed = alarm->delay->frameGeometry(); });
        alarm->cmdDelay->click();
        QVERIFY2(screen.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(placed.x())
                                                         .arg(placed.y())
                                                         .arg(placed.width())
                                                         .arg(placed.height())));
        // As near its place over the settings window as the screen lets it be.
        QCOMPARE(placed.topLeft(),
                 keptOnScreen(alarm->mapToGlobal(QPoint(221, 240)), placed.size(), screen));
        alarm->hide();
    }

    // The rows show their columns up to the header's last one; the whole line is the row's own,
    // and what the list's Ctrl+C copies.
    void rowsEndWithTheHeader()
    {
        const QString line = entryLine("2030", "3", "5", "  ", "08:15 AM", "00011", " ON    ",
                                       "Time for tea");
        scheduled() = {line};
        open();
        const QModelIndex first = alarm->lstAlarm->model()->index(0, 0);
        const QVariant data = first.data(Qt::DisplayRole);
        QCOMPARE(data.toString(), marked(line));
        auto *delegate = qobject_cast<QStyledItemDelegate *>(alarm->lstAlarm->itemDelegate());
        QVERIFY(delegate);
        const QString shown = delegate->displayText(data, QLocale());
        QCOMPARE(shown, marked(line).left(AlarmListHeader.size()));
        QVERIFY(!shown.contains(QStringLiteral("Time for tea")));
        QCOMPARE(shown.mid(AlarmListHeader.indexOf(QStringLiteral("R.")), 1), QStringLiteral("R"));

        alarm->show();
        alarm->lstAlarm->setFocus();
        alarm->lstAlarm->setCurrentIndex(first);
        QTest::keySequence(alarm->lstAlarm, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), marked(line));
        alarm->hide();
    }

    // Browse quotes a name with blanks, a cancelled dialog leaves the box; the appearance
    // dialogs change the working copy, which OK keeps.
    void desktopDialogs()
    {
        scheduled() = {entryLine("2030", "1", "1")};
        open();
        alarm->cmdBrowse->click();
        QCOMPARE(picked.last(), QStringLiteral("Qel - Alarm/Scheduler Settings - Browse"));
        QCOMPARE(AlarmEntry(row(0)).file(), QString());
        fileAnswer = QStringLiteral("/opt/my tools/run");
        alarm->cmdBrowse->click();
        QCOMPARE(alarm->txtFile->text(), QStringLiteral("\"/opt/my tools/run\""));
        QCOMPARE(AlarmEntry(row(0)).file(), QStringLiteral("\"/opt/my tools/run\""));
        alarm->cmdFont->click();
        alarm->cmdBCol->click();
        QCOMPARE(picked.mid(2),
                 (QStringList{QStringLiteral("Qel - Alarm/Scheduler Settings - Font"),
                              QStringLiteral("Qel - Alarm/Scheduler Settings - BackColor")}));
        QCOMPARE(alarm->editor.appearance.FontSize, 256.0);
        QVERIFY(alarm->editor.appearance.Effects.Italic);
        QCOMPARE(alarm->editor.appearance.BackColor, Colour(0x332211));
        QVERIFY(np().AlarmAppearance.BackColor != Colour(0x332211));
        alarm->cmdOK_Click();
        QCOMPARE(np().AlarmAppearance.BackColor, Colour(0x332211));
        QCOMPARE(np().AlarmAppearance.FontName, QStringLiteral("Liberation Serif"));
    }

    // As a user would: Add two alarms two minutes ahead, one with a message and set off after
    // the ring, one showing a sheet; OK saves them; the clock moves on and both ring.
    void endToEnd()
    {
        whenShown(alarm, [this] {
            for (int k = 0; k < 2; ++k) {
                QTest::mouseClick(alarm->cmdAAdd, Qt::LeftButton);
                choose(alarm->cboGiorno, QStringLiteral("  3rd"));
                choose(alarm->cboOra, QStringLiteral("10 AM"));
                choose(alarm->cboMinuti, QStringLiteral("02"));
                if (k == 0) {
                    alarm->txtMessaggio->setFocus();
                    QTest::keyClicks(alarm->txtMessaggio, QStringLiteral("Call Bob"));
                    alarm->chkOFFAfter->click();
                } else {
                    choose(alarm->cboShow, QStringLiteral("02) Tab 2"));
                }
            }
            alarm->cmdOK->click();
        });
        w->action(Cmd::mnuAlarmItem)->trigger();
        QCOMPARE(scheduled().size(), 2);
        QFile file(session().currentNotePadPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray disk = file.readAll();
        QVERIFY(disk.contains("NumberOfAlarms=0002-0000"));
        QVERIFY(disk.contains(" ON/OFF 2026  06-June    3rd       10:02  AM  [Call Bob]"));
        QVERIFY(disk.contains(" ON     2026  06-June    3rd       10:02  AM  02) Tab 2"));

        tick->run(); // 10:00
        QString shown;
        int messages = 0;
        auto answerMessage = [&] {
            frmMessaggio *m = ringing->messaggio();
            whenShown(m, [&, m] {
                ++messages;
                shown += m->txtMessaggio->toPlainText() + QLatin1Char('|');
                m->cmdOK->click();
            });
        };
        answerMessage();
        fakes->clock.moment = at(2026, 6, 3, 10, 2);
        // The second message window comes after the first has closed.
        QTimer::singleShot(50, this, answerMessage);
        tick->run();
        QTRY_COMPARE(messages, 2);
        QVERIFY(shown.contains(QStringLiteral("Call Bob")));
        QVERIFY(shown.contains(QStringLiteral("Show Tab: Tab 2")));
        QCOMPARE(np().CurrentSheet, 1);
        const AlarmEntry first(scheduled().at(0).contains(QLatin1String("Call Bob"))
                                   ? scheduled().at(0)
                                   : scheduled().at(1));
        QCOMPARE(first.cols(1, 7), QStringLiteral("OFF    "));
        QCOMPARE(first.counter(), 1);

        // Saved and read back, the alarms are still there.
        QVERIFY(w->saveNotePad());
        np().AlarmLists = {};
        QCOMPARE(w->loadNotePad(session().currentNotePadPath()), LoadOutcome::Loaded);
        QCOMPARE(scheduled().size(), 2);
        QVERIFY(scheduled().toList().join(QString()).contains(QStringLiteral("[Call Bob]")));
    }
};

QTEST_MAIN(TestFrmAlarm)
#include "tst_frmalarm.moc"
