// The program in the user's language: which language the start installs, and the main window,
// the named texts and the toolkit's own texts with the real Italian translation loaded.
#include "app/CommandLine.h"
#include "app/Translations.h"
#include "platform/Dialogs.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/windows/frmAlarm.h"

#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace qel;

class TestTranslations : public QObject, MainWindowFixture {
    Q_OBJECT

    static void removeTranslators()
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

private slots:
    void cleanup() { removeTranslators(); }

    // The first language Qel has wins; English, the texts' own language, ends the search even
    // when a later language has a translation.
    void firstKnownLanguageWins_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Italian of Italy") << QStringList{"it-IT", "it"} << "it";
        QTest::newRow("Italian alone") << QStringList{"it"} << "it";
        QTest::newRow("Swiss Italian falls back") << QStringList{"it-CH"} << "it";
        QTest::newRow("unknown first") << QStringList{"xx-YY", "tlh", "it"} << "it";
        QTest::newRow("English first") << QStringList{"en-US", "it-IT"} << "";
        QTest::newRow("English alone") << QStringList{"en"} << "";
        QTest::newRow("C locale") << QStringList{"C"} << "";
        QTest::newRow("none known") << QStringList{"xx", "yy-ZZ"} << "";
        QTest::newRow("none at all") << QStringList{} << "";
    }
    void firstKnownLanguageWins()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        QCOMPARE(installTranslations(*qApp, languages), installed);
        QCOMPARE(QCoreApplication::translate("qel::frmQel", " &Edit "),
                 installed.isEmpty() ? QStringLiteral(" &Edit ") : QStringLiteral(" &Modifica "));
    }

    void mainWindowInItalian()
    {
        QCOMPARE(installTranslations(*qApp, {QStringLiteral("it-IT")}), QStringLiteral("it"));
        startServices();
        newSession();
        makeMainWindow();
        showMainWindow();
        QStringList bar;
        for (QAction *a : w->menuBar()->actions())
            bar << a->text();
        QCOMPARE(bar, (QStringList{" &File ", " &Modifica ", " &Strumenti ", " &Guida "}));
        QCOMPARE(w->action(Cmd::mnuFindItem)->text(),
                 QStringLiteral("Trova e &sostituisci un testo nei fogli..."));
        QCOMPARE(w->action(Cmd::mnuAlarmItem)->text(),
                 QStringLiteral("Impostazioni di &allarmi e pianificazione..."));
        QCOMPARE(w->toolButtons[cmdFind]->text(), QStringLiteral("&Trova..."));
        QCOMPARE(w->toolButtons[cmdOptions]->text(), QStringLiteral("&Opzioni..."));
        QCOMPARE(w->toolButtons[cmdAlarm]->text(), QStringLiteral("&Allarme..."));
        QCOMPARE(w->toolButtons[cmdExit]->toolTip(),
                 QStringLiteral(" Esci da \"Qel by Brenhold\" "));
        endSession();
    }

    // Texts named before main() loads the translations are looked up when they are used.
    void namedTextsFollowTheLanguage()
    {
        QCOMPARE(QString(WarningTitle), QStringLiteral("Qel Warning!"));
        installTranslations(*qApp, {QStringLiteral("it")});
        QCOMPARE(QString(WarningTitle), QStringLiteral("Qel: attenzione!"));
        QCOMPARE(AlarmWindowCaption.text(),
                 QStringLiteral("Qel - Impostazioni di allarmi e pianificazione"));
        // Each title stays over its column of the alarm lines.
        const QString english =
            QStringLiteral("Status  Year  Month     Day       Time       Show          Counter R.");
        const QString italian = AlarmListHeader.text();
        QCOMPARE(italian.size(), english.size());
        for (qsizetype i = 1; i < english.size(); ++i)
            QCOMPARE(italian[i - 1] == u' ' && italian[i] != u' ',
                     english[i - 1] == u' ' && english[i] != u' ');
    }

    // --help in Italian still fits a terminal of 80 columns, and names every option.
    void helpInItalianFitsTheTerminal()
    {
        installTranslations(*qApp, {QStringLiteral("it")});
        const QString help = usageText();
        QVERIFY(help.startsWith(QStringLiteral("Uso: Qel ")));
        for (const QString &line : help.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 79, qPrintable(line));
        for (const OptionInfo &o : programOptions())
            QVERIFY2(help.contains(QStringLiteral("--") + o.name), qPrintable(o.name));
    }

    // The file, font and colour dialogs and the message boxes' buttons are the toolkit's.
    void toolkitTextsInItalian()
    {
        const QString path = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        QVERIFY2(QFile::exists(path + QStringLiteral("/qtbase_it.qm")),
                 "tools/deps.sh installs qt6-translations-l10n");
        installTranslations(*qApp, {QStringLiteral("it-IT")});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Annulla"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"),
                 QStringLiteral("&Nome del file:"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
