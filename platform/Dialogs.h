// Message boxes and input boxes, as the program needs them.
#pragma once

#include "platform/LateText.h"

#include <QString>

#include <optional>

namespace qel {

enum class MsgIcon { None, Information, Exclamation, Question, Stop };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // defaultButton: 0 = first button, 1 = second, 2 = third (for "No the default" pass 1).
    virtual MsgAnswer message(const QString &text, const QString &title, MsgIcon icon,
                              MsgButtons buttons = MsgButtons::Ok, int defaultButton = 0) = 0;
    // Returns nothing when cancelled. Positions are in twips; negative means centred.
    virtual std::optional<QString> input(const QString &prompt, const QString &title,
                                         const QString &initial, int leftTwips = -1,
                                         int topTwips = -1) = 0;
};

inline constexpr LateText WarningTitle{"Dialogs", QT_TRANSLATE_NOOP("Dialogs", "Qel Warning!")};
inline constexpr LateText FatalTitle{"Dialogs", QT_TRANSLATE_NOOP("Dialogs", "Qel Fatal Error!")};

} // namespace qel
