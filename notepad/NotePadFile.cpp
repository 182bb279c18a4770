// The NotePad file: one reader and one writer of the line layout, in file order.
#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/Storage.h"
#include "notepad/Win1252.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QDir>
#include <QFileDevice>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace qel {

namespace {

constexpr QByteArrayView BannerStars =
    "            ************************************************";
constexpr QByteArrayView BannerEmpty =
    "            *                                              *";
constexpr QByteArrayView BannerLines[] = {
    BannerStars,
    BannerEmpty,
    "            *                   WARNING:                   *",
    "            *   This Is an Automatically Generated File;   *",
    "            *   It Will Be Read and Overwritten.           *",
    BannerEmpty,
    "            *               DO NOT MODIFY!!!               *",
    BannerEmpty,
    BannerStars,
};
constexpr QByteArrayView TitleStart = "[Qel v";
constexpr QByteArrayView TitleBy = " by Brenhold - ";
constexpr QByteArrayView TitleEncrypted = "ENCRYPTED FILE!]";
constexpr QByteArrayView EndOfTab = "_____EndOfTab";
constexpr int MarkerLength = 15;
constexpr qint64 MaxLastCheck = 99999999999LL;
const QString DefaultFontName = QStringLiteral("Courier New");
const QString DefaultTabsFontName = QStringLiteral("Times New Roman");

QByteArray twoDigits(int i)
{
    QByteArray s = QByteArray::number(i);
    return s.size() < 2 ? "0" + s : s;
}

QByteArray tabMarker(int i)
{
    return EndOfTab.toByteArray() + twoDigits(i);
}

// The lenient number reader of the format: blanks, a sign, digits, a fraction and an exponent,
// as far as they go; 0 when there is no number.
double lenientNumber(QByteArrayView s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    const qsizetype start = i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    const qsizetype wholeEnd = i;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < n && s[j] >= '0' && s[j] <= '9') {
            while (j < n && s[j] >= '0' && s[j] <= '9')
                ++j;
            end = j;
        }
    }
    // Whole numbers, every number of the layout, are exact without the library's parser.
    if (end == wholeEnd && digits <= 15) {
        double v = 0;
        for (qsizetype k = wholeEnd - digits; k < wholeEnd; ++k)
            v = v * 10 + (s[k] - '0');
        return s[start] == '-' ? -v : v;
    }
    QByteArray text = s.sliced(start, end - start).toByteArray();
    for (char &c : text)
        if (c == 'd' || c == 'D')
            c = 'e';
    return std::strtod(text.constData(), nullptr);
}

// A number rounded half to even into [lo, hi]; nothing when it does not fit (an overflow).
std::optional<qint64> lenientInteger(QByteArrayView s, qint64 lo, qint64 hi)
{
    const double v = std::nearbyint(lenientNumber(s));
    if (!(v >= double(lo) && v <= double(hi)))
        return std::nullopt;
    return static_cast<qint64>(v);
}

