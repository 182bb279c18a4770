/*
 * Carries out the editing commands of the main window on whichever box is current at the moment of
 * the click. One object holds the references to the window, session and services, and the menu
 * commands are bound to it through small lambdas. Most commands read the selection, replace it
 * through the box and, where the result should stay selected, set the selection again. Clipboard
 * and clock come from the services, and the dates and times follow the user's locale.
 */
#include "ui/commands/EditCommands.h"

#include "notepad/Session.h"
#include "platform/Locale.h"
#include "platform/Services.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/main/MainWindowLogic.h"

#include <QAction>
#include <QDateTime>

namespace qel {

namespace {

// The Edit menu's commands on the current sheet's box, and the insertion of the date and time.
class EditCommands : public QObject {
public:
    // The main widget is the QObject parent and deletes this object with itself. Session and
    // services are only referenced, so they must outlive it.
    EditCommands(MainView &main, const Session &session, Services &services)
        : QObject(main.widget()), main_(main), session_(session), services_(services)
    {
    }

    void mnuUndoItem_Click();
    void mnuCutItem_Click();
    void mnuCopyItem_Click();
    void mnuPasteItem_Click();
    void mnuDeleteItem_Click();
    void mnuSelectItem_Click();
    void mnuCaseItem_Click();
    void mnuDateItem_Click();
    void mnuDateRevItem_Click();
    void mnuTimeItem_Click();

private:
    MainView &main_;
    const Session &session_;
    Services &services_;
    // Kept between clicks and not reset when the selection or sheet changes, so a new selection
    // continues the cycle where the last one stopped.
    int CaseCycle = 0; // the case Switch Case gives next: upper, lower, first letters
};

void insertAndSelect(EditorBox *box, const QString &text)
{
    // Read before the replacement, which changes the selection. The length selected afterwards is
    // the one replaceSelection returns, not the size of text.
    const int start = box->selStart();
    const int inserted = box->replaceSelection(text);
    box->setSelection(start, inserted);
}

QDateTime now(const Services &services)
{
    // A clock service, when present, takes the place of the system time, so the inserted values
    // can be controlled from outside.
    return services.clock ? services.clock->now() : QDateTime::currentDateTime();
}

void EditCommands::mnuUndoItem_Click()
{
    EditorBox *box = main_.currentBox();
    box->setFocus();
    box->undo();
}

void EditCommands::mnuCopyItem_Click()
{
    EditorBox *box = main_.currentBox();
    box->setFocus();
    if (box->selLength() > 0 && services_.clipboard)
        services_.clipboard->setText(box->selectedText());
    main_.action(Cmd::mnuPasteItem)->setEnabled(true);
}

void EditCommands::mnuCutItem_Click()
{
    EditorBox *box = main_.currentBox();
    box->setFocus();
    // The text must reach the clipboard before it is replaced, since afterwards the selection no
    // longer holds it.
    if (box->selLength() > 0) {
        if (services_.clipboard)
            services_.clipboard->setText(box->selectedText());
        box->replaceSelection(QString());
    }
    main_.action(Cmd::mnuPasteItem)->setEnabled(true);
}

void EditCommands::mnuPasteItem_Click()
{
    EditorBox *box = main_.currentBox();
    box->setFocus();
    if (services_.clipboard)
        box->replaceSelection(services_.clipboard->text());
}

void EditCommands::mnuDeleteItem_Click()
{
    EditorBox *box = main_.currentBox();
    box->setFocus();
    // Without a selection nothing happens; the character after the caret is not removed.
    if (box->selLength() > 0)
        box->replaceSelection(QString());
}

void EditCommands::mnuSelectItem_Click()
{
    EditorBox *box = main_.currentBox();
    main_.setSelectionCommands(true);
    main_.action(Cmd::mnuSelectItem)->setEnabled(false);
    box->setSelection(0, box->textLength());
    box->setFocus();
}

void EditCommands::mnuCaseItem_Click()
{
    EditorBox *box = main_.currentBox();
    // Saved first because the replacement changes the selection. Selecting the same range again
    // lets the next click change the case of the same text.
    const int start = box->selStart(), length = box->selLength();
    box->replaceSelection(switchCase(box->selectedText(), CaseCycle, session_.notepad.Form));
    // The length is cut to what the box holds after start: with start 8, length 5 and a text of 12
    // characters, 4 are selected.
    box->setSelection(start, std::min(length, box->textLength() - start));
    CaseCycle = (CaseCycle + 1) % 3;
}

void EditCommands::mnuDateItem_Click()
{
    insertAndSelect(main_.currentBox(), Locale::shortDate(now(services_).date()));
    main_.action(Cmd::mnuUndoItem)->setEnabled(false);
}

void EditCommands::mnuDateRevItem_Click()
{
    // The date is taken once, so year, month and day belong to the same day even around midnight.
    // Zero padding fixes the widths: 5 March 2024 with "." as separator becomes 2024.03.05.
    const QDate d = now(services_).date();
    const QString sep = dateSeparator();
    insertAndSelect(main_.currentBox(), QStringLiteral("%1%2%3%4%5")
                                            .arg(d.year(), 4, 10, QLatin1Char('0'))
                                            .arg(sep)
                                            .arg(d.month(), 2, 10, QLatin1Char('0'))
                                            .arg(sep)
                                            .arg(d.day(), 2, 10, QLatin1Char('0')));
    main_.action(Cmd::mnuUndoItem)->setEnabled(false);
}

void EditCommands::mnuTimeItem_Click()
{
    // The user's time format, always with seconds.
    QString format = Locale::current().timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        const qsizetype m = format.lastIndexOf(QLatin1String("mm"));
        if (m >= 0) {
            // The seconds copy the mark in front of the minutes, so "HH.mm" becomes "HH.mm.ss" and
            // "h:mm AP" becomes "h:mm:ss AP". When the format begins with the minutes there is no
            // such mark, and ":" is used. A format without "mm" stays as it is.
            const QString sep = m > 0 ? QString(format[m - 1]) : QStringLiteral(":");
            format.insert(m + 2, sep + QStringLiteral("ss"));
        }
    }
    insertAndSelect(main_.currentBox(), Locale::current().toString(now(services_).time(), format));
    main_.action(Cmd::mnuUndoItem)->setEnabled(false);
}

} // namespace

