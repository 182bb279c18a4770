/*
 * Prints text line by line with a QPainter, onto the system's printer or, where there is none or
 * the output is set so, into a PDF file. The document is made on first need: measuring already
 * creates it, the first line or page starts the painter, and endDocument() or abortDocument()
 * disposes of it. Font metrics and cached character widths belong to that document's device and
 * are dropped with it. A PDF grows in a temporary file that takes the target's place only at a
 * successful end. Failing operations leave their reason in error_ and return false.
 */
#include "QtPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qel {

namespace {

const QString PdfDeviceName = QStringLiteral("No Printer: Qel Prints into a PDF File");
const QString PdfPortUnnamed = QStringLiteral("The File You Name after <OK>");

// Room around the text on paper and in a PDF, in millimetres; a printer that needs more keeps
// its own.
const QMarginsF Margins(15, 15, 15, 15);

// Falls back to the first printer listed when the system names no default. An empty result means
// there is no printer at all, which printsToFile() relies on.
QString defaultPrinterName()
{
    QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) {
        const QStringList all = QPrinterInfo::availablePrinterNames();
        if (!all.isEmpty())
            name = all.first();
    }
    return name;
}

QPageLayout::Orientation qtOrientation(int o)
{
    return o == Printer::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The paper a PDF gets: Letter where the locale measures in inches, A4 elsewhere.
QPageSize pdfPaper()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

// The PDF file under way: a temporary file beside the one named, put in its place only when
// whole. Written with the system's own calls, so that a failure keeps the system's reason: Qt's
// file devices lose it when a write stops part way, as it does on a full disk ("Unknown error").
class PdfFile final : public QIODevice {
public:
    // Only works out the target; the disk is not touched before begin(). That matters because
    // document() makes this object even when a text is merely measured.
    explicit PdfFile(const QString &target)
    {
        const QFileInfo info(target);
        // A link stays a link: the file it names is replaced.
        target_ = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
    }
    ~PdfFile() override { cancel(); }

    // ownerOnly: the text is secret (an encrypted NotePad's), so the PDF is the owner's only.
    bool begin(bool ownerOnly)
    {
        const QFileInfo info(target_);
        // Placed in the target's own folder so that the final rename stays within one file system.
        // For "/d/a.pdf" the template is "/d/~a.pdf.XXXXXX.tmp", whose X's QTemporaryFile replaces
        // to get an unused name.
        temp_ = std::make_unique<QTemporaryFile>(info.absolutePath() + QLatin1String("/~") +
                                                 info.fileName() + QLatin1String(".XXXXXX.tmp"));
        if (!temp_->open()) {
            reason_ = temp_->errorString();
            temp_.reset();
            return false;
        }
#ifdef Q_OS_UNIX
        // The temporary file is the owner's only; the PDF gets the mode of the file it replaces,
        // or the one a new file gets, unless it is to stay the owner's only.
        struct stat old = {};
        mode_t mode = 0;
        // Tested first, so a secret text stays the owner's only even when the file it replaces was
        // readable by others.
        if (ownerOnly) {
            mode = 0600;
        } else if (::stat(QFile::encodeName(target_).constData(), &old) == 0) {
            // Keeps the permission bits and drops the file type that st_mode also holds.
            mode = old.st_mode & 07777;
        } else {
            // The umask can only be read by setting it, so it is set to 0 and put back at once. A
            // umask of 022 then gives 0666 & ~022 = 0644.
            mode = ::umask(0);
            ::umask(mode);
            mode = 0666 & ~mode;
        }
        ::fchmod(temp_->handle(), mode);
#endif
        // Opens only this QIODevice for the PDF writer; the real file was opened above, and
        // writeData() passes the bytes on to it.
        return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // The reason doubles as the failure flag: once it is set, writeData() and commit() refuse to
    // go on, so a PDF with a gap is never put in place.
    bool failed() const
    {
        return !reason_.isEmpty();
    }
    QString reason() const
    {
        return reason_;
    }

    bool commit()
    {
        if (!temp_ || failed())
            return false;
#ifdef Q_OS_UNIX
        // The data must reach the disk before the rename; otherwise a crash could leave the
        // target's name on a file whose contents were never written.
        if (::fsync(temp_->handle()) != 0)
            return failWith(errno);
#endif
        // Closing can still flush data, so the error is looked at only afterwards.
        temp_->close();
        if (temp_->error() != QFileDevice::NoError) {
            reason_ = temp_->errorString();
            return false;
        }
        if (std::rename(QFile::encodeName(temp_->fileName()).constData(),
                        QFile::encodeName(target_).constData()) != 0)
            return failWith(errno);
        // Only now may automatic removal be switched off: after any earlier return the temporary
        // file must still be deleted by cancel() or the destructor.
        temp_->setAutoRemove(false);
        temp_.reset();
        QIODevice::close();
        return true;
    }
    // Can be called repeatedly and after commit(), as the destructor does: temp_ is then null and
    // the device closed, so nothing happens to the finished file.
    void cancel()
    {
        temp_.reset(); // removes the temporary file
        if (isOpen())
            QIODevice::close();
    }

protected:
    qint64 readData(char *, qint64) override
    {
        return -1;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (!temp_ || failed())
            return -1;
#ifdef Q_OS_UNIX
        // The system may take fewer bytes than offered, so the loop goes on with the rest. Each
        // call offers at most 1 << 20 bytes (1 MiB); 2.5 MiB therefore needs at least three calls.
        for (qint64 left = len; left > 0;) {
            const ssize_t n =
                ::write(temp_->handle(), data, size_t(std::min<qint64>(left, 1 << 20)));
            // A signal interrupted the call before anything was written; the same bytes are
            // offered again.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write of zero bytes sets no errno, so it is reported as a full disk.
                failWith(n < 0 ? errno : ENOSPC);
                return -1;
            }
            data += n;
            left -= n;
        }
#else
        // Flushed at once, so that a failure shows up with this write and not later at the close.
        if (temp_->write(data, len) != len || !temp_->flush()) {
            reason_ = temp_->errorString();
            return -1;
        }
#endif
        return len;
    }

private:
    // Takes the error code as an argument so that errno is read before any other call can change
    // it, and returns false so that commit() can pass the result on.
    bool failWith(int code)
    {
        reason_ = QString::fromLocal8Bit(std::strerror(code));
        return false;
    }

    QString target_;
    std::unique_ptr<QTemporaryFile> temp_;
    QString reason_;
};

} // namespace

