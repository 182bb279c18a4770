// The NotePad file's reader: the line layout, in file order, from bytes in memory or from a file
// read piece by piece.
#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/FileText.h"
#include "notepad/NotePadFile.h"
#include "notepad/NotePadFormat.h"
#include "notepad/Win1252.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFileDevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace qel {

namespace {

// Whether a number that a double cannot hold is beyond its range rather than too close to zero:
// the place of its first digit that is not 0 (1 for the units, 0 for the tenths) and its
// exponent tell, as such a number lies hundreds of places from the units.
bool beyondRange(QByteArrayView text)
{
    const qsizetype e = text.indexOf('e') >= 0 ? text.indexOf('e') : text.size();
    const qsizetype dot = text.first(e).indexOf('.');
    const qsizetype point = dot >= 0 ? dot : e;
    qsizetype first = 0;
    while (first < e && (text[first] < '1' || text[first] > '9'))
        ++first;
    const qsizetype place = first < point ? point - first : point - first + 1;
    qint64 exponent = 0;
    qsizetype i = e + 1;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    for (; i < text.size(); ++i)
        exponent = std::min<qint64>(exponent * 10 + (text[i] - '0'), 1000000);
    return place + (negative ? -exponent : exponent) > 0;
}

// A number as [sign] digits [. digits] [e [sign] digits], read by the C rules whatever the
// locale says ("12.75" stays 12.75 where the decimal separator is a comma). One beyond the range
// of a double is infinite, one too close to zero is zero, each with its sign.
double decimalNumber(QByteArrayView text)
{
    const bool negative = text.startsWith('-');
    const char *first = text.data() + (text.startsWith('+') ? 1 : 0);
    double v = 0;
    if (std::from_chars(first, text.data() + text.size(), v).ec != std::errc::result_out_of_range)
        return v;
    const double magnitude = beyondRange(text) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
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
        if (c == 'd' || c == 'D' || c == 'E')
            c = 'e';
    return decimalNumber(text);
}

} // namespace

namespace format {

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

} // namespace format

using namespace format;

namespace {

constexpr int MarkerLength = 15;

QByteArray tabMarker(int i)
{
    return EndOfTab.toByteArray() + twoDigits(i);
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
                         : QCoreApplication::translate("NotePadReader",
                                                       "The File Got Shorter while Qel Read It");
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
           ReadResult &result, bool unicodeForm)
        : src_(source), password_(password), progress_(progress), res_(result), np_(result.notepad),
          unicodeForm_(unicodeForm)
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
        std::optional<QString> name = filetext::decode(v, np_.Form);
        if (!name)
            return false;
        out = std::move(*name);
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

    // A field as stored: plain bytes, or digits to decrypt. Nothing when the digits do not
    // decrypt (a wrong password, a damaged digit): the whole file then fails to read, as a wrong
    // password does, never with an empty field in place of what was there.
    // In the Unicode form bytes that are not well-formed UTF-8 fail the same way.
    std::optional<QString> field(QByteArrayView v, bool fine = false)
    {
        if (!cipher_)
            return filetext::decode(v, np_.Form);
        std::function<void(qint64)> step;
        if (fine && progress_)
            step = [this](qint64 d) {
                told_ = false;
                progress_(loading_ + d, true);
            };
        if (!cipher_->decryptDigits(v.constData(), v.size(), codes_, step))
            return std::nullopt;
        return filetext::decode(codes_, np_.Form);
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
        // The Unicode form's mark stands in the title's first word; without it the title reads
        // as in the code-page form.
        QByteArray unmarked;
        np_.Form = FileForm::Windows1252;
        if (unicodeForm_ && l.startsWith(UnicodeTitleStart)) {
            np_.Form = FileForm::Unicode;
            unmarked = TitleStart.toByteArray().append(l.sliced(UnicodeTitleStart.size()));
            l = unmarked;
        }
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
            res_.seed = PasswordSeed(*pw, np_.Form);
            cipher_.emplace(*pw, res_.seed, np_.Form);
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
                const std::optional<QString> entry = field(l);
                if (!entry || !validAlarmLine(*entry, list))
                    return false;
                lines.append(*entry);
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
        std::optional<QString> separator = filetext::decode(codes, np_.Form);
        if (!separator)
            return false;
        np_.Separator = std::move(*separator);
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
        std::optional<QString> caption = field(v);
        if (!caption || caption->isEmpty())
            return false;
        s.Caption = std::move(*caption);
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
        std::optional<QString> text = field(QByteArrayView(src_.at(from), to - from), true);
        if (!text)
            return false;
        s.Text = std::move(*text);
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
    bool unicodeForm_; // whether the Unicode form's mark is known
};

ReadResult readFrom(Source &source, const PasswordSource &password, const ReadProgress &progress,
                    bool unicodeForm = true)
{
    ReadResult result;
    Reader reader(source, password, progress, result, unicodeForm);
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

ReadResult readCodePageFormOnly(const QByteArray &fileBytes, const PasswordSource &password)
{
    Source source(fileBytes);
    return readFrom(source, password, {}, false);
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

} // namespace qel
