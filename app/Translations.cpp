#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qel {

namespace {

// Built from translations/ into the program's resources.
const QString OwnFolder = QStringLiteral(":/i18n");

} // namespace

QString installTranslations(QCoreApplication &app, const QStringList &languages)
{
    for (const QString &language : languages) {
        // "it-IT" names the files "qel_it_IT.qm", and QTranslator falls back to "qel_it.qm".
        const QString name = QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX") ||
            name == QLatin1String("en") || name.startsWith(QLatin1String("en_")))
            return {};
        auto *own = new QTranslator(&app);
        if (!own->load(QStringLiteral("qel_") + name, OwnFolder) ||
            own->language().section(QLatin1Char('_'), 0, 0) !=
                name.section(QLatin1Char('_'), 0, 0)) {
            delete own;
            continue;
        }
        app.installTranslator(own);
        // The toolkit's own texts in the same language, where the system has them; without them
        // its dialogs stay English and Qel's texts are still translated.
        auto *toolkit = new QTranslator(&app);
        if (toolkit->load(QStringLiteral("qtbase_") + name,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            app.installTranslator(toolkit);
        else
            delete toolkit;
        return own->language();
    }
    return {};
}

QString installUserTranslations(QCoreApplication &app)
{
    return installTranslations(app, QLocale::system().uiLanguages());
}

} // namespace qel