// Holds either a printer, or a file with its PDF writer. The order of the members matters: they
// are destroyed from the last to the first, so the painter goes before its device and the writer
// before the file it writes to.
struct QtPrinter::Document {
    std::unique_ptr<QPrinter> printer; // a real printer
    std::unique_ptr<PdfFile> file;     // or a PDF file, which replaces the old one only when whole
    std::unique_ptr<QPdfWriter> pdf;
    // Not owned: points to the printer or the PDF writer above, so that the drawing code need not
    // tell them apart.
    QPagedPaintDevice *device = nullptr;
    QPainter painter;
    QString printerName;
    qreal y = 0; // where the next line starts on the page
};

QtPrinter::QtPrinter(Output output) : output_(output) {}

// A document that was never ended is dropped, not printed.
QtPrinter::~QtPrinter()
{
    abortDocument();
}

// Looked up anew at each call, so the answer can change while the program runs. Code that handles
// a document under way therefore goes by its file member instead.
bool QtPrinter::printsToFile() const
{
    return output_ == Output::PdfFile || defaultPrinterName().isEmpty();
}

QString QtPrinter::deviceName() const
{
    return printsToFile() ? PdfDeviceName : defaultPrinterName();
}

QString QtPrinter::port() const
{
    if (printsToFile())
        return file_.isEmpty() ? PdfPortUnnamed : QDir::toNativeSeparators(file_);
    const QPrinterInfo info = QPrinterInfo::printerInfo(defaultPrinterName());
    return info.location().isEmpty() ? info.description() : info.location();
}

