// What a start reads from outside: the BootFile and the command line. Input: the BootFile's bytes,
// a NUL, then the command line (UTF-8). Whatever name is taken must stay a file of the directory.
#include "app/Startup.h"
#include "notepad/NotePadName.h"
#include "notepad/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace qel;

namespace {

Session &session()
{
    static Session s;
    return s;
}

const QTemporaryDir &home()
{
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir;
        // A NotePad, one of another case, a directory and a link out of the directory.
        for (const char *name : {"Work.ini", "notes.INI"}) {
            QFile f(d->filePath(QLatin1String(name)));
            f.open(QIODevice::WriteOnly);
        }
        QDir(d->path()).mkdir(QStringLiteral("Folder.ini"));
        QFile::link(QStringLiteral("/etc/hostname"), d->filePath(QStringLiteral("Out.ini")));
        session().ProgramDirectory = d->path();
        return d;
    }();
    return *dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QTemporaryDir &dir = home();
    const char *bytes = reinterpret_cast<const char *>(data);
    const void *nul = std::memchr(bytes, 0, size);
    const std::size_t bootSize = nul ? std::size_t(static_cast<const char *>(nul) - bytes) : size;
    {
        QFile boot(dir.filePath(QStringLiteral("Qel.boot")));
        if (!boot.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        boot.write(bytes, qint64(bootSize));
    }
    QString name;
    if (readBootFile(session(), &name) && isNotePadName(name)) {
        // As the start makes it the current NotePad's file.
        if (!name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            name += QLatin1String(".ini");
        if (name.contains(u'/') || name.contains(u'\r') || name.contains(u'\n') ||
            QFileInfo(dir.path() + u'/' + name).absolutePath() != dir.path())
            std::abort();
    }

    const QString commandLine =
        nul ? QString::fromUtf8(bytes + bootSize + 1, qsizetype(size - bootSize - 1)) : QString();
    const OpenSwitch open = parseCommandLine(commandLine, dir.path()).open;
    if (open.present && !open.refused) {
        const QFileInfo file(dir.path() + u'/' + open.file);
        if (open.file.contains(u'/') || open.file.contains(u'\\') ||
            file.absolutePath() != dir.path() ||
            (file.exists() && QFileInfo(file.canonicalFilePath()).absolutePath() !=
                                  QDir(dir.path()).canonicalPath()))
            std::abort();
    }
    return 0;
}