// Hex digits as far as they go, taken as a 32-bit value.
Colour hexColour(QByteArrayView s)
{
    quint32 v = 0;
    for (qsizetype i = 0; i < s.size() && i < 8; ++i) {
        const char c = s[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            break;
        v = v * 16 + quint32(d);
    }
    return static_cast<Colour>(v);
}

// The lengths of an entry's file (columns 71-73) and message (74-76), as the reader takes them.
std::pair<qint64, qint64> alarmTextLengths(const QString &line)
{
    char mid[6];
    for (int i = 0; i < 6; ++i) {
        const char16_t c = line[70 + i].unicode();
        mid[i] = c < 0x100 ? char(c) : '?';
    }
    return {qint64(std::nearbyint(lenientNumber(QByteArrayView(mid, 3)))),
            qint64(std::nearbyint(lenientNumber(QByteArrayView(mid + 3, 3))))};
}

bool validAlarmLine(const QString &line, int list)
{
    if (line.size() < 81)
        return false;
    const auto [a, b] = alarmTextLengths(line);
    if (line.size() != 81 + a + b)
        return false;
    return list == 0 || line.startsWith(QLatin1String("Delayed"));
}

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

// The file's bytes as the reader walks through them: all of them in memory, or a window over the
// file on disk that moves on as reading proceeds, so that a load never holds the whole file beside
// the texts decoded from it. Going back before the window reads that part of the file again.
// Read from a file, every byte goes through the hasher once, in file order.
class Source {
public:
    explicit Source(const QByteArray &bytes)
        : data_(bytes.constData()), length_(bytes.size()), total_(bytes.size())
    {
    }
    Source(QFileDevice &file, qsizetype size, ContentHasher &hasher)
        : file_(&file), hasher_(&hasher), total_(size)
    {
    }

    qsizetype total() const { return total_; }
    qsizetype end() const { return base_ + length_; }
    // Why the file could not be read on, once failed.
    const QString &error() const { return error_; }
    // Valid for a position inside the window, until the next fetch.
    const char *at(qsizetype pos) const { return data_ + (pos - base_); }
    qsizetype offsetOf(const char *p) const { return base_ + (p - data_); }
    bool covers(qsizetype from, qsizetype to) const { return from >= base_ && to <= end(); }

    // No file stays open while a window waits for the user, and the bytes read on afterwards
    // must be those of the same file: the rest of it comes into memory first. Only an encrypted
    // file asks, and its digits decode to far fewer bytes than they take. False when the file
    // cannot be read to its end.
    bool suspend()
    {
        if (!file_ || failed_)
            return !failed_;
        if (end() < total_) {
            makeRoom(total_ - base_, total_ - base_);
            if (!readOn(total_))
                return false;
        }
        file_->close();
        file_ = nullptr;
        return true;
    }

    // Brings [from, to) into the window, keeping everything from keep (<= from) as well. Asked
    // for every line: the common case, already there, stays inline.
    bool fetch(qsizetype from, qsizetype to, qsizetype keep)
    {
        return covers(from, to) || readMore(from, to, keep);
    }

    // Hashes what the reader had no need of (lines after the last key, say); false when the
    // file cannot be read to its end.
    bool finish()
    {
        if (!hasher_ || failed_)
            return !failed_;
        hashWindow();
        if (hashed_ == total_)
            return true;
        if (!file_ || !file_->seek(hashed_))
            return stop(-1);
        while (hashed_ < total_) {
            base_ = hashed_;
            length_ = 0;
            const qsizetype want = std::min(total_, hashed_ + Chunk);
            makeRoom(want - base_, Window);
            if (!readOn(want))
                return false;
        }
        return true;
    }

private:
    // Read on in pieces of Chunk; the window holds a whole sheet text (65,534 bytes in a file Qel
    // wrote) with a piece behind it, and stays below the size that the C library would map and
    // unmap afresh at every load.
    static constexpr qsizetype Chunk = 16 * 1024;
    static constexpr qsizetype Window = 96 * 1024;

    Q_NEVER_INLINE bool readMore(qsizetype from, qsizetype to, qsizetype keep)
    {
        if (!file_ || failed_)
            return false;
        keep = std::min(keep, from);
        if (keep >= base_ && keep <= end()) {
            start_ += keep - base_;
            length_ = end() - keep;
            base_ = keep;
        } else {
            start_ = 0;
            base_ = keep;
            length_ = 0;
            if (!file_->seek(base_))
                return stop(-1);
        }
        const qsizetype want = std::min(total_, std::max(to, end()) + Chunk);
        makeRoom(want - base_, Window);
        return readOn(want);
    }

    // Room in the buffer for a window of size bytes. The kept part moves to the front only when
    // there is no room left behind it, so a long text is not moved again for every piece read on;
    // a larger buffer gets the size asked (or least, when that is more), not a doubling. Only a
    // file Qel did not write outgrows the usual window: from there the buffer grows by half, so
    // that a text of many megabytes is not copied afresh for every piece read on.
    void makeRoom(qsizetype size, qsizetype least)
    {
        if (start_ + size > buffer_.size()) {
            if (size > buffer_.size()) {
                const qsizetype grown = buffer_.size() >= Window ? buffer_.size() * 3 / 2 : 0;
                QByteArray larger(std::max({size, least, grown}), Qt::Uninitialized);
                std::memcpy(larger.data(), buffer_.constData() + start_, size_t(length_));
                buffer_.swap(larger);
            } else {
                std::memmove(buffer_.data(), buffer_.constData() + start_, size_t(length_));
            }
            start_ = 0;
        }
        data_ = buffer_.constData() + start_;
    }

    // Reads the window on to want, which the buffer has room for.
    bool readOn(qsizetype want)
    {
        const qint64 got = file_->read(buffer_.data() + start_ + length_, want - end());
        if (got != want - end())
            return stop(got);
        length_ = want - base_;
        hashWindow();
        return true;
    }

    void hashWindow()
    {
        if (hasher_ && hashed_ >= base_ && hashed_ < end()) {
            hasher_->add(QByteArrayView(at(hashed_), end() - hashed_));
            hashed_ = end();
        }
    }

    bool stop(qint64 got)
    {
        failed_ = true;
        if (file_)
            error_ = got < 0 || file_->error() != QFileDevice::NoError
                         ? file_->errorString()
                         : QStringLiteral("The File Got Shorter while Qel Read It");
        return false;
    }

    QFileDevice *file_ = nullptr;
    ContentHasher *hasher_ = nullptr;
    QByteArray buffer_;
    const char *data_ = nullptr;
    qsizetype start_ = 0; // where the window begins in buffer_
    qsizetype base_ = 0;  // the file position of its first byte
    qsizetype length_ = 0;
    qsizetype total_;
    qsizetype hashed_ = 0;
    bool failed_ = false;
    QString error_;
};

class Reader {
public:
    Reader(Source &source, const PasswordSource &password, const ReadProgress &progress,
           ReadResult &result)
        : src_(source), password_(password), progress_(progress), res_(result), np_(result.notepad)
    {
    }

    bool run()
    {
        if (!header() || !alarms() || !clipboard())
            return fail();
        // A text may hold lines that look like the layout (a NotePad file pasted into a sheet).
        // A split of the texts that ends with the file is preferred to one that leaves lines
        // after the last key, which are allowed but never written.
        const Mark start{pos_, line_, cipher_ ? cipher_->random().state() : 0};
        for (bool whole : {true, false}) {
            wholeFile_ = whole;
            failed_.clear();
            pos_ = start.pos;
            line_ = start.line;
            if (cipher_)
                cipher_->random().setState(start.rng);
            if (sheet(0))
                return true;
        }
        return fail();
    }

private:
    struct Mark {
        qsizetype pos;
        int line;
        std::uint64_t rng;
    };

    bool fail()
    {
        res_.errorLine = std::max(res_.errorLine, line_);
        return false;
    }

    // The next line, without its CR LF; a CR not followed by LF belongs to the line.
    bool next(QByteArrayView &out)
    {
        const qsizetype total = src_.total();
        if (pos_ >= total)
            return false;
        const qsizetype start = pos_;
        const qsizetype keep = std::min(pin_, start);
        qsizetype scan = start, lineEnd = total, after = total;
        for (;;) {
            // A CR LF is told from two bytes.
            if (!src_.fetch(start, std::min(total, scan + 2), keep))
                return false;
            const char *from = src_.at(scan);
            const auto *cr =
                static_cast<const char *>(std::memchr(from, '\r', size_t(src_.end() - scan)));
            if (!cr) {
                if (src_.end() >= total)
                    break;
                scan = src_.end();
                continue;
            }
            const qsizetype at = src_.offsetOf(cr);
            if (at + 1 >= total)
                break;
            if (at + 1 >= src_.end()) {
                scan = at;
                continue;
            }
            if (cr[1] == '\n') {
                lineEnd = at;
                after = at + 2;
                break;
            }
            scan = at + 1;
        }
        out = QByteArrayView(src_.at(start), lineEnd - start);
        lineStart_ = start;
        pos_ = after;
        ++line_;
        return true;
    }

    bool expect(QByteArrayView want)
    {
        QByteArrayView l;
        return next(l) && l == want;
    }

    // The value after key; exact total length when atLeast is false, else a minimum.
    bool keyed(QByteArrayView key, qsizetype length, QByteArrayView &value, bool atLeast = false)
    {
        QByteArrayView l;
        if (!next(l) || !l.startsWith(key))
            return false;
        if (atLeast ? l.size() < length : l.size() != length)
            return false;
        value = l.sliced(key.size());
        return true;
    }

    static bool flags(QByteArrayView v, std::initializer_list<bool *> out)
    {
        qsizetype i = 0;
        for (bool *f : out) {
            const char c = v[i++];
            if (c != '0' && c != '1')
                return false;
            *f = c == '1';
        }
        return true;
    }

    bool flagLine(QByteArrayView key, std::initializer_list<bool *> out)
    {
        QByteArrayView v;
        return keyed(key, key.size() + qsizetype(out.size()), v) && flags(v, out);
    }

    bool effectsLine(QByteArrayView key, FontEffects &e)
    {
        return flagLine(key, {&e.Bold, &e.Italic, &e.Strikethrough, &e.Underline});
    }

    template <typename T>
    bool intLine(QByteArrayView key, qsizetype length, T &out, qint64 lo, qint64 hi)
    {
        QByteArrayView v;
        if (!keyed(key, length, v))
            return false;
        const auto n = lenientInteger(v, lo, hi);
        if (!n)
            return false;
        out = static_cast<T>(*n);
        return true;
    }

    bool colourLine(QByteArrayView key, Colour &out)
    {
        QByteArrayView v;
        if (!keyed(key, key.size() + 8, v))
            return false;
        out = hexColour(v);
        return true;
    }

    bool nameLine(QByteArrayView key, QString &out)
    {
        QByteArrayView v;
        if (!keyed(key, key.size() + 1, v, true))
            return false;
        out = cp1252::decode(v.constData(), v.size());
        return true;
    }

    // Points x 1000, six digits; the size must lie within 1..256 points.
    bool fontSizeLine(QByteArrayView key, double &out)
    {
        qint64 v = 0;
        if (!intLine(key, key.size() + 6, v, std::numeric_limits<qint32>::min(),
                     std::numeric_limits<qint32>::max()))
            return false;
        if (v < 1000 || v > 256000)
            return false;
        out = double(v) / 1000.0;
        return true;
    }

    bool positionLine(QByteArrayView key, double &out)
    {
        QByteArrayView v;
        if (!keyed(key, key.size() + 1, v, true))
            return false;
        out = lenientNumber(v);
        if (!std::isfinite(out))
            return false;
        return true;
    }

    bool windowLine(QByteArrayView left, QByteArrayView top, WindowPos &w)
    {
        return positionLine(left, w.Left) && positionLine(top, w.Top);
    }

    // The browser's places are 32-bit integers of twips.
    bool browserLine(QByteArrayView left, QByteArrayView top, WindowPos &w)
    {
        for (auto [key, out] : {std::pair{left, &w.Left}, std::pair{top, &w.Top}}) {
            QByteArrayView v;
            if (!keyed(key, key.size() + 1, v, true))
                return false;
            const auto n = lenientInteger(v, std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max());
            if (!n)
                return false;
            *out = double(*n);
        }
        return true;
    }

    // A field as stored: plain bytes, or digits to decrypt. Nothing when it does not decrypt
    // (the caller judges what an empty result means).
    QString field(QByteArrayView v, bool fine = false)
    {
        if (!cipher_)
            return cp1252::decode(v.constData(), v.size());
        std::function<void(qint64)> step;
        if (fine && progress_)
            step = [this](qint64 d) {
                told_ = false;
                progress_(loading_ + d, true);
            };
        if (!cipher_->decryptDigits(v.constData(), v.size(), codes_, step))
            return QString();
        return cp1252::decode(codes_);
    }

    // Told once per 128 bytes rather than for every short line: the bar shows nothing finer.
    void coarseProgress()
    {
        const qint64 at = pos_ & ~qint64(127);
        if (at == loading_ && told_)
            return;
        loading_ = at;
        told_ = true;
        if (progress_)
            progress_(loading_, false);
    }

    bool header()
    {
        QByteArrayView l;
        if (!expect(""))
            return false;
        for (QByteArrayView b : BannerLines)
            if (!expect(b))
                return false;
        if (!expect("") || !next(l))
            return false;
        // The title: "[Qel v" + version + " by Brenhold - " + directory or the encrypted mark.
        if (l.size() < TitleStart.size() + 4 + TitleBy.size() + 3 + 1 ||
            !l.startsWith(TitleStart) || !l.endsWith("]") || !l.contains(TitleBy))
            return false;
        np_.FileVersion = qint16(std::nearbyint(lenientNumber(l.sliced(6, 1))) * 100 +
                                 std::nearbyint(lenientNumber(l.sliced(8, 2))));
        np_.NotePadPassword.clear();
        if (l.endsWith(TitleEncrypted)) {
            res_.encrypted = true;
            if (!src_.suspend())
                return false;
            std::optional<QString> pw = password_ ? password_() : std::nullopt;
            if (!pw || pw->isEmpty()) {
                res_.passwordCancelled = true;
                return false;
            }
            np_.NotePadPassword = *pw;
            res_.seed = PasswordSeed(*pw);
            cipher_.emplace(*pw, res_.seed);
        }
        const int version = np_.FileVersion;
        if (!flagLine("AlwaysOnTop=", {&np_.AlwaysOnTop}))
            return false;
        if (version >= 302) {
            if (!flagLine("AvailableNotePads=", {&np_.ShowNotePads, &np_.NotePadsAtBottom}))
                return false;
        } else {
            np_.ShowNotePads = false;
            np_.NotePadsAtBottom = true;
        }
        if (!flagLine("CloseButtons=", {&np_.CloseHides, &np_.ConfirmQuit}))
            return false;
        if (!intLine("LastBackup=", 13, np_.LastBackup, 0, 99))
            return false;
        if (!next(l) || !l.startsWith("NumberOfBackups=") || l.size() > 19)
            return false;
        const auto backups = lenientInteger(l.sliced(16), 0, 100);
        if (!backups)
            return false;
        np_.NumberOfBackups = qint16(*backups);
        if (np_.NumberOfBackups > 0 && np_.LastBackup >= np_.NumberOfBackups)
            return false;
        // Sheets beyond the 64 slots cannot be held.
        if (!intLine("NumberOfSheets=", 17, np_.NumberOfSheets, 1, MaxSheets))
            return false;
        if (!intLine("RebuildTrayIcon=", 18, np_.RebuildTrayIcon, -9, 99))
            return false;
        np_.RebuildTrayIcon = std::max<qint16>(0, np_.RebuildTrayIcon); // "-1": never, as 0
        qint64 starting = 0;
        if (!intLine("StartingTab=", 15, starting, -99, 999))
            return false;
        if (starting < 667) {
            np_.StartingTab = 0;
            np_.CurrentSheet = int(starting);
        } else {
            np_.StartingTab = qint16(starting - 666);
            np_.CurrentSheet = int(starting - 667);
        }
        if (np_.CurrentSheet < 0 || np_.CurrentSheet >= np_.NumberOfSheets)
            return false;
        if (!effectsLine("TabsFontEffects=", np_.TabsFontEffects) ||
            !nameLine("TabsFontName=", np_.TabsFontName) ||
            !fontSizeLine("TabsFontSize=", np_.TabsFontSize) ||
            !flagLine("ToolBar=",
                      {&np_.ToolBarAtBottom, &np_.ToolBarPictures, &np_.ToolBarTexts}) ||
            !expect(""))
            return false;
        return true;
    }

    bool alarms()
    {
        auto &a = np_.AlarmAppearance;
        if (!expect("[Alarm/Scheduler]") || !colourLine("BackColor=", a.BackColor) ||
            !colourLine("FontColor=", a.FontColor) || !effectsLine("FontEffects=", a.Effects) ||
            !nameLine("FontName=", a.FontName) || !fontSizeLine("FontSize=", a.FontSize) ||
            !intLine("LastCheck=", 21, np_.LastCheck, std::numeric_limits<qint64>::min() / 2,
                     std::numeric_limits<qint64>::max() / 2))
            return false;
        QByteArrayView v;
        if (!keyed("NumberOfAlarms=", 24, v))
            return false;
        const auto c0 = lenientInteger(v.first(4), 0, MaxAlarms);
        const auto c1 = lenientInteger(v.sliced(5), 0, MaxAlarms);
        if (!c0 || !c1)
            return false;
        const qint64 counts[2] = {*c0, *c1};
        for (int list = 0; list < 2; ++list) {
            AlarmLines &lines = np_.AlarmLists[list];
            lines.clear();
            // The 81 fixed columns and a short message each; the rest is given back below.
            lines.reserve(counts[list], counts[list] * (81 + 24));
            for (qint64 i = 0; i < counts[list]; ++i) {
                QByteArrayView l;
                if (!next(l))
                    return false;
                const QString entry = field(l);
                if (!validAlarmLine(entry, list))
                    return false;
                lines.append(entry);
                coarseProgress();
            }
            lines.squeeze();
        }
        return true;
    }

    bool clipboard()
    {
        if (!expect("") || !expect("[ClipBoard History]") || !flagLine("Bottom=", {&np_.Bottom}) ||
            !flagLine("Clear=", {&np_.Clear}))
            return false;
        QByteArrayView v;
        if (!keyed("MaxLength=", 20, v))
            return false;
        auto max = lenientInteger(v, std::numeric_limits<qint32>::min(),
                                  std::numeric_limits<qint32>::max());
        if (!max)
            return false;
        if (*max == 65535)
            *max = 65534;
        if (*max < 0 || *max > 65534)
            return false;
        np_.MaxLength = qint32(*max);
        if (!keyed("Separator=", 14, v, true))
            return false;
        const auto count = lenientInteger(v.first(4), 0, 9999);
        if (!count || v.size() != 4 + 2 * *count)
            return false;
        QByteArray codes(*count, Qt::Uninitialized);
        for (qint64 i = 0; i < *count; ++i)
            codes[i] = char(hexColour(v.sliced(4 + 2 * i, 2)));
        np_.Separator = cp1252::decode(codes);
        if (!flagLine("Sound=", {&np_.Sound}) ||
            !intLine("Tab=", 6, np_.Tab, 0, np_.NumberOfSheets) || !expect(""))
            return false;
        return true;
    }

    // Sheet i and everything after it. A text line that ends in the sheet's own marker ends the
    // text only when the rest of the file then reads; otherwise the marker was part of the text
    // and reading goes on.
    bool sheet(int i)
    {
        Sheet &s = np_.Sheets[size_t(i)];
        QByteArrayView v;
        if (!expect(QByteArray("[Tab" + twoDigits(i) + "]")) ||
            !colourLine("BackColor=", s.BackColor) || !keyed("Caption=", 9, v, true))
            return false;
        s.Caption = field(v);
        if (s.Caption.isEmpty())
            return false;
        if (!colourLine("FontColor=", s.FontColor) || !effectsLine("FontEffects=", s.Effects) ||
            !nameLine("FontName=", s.FontName) || !fontSizeLine("FontSize=", s.FontSize))
            return false;
        if (np_.FileVersion <= 301 && !keyed("Length=", 17, v))
            return false;
        if (!intLine("ScrollBarX=", 12, s.ScrollBarX, 0, 1) || !keyed("Selection=", 30, v))
            return false;
        const auto start = lenientInteger(v.first(10), std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max());
        const auto length = lenientInteger(v.sliced(10), std::numeric_limits<qint32>::min(),
                                           std::numeric_limits<qint32>::max());
        if (!start || !length)
            return false;
        s.SelStart = qint32(*start);
        s.SelLength = qint32(*length);
        if (!flagLine("SortCases=", {&s.SortCases}))
            return false;
        coarseProgress();

        QByteArrayView l;
        if (!next(l) || !l.startsWith("Text="))
            return false;
        coarseProgress();
        const qsizetype textStart = lineStart_ + 5;
        // The text stays in the window until it is decoded.
        const Pin pin(pin_, textStart);
        const QByteArray marker = tabMarker(i);
        for (;;) {
            const qsizetype textEnd = lineStart_ + l.size();
            // The marker cannot take in a line break, so it lies within this line.
            if (textEnd - textStart >= MarkerLength && l.size() >= MarkerLength &&
                l.last(MarkerLength) == marker) {
                const Mark mark{pos_, line_, cipher_ ? cipher_->random().state() : 0};
                const auto key = std::make_tuple(i, mark.pos, mark.rng);
                if (!failed_.count(key)) {
                    if (rest(i, textStart, textEnd - MarkerLength))
                        return true;
                    failed_.insert(key);
                    res_.errorLine = std::max(res_.errorLine, line_);
                    pos_ = mark.pos;
                    line_ = mark.line;
                    if (cipher_)
                        cipher_->random().setState(mark.rng);
                }
            }
            if (!next(l))
                return false;
            coarseProgress();
        }
    }

    bool rest(int i, qsizetype from, qsizetype to)
    {
        Sheet &s = np_.Sheets[size_t(i)];
        loading_ += 5;
        if (progress_)
            progress_(loading_, false);
        if (!src_.fetch(from, to, from))
            return false;
        s.Text = field(QByteArrayView(src_.at(from), to - from), true);
        if (!expect(""))
            return false;
        if (i + 1 < np_.NumberOfSheets)
            return sheet(i + 1);
        return windows();
    }

    bool windows()
    {
        auto &q = np_.QelPos;
        if (!expect("[Windows]") || !positionLine("Qel_Height=", q.Height) ||
            !positionLine("Qel_Left=", q.Left) || !positionLine("Qel_Top=", q.Top) ||
            !positionLine("Qel_Width=", q.Width) ||
            !windowLine("About_Left=", "About_Top=", np_.AboutPos) ||
            !windowLine("Alarm_Left=", "Alarm_Top=", np_.AlarmPos))
            return false;
        const bool old = np_.FileVersion <= 301;
        if (!old && !browserLine("Delete_Left=", "Delete_Top=", np_.DeletePos))
            return false;
        if (!positionLine("Find_Left=", np_.FindPos.Left) ||
            !flagLine("Find_Options=", {&np_.FindMatchCase, &np_.FindBackward, &np_.FindAllSheets,
                                        &np_.FindWholeWord}) ||
            !positionLine("Find_Top=", np_.FindPos.Top))
            return false;
        if (!old && !browserLine("Open_Left=", "Open_Top=", np_.OpenPos))
            return false;
        if (!windowLine("Options_Left=", "Options_Top=", np_.OptionsPos) ||
            !flagLine("Print_Flag=", {&np_.Print_Flag}) ||
            !windowLine("Print_Left=", "Print_Top=", np_.PrintPos) ||
            !browserLine("Restore_Left=", "Restore_Top=", np_.RestorePos) ||
            !windowLine("Statistics_Left=", "Statistics_Top=", np_.StatisticsPos))
            return false;
        if (old)
            np_.DeletePos = np_.OpenPos = np_.RestorePos;
        return !wholeFile_ || pos_ == src_.total();
    }

    // Keeps a position in the window for a scope; nested scopes restore the outer one.
    struct Pin {
        Pin(qsizetype &pin, qsizetype at) : pin_(pin), saved_(pin) { pin = at; }
        ~Pin() { pin_ = saved_; }
        Pin(const Pin &) = delete;
        Pin &operator=(const Pin &) = delete;
        qsizetype &pin_;
        qsizetype saved_;
    };

    Source &src_;
    qsizetype pos_ = 0;
    qsizetype lineStart_ = 0;
    qsizetype pin_ = std::numeric_limits<qsizetype>::max();
    int line_ = 0;
    qint64 loading_ = 1;
    bool told_ = false; // loading_ was the last value given to progress_
    const PasswordSource &password_;
    const ReadProgress &progress_;
    ReadResult &res_;
    NotePad &np_;
    std::optional<Cipher> cipher_;
    QByteArray codes_;
    std::set<std::tuple<int, qsizetype, std::uint64_t>> failed_;
    bool wholeFile_ = true;
};

// ---- writing ----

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

void appendPosition(QByteArray &out, const char *key, double v)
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

} // namespace

