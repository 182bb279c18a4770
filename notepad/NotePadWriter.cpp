// The NotePad file's writer: the fields brought into the shape the file keeps, then the line
// layout in file order.
#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "notepad/NotePadFormat.h"
#include "notepad/Win1252.h"

#include <QByteArrayView>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace qel {

using namespace format;

namespace {

constexpr qint64 MaxLastCheck = 99999999999LL;
const QString DefaultFontName = QStringLiteral("Courier New");
const QString DefaultTabsFontName = QStringLiteral("Times New Roman");

// An entry as the file can hold it. A character beyond the code page (a surrogate pair) becomes
// one '?', and a trailing CR is dropped as from every field, so the lengths of the file and the
// message are counted again; else the entry would no longer read and would be left out.
QString storableAlarmLine(const QString &line)
{
    if (line.size() < 81)
        return cp1252::representable(line);
    const auto [a, b] = alarmTextLengths(line);
    QString fixed = cp1252::representable(QStringView(line).first(81));
    if (a < 0 || b < 0 || line.size() != 81 + a + b || fixed.size() != 81)
        return cp1252::representable(line);
    QString file = cp1252::representable(QStringView(line).sliced(81, a));
    QString message = cp1252::representable(QStringView(line).sliced(81 + a));
    if (QString &last = message.isEmpty() ? file : message; last.endsWith(u'\r'))
        last.chop(1);
    fixed.replace(70, 3, QStringLiteral("%1").arg(file.size(), 3, 10, QLatin1Char('0')));
    fixed.replace(73, 3, QStringLiteral("%1").arg(message.size(), 3, 10, QLatin1Char('0')));
    return fixed + file + message;
}

void appendPadded(QByteArray &out, qint64 v, int width)
{
    char buf[24];
    int n = 0;
    do {
        buf[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0);
    for (int i = n; i < width; ++i)
        out += '0';
    while (n > 0)
        out += buf[--n];
}

void appendFlags(QByteArray &out, std::initializer_list<bool> flags)
{
    for (bool f : flags)
        out += f ? '1' : '0';
}

void appendEffects(QByteArray &out, const FontEffects &e)
{
    appendFlags(out, {e.Bold, e.Italic, e.Strikethrough, e.Underline});
}

void appendHex(QByteArray &out, quint32 v, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i)
        out += hex[(v >> (4 * i)) & 15];
}

void appendFontSize(QByteArray &out, double points)
{
    appendPadded(out, qint64(std::nearbyint(points * 1000.0)), 6);
}

void appendPosition(QByteArray &out, QByteArrayView key, double v)
{
    out += key;
    out += QByteArray::number(v, 'g', 15);
    out += "\r\n";
}

void eol(QByteArray &out)
{
    out += "\r\n";
}

// The look of a section, the same keys in the same order for the alarm window and for every
// sheet; a sheet's Caption stands between its two colours, written by betweenColours.
template <typename BetweenColours>
void appendAppearance(QByteArray &out, Colour backColor, Colour fontColor,
                      const FontEffects &effects, const QString &fontName, double fontSize,
                      BetweenColours betweenColours)
{
    out += "BackColor=";
    appendHex(out, quint32(backColor), 8);
    betweenColours();
    out += "\r\nFontColor=";
    appendHex(out, quint32(fontColor), 8);
    out += "\r\nFontEffects=";
    appendEffects(out, effects);
    out += "\r\nFontName=";
    cp1252::appendEncoded(out, fontName);
    out += "\r\nFontSize=";
    appendFontSize(out, fontSize);
}

// Line breaks inside a one-line field would split its line.
void flattenLineBreaks(QString &s)
{
    bool found = false;
    for (qsizetype cr = s.indexOf(u'\r'); cr >= 0 && !found; cr = s.indexOf(u'\r', cr + 1))
        found = cr + 1 < s.size() && s[cr + 1] == u'\n';
    if (found)
        s.replace(QLatin1String("\r\n"), QLatin1String("  "));
}

void flattenAll(QString &s)
{
    for (QChar &c : s)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
}

double clampSize(double points)
{
    const double r = std::nearbyint(points * 1000.0) / 1000.0;
    return r >= 1.0 ? std::min(r, 256.0) : 1.0;
}

double finiteOrZero(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

// Room for the whole file at once: the texts and entries, three digits a byte when enciphered.
qsizetype sizeEstimate(const NotePad &np, bool encrypted)
{
    qsizetype estimate = 4096;
    for (int i = 0; i < np.NumberOfSheets; ++i)
        estimate += (encrypted ? 3 : 1) * (np.Sheets[size_t(i)].Text.size() + 64) + 256;
    for (const AlarmLines &l : np.AlarmLists)
        for (qsizetype i = 0; i < l.size(); ++i)
            estimate += (encrypted ? 3 : 1) * l.utf8At(i).size() + 16;
    return estimate;
}

// The fields that a password enciphers: the alarm entries and each sheet's Caption and Text.
// Every save starts the sequence at the same point, so unchanged fields keep their digits.
class FieldWriter {
public:
    FieldWriter(QByteArray &out, const QString &password, float seed) : out_(out)
    {
        if (!password.isEmpty()) {
            cipher_.emplace(password, seed);
            deferred_.emplace(*cipher_);
        }
    }
    FieldWriter(const FieldWriter &) = delete;
    FieldWriter &operator=(const FieldWriter &) = delete;

    void operator()(const QString &text)
    {
        if (!cipher_) {
            cp1252::appendEncoded(out_, text);
            return;
        }
        QByteArray codes;
        cp1252::appendEncoded(codes, text);
        deferred_->append(std::move(codes), out_);
    }

    // The digits of the encrypted fields are written here, all at once, after the last field.
    void finish()
    {
        if (deferred_)
            deferred_->finish(out_);
    }

private:
    QByteArray &out_;
    std::optional<Cipher> cipher_;
    std::optional<DeferredFields> deferred_;
};

// The banner and the title line.
void appendTitle(QByteArray &out, bool encrypted, const QString &programDirectory)
{
    eol(out);
    for (QByteArrayView b : BannerLines) {
        out += b;
        eol(out);
    }
    eol(out);

    out += TitleStart;
    out += ProgramVersion.toLatin1();
    out += TitleBy;
    if (encrypted) {
        out += TitleEncrypted;
    } else {
        // The directory is only shown; it must never make a plain title read as encrypted or
        // too short, nor split the line.
        QString dir = QDir::toNativeSeparators(programDirectory);
        flattenAll(dir);
        if (dir.endsWith(QLatin1String("ENCRYPTED FILE!")))
            dir += QDir::separator();
        QByteArray d = cp1252::encode(dir);
        while (d.size() < 3)
            d += ' ';
        out += d;
        out += ']';
    }
    eol(out);
}

// key, the flags as 0 and 1, CR LF.
void appendFlagsLine(QByteArray &out, QByteArrayView key, std::initializer_list<bool> flags)
{
    out += key;
    appendFlags(out, flags);
    eol(out);
}

// key, v padded with zeros to width digits, CR LF.
void appendPaddedLine(QByteArray &out, QByteArrayView key, qint64 v, int width)
{
    out += key;
    appendPadded(out, v, width);
    eol(out);
}

// The keys after the title, up to the empty line before the alarms.
void appendSettings(QByteArray &out, const NotePad &np)
{
    appendFlagsLine(out, "AlwaysOnTop=", {np.AlwaysOnTop});
    appendFlagsLine(out, "AvailableNotePads=", {np.ShowNotePads, np.NotePadsAtBottom});
    appendFlagsLine(out, "CloseButtons=", {np.CloseHides, np.ConfirmQuit});
    appendPaddedLine(out, "LastBackup=", np.LastBackup, 2);
    appendPaddedLine(out, "NumberOfBackups=", np.NumberOfBackups, 2);
    appendPaddedLine(out, "NumberOfSheets=", np.NumberOfSheets, 2);
    appendPaddedLine(out, "RebuildTrayIcon=", np.RebuildTrayIcon, 2);
    appendPaddedLine(out, "StartingTab=", np.StartingTab ? 666 + np.StartingTab : np.CurrentSheet,
                     3);
    out += "TabsFontEffects=";
    appendEffects(out, np.TabsFontEffects);
    eol(out);
    out += "TabsFontName=";
    cp1252::appendEncoded(out, np.TabsFontName);
    eol(out);
    out += "TabsFontSize=";
    appendFontSize(out, np.TabsFontSize);
    eol(out);
    appendFlagsLine(out, "ToolBar=", {np.ToolBarAtBottom, np.ToolBarPictures, np.ToolBarTexts});
    eol(out);
}

// [Alarm/Scheduler]: the alarm window's look, the last check and both lists of entries.
void appendAlarms(QByteArray &out, const NotePad &np, FieldWriter &field)
{
    const auto &a = np.AlarmAppearance;
    out += "[Alarm/Scheduler]\r\n";
    appendAppearance(out, a.BackColor, a.FontColor, a.Effects, a.FontName, a.FontSize, [] {});
    out += "\r\nLastCheck=";
    appendPadded(out, np.LastCheck, 11);
    out += "\r\nNumberOfAlarms=";
    appendPadded(out, np.AlarmLists[0].size(), 4);
    out += '-';
    appendPadded(out, np.AlarmLists[1].size(), 4);
    eol(out);
    QString line;
    for (const AlarmLines &list : np.AlarmLists)
        for (qsizetype i = 0; i < list.size(); ++i) {
            list.read(i, line);
            field(line);
            eol(out);
        }
}

void appendClipboard(QByteArray &out, const NotePad &np)
{
    out += "\r\n[ClipBoard History]\r\nBottom=";
    appendFlags(out, {np.Bottom});
    out += "\r\nClear=";
    appendFlags(out, {np.Clear});
    out += "\r\nMaxLength=";
    appendPadded(out, np.MaxLength, 10);
    out += "\r\nSeparator=";
    const QByteArray sep = cp1252::encode(np.Separator);
    appendPadded(out, sep.size(), 4);
    for (char c : sep)
        appendHex(out, quint8(c), 2);
    out += "\r\nSound=";
    appendFlags(out, {np.Sound});
    out += "\r\nTab=";
    appendPadded(out, np.Tab, 2);
    out += "\r\n\r\n";
}

// [TabNN] with its text and the marker that ends it.
void appendSheet(QByteArray &out, const Sheet &s, int i, FieldWriter &field)
{
    const QByteArray nn = twoDigits(i);
    out += "[Tab" + nn + "]\r\n";
    appendAppearance(out, s.BackColor, s.FontColor, s.Effects, s.FontName, s.FontSize, [&] {
        out += "\r\nCaption=";
        field(s.Caption);
    });
    out += "\r\nScrollBarX=";
    out += char('0' + s.ScrollBarX);
    out += "\r\nSelection=";
    appendPadded(out, s.SelStart, 10);
    appendPadded(out, s.SelLength, 10);
    out += "\r\nSortCases=";
    appendFlags(out, {s.SortCases});
    out += "\r\nText=";
    field(s.Text);
    out += EndOfTab;
    out += nn;
    out += "\r\n\r\n";
}

// A window's place: name_Left, then name_Top.
void appendWindow(QByteArray &out, QByteArrayView name, const WindowPos &w)
{
    out += name;
    appendPosition(out, "_Left=", w.Left);
    out += name;
    appendPosition(out, "_Top=", w.Top);
}

// [Windows]: the places of the windows and the options kept beside them, the last section.
void appendWindows(QByteArray &out, const NotePad &np)
{
    out += "[Windows]\r\n";
    appendPosition(out, "Qel_Height=", np.QelPos.Height);
    appendPosition(out, "Qel_Left=", np.QelPos.Left);
    appendPosition(out, "Qel_Top=", np.QelPos.Top);
    appendPosition(out, "Qel_Width=", np.QelPos.Width);
    appendWindow(out, "About", np.AboutPos);
    appendWindow(out, "Alarm", np.AlarmPos);
    appendWindow(out, "Delete", np.DeletePos);
    appendPosition(out, "Find_Left=", np.FindPos.Left);
    appendFlagsLine(out, "Find_Options=",
                    {np.FindMatchCase, np.FindBackward, np.FindAllSheets, np.FindWholeWord});
    appendPosition(out, "Find_Top=", np.FindPos.Top);
    appendWindow(out, "Open", np.OpenPos);
    appendWindow(out, "Options", np.OptionsPos);
    appendFlagsLine(out, "Print_Flag=", {np.Print_Flag});
    appendWindow(out, "Print", np.PrintPos);
    appendWindow(out, "Restore", np.RestorePos);
    appendWindow(out, "Statistics", np.StatisticsPos);
}

} // namespace

void prepareForSave(NotePad &np)
{
    const bool plain = np.NotePadPassword.isEmpty();
    np.NumberOfSheets = qint16(std::clamp<int>(np.NumberOfSheets, 1, MaxSheets));
    np.CurrentSheet = qBound(0, np.CurrentSheet, np.NumberOfSheets - 1);
    np.NumberOfBackups = qint16(std::clamp<int>(np.NumberOfBackups, 0, 100));
    np.LastBackup = qint16(std::clamp<int>(np.LastBackup, 0, 99));
    if (np.NumberOfBackups > 0)
        np.LastBackup = qint16(np.LastBackup % np.NumberOfBackups);
    np.RebuildTrayIcon = qint16(std::clamp<int>(np.RebuildTrayIcon, 0, 99));
    if (np.StartingTab < 0 || np.StartingTab > np.NumberOfSheets)
        np.StartingTab = 0;
    if (np.Tab < 0 || np.Tab > np.NumberOfSheets)
        np.Tab = 0;
    np.MaxLength = qBound(0, np.MaxLength, MaxSheetText);
    np.LastCheck = qBound<qint64>(0, np.LastCheck, MaxLastCheck);
    if (np.Separator.size() > 9999)
        np.Separator.truncate(9999);

    flattenAll(np.TabsFontName);
    if (np.TabsFontName.isEmpty())
        np.TabsFontName = DefaultTabsFontName;
    np.TabsFontSize = clampSize(np.TabsFontSize);
    flattenAll(np.AlarmAppearance.FontName);
    if (np.AlarmAppearance.FontName.isEmpty())
        np.AlarmAppearance.FontName = DefaultFontName;
    np.AlarmAppearance.FontSize = clampSize(np.AlarmAppearance.FontSize);

    // An entry the reader would refuse would make the whole file unreadable; it could not ring
    // either, so it is left out.
    for (int list = 0; list < 2; ++list) {
        AlarmLines &lines = np.AlarmLists[size_t(list)];
        lines.truncate(MaxAlarms);
        lines.editEach([plain](QString &line) {
            bool changed = false;
            // Its columns count characters as the file holds them.
            if (!cp1252::survives(line) || line.endsWith(u'\r')) {
                line = storableAlarmLine(line);
                changed = true;
            }
            const qsizetype size = line.size();
            cutField(line);
            changed = changed || line.size() != size;
            if (plain && line.contains(u'\r')) {
                flattenLineBreaks(line);
                changed = true;
            }
            return changed;
        });
        QString line;
        for (qsizetype i = lines.size() - 1; i >= 0; --i) {
            lines.read(i, line);
            if (!validAlarmLine(line, list))
                lines.removeAt(i);
        }
    }

    for (int i = 0; i < np.NumberOfSheets; ++i) {
        Sheet &s = np.Sheets[size_t(i)];
        cutField(s.Caption);
        if (plain)
            flattenLineBreaks(s.Caption);
        if (s.Caption.isEmpty())
            s.Caption = QStringLiteral("-");
        cutField(s.Text);
        flattenAll(s.FontName);
        if (s.FontName.isEmpty())
            s.FontName = DefaultFontName;
        s.FontSize = clampSize(s.FontSize);
        s.ScrollBarX = s.ScrollBarX ? 1 : 0;
        s.SelStart = std::max(0, s.SelStart);
        s.SelLength = std::max(0, s.SelLength);
    }
    for (double *p : {&np.QelPos.Height, &np.QelPos.Left, &np.QelPos.Top, &np.QelPos.Width})
        *p = finiteOrZero(*p);
    for (WindowPos *w : {&np.AboutPos, &np.AlarmPos, &np.FindPos, &np.OptionsPos, &np.PrintPos,
                         &np.StatisticsPos, &np.DeletePos, &np.OpenPos, &np.RestorePos}) {
        w->Left = finiteOrZero(w->Left);
        w->Top = finiteOrZero(w->Top);
    }
    // The browser's places are kept as 32-bit integers.
    for (WindowPos *w : {&np.DeletePos, &np.OpenPos, &np.RestorePos})
        for (double *p : {&w->Left, &w->Top})
            *p = std::clamp(std::nearbyint(*p), double(std::numeric_limits<qint32>::min()),
                            double(std::numeric_limits<qint32>::max()));
}

QByteArray writeNotePad(const NotePad &source, float seed, const QString &programDirectory,
                        const std::function<void(int)> &progress)
{
    NotePad np = source;
    prepareForSave(np);
    const bool encrypted = !np.NotePadPassword.isEmpty();
    QByteArray out;
    out.reserve(sizeEstimate(np, encrypted));
    FieldWriter field(out, np.NotePadPassword, seed);

    appendTitle(out, encrypted, programDirectory);
    appendSettings(out, np);
    appendAlarms(out, np, field);
    if (progress)
        progress(1);
    appendClipboard(out, np);
    for (int i = 0; i < np.NumberOfSheets; ++i) {
        appendSheet(out, np.Sheets[size_t(i)], i, field);
        if (progress)
            progress(i + 2);
    }
    appendWindows(out, np);
    field.finish();
    return out;
}

} // namespace qel
