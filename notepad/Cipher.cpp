#include "notepad/Cipher.h"

#include "notepad/NotePad.h"
#include "notepad/Win1252.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>

namespace qel {

namespace {

// CipherRandom's step, and the characters the cipher works out at a time (see encryptField).
constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15ull;
constexpr int BlockChars = 15;
constexpr int ChunkBlocks = 16;
constexpr int ChunkChars = BlockChars * ChunkBlocks;

// Scale factor k of the seed. Each term is at most 255 x e^k, and a password has at most 255
// characters, so |seed| <= 255 x 255 x e^3 (about 1.3e6): far inside a 32-bit real, whose integer
// steps stay below 1 up to 2^24, so the terms of different characters still tell apart.
constexpr double SeedScale = 3.0;

// e^x for 0 <= x <= SeedScale from basic operations only, each its own statement so no compiler
// fuses them: the seed, and so the file, must not depend on the platform's maths library.
double portableExp(double x)
{
    // Twelve Taylor terms suffice because r is small: x = 3 gives r of about 0.0117. Squaring the
    // sum eight times then undoes the division, since 2^8 = 256.
    double r = x / 256.0;
    double sum = 1.0;
    double term = 1.0;
    for (int j = 1; j <= 12; ++j) {
        term = term * r;
        term = term / j;
        sum = sum + term;
    }
    for (int j = 0; j < 8; ++j)
        sum = sum * sum;
    return sum;
}

} // namespace

void CipherRandom::reseed(float seed)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(seed);
    state_ = 0x51E1C1A55EED0000ull ^ (std::uint64_t(bits) * 0xD1B54A32D192ED03ull);
    next();
}

// Odd positions subtract and even ones add, with weights rising to e^3 at the last character, so
// order counts. For "A" (code 65) the single term is -20.0855 x 65, a seed of about -1305.6. An
// empty password skips the loop and with it the division by len.
float PasswordSeed(const QString &password)
{
    const QByteArray codes = cp1252::encode(password);
    const qsizetype len = codes.size();
    float seed = 0.0f;
    for (qsizetype i = 1; i <= len; ++i) {
        const double weight = portableExp(SeedScale * double(i) / double(len));
        double term = weight * double(static_cast<unsigned char>(codes[i - 1]));
        if (i % 2)
            term = -term;
        seed = static_cast<float>(double(seed) + term);
    }
    return -std::fabs(seed);
}

void cutField(QString &text)
{
    // Cutting comes first: a cut that falls between CR and LF leaves a CR at the end, which the
    // next step removes.
    if (text.size() > MaxSheetText)
        text.truncate(MaxSheetText);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
}

Cipher::Cipher(const QString &password, float seed)
    : password_(password), passwordCodes_(cp1252::encode(password)), seed_(seed)
{
    if (const qsizetype len = passwordCodes_.size()) {
        passwordRing_.resize(len + ChunkChars);
        for (qsizetype k = 0; k < passwordRing_.size(); ++k)
            passwordRing_[k] = passwordCodes_[k % len];
    }
    reseed();
}

void Cipher::reseed()
{
    random_.reseed(seed_);
}

