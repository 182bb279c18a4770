// The program's arguments before the application object exists: the GNU-style options (help,
// version and the requests that reach a running program over the session bus) are taken out
// first; what is left keeps its old meaning ("/OPEN:", "/M", "/?", "/H" and the toolkit's own
// options). Needs only Qt Core, so that --help and --version work without a display.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace qel {

// One GNU-style option, as --help, the manual page and the shell completion show it.
struct OptionInfo {
    QString name;        // without the leading dashes
    QString valueName;   // empty when the option takes no value
    QString description;
    QString shortName;   // one letter, or empty
};
const QList<OptionInfo> &programOptions();
// The switches of old, with "/" (valueName for "/OPEN:" is its NotePad's name).
const QList<OptionInfo> &programSwitches();

struct CommandLine {
    enum class Action {
        Start,    // an ordinary start: legacyLine is the rest of the command line
        Help,     // print usageText(), exit 0
        Version,  // print versionText(), exit 0
        Error,    // print error to standard error, exit 2
        Append,   // text (or standard input when textFromStdin), sheet
        AddAlarm, // when, text
        Show,
        Quit,
    };
    Action action = Action::Start;
    QString error;
    QString text;
    bool textFromStdin = false;
    QString sheet; // as typed after --sheet; empty: the current sheet
    QDateTime when;
    // Every argument that is not a new option nor its value, joined by blanks: where the old
    // switches are looked for.
    QString legacyLine;
    // The toolkit's own options with their values, in their order, for the application object.
    QStringList toolkitArguments;
};

// arguments: everything after the program name.
CommandLine parseArguments(const QStringList &arguments);

QString usageText();
QString versionText();

// Whether an argument is one of the toolkit's own options ("-platform", "--platform=xcb", ...),
// and whether it takes the next argument as its value.
bool isToolkitOption(const QString &argument, bool *takesValue = nullptr);

} // namespace qel
