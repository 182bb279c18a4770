#include "ui/commands/TextToolCommands.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "texttools/Justify.h"
#include "texttools/SortLines.h"
#include "texttools/Summation.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/frmSomma.h"

#include <QAction>
#include <QPushButton>

#include <algorithm>

namespace qel {

namespace {

const QString JustifyPrompt = QStringLiteral("Insert the Number of Strokes per Line (3 <= 1024):");
const QString JustifyTitle = QStringLiteral("Qel - Justify the Selected Text");

// Replaces only the stretch of text that differs, in one edit: the box keeps a single undo step
// for the whole command, and what lies before the change does not scroll away.
void applyChange(EditorBox *box, const QString &old, const TextChange &change)
{
    // Both strings use CR LF line breaks, as the box's own offsets do, so an index here is also a
    // selection offset.
    const QString &now = change.text;
    const qsizetype shorter = std::min(old.size(), now.size());
    qsizetype prefix = 0;
    while (prefix < shorter && old[prefix] == now[prefix])
        ++prefix;
    // Never cut between the CR and the LF of a line break: the box holds them as one character.
    if (prefix > 0 && old[prefix - 1] == u'\r')
        --prefix;
    // The suffix may not reach into the prefix. From "aa" to "aaa" the prefix is 2 and the suffix
    // 0, so one "a" is inserted at offset 2.
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    if (suffix > 0 && old[old.size() - suffix] == u'\n')
        --suffix;
    // Equal texts skip the edit, so no undo step arises and only the selection is set.
    if (prefix + suffix < old.size() || prefix + suffix < now.size()) {
        box->setSelection(int(prefix), int(old.size() - prefix - suffix));
        box->replaceSelection(now.sliced(prefix, now.size() - prefix - suffix));
    }
    // Measured after the edit, since replaceSelection may leave characters out. The clamps matter
    // because setSelection refuses a range that runs past the end.
    const int length = box->textLength();
    const int start = std::clamp(change.selStart, 0, length);
    box->setSelection(start, std::clamp(change.selLength, 0, length - start));
}

class TextTools : public QObject {
public:
    TextTools(MainView &main, Session &session, Services &services)
        : QObject(main.widget()), main_(main), session_(session), services_(services)
    {
    }

    void sortLines(bool ascending);
    void justify();
    void summation();

private:
    void finish(EditorBox *box);

    MainView &main_;
    Session &session_;
    Services &services_;
    frmSomma *somma_ = nullptr; // built at the first summation that has results to show
    int justifyWidth_ = DefaultJustifyWidth; // the last width used, for this run only
};

void TextTools::finish(EditorBox *box)
{
    // The selection commands come back whatever the tool did; its change is not one for Undo.
    main_.Movesi();
    main_.action(Cmd::mnuUndoItem)->setEnabled(false);
    box->setFocus();
}

void TextTools::sortLines(bool ascending)
{
    (ascending ? main_.action(Cmd::mnuSortItem) : main_.action(Cmd::mnuTrosItem))
        ->setEnabled(false);
    main_.toolButton(ascending ? cmdSort : cmdTros)->setEnabled(false);
    BusyScope busy(main_);
    // The stored text is the baseline: only a sort that really moves a line marks a change.
    main_.storeCurrentSheet();
    EditorBox *box = main_.currentBox();
    const QString text = box->text();
    const NotePad &np = session_.notepad;
    main_.setPointer(MainView::Pointer::Busy);
    if (const auto change = SortLines(services_, text, box->selStart(), box->selLength(), ascending,
                                      np.Sheets[np.CurrentSheet].SortCases, np.Form))
        applyChange(box, text, *change);
    main_.setPointer(MainView::Pointer::Default);
    finish(box);
}

void TextTools::justify()
{
    if (main_.isBusy() || !main_.action(Cmd::mnuJustifyItem)->isEnabled())
        return;
    BusyScope busy(main_);
    EditorBox *box = main_.currentBox();
    const QPoint corner = box->mapToGlobal(QPoint(2, 2));
    const Session &ses = session_;
    const std::optional<QString> answer =
        services_.dialogs->input(JustifyPrompt, JustifyTitle, QString::number(justifyWidth_),
                                 corner.x() * ses.TwipsPerPixelX, corner.y() * ses.TwipsPerPixelY);
    if (!answer)
        return;
    const std::optional<int> width = justifyWidthFromAnswer(services_, *answer);
    if (!width)
        return;
    justifyWidth_ = *width;

    main_.action(Cmd::mnuJustifyItem)->setEnabled(false);
    main_.storeCurrentSheet();
    const QString text = box->text();
    main_.setPointer(MainView::Pointer::Busy);
    if (const auto change = Justify(services_, text, box->selStart(), box->selLength(), *width))
        applyChange(box, text, *change);
    main_.setPointer(MainView::Pointer::Default);
    finish(box);
}

void TextTools::summation()
{
    if (main_.isBusy())
        return;
    BusyScope busy(main_);
    main_.storeCurrentSheet();
    EditorBox *box = main_.currentBox();
    if (const auto result = sumColumns(services_, box->text(), box->selStart(), box->selLength())) {
        if (services_.sound)
            services_.sound->beep();
        if (!somma_)
            somma_ = new frmSomma(session_, main_.widget());
        somma_->fill(*result);
        somma_->Dimensiona();
        somma_->exec();
    }
    box->setFocus();
}

} // namespace

void installTextToolCommands(MainView &main, Session &session, Services &services)
{
    // The main widget deletes it as its child, so the pointer in the lambdas holds as long as the
    // window does.
    auto *tools = new TextTools(main, session, services);
    main.provideCommand(Cmd::mnuSortItem, [tools] { tools->sortLines(true); });
    main.provideCommand(Cmd::mnuTrosItem, [tools] { tools->sortLines(false); });
    main.provideCommand(Cmd::mnuJustifyItem, [tools] { tools->justify(); });
    main.provideCommand(Cmd::mnuSommaItem, [tools] { tools->summation(); });
}

} // namespace qel