namespace {

ReadResult readFrom(Source &source, const PasswordSource &password, const ReadProgress &progress)
{
    ReadResult result;
    Reader reader(source, password, progress, result);
    result.ok = reader.run();
    if (!source.finish()) {
        result.ok = false;
        result.readError = source.error();
    }
    if (result.ok)
        result.errorLine = 0;
    return result;
}

} // namespace

ReadResult readNotePad(const QByteArray &fileBytes, const PasswordSource &password,
                       const ReadProgress &progress)
{
    Source source(fileBytes);
    return readFrom(source, password, progress);
}

ReadResult readNotePad(QFileDevice &file, const PasswordSource &password,
                       const ReadProgress &progress)
{
    ContentHasher hasher;
    Source source(file, file.size(), hasher);
    ReadResult result = readFrom(source, password, progress);
    if (result.readError.isEmpty())
        result.fileHash = hasher.result();
    return result;
}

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

    qsizetype estimate = 4096;
    for (int i = 0; i < np.NumberOfSheets; ++i)
        estimate += (encrypted ? 3 : 1) * (np.Sheets[size_t(i)].Text.size() + 64) + 256;
    for (const AlarmLines &l : np.AlarmLists)
        for (qsizetype i = 0; i < l.size(); ++i)
            estimate += (encrypted ? 3 : 1) * l.utf8At(i).size() + 16;
    QByteArray out;
    out.reserve(estimate);

    eol(out);
    for (QByteArrayView b : BannerLines) {
        out += b;
        eol(out);
    }
    eol(out);

    // Every save starts the sequence at the same point, so unchanged fields keep their digits.
    std::optional<Cipher> cipher;
    if (encrypted)
        cipher.emplace(np.NotePadPassword, seed);
    QByteArray codes;
    auto appendField = [&](const QString &text) {
        if (!cipher) {
            cp1252::appendEncoded(out, text);
            return;
        }
        codes.clear();
        cp1252::appendEncoded(codes, text);
        cipher->encryptCodes(reinterpret_cast<const unsigned char *>(codes.constData()),
                             codes.size(), out);
    };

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

    out += "AlwaysOnTop=";
    appendFlags(out, {np.AlwaysOnTop});
    eol(out);
    out += "AvailableNotePads=";
    appendFlags(out, {np.ShowNotePads, np.NotePadsAtBottom});
    eol(out);
    out += "CloseButtons=";
    appendFlags(out, {np.CloseHides, np.ConfirmQuit});
    eol(out);
    out += "LastBackup=";
    appendPadded(out, np.LastBackup, 2);
    eol(out);
    out += "NumberOfBackups=";
    appendPadded(out, np.NumberOfBackups, 2);
    eol(out);
    out += "NumberOfSheets=";
    appendPadded(out, np.NumberOfSheets, 2);
    eol(out);
    out += "RebuildTrayIcon=";
    appendPadded(out, np.RebuildTrayIcon, 2);
    eol(out);
    out += "StartingTab=";
    appendPadded(out, np.StartingTab ? 666 + np.StartingTab : np.CurrentSheet, 3);
    eol(out);
    out += "TabsFontEffects=";
    appendEffects(out, np.TabsFontEffects);
    eol(out);
    out += "TabsFontName=";
    cp1252::appendEncoded(out, np.TabsFontName);
    eol(out);
    out += "TabsFontSize=";
    appendFontSize(out, np.TabsFontSize);
    eol(out);
    out += "ToolBar=";
    appendFlags(out, {np.ToolBarAtBottom, np.ToolBarPictures, np.ToolBarTexts});
    eol(out);
    eol(out);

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
            appendField(line);
            eol(out);
        }
    if (progress)
        progress(1);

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

    for (int i = 0; i < np.NumberOfSheets; ++i) {
        const Sheet &s = np.Sheets[size_t(i)];
        const QByteArray nn = twoDigits(i);
        out += "[Tab" + nn + "]\r\n";
        appendAppearance(out, s.BackColor, s.FontColor, s.Effects, s.FontName, s.FontSize, [&] {
            out += "\r\nCaption=";
            appendField(s.Caption);
        });
        out += "\r\nScrollBarX=";
        out += char('0' + s.ScrollBarX);
        out += "\r\nSelection=";
        appendPadded(out, s.SelStart, 10);
        appendPadded(out, s.SelLength, 10);
        out += "\r\nSortCases=";
        appendFlags(out, {s.SortCases});
        out += "\r\nText=";
        appendField(s.Text);
        out += EndOfTab;
        out += nn;
        out += "\r\n\r\n";
        if (progress)
            progress(i + 2);
    }

    out += "[Windows]\r\n";
    appendPosition(out, "Qel_Height=", np.QelPos.Height);
    appendPosition(out, "Qel_Left=", np.QelPos.Left);
    appendPosition(out, "Qel_Top=", np.QelPos.Top);
    appendPosition(out, "Qel_Width=", np.QelPos.Width);
    appendPosition(out, "About_Left=", np.AboutPos.Left);
    appendPosition(out, "About_Top=", np.AboutPos.Top);
    appendPosition(out, "Alarm_Left=", np.AlarmPos.Left);
    appendPosition(out, "Alarm_Top=", np.AlarmPos.Top);
    appendPosition(out, "Delete_Left=", np.DeletePos.Left);
    appendPosition(out, "Delete_Top=", np.DeletePos.Top);
    appendPosition(out, "Find_Left=", np.FindPos.Left);
    out += "Find_Options=";
    appendFlags(out, {np.FindMatchCase, np.FindBackward, np.FindAllSheets, np.FindWholeWord});
    eol(out);
    appendPosition(out, "Find_Top=", np.FindPos.Top);
    appendPosition(out, "Open_Left=", np.OpenPos.Left);
    appendPosition(out, "Open_Top=", np.OpenPos.Top);
    appendPosition(out, "Options_Left=", np.OptionsPos.Left);
    appendPosition(out, "Options_Top=", np.OptionsPos.Top);
    out += "Print_Flag=";
    appendFlags(out, {np.Print_Flag});
    eol(out);
    appendPosition(out, "Print_Left=", np.PrintPos.Left);
    appendPosition(out, "Print_Top=", np.PrintPos.Top);
    appendPosition(out, "Restore_Left=", np.RestorePos.Left);
    appendPosition(out, "Restore_Top=", np.RestorePos.Top);
    appendPosition(out, "Statistics_Left=", np.StatisticsPos.Left);
    appendPosition(out, "Statistics_Top=", np.StatisticsPos.Top);
    return out;
}

} // namespace qel