// An orientation set by the program wins; without one a PDF is portrait and a printer keeps the
// system's setting, read from a temporary QPrinter.
int QtPrinter::orientation() const
{
    if (orientation_)
        return *orientation_;
    if (printsToFile())
        return Portrait;
    const QPrinter system(QPrinterInfo::printerInfo(defaultPrinterName()));
    return system.pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
}

bool QtPrinter::setOrientation(int o)
{
    orientation_ = o;
    // A document under way turns from its next page on.
    if (doc_ && doc_->device->pageLayout().orientation() != qtOrientation(o))
        doc_->device->setPageOrientation(qtOrientation(o));
    return true;
}

int QtPrinter::copies() const
{
    if (printsToFile())
        return 1;
    const QPrinter system(QPrinterInfo::printerInfo(defaultPrinterName()));
    return std::max(1, system.copyCount());
}

bool QtPrinter::setFont(const PrintFont &f)
{
    QFont font(f.name);
    // QFont accepts only sizes above zero, so anything else becomes 10 points.
    font.setPointSizeF(f.size > 0 ? f.size : 10.0);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setStrikeOut(f.strikethrough);
    font.setUnderline(f.underline);
    // Without kerning and shaping a line is as wide as its characters, which keeps measuring a
    // growing line cheap and exact.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    font_ = font;
    // The cached widths belong to the old font; metrics() clears them all when it is next asked.
    metrics_.reset();
    if (doc_ && doc_->painter.isActive())
        doc_->painter.setFont(font_);
    return true;
}

// Const because measuring needs a device too: textWidth() and pageWidth() may create the document
// before anything is printed. The file name is taken over here, so chooseOutputFile() has to come
// before the first measuring or printing of a job.
QtPrinter::Document &QtPrinter::document() const
{
    if (doc_)
        return *doc_;
    doc_ = std::make_unique<Document>();
    Document &d = *doc_;
    const int o = orientation();
    if (printsToFile()) {
        d.file = std::make_unique<PdfFile>(file_);
        d.pdf = std::make_unique<QPdfWriter>(d.file.get());
        d.pdf->setCreator(QStringLiteral("Qel"));
        d.pdf->setTitle(QFileInfo(file_).completeBaseName());
        d.pdf->setPageLayout(
            QPageLayout(pdfPaper(), qtOrientation(o), Margins, QPageLayout::Millimeter));
        d.device = d.pdf.get();
    } else {
        d.printerName = defaultPrinterName();
        d.printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(d.printerName),
                                               QPrinter::HighResolution);
        d.printer->setDocName(QStringLiteral("Qel"));
        d.printer->setCopyCount(1); // the copies are printed one after the other
        d.printer->setPageOrientation(qtOrientation(o));
        d.printer->setPageMargins(Margins, QPageLayout::Millimeter);
        d.device = d.printer.get();
    }
    // Metrics are tied to a device, so the next use rebuilds them for this one.
    metrics_.reset();
    return d;
}

const QFontMetricsF &QtPrinter::metrics() const
{
    if (!metrics_) {
        metrics_.emplace(font_, document().device);
        // A negative value marks a character not measured yet; advance() tests for it.
        latinAdvances_.fill(-1);
        advances_.clear();
        measured_.clear();
        measuredWidth_ = 0;
    }
    return *metrics_;
}

// Returns the width of the character at i and sets units to the number of UTF-16 units it takes.
// U+1F600, stored as D83D DE00, sets it to 2, and the caller steps over both. Low codes are cached
// in an array, the others in a hash.
qreal QtPrinter::advance(std::u16string_view text, size_t i, size_t *units) const
{
    const char16_t c = text[i];
    *units = 1;
    if (c < latinAdvances_.size()) {
        qreal &w = latinAdvances_[c];
        if (w < 0)
            w = metrics().horizontalAdvance(QChar(c));
        return w;
    }
    // A character beyond the basic plane is measured whole: each half alone has no glyph.
    char32_t code = c;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1])) {
        code = QChar::surrogateToUcs4(c, text[i + 1]);
        *units = 2;
    }
    const auto found = advances_.constFind(code);
    if (found != advances_.constEnd())
        return *found;
    const qreal w = *units == 2 ? metrics().horizontalAdvance(QString::fromUcs4(&code, 1))
                                : metrics().horizontalAdvance(QChar(c));
    advances_.insert(code, w);
    return w;
}

