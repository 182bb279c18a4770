// The NotePad file's format: its reader and its writer, which know neither windows nor where
// the file lives. Loading and saving (notepad/Storage.h) use them; what checks the format itself
// includes this header too.
#pragma once

#include "notepad/NotePad.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QFileDevice;

namespace qel {

// What reading a NotePad file gave.
struct ReadResult {
    bool ok = false;
    bool encrypted = false;         // the title line said so
    bool passwordCancelled = false; // encrypted, and the prompt gave nothing
    float seed = 1.0f;              // PasswordSeed of the password given
    int errorLine = 0;              // 1-based line where the file was found corrupted
    NotePad notepad;                // CurrentSheet set from StartingTab
    // Read from a file: why it could not be read to its end (the system's reason), or else the
    // contentHash of its bytes.
    QString readError;
    QByteArray fileHash;
};

// Called as reading proceeds: fine false with the new LoadingProgress (the file position rounded
// down to 128 bytes, plus 5 before a text is decrypted), fine true with a bar value only, during
// the decryption of long texts. May be empty.
using ReadProgress = std::function<void(qint64 value, bool fine)>;
// Asked once for an encrypted file; nothing means cancelled.
using PasswordSource = std::function<std::optional<QString>()>;

ReadResult readNotePad(const QByteArray &fileBytes, const PasswordSource &password,
                       const ReadProgress &progress = {});
// The same from an open file, read piece by piece as the reader goes, so that the whole file is
// never held beside the texts decoded from it. An encrypted file is read whole and closed before
// the password is asked.
ReadResult readNotePad(QFileDevice &file, const PasswordSource &password,
                       const ReadProgress &progress = {});

// Brings the fields into the shape the file keeps, as a save does in memory (texts cut to 65534
// characters and one trailing CR dropped).
void prepareForSave(NotePad &np);

// The file's bytes. programDirectory is the one shown in a plain title line; seed is the
// PasswordSeed of np.NotePadPassword (unused when it is empty). progress gets 1 after the alarm
// lists and i + 2 after sheet i.
QByteArray writeNotePad(const NotePad &np, float seed, const QString &programDirectory,
                        const std::function<void(int)> &progress = {});

} // namespace qel