// The per-character draws of a field. Character i (from 1) draws five numbers: two that are
// thrown away, b (the byte it is xored with) and two whose sum carries the 500s digit; after
// every third and every fifth character two more: the new offset a and one thrown away. The
// pattern repeats every 15 characters, which draw 89 numbers, and SplitMix64's n-th number
// depends on n alone (the state only grows by a constant), so each character of a chunk of 16
// such blocks reads its numbers at fixed distances from the chunk's start, whatever came before:
// they are worked out many at a time, and the thrown-away ones are never worked out at all.
namespace {

constexpr bool offsetAfter(int i) // i from 1
{
    return i % 3 == 0 || i % 5 == 0;
}

// Numbers drawn by the first n characters of a field.
std::uint64_t drawsOf(qsizetype n)
{
    return 5 * std::uint64_t(n) + 2 * std::uint64_t(n / 3 + n / 5 - n / 15);
}

// Where the numbers of a chunk stand, in distances from its start: the b of every character,
// then the first and the second of the two that give its 500s digit, then for every character
// the offset it is written with (a repeat of the last one drawn before it; the first three
// characters take the one from before the chunk), and last the offset that follows the chunk.
constexpr int ChunkMixes = 4 * ChunkChars + 1;
struct ChunkTable {
    std::uint64_t step[ChunkMixes] = {};
    ChunkTable()
    {
        std::uint64_t offset = 0;
        for (int i = 0; i < ChunkChars; ++i) {
            const std::uint64_t d = drawsOf(i);
            step[i] = (d + 3) * Gamma;
            step[ChunkChars + i] = (d + 4) * Gamma;
            step[2 * ChunkChars + i] = (d + 5) * Gamma;
            step[3 * ChunkChars + i] = offset;
            if (offsetAfter(i + 1))
                offset = (d + 6) * Gamma;
        }
        step[4 * ChunkChars] = offset;
    }
};
// The chunk ends with a new offset, which its first three characters do not have.
static_assert(ChunkChars % 15 == 0 && !offsetAfter(1) && !offsetAfter(2) && offsetAfter(3));

const ChunkTable &chunkTable()
{
    static const ChunkTable table;
    return table;
}

// The SplitMix64 output for state s (CipherRandom::next before its scaling).
inline std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// CipherRandom::next scaled as Cipher::next does it, from the number's top 24 bits: exact, as
// the float and double products are.
inline int scaled(std::uint32_t top, int scale)
{
    return int((std::uint64_t(top) * unsigned(scale)) >> 24);
}

// The draws of one chunk that starts at state base: for each character its b, and its key, the
// offset a plus 500 times the 500s digit. a is the offset before the chunk, and becomes the one
// after it.
inline void chunkKeys(std::uint64_t base, int &a, unsigned char *b, std::uint16_t *key)
{
    const ChunkTable &t = chunkTable();
    std::uint32_t top[ChunkMixes];
    for (int k = 0; k < ChunkMixes; ++k)
        top[k] = std::uint32_t(mix(base + t.step[k]) >> 40);
    for (int i = 0; i < ChunkChars; ++i) {
        b[i] = static_cast<unsigned char>(top[i] >> 16);
        const unsigned h = (top[ChunkChars + i] + top[2 * ChunkChars + i]) >> 24;
        key[i] = std::uint16_t(scaled(top[3 * ChunkChars + i], 245) + 500 * h);
    }
    for (int i = 0; i < 3; ++i)
        key[i] = std::uint16_t(key[i] - scaled(top[3 * ChunkChars + i], 245) + a);
    a = scaled(top[4 * ChunkChars], 245);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) &&                             \
    !defined(__SANITIZE_ADDRESS__)
#define QEL_CIPHER_CLONES                                                                          \
    __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#define QEL_CIPHER_CLONES
#endif

// The characters of a field, whose first character's draws follow state start. ring holds the
// password's codes over and over (its length plus a chunk), p the password's character for the
// first code. Writes the 3 n digits.
QEL_CIPHER_CLONES void encryptField(std::uint64_t start, int a, const unsigned char *ring, int plen,
                                    int p, const unsigned char *codes, qsizetype n, char *dst)
{
    unsigned char b[ChunkChars];
    std::uint16_t key[ChunkChars], v[ChunkChars];
    for (qsizetype first = 0; first < n; first += ChunkChars) {
        chunkKeys(start + drawsOf(first) * Gamma, a, b, key);
        const int chars = int(std::min<qsizetype>(ChunkChars, n - first));
        const unsigned char *pw = ring + p;
        const unsigned char *c = codes + first;
        for (int i = 0; i < chars; ++i)
            v[i] = std::uint16_t(key[i] + (c[i] ^ b[i] ^ pw[i]));
        for (int i = 0; i < chars; ++i) {
            const unsigned d0 = v[i] / 100u, r = v[i] - 100u * d0, d1 = r / 10u;
            dst[3 * i] = char('0' + d0);
            dst[3 * i + 1] = char('0' + d1);
            dst[3 * i + 2] = char('0' + (r - 10u * d1));
        }
        dst += 3 * chars;
        p = (p + ChunkChars) % plen;
    }
}

// The reverse: decrypts the 3 n digits into n codes; false when a group is not three digits or
// does not give a code. progress as for Cipher::decryptDigits.
QEL_CIPHER_CLONES bool decryptField(std::uint64_t start, int a, const unsigned char *ring, int plen,
                                    int p, const char *digits, qsizetype n, unsigned char *dst,
                                    const std::function<void(qint64)> &progress)
{
    unsigned char b[ChunkChars];
    std::uint16_t key[ChunkChars];
    for (qsizetype first = 0; first < n; first += ChunkChars) {
        chunkKeys(start + drawsOf(first) * Gamma, a, b, key);
        const int chars = int(std::min<qsizetype>(ChunkChars, n - first));
        const unsigned char *pw = ring + p;
        const auto *g = reinterpret_cast<const unsigned char *>(digits + 3 * first);
        unsigned bad = 0;
        for (int i = 0; i < chars; ++i) {
            const unsigned d0 = g[3 * i] - unsigned('0'), d1 = g[3 * i + 1] - unsigned('0'),
                           d2 = g[3 * i + 2] - unsigned('0');
            const unsigned y = ((d0 * 100 + d1 * 10 + d2 - key[i]) ^ pw[i] ^ b[i]);
            bad |= unsigned(d0 > 9) | unsigned(d1 > 9) | unsigned(d2 > 9) | unsigned(y > 255);
            dst[first + i] = static_cast<unsigned char>(y);
        }
        if (bad)
            return false;
        if (progress)
            for (qsizetype m = (first / 1000 + 1) * 1000; m <= first + chars; m += 1000)
                progress(3 * m);
        p = (p + ChunkChars) % plen;
    }
    return true;
}

} // namespace