// Tabs stop every eight average characters, as in the editor box.
qreal QtPrinter::tabStop() const
{
    // At least 1, because the callers divide by it.
    return std::max<qreal>(1, 8 * metrics().averageCharWidth());
}

// Remembers the last text and its width, so a line that grows is measured only at its new end:
// after "abc", the text "abcd" adds just the width of "d". Any text that does not start with the
// remembered one is measured from the beginning.
double QtPrinter::textWidth(const QString &text) const
{
    // Called for its side effect: after a change of font or document it empties the width caches.
    // advance() reads its array without asking metrics() first and would otherwise return old
    // widths.
    metrics();
    const std::u16string_view now(QStringView(text).utf16(), size_t(text.size()));
    size_t from = 0;
    qreal x = 0;
    // The line measured last is a start, unless it ended with the first half of a pair.
    if (!measured_.empty() && now.starts_with(measured_) &&
        !QChar::isHighSurrogate(measured_.back())) {
        from = measured_.size();
        x = measuredWidth_;
    }
    for (size_t i = from, units = 1; i < now.size(); i += units) {
        units = 1;
        // A tab moves to the next stop strictly beyond x. With stops every 80 units, 100 goes to
        // (1 + 1) * 80 = 160, and 160 itself goes to 240.
        x = now[i] == u'\t' ? (std::floor(x / tabStop()) + 1) * tabStop()
                            : x + advance(now, i, &units);
    }
    measured_.assign(now);
    measuredWidth_ = x;
    return x;
}

// In the device's own units, the same ones in which metrics() measures, so it can be compared with
// textWidth() directly.
double QtPrinter::pageWidth() const
{
    return document().device->width();
}

bool QtPrinter::fail(const QString &why)
{
    error_ = why;
    return false;
}

// Called by every printLine() and newPage(), but does its work only while the painter is inactive.
// After a failure the document stays and the painter is still inactive, so the next call tries
// again.
bool QtPrinter::begin()
{
    Document &d = document();
    if (d.painter.isActive())
        return true;
    if (d.file) {
        if (file_.isEmpty())
            return fail(QStringLiteral("No file was named for the PDF"));
        // The file must be open before the painter begins, since the PDF writer sends its output
        // there.
        if (!d.file->begin(ownerOnly_))
            return fail(d.file->reason());
    } else if (d.printerName.isEmpty() || QPrinterInfo::printerInfo(d.printerName).isNull()) {
        return fail(QStringLiteral("The printer \"%1\" is no longer installed").arg(d.printerName));
    }
    if (!d.painter.begin(d.device)) {
        // The system's own reason, when the file recorded one, says more than the general text
        // below.
        if (d.file && d.file->failed())
            return fail(d.file->reason());
        return fail(d.file ? QStringLiteral("The PDF file could not be started")
                           : QStringLiteral("The printer \"%1\" does not accept the document")
                                 .arg(d.printerName));
    }
    // setFont() only stores the font while no painter is active, so it is applied here.
    d.painter.setFont(font_);
    d.painter.setPen(Qt::black);
    d.y = 0;
    return true;
}

