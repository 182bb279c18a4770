// A text of the program's own that is looked up in the user's language each time it is used.
// For the named texts defined at namespace scope: they are made before main() loads the
// translations, so a plain QString there would stay English.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace qel {

struct LateText {
    const char *context;
    const char *source; // marked with QT_TRANSLATE_NOOP(context, ...) where it is written

    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
};

} // namespace qel
