// The user's language for Qel's own texts and for the toolkit's (its file, font and colour
// dialogs, the buttons of the message boxes).
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace qel {

// Installs on app the translations of the first of `languages` (most wanted first, as
// QLocale::uiLanguages() gives them: "it-IT", "it", "en-US", ...) that Qel is translated into.
// English, the language the texts are written in, ends the search at once: it needs no file.
// Returns the language whose translations were installed ("it"), or an empty string.
QString installTranslations(QCoreApplication &app, const QStringList &languages);
// The same for the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QString installUserTranslations(QCoreApplication &app);

} // namespace qel