Cipher::Pending Cipher::encryptLater(qsizetype n, QByteArray &out, qsizetype &room)
{
    const int len = int(passwordCodes_.size());
    if (len == 0) {
        room = out.size();
        return {0, 0, 0};
    }
    const int a = next(245);
    const int p = next(len);
    const int lead = next(5);
    char digits[8] = {};
    for (int i = 0; i < lead; ++i)
        digits[i] = char('0' + next(10));
    out.append(digits, lead);
    room = out.size();
    const Pending pending{random_.state(), a, p};
    out.resize(room + 3 * n);
    random_.setState(pending.state + drawsOf(n) * Gamma);
    const int trail = int(double(random_.next()) + double(random_.next()) + double(random_.next()));
    for (int i = 0; i < trail; ++i)
        digits[i] = char('0' + next(10));
    out.append(digits, trail);
    return pending;
}

void Cipher::fillDigits(const Pending &field, const unsigned char *codes, qsizetype n,
                        char *dst) const
{
    const int len = int(passwordCodes_.size());
    if (len > 0)
        encryptField(field.state, field.a, passwordRing(), len, field.p, codes, n, dst);
}

void Cipher::encryptCodes(const unsigned char *codes, qsizetype n, QByteArray &out)
{
    qsizetype room = 0;
    const Pending pending = encryptLater(n, out, room);
    if (enabled())
        fillDigits(pending, codes, n, out.data() + room);
}

void DeferredFields::append(QByteArray codes, QByteArray &out)
{
    Field f{std::move(codes), 0, {}};
    f.pending = cipher_.encryptLater(f.codes.size(), out, f.room);
    characters_ += f.codes.size();
    fields_.push_back(std::move(f));
}

void DeferredFields::finish(QByteArray &out)
{
    char *base = out.data();
    auto fill = [this, base](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            const Field &f = fields_[i];
            cipher_.fillDigits(f.pending,
                               reinterpret_cast<const unsigned char *>(f.codes.constData()),
                               f.codes.size(), base + f.room);
        }
    };
    // Starting a thread costs about as much as 50,000 characters; a few share a large file.
    constexpr qsizetype PerThread = 500000;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const int threads =
        int(std::min<qsizetype>({4, qsizetype(cores), 1 + characters_ / PerThread}));
    std::vector<std::thread> helpers;
    size_t from = 0;
    qsizetype done = 0;
    for (int t = 1; t < threads; ++t) {
        // Contiguous runs of fields of about the same number of characters.
        const qsizetype until = characters_ * t / threads;
        size_t to = from;
        while (to < fields_.size() && done < until)
            done += fields_[to++].codes.size();
        try {
            helpers.emplace_back(fill, from, to);
        } catch (const std::system_error &) {
            break; // no thread to be had: this one does the rest
        }
        from = to;
    }
    fill(from, fields_.size());
    for (std::thread &h : helpers)
        h.join();
    fields_.clear();
    characters_ = 0;
}

bool Cipher::decryptDigits(const char *digits, qsizetype len, QByteArray &codes,
                           const std::function<void(qint64)> &progress)
{
    codes.clear();
    const int plen = int(passwordCodes_.size());
    if (plen == 0)
        return false;
    bool ok = true;
    const int a = next(245);
    const int p = next(plen);
    const int lead = next(5);
    // The filler digits come from the sequence too, so they are checked as well: a wrong
    // password or a damaged field gives itself away there as often as in the characters.
    for (int i = 0; i < lead; ++i) {
        const int filler = next(10);
        if (len == 0) {
            ok = false; // keep drawing: the field's draws must all be made
        } else {
            if (*digits != char('0' + filler))
                ok = false;
            ++digits;
            --len;
        }
    }
    const qsizetype n = len / 3;
    if (n > MaxSheetText)
        ok = false;
    const std::uint64_t state = random_.state();
    if (ok) {
        codes.resize(n);
        ok = decryptField(state, a, passwordRing(), plen, p, digits, n,
                          reinterpret_cast<unsigned char *>(codes.data()), progress);
    }
    // A field that fails still makes all the draws of its length, so later fields stay readable.
    random_.setState(state + drawsOf(n) * Gamma);
    const int trail = int(double(random_.next()) + double(random_.next()) + double(random_.next()));
    if (trail != len % 3)
        ok = false;
    for (int i = 0; i < trail; ++i) {
        const int filler = next(10);
        if (ok && digits[3 * n + i] != char('0' + filler))
            ok = false;
    }
    if (!ok)
        codes.clear();
    return ok;
}

QString Cipher::EncryptText(QString &text)
{
    cutField(text);
    if (!enabled())
        return text;
    const QByteArray codes = cp1252::encode(text);
    QByteArray out;
    encryptCodes(reinterpret_cast<const unsigned char *>(codes.constData()), codes.size(), out);
    return QString::fromLatin1(out);
}

QString Cipher::DecryptText(QString &text, const std::function<void(qint64)> &progress)
{
    if (!enabled())
        return text;
    const QByteArray digits = text.toLatin1();
    QByteArray codes;
    // An empty field still encrypts to between 0 and 6 filler digits, so the digit count alone
    // does not show whether there is text.
    if (!decryptDigits(digits.constData(), digits.size(), codes, progress))
        return QString();
    return cp1252::decode(codes);
}

} // namespace qel
