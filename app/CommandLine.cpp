/*
 * Turns the words after the program name into one CommandLine value and builds the texts that
 * --help and --version print. The two option tables feed the help text, and the first of them also
 * sets up the parser, so an option added there is recognised and described from one entry. Parsing
 * runs in stages: toolkit options are split off, the rest goes through QCommandLineParser, and the
 * requests found are then checked against each other before an action is set. Parsing works
 * without an application object, but messages come out in the user's language only once a
 * translator is installed, which is why an erroneous line can be parsed a second time.
 */
#include "app/CommandLine.h"

#include "notepad/NotePad.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace qel {

namespace {

// The toolkit's own options (QGuiApplication, QApplication and the X11 platform); each may be
// written with one dash or two, and "=value" is accepted by those that take a value.
struct ToolkitOption {
    // Without dashes; isToolkitOption strips one or two from the argument before it compares, with
    // case significant.
    const char *name;
    // True when the option needs a value, either after "=" or as the next argument.
    bool value;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},  {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},    {"qmljsdebugger", true},      {"qwindowgeometry", true},
    {"qwindowicon", true}, {"qwindowtitle", true},     {"reverse", false},
    {"session", true},   {"display", true},            {"geometry", true},
    {"style", true},     {"stylesheet", true},         {"widgetcount", false},
    {"testability", false}, {"nograb", false},         {"dograb", false},
    {"sync", false},     {"name", true},               {"title", true},
    {"visual", true},    {"ncols", true},              {"cmap", false},
    {"im", true},        {"inputstyle", true},         {"fn", true},
    {"font", true},      {"bg", true},                 {"background", true},
    {"fg", true},        {"foreground", true},         {"btn", true},
    {"button", true},
};

// Four-digit year and 24-hour clock, as in "2027-03-01 09:30". The help text and the error message
// spell the same pattern out for the user, so the three must change together.
const QString AlarmFormat = QStringLiteral("yyyy-MM-dd HH:mm");

} // namespace

const QList<OptionInfo> &programOptions()
{
    // Built at the first call and kept, so the returned reference stays valid. The order here is
    // the order in the help text. QT_TRANSLATE_NOOP only marks a description for the translation
    // tools and leaves it English; translated() looks it up later under the same "CommandLine"
    // context.
    static const QList<OptionInfo> options{
        {QStringLiteral("help"),
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Print this help and end.")),
         QStringLiteral("h")},
        {QStringLiteral("version"),
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Print the version and end.")),
         {}},
        {QStringLiteral("append"),
         QStringLiteral("TEXT"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "CommandLine",
             "Append TEXT to a sheet of the running Qel (\"-\" reads standard input); "
             "a line break goes first when the sheet does not end with one.")),
         {}},
        {QStringLiteral("sheet"),
         QStringLiteral("N"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "CommandLine",
             "The sheet for --append, counted from 1, or its caption; by default the "
             "current sheet.")),
         {}},
        {QStringLiteral("add-alarm"),
         QStringLiteral("WHEN"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "CommandLine", "Add an alarm at WHEN (\"YYYY-MM-DD HH:MM\") showing the message given "
                            "after it.")),
         {}},
        {QStringLiteral("show"),
         {},
         QStringLiteral(
             QT_TRANSLATE_NOOP("CommandLine", "Bring the running Qel's window forward.")),
         {}},
        {QStringLiteral("quit"),
         {},
         QStringLiteral(QT_TRANSLATE_NOOP(
             "CommandLine", "Save and end the running Qel; does nothing when none runs, and is "
                            "refused while Qel is set to ask before it quits.")),
         {}},
    };
    return options;
}

const QList<OptionInfo> &programSwitches()
{
    // Names carry their slash here, and shortName is a whole alternative switch ("/H"), unlike the
    // option table, where the dashes are left out. parseArguments does not consult this table: the
    // switches pass through it as ordinary words into legacyLine.
    static const QList<OptionInfo> switches{
        {QStringLiteral("/OPEN:"),
         QStringLiteral("NAME"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "CommandLine", "Open the NotePad NAME of the NotePads' folder (made when missing).")),
         {}},
        {QStringLiteral("/M"),
         {},
         QStringLiteral(QT_TRANSLATE_NOOP("CommandLine", "Start hidden in the system tray.")),
         {}},
        {QStringLiteral("/?"),
         {},
         QStringLiteral(
             QT_TRANSLATE_NOOP("CommandLine", "Show the informations about Qel and end.")),
         QStringLiteral("/H")},
    };
    return switches;
}

bool isToolkitOption(const QString &argument, bool *takesValue)
{
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return false;
    // "--platform=xcb" becomes "platform" with an inline value, so the next argument is not
    // consumed; "-platform" reports that it is. A bare "--" leaves an empty name, which matches no
    // entry.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype eq = name.indexOf(QLatin1Char('='));
    const bool inlineValue = eq >= 0;
    if (inlineValue)
        name.truncate(eq);
    for (const ToolkitOption &o : ToolkitOptions) {
        if (name == QLatin1String(o.name)) {
            // A flag such as "sync" accepts no "=value"; written with one it does not count as a
            // toolkit option, and takesValue is left as the caller set it.
            if (inlineValue && !o.value)
                return false;
            if (takesValue)
                *takesValue = o.value && !inlineValue;
            return true;
        }
    }
    return false;
}