QString dateSeparator()
{
    // The first mark of the format outside quoted text. A blank is no separator: a format that
    // parts its fields only with blanks (the C locale's "d MMM yyyy") gives none, and "/" stands.
    const QString format = Locale::current().dateFormat(QLocale::ShortFormat);
    // Flips at each quote mark, so a doubled quote leaves it unchanged. "dd.MM.yyyy" gives ".",
    // and a hyphen inside quoted words is passed over.
    bool quoted = false;
    for (const QChar ch : format) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !ch.isLetterOrNumber() && !ch.isSpace())
            return QString(ch);
    }
    return QStringLiteral("/");
}

void installEditCommands(MainView &main, const Session &session, Services &services)
{
    // Not deleted here, as the main widget owns it. The lambdas keep the bare pointer, so they
    // must not run after that widget is gone.
    auto *edit = new EditCommands(main, session, services);
    main.provideCommand(Cmd::mnuUndoItem, [edit] { edit->mnuUndoItem_Click(); });
    main.provideCommand(Cmd::mnuCutItem, [edit] { edit->mnuCutItem_Click(); });
    main.provideCommand(Cmd::mnuCopyItem, [edit] { edit->mnuCopyItem_Click(); });
    main.provideCommand(Cmd::mnuPasteItem, [edit] { edit->mnuPasteItem_Click(); });
    main.provideCommand(Cmd::mnuDeleteItem, [edit] { edit->mnuDeleteItem_Click(); });
    main.provideCommand(Cmd::mnuSelectItem, [edit] { edit->mnuSelectItem_Click(); });
    main.provideCommand(Cmd::mnuCaseItem, [edit] { edit->mnuCaseItem_Click(); });
    main.provideCommand(Cmd::mnuDateItem, [edit] { edit->mnuDateItem_Click(); });
    main.provideCommand(Cmd::mnuDateRevItem, [edit] { edit->mnuDateRevItem_Click(); });
    main.provideCommand(Cmd::mnuTimeItem, [edit] { edit->mnuTimeItem_Click(); });
}

} // namespace qel