bool QtPrinter::printLine(const QString &text)
{
    if (!begin())
        return false;
    Document &d = *doc_;
    const qreal height = metrics().lineSpacing();
    // On a page 1000 high with lines of 60, the seventeenth line would end at 1020 and moves to a
    // new page. The test for y > 0 lets a line taller than the whole page print at the top instead
    // of leaving a blank page before it.
    if (d.y > 0 && d.y + height > d.device->height() && !newPage())
        return false;
    // drawText() places text by its baseline, while y is the top of the line.
    const qreal baseline = d.y + metrics().ascent();
    qreal x = 0;
    qsizetype start = 0;
    // Runs one step past the last character, so that the end of the text closes the final run just
    // as a tab does. An empty text draws nothing and only moves y down.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\t')
            continue;
        if (i > start) {
            const QString run = text.mid(start, i - start);
            d.painter.drawText(QPointF(x, baseline), run);
            const std::u16string_view units(QStringView(run).utf16(), size_t(run.size()));
            // Adds up the same advances as textWidth(), so the tab stops on paper agree with the
            // measured ones.
            for (size_t k = 0, n = 1; k < units.size(); k += n)
                x += advance(units, k, &n);
        }
        if (i < text.size())
            x = (std::floor(x / tabStop()) + 1) * tabStop();
        start = i + 1;
    }
    d.y += height;
    // Drawing calls return no result, so a failed write to the PDF is found by asking the file.
    if (d.file && d.file->failed())
        return fail(d.file->reason());
    return true;
}

// As the first call of a document this starts page one and then leaves it for page two.
bool QtPrinter::newPage()
{
    if (!begin())
        return false;
    if (!doc_->device->newPage()) {
        if (doc_->file && doc_->file->failed())
            return fail(doc_->file->reason());
        return fail(QStringLiteral("A new page could not be started"));
    }
    doc_->y = 0;
    return true;
}

bool QtPrinter::endDocument()
{
    if (!doc_)
        return true;
    // Taken out of doc_ first, so that each return below disposes of the document and the next
    // line starts a new one. A PDF that was not committed loses its temporary file with it.
    std::unique_ptr<Document> d = std::move(doc_);
    metrics_.reset();
    if (d->painter.isActive() && !d->painter.end()) {
        if (d->file && d->file->failed())
            return fail(d->file->reason());
        return fail(QStringLiteral("The document could not be finished"));
    }
    if (d->file) {
        // The writer must be gone before the file is put in place, so that nothing more is written
        // to it afterwards.
        d->pdf.reset();
        if (!d->file->commit())
            return fail(d->file->failed() ? d->file->reason()
                                          : QStringLiteral("The PDF file could not be finished"));
    } else if (d->printer->printerState() == QPrinter::Error) {
        return fail(
            QStringLiteral("The printer \"%1\" did not accept the document").arg(d->printerName));
    }
    return true;
}

void QtPrinter::abortDocument()
{
    if (!doc_)
        return;
    std::unique_ptr<Document> d = std::move(doc_);
    metrics_.reset();
    // Aborted while the painter is still active: ending the painter first would finish the job and
    // hand it to the printer.
    if (d->printer && d->painter.isActive())
        d->printer->abort();
    if (d->painter.isActive())
        d->painter.end();
    if (d->file) {
        // The writer holds a pointer to the file, so it is destroyed before the file is closed.
        d->pdf.reset();
        d->file->cancel();
    }
}

bool QtPrinter::chooseOutputFile(const QString &proposedName)
{
    // A file named before is proposed again; proposedName counts only while none has been chosen.
    QString proposed = file_;
    if (proposed.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        proposed = folder + QLatin1Char('/') + proposedName;
    }
    std::optional<QString> chosen;
    // When set, this function answers in place of the file dialog.
    if (askFileName) {
        chosen = askFileName(proposed);
    } else {
        // The folder of the proposal, or the home folder when it is gone meanwhile.
        const QFileInfo at(proposed);
        const QString folder = at.dir().exists() ? at.absolutePath() : QDir::homePath();
        QFileDialog dialog(QApplication::activeWindow(),
                           QStringLiteral("Qel - Print the Contents of the Sheets into a PDF File"),
                           folder, QStringLiteral("PDF Files (*.pdf)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(at.fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    // Declining leaves file_ as it was, so the earlier name is proposed the next time.
    if (!chosen || chosen->isEmpty())
        return false;
    file_ = *chosen;
    return true;
}

} // namespace qel
