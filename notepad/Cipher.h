// The text cipher of encrypted NotePads and the generator that drives it.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

// The program's own generator: SplitMix64 over a state derived from the seed's bit pattern. It
// yields the same sequence on every platform and compiler, so a file written on one machine
// decrypts on every other.
class CipherRandom {
public:
    // Restarts the sequence; everything drawn afterwards depends only on seed.
    void reseed(float seed);
    // Next number of the sequence, uniform in [0, 1), a multiple of 2^-24.
    float next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
    }

    // For a reader that retries a field from an earlier point.
    std::uint64_t state() const { return state_; }
    void setState(std::uint64_t s) { state_ = s; }

private:
    std::uint64_t state_ = 0;
};

// Seed of a password, never positive; 0 for an empty password.
float PasswordSeed(const QString &password);

// One running cipher over the fields of a file, in file order.
class Cipher {
public:
    Cipher(const QString &password, float seed);
    // Back to the start of the sequence (once per file, before the first field).
    void reseed();

    // Cuts text to 65534 characters and drops one trailing CR (in the caller's variable too),
    // then returns its digits, or the text itself without a password.
    QString EncryptText(QString &text);
    // Returns the plain text, or an empty text when the digits do not decrypt. A field that fails
    // still draws what a sound field of its length draws, so later fields stay readable.
    // progress, when set, gets 3 x group count every 1000 groups.
    QString DecryptText(QString &text, const std::function<void(qint64)> &progress = {});

    // The same on 8-bit codes: appends the digits of n codes to out; decrypts len digits into
    // codes (emptied first) and says whether they decrypted.
    void encryptCodes(const unsigned char *codes, qsizetype n, QByteArray &out);
    bool decryptDigits(const char *digits, qsizetype len, QByteArray &codes,
                       const std::function<void(qint64)> &progress = {});

    // encryptCodes in two steps: encryptLater appends the field's digits before and after its
    // codes' digits, and room for these (from room on), advancing the sequence past the whole
    // field; fillDigits then writes the codes' digits there. fillDigits may run on any thread, for
    // any number of fields at once.
    struct Pending {
        std::uint64_t state;
        int a;
        int p;
    };
    Pending encryptLater(qsizetype n, QByteArray &out, qsizetype &room);
    void fillDigits(const Pending &field, const unsigned char *codes, qsizetype n, char *dst) const;

    bool enabled() const { return !password_.isEmpty(); }
    CipherRandom &random() { return random_; }

private:
    int next(int scale) { return static_cast<int>(static_cast<double>(random_.next()) * scale); }
    // The password's codes over and over, for the characters of a whole chunk at any point.
    const unsigned char *passwordRing() const
    {
        return reinterpret_cast<const unsigned char *>(passwordRing_.constData());
    }

    QString password_;
    QByteArray passwordCodes_;
    QByteArray passwordRing_;
    float seed_;
    CipherRandom random_;
};

// The fields of one save, their digits worked out together at the end: on a few threads when
// there are many. Appends each field as Cipher::encryptCodes does, in the same order.
class DeferredFields {
public:
    explicit DeferredFields(Cipher &cipher) : cipher_(cipher) {}
    void append(QByteArray codes, QByteArray &out);
    // Writes the digits of every field appended into out, which must not have shrunk since.
    void finish(QByteArray &out);

private:
    struct Field {
        QByteArray codes;
        qsizetype room;
        Cipher::Pending pending;
    };
    Cipher &cipher_;
    std::vector<Field> fields_;
    qsizetype characters_ = 0;
};

// The cut every stored field gets: at most 65534 characters, one trailing CR dropped.
void cutField(QString &text);

} // namespace qel