CommandLine parseArguments(const QStringList &arguments)
{
    // The action starts as Start and changes only when help, version, an error or a complete
    // request is found. The parser skips the first element of its list as the program name, hence
    // the "Qel" at the head of own.
    CommandLine r;
    // The toolkit's options go to the application object untouched and are no concern of the
    // parser, which would call them unknown.
    QStringList own{QStringLiteral("Qel")};
    QStringList singleDash;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // The "--" itself is passed on too, so the parser also stops looking for options there.
        // Toolkit names after it stay plain words.
        if (a == QLatin1String("--")) {
            own.append(arguments.mid(i));
            break;
        }
        bool takesValue = false;
        if (isToolkitOption(a, &takesValue)) {
            r.toolkitArguments.append(a);
            // Steps over the value as well, so that it is not examined as an argument of its own.
            // At the end of the list the option is passed on alone.
            if (takesValue && i + 1 < arguments.size())
                r.toolkitArguments.append(arguments.at(++i));
            continue;
        }
        // A single dash word that is not an option of ours is left to the old switches as it
        // was: the parser sees a stand-in that it takes for an argument.
        if (a.startsWith(QLatin1Char('-')) && !a.startsWith(QLatin1String("--")) && a != u"-h" &&
            a.size() > 1) {
            own.append(QChar(0xFDD0) + QString::number(singleDash.size()));
            singleDash.append(a);
            continue;
        }
        own.append(a);
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const OptionInfo &o : programOptions()) {
        // Either name then answers isSet, so "-h" is found by asking for "help". An empty
        // valueName tells the parser that the option takes no value.
        QStringList names{o.name};
        if (!o.shortName.isEmpty())
            names.prepend(o.shortName);
        parser.addOption(QCommandLineOption(names, o.description, o.valueName));
    }
    // Fails on an unknown option or a value that is lacking; legacyLine is still empty then.
    if (!parser.parse(own)) {
        r.action = CommandLine::Action::Error;
        r.error = parser.errorText();
        return r;
    }
    QStringList rest = parser.positionalArguments();
    // Puts the original words back in their places; an index outside singleDash leaves the word as
    // it is.
    for (QString &a : rest)
        if (a.startsWith(QChar(0xFDD0)))
            a = singleDash.value(a.mid(1).toInt(), a);
    r.legacyLine = rest.join(QLatin1Char(' '));

    // Help, then version, win over the checks below, so "--help --show --quit" prints the help
    // instead of an error.
    if (parser.isSet(QStringLiteral("help"))) {
        r.action = CommandLine::Action::Help;
        return r;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        r.action = CommandLine::Action::Version;
        return r;
    }
    // Records the error in r and returns a copy, so each check can leave the function in one
    // statement.
    const auto fail = [&r](const QString &text) {
        r.action = CommandLine::Action::Error;
        r.error = text;
        return r;
    };
    QStringList requests;
    // The dashes are kept in the entries because these strings are both shown in messages and
    // compared below.
    for (const char *name : {"append", "add-alarm", "show", "quit"})
        if (parser.isSet(QLatin1String(name)))
            requests.append(QStringLiteral("--") + QLatin1String(name));
    // parser.value() gives just the last value of a repeated option, so a second --append would
    // silently replace the first.
    for (const char *name : {"append", "add-alarm", "sheet"})
        if (parser.values(QLatin1String(name)).size() > 1)
            return fail(QCoreApplication::translate("CommandLine", "--%1 may be given only once.")
                            .arg(QLatin1String(name)));
    if (requests.size() > 1)
        return fail(QCoreApplication::translate("CommandLine", "%1 cannot be given together.")
                        .arg(requests.join(QCoreApplication::translate("CommandLine", " and "))));
    if (parser.isSet(QStringLiteral("sheet")) && !parser.isSet(QStringLiteral("append")))
        return fail(QCoreApplication::translate("CommandLine", "--sheet goes with --append."));
    // An ordinary start: the action is still Start and legacyLine holds the words for the old
    // switches.
    if (requests.isEmpty())
        return r;

    const QString request = requests.first();
    if (request == u"--add-alarm") {
        // Collapses stray blanks, so "2027-03-01   09:30" still fits the format. A date that does
        // not exist, such as February 30, gives an invalid value and is refused below.
        const QString when = parser.value(QStringLiteral("add-alarm")).simplified();
        r.when = QDateTime::fromString(when, AlarmFormat);
        if (!r.when.isValid())
            return fail(QCoreApplication::translate(
                            "CommandLine", "--add-alarm wants the date and time as \"YYYY-MM-DD "
                                           "HH:MM\", not \"%1\".")
                            .arg(when));
        // The message may be several unquoted words, joined by single blanks. The second test also
        // catches an argument that is present but blank.
        if (rest.isEmpty() || r.legacyLine.trimmed().isEmpty())
            return fail(QCoreApplication::translate(
                "CommandLine", "--add-alarm wants a message after the date and time."));
        r.text = r.legacyLine;
        // The words now belong to the message, so "/M" inside it cannot be taken for a switch.
        r.legacyLine.clear();
        r.action = CommandLine::Action::AddAlarm;
        return r;
    }
    // Catches an unquoted text: --append Buy milk is refused because of "milk". Old switches
    // beside these requests are refused in the same way.
    if (!rest.isEmpty())
        return fail(
            QCoreApplication::translate("CommandLine", "%1 takes no further argument: \"%2\".")
                .arg(request, rest.first()));
    if (request == u"--append") {
        r.text = parser.value(QStringLiteral("append"));
        // Only noted here; nothing is read from standard input while parsing.
        r.textFromStdin = r.text == u"-";
        if (r.textFromStdin)
            r.text.clear();
        r.sheet = parser.value(QStringLiteral("sheet")).trimmed();
        // An absent --sheet means the current sheet, so a blank value has to be told apart from it
        // by isSet.
        if (parser.isSet(QStringLiteral("sheet")) && r.sheet.isEmpty())
            return fail(QCoreApplication::translate("CommandLine",
                                                    "--sheet wants a sheet's number or caption."));
        r.action = CommandLine::Action::Append;
    } else if (request == u"--show") {
        r.action = CommandLine::Action::Show;
    } else {
        // Only --quit is left, since requests holds exactly one of the four names.
        r.action = CommandLine::Action::Quit;
    }
    return r;
}

