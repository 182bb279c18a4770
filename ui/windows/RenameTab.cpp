/*
 * Asks for a tab's caption and turns the answer into one that can be stored. The question of the
 * form comes before the clean-up, because its answer can change which characters the clean-up
 * keeps.
 */
#include "ui/windows/RenameTab.h"

#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/Services.h"
#include "scheduler/FileFormChoice.h"
#include "scheduler/SheetRules.h"
#include "ui/main/EditorBox.h"

namespace qel {

std::optional<QString> askTabCaption(Services &services, Session &session, const QString &title,
                                     const QString &caption, QPoint corner,
                                     const std::function<void()> &closed, FileForm *workingForm)
{
    // The input box takes its place in twips: a corner at (100, 50) with 15 twips to the pixel
    // goes out as (1500, 750).
    const std::optional<QString> answer = services.dialogs->input(
        QStringLiteral("Insert New Caption (Max 64 Chars):"), title, caption,
        corner.x() * session.TwipsPerPixelX, corner.y() * session.TwipsPerPixelY);
    // Stands before the return below so that a cancelled box runs it too.
    if (closed)
        closed();
    if (!answer)
        return std::nullopt;
    if (const QString beyond = cp1252::unstorable(*answer); !beyond.isEmpty()) {
        if (workingForm)
            askForUnicode(*workingForm, session, services, beyond);
        else
            askForUnicode(session, services, beyond);
    }
    bool tooLong = false;
    QString leftOut;
    // The form is read at this point, after the question may have switched it.
    std::optional<QString> cleaned = renameCaption(
        *answer, &tooLong, &leftOut, workingForm ? *workingForm : session.notepad.Form);
    if (tooLong)
        services.sound->beep();
    if (!leftOut.isEmpty())
        services.dialogs->message(EditorBox::leftOutNotice(leftOut), WarningTitle,
                                  MsgIcon::Exclamation);
    return cleaned;
}

} // namespace qel
