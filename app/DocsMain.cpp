// Writes the manual page and the bash completion from the program's own list of switches and
// options, so that they say what --help says. Run by the build: qel_docs MANPAGE COMPLETION.
#include "app/CommandLine.h"

#include "notepad/NotePad.h"

#include <QFile>
#include <QString>

#include <cstdio>

using namespace qel;

namespace {

// Text for roff: backslashes doubled, a leading dot or quote kept from being a request, and
// hyphens of options as minus signs.
QString roff(QString t)
{
    // Backslashes must go first, or those added by the later steps would be escaped again. "a\b-c"
    // becomes "a\eb\-c".
    t.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    t.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // roff takes a line that begins with a dot or quote as a request; the zero-width "\&" in front
    // prevents that. Only the start of the whole text is checked, so a description has to stay on
    // one line.
    if (t.startsWith(QLatin1Char('.')) || t.startsWith(QLatin1Char('\'')))
        t.prepend(QStringLiteral("\\&"));
    return t;
}

// Joins fixed sections, already written as roff, with entries made from the two tables. The fixed
// parts must not pass through roff(), which would turn the font change "\fB" into visible text. A
// new option reaches the OPTIONS section by itself, while the synopsis and the examples are kept
// by hand.
QString manPage()
{
    QString m;
    // The quotes keep "Qel" and the version together as one argument of .TH; the empty pair before
    // them is the date.
    m += QStringLiteral(".TH QEL 1 \"\" \"Qel ") + ProgramVersion +
         QStringLiteral("\" \"User Commands\"\n");
    m += QStringLiteral(".SH NAME\nQel \\- notes manager and scheduler in the system tray\n");
    m += QStringLiteral(".SH SYNOPSIS\n"
                        ".B Qel\n[\\fB/OPEN:\\fINAME\\fR] [\\fB/M\\fR] [\\fB/?\\fR | \\fB/H\\fR]\n"
                        ".br\n.B Qel \\-\\-append\n\\fITEXT\\fR [\\fB\\-\\-sheet\\fR \\fIN\\fR]\n"
                        ".br\n.B Qel \\-\\-add\\-alarm\n\"\\fIYYYY\\-MM\\-DD HH:MM\\fR\" "
                        "\\fIMESSAGE\\fR\n"
                        ".br\n.B Qel\n\\fB\\-\\-show\\fR | \\fB\\-\\-quit\\fR | \\fB\\-\\-help\\fR "
                        "| \\fB\\-\\-version\\fR\n");
    m += QStringLiteral(
        ".SH DESCRIPTION\n"
        "Qel sits in the system tray and keeps NotePads: each NotePad holds up to 64 sheets of "
        "plain text and is one file in the NotePads' folder. It records the clipboard's history "
        "into a sheet, rings alarms and starts programs on a schedule, and offers text tools.\n"
        ".PP\n"
        "One Qel runs per NotePads' folder: a later start on the same folder brings the running "
        "one forward and hands its switches over. The requests below reach the running Qel over "
        "the session bus; all but \\fB\\-\\-quit\\fR start a hidden Qel first when none runs.\n");
    const auto item = [](const OptionInfo &o, bool option) {
        // .TP takes the next line as the tag and the text after it as the indented paragraph, so
        // the head and the description each need a line of their own. For help the head reads
        // "\fB\-h\fR, \fB\-\-help\fR".
        QString head;
        if (option) {
            if (!o.shortName.isEmpty())
                head += QStringLiteral("\\fB\\-") + o.shortName + QStringLiteral("\\fR, ");
            // Only the name is escaped; the font changes are put around it afterwards so that they
            // keep their meaning.
            head += QStringLiteral("\\fB") + roff(QStringLiteral("--") + o.name) +
                    QStringLiteral("\\fR");
        } else {
            head += QStringLiteral("\\fB") + roff(o.name) + QStringLiteral("\\fR");
            if (!o.shortName.isEmpty())
                head += QStringLiteral(", \\fB") + roff(o.shortName) + QStringLiteral("\\fR");
        }
        // An option is set apart from its value by a blank, but a switch is not: "/OPEN:" and NAME
        // are written as one word.
        if (!o.valueName.isEmpty())
            head += (option ? QStringLiteral(" \\fI") : QStringLiteral("\\fI")) +
                    roff(o.valueName) + QStringLiteral("\\fR");
        return QStringLiteral(".TP\n") + head + QLatin1Char('\n') + roff(o.description) +
               QLatin1Char('\n');
    };
    m += QStringLiteral(".SH SWITCHES\nThey are found anywhere in the command line, in capitals "
                        "or not.\n");
    for (const OptionInfo &o : programSwitches())
        m += item(o, false);
    m += QStringLiteral(".SH OPTIONS\n");
    for (const OptionInfo &o : programOptions())
        m += item(o, true);
    // The exit statuses are also stated in usageText() and returned by the program itself, so a
    // change to them has to be made in each place. In the examples, .nf and .fi keep the command
    // lines from being run together.
    m += QStringLiteral(
        ".PP\nThe toolkit's own options (\\fB\\-platform\\fR, \\fB\\-session\\fR, "
        "\\fB\\-style\\fR and the others) are accepted as well.\n"
        ".SH \"SESSION BUS\"\n"
        "The running Qel owns the name \\fBorg.example.qel\\fR on the session bus when it keeps "
        "the NotePads of the user's data folder, and \\fBorg.example.qel.d\\fR followed by 16 hex "
        "digits of the folder's hash for any other folder; its object is "
        "\\fB/org/example/qel\\fR. The interface is described in "
        "\\fI/usr/share/dbus\\-1/interfaces/org.example.qel.xml\\fR. A call never waits on a box: "
        "where Qel would ask the user, it answers with the error "
        "\\fBorg.example.qel.Error.NeedsAnswer\\fR and the question, and changes nothing.\n"
        ".SH ENVIRONMENT\n.TP\n.B QEL_HOME\n"
        "The NotePads' folder. Without it an installed Qel keeps its NotePads in "
        "\\fI$XDG_DATA_HOME/qel\\fR (\\fI~/.local/share/qel\\fR).\n"
        ".SH \"EXIT STATUS\"\n"
        ".TP\n.B 0\nDone (also \\fB\\-\\-quit\\fR when no Qel runs).\n"
        ".TP\n.B 1\nThe running Qel refused the request, or it could not be reached.\n"
        ".TP\n.B 2\nA wrong command line.\n"
        ".SH EXAMPLES\n"
        ".nf\nQel \\-\\-append \"Buy milk\" \\-\\-sheet 2\n"
        "date | Qel \\-\\-append \\-\n"
        "Qel \\-\\-add\\-alarm \"2027\\-03\\-01 09:30\" Dentist\n.fi\n");
    return m;
}

QString completion()
{
    // The options that take a value are also collected separately, because after one of them the
    // script has no names to offer.
    QStringList options;
    QStringList withValue;
    for (const OptionInfo &o : programOptions()) {
        options.append(QStringLiteral("--") + o.name);
        if (!o.shortName.isEmpty())
            options.append(QStringLiteral("-") + o.shortName);
        if (!o.valueName.isEmpty())
            withValue.append(QStringLiteral("--") + o.name);
    }
    QStringList switches;
    for (const OptionInfo &o : programSwitches()) {
        switches.append(o.name);
        if (!o.shortName.isEmpty())
            switches.append(o.shortName);
    }
    QString c;
    c += QStringLiteral("# bash completion for Qel, written by the build from its option list\n");
    // The options with a value become one case pattern, "--append|--sheet|--add-alarm", which
    // returns with nothing offered; at least one such option must exist, or the pattern would be
    // empty and the script invalid. The word lists are joined by line breaks to match the IFS set
    // in the script, and they stand in single quotes, so a name must not contain one. A word that
    // begins with "/" is completed from the switches, any other from the options. After "/OPEN:"
    // no blank is added, since the NotePad's name follows directly.
    c += QStringLiteral("_qel()\n{\n"
                        "    local cur=${COMP_WORDS[COMP_CWORD]}\n"
                        "    local prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                        "    case $prev in\n"
                        "    ") +
         withValue.join(QLatin1Char('|')) +
         QStringLiteral(")\n        return 0 ;;\n    esac\n"
                        "    local IFS=$'\\n'\n"
                        "    case $cur in\n"
                        "    /*)\n"
                        "        COMPREPLY=($(compgen -W '") +
         switches.join(QStringLiteral("\n")) +
         QStringLiteral("' -- \"$cur\"))\n"
                        "        [[ ${COMPREPLY[0]-} == */OPEN: ]] && compopt -o nospace\n"
                        "        ;;\n"
                        "    *)\n"
                        "        COMPREPLY=($(compgen -W '") +
         options.join(QStringLiteral("\n")) +
         QStringLiteral("' -- \"$cur\")) ;;\n"
                        "    esac\n"
                        "}\n"
                        "complete -F _qel Qel\n");
    return c;
}

// Replaces an existing file with the text in UTF-8. A failure is reported on standard error with
// the path and handed back as false, which main turns into exit status 1.
bool writeFile(const char *path, const QString &text)
{
    QFile f(QString::fromLocal8Bit(path));
    // The write is tried only once the file is open; QFile reports a failed write as -1.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0) {
        std::fprintf(stderr, "qel_docs: %s cannot be written\n", path);
        return false;
    }
    return true;
}

} // namespace

// Creates no application object and installs no translator, so both files carry the tables'
// English descriptions whatever the language of the build machine.
int main(int argc, char *argv[])
{
    // The program's own name counts as the first argument, so two paths make three.
    if (argc != 3) {
        std::fputs("usage: qel_docs MANPAGE COMPLETION\n", stderr);
        return 2;
    }
    // The manual page comes first; if it cannot be written, the completion is not attempted.
    return writeFile(argv[1], manPage()) && writeFile(argv[2], completion()) ? 0 : 1;
}