namespace {

// An option's description in the user's language (the table keeps them English for the manual
// page).
QString translated(const QString &description)
{
    // The context must equal the one in the tables' QT_TRANSLATE_NOOP. Without a matching
    // translation the English text comes back.
    return QCoreApplication::translate("CommandLine", description.toUtf8().constData());
}

} // namespace

// The lists below follow the tables by themselves, but the synopsis and the closing notes are
// written by hand and need their own edit when an option changes.
QString usageText()
{
    QString t = QCoreApplication::translate("CommandLine",
                                            "Usage: Qel [/OPEN:NAME] [/M] [/? | /H]\n"
                                            "       Qel --append TEXT [--sheet N]\n"
                                            "       Qel --add-alarm \"YYYY-MM-DD HH:MM\" MESSAGE\n"
                                            "       Qel --show | --quit | --help | --version\n"
                                            "Notes manager and scheduler in the system tray.\n\n"
                                            "Switches:\n");
    // Two columns, the descriptions wrapped to fit 79 characters.
    const auto line = [](const QString &left, const QString &text) {
        // Two blanks, 22 for the name and one more make 25, the column where descriptions start.
        QString out = QStringLiteral("  ") + left.leftJustified(22) + QLatin1Char(' ');
        qsizetype column = out.size();
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // At column 25 the line has no word yet, so the first one needs neither a blank nor a
            // break. From column 70, a word of 8 letters ends at 79 and stays; one of 9 moves to
            // the next line.
            if (column > 25 && column + 1 + word.size() > 79) {
                out += QLatin1Char('\n') + QString(25, QLatin1Char(' '));
                column = 25;
            } else if (column > 25) {
                out += QLatin1Char(' ');
                ++column;
            }
            out += word;
            column += word.size();
        }
        return out + QLatin1Char('\n');
    };
    for (const OptionInfo &o : programSwitches())
        t += line(o.name + o.valueName +
                      (o.shortName.isEmpty() ? QString() : QStringLiteral(", ") + o.shortName),
                  translated(o.description));
    t += QCoreApplication::translate("CommandLine", "\nOptions:\n");
    for (const OptionInfo &o : programOptions()) {
        // Four blanks take the place of "-h, ", so the long names line up.
        QString left = o.shortName.isEmpty() ? QStringLiteral("    ")
                                             : QStringLiteral("-") + o.shortName +
                                                   QStringLiteral(", ");
        left += QStringLiteral("--") + o.name;
        if (!o.valueName.isEmpty())
            left += QLatin1Char(' ') + o.valueName;
        t += line(left, translated(o.description));
    }
    t += QCoreApplication::translate(
        "CommandLine",
        "\nA request (--append, --add-alarm, --show) starts Qel hidden first when none\n"
        "runs on the NotePads' folder. The toolkit's own options (-platform, -session,\n"
        "...) are accepted.\n"
        "Exit status: 0 done, 1 Qel refused the request or was not reached, 2 a wrong\n"
        "command line.\n");
    return t;
}

// Needs no translator or application object, so it can be printed before either exists.
QString versionText()
{
    return QStringLiteral("Qel ") + ProgramVersion + QLatin1Char('\n');
}

} // namespace qel
