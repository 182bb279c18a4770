#include "notepad/Cipher.h"

#include "notepad/NotePad.h"
#include "notepad/Win1252.h"

#include <bit>
#include <cmath>

namespace qel {

namespace {

// Scale factor k of the seed. Each term is at most 255 x e^k, and a password has at most 255
// characters, so |seed| <= 255 x 255 x e^3 (about 1.3e6): far inside a 32-bit real, whose integer
// steps stay below 1 up to 2^24, so the terms of different characters still tell apart.
constexpr double SeedScale = 3.0;

// e^x for 0 <= x <= SeedScale from basic operations only, each its own statement so no compiler
// fuses them: the seed, and so the file, must not depend on the platform's maths library.
double portableExp(double x)
{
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
    if (text.size() > MaxSheetText)
        text.truncate(MaxSheetText);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
}

Cipher::Cipher(const QString &password, float seed)
    : password_(password), passwordCodes_(cp1252::encode(password)), seed_(seed)
{
    reseed();
}

void Cipher::reseed()
{
    random_.reseed(seed_);
}

void Cipher::encryptCodes(const unsigned char *codes, qsizetype n, QByteArray &out)
{
    const auto *pw = reinterpret_cast<const unsigned char *>(passwordCodes_.constData());
    const int len = int(passwordCodes_.size());
    if (len == 0)
        return;
    int a = next(245);
    int p = next(len);
    const int lead = next(5);
    const qsizetype start = out.size();
    out.resize(start + lead + 3 * n + 2);
    char *dst = out.data() + start;
    for (int i = 0; i < lead; ++i)
        *dst++ = char('0' + next(10));
    for (qsizetype i = 1; i <= n; ++i) {
        random_.next();
        random_.next();
        const int b = next(256);
        const int x = codes[i - 1] ^ b ^ pw[p];
        const int h = int(double(random_.next()) + double(random_.next()));
        const int v = a + x + 500 * h;
        dst[0] = char('0' + v / 100);
        dst[1] = char('0' + v / 10 % 10);
        dst[2] = char('0' + v % 10);
        dst += 3;
        if (i % 3 == 0 || i % 5 == 0) {
            a = next(245);
            random_.next();
        }
        if (++p == len)
            p = 0;
    }
    const int trail = int(double(random_.next()) + double(random_.next()) + double(random_.next()));
    for (int i = 0; i < trail; ++i)
        *dst++ = char('0' + next(10));
    out.resize(dst - out.constData());
}

bool Cipher::decryptDigits(const char *digits, qsizetype len, QByteArray &codes,
                           const std::function<void(qint64)> &progress)
{
    codes.clear();
    const auto *pw = reinterpret_cast<const unsigned char *>(passwordCodes_.constData());
    const int plen = int(passwordCodes_.size());
    if (plen == 0)
        return false;
    bool ok = true;
    int a = next(245);
    int p = next(plen);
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
    if (ok)
        codes.resize(n);
    char *dst = codes.data();
    for (qsizetype j = 1; j <= n; ++j) {
        random_.next();
        random_.next();
        const int b = next(256);
        const int h = int(double(random_.next()) + double(random_.next()));
        if (ok) {
            const char *g = digits + 3 * (j - 1);
            const unsigned d0 = unsigned(g[0] - '0'), d1 = unsigned(g[1] - '0'),
                           d2 = unsigned(g[2] - '0');
            if (d0 > 9 || d1 > 9 || d2 > 9) {
                ok = false;
            } else {
                const int v = int(d0 * 100 + d1 * 10 + d2);
                const int y = (v - 500 * h - a) ^ pw[p] ^ b;
                if (y < 0 || y > 255)
                    ok = false;
                else
                    dst[j - 1] = char(y);
            }
        }
        if (j % 3 == 0 || j % 5 == 0) {
            a = next(245);
            random_.next();
        }
        if (progress && j % 1000 == 0)
            progress(3 * j);
        if (++p == plen)
            p = 0;
    }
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
    if (!decryptDigits(digits.constData(), digits.size(), codes, progress))
        return QString();
    return cp1252::decode(codes);
}

} // namespace qel
