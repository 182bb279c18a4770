// The default printer, as the print command needs it.
#pragma once

#include <QString>

namespace qel {

struct PrintFont {
    QString name;
    double size = 10.0; // points
    bool bold = false, italic = false, strikethrough = false, underline = false;
    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

// Operations that can fail return false; errorString() then holds the system's description.
// Widths are in one unit of the printer's choosing, the same for texts and for the page.
// A document begins with the first line or page and lasts until endDocument or abortDocument.
class Printer {
public:
    enum Orientation { Portrait = 1, Landscape = 2 };

    virtual ~Printer() = default;
    virtual QString deviceName() const = 0;
    virtual QString port() const = 0;
    virtual int orientation() const = 0;
    virtual bool setOrientation(int orientation) = 0;
    virtual int copies() const = 0; // as set in the system
    virtual bool setFont(const PrintFont &font) = 0;
    virtual double textWidth(const QString &text) const = 0;
    virtual double pageWidth() const = 0; // the printable width
    // Prints one line (an empty text is an empty line), going on to a new page when it is full.
    virtual bool printLine(const QString &text) = 0;
    virtual bool newPage() = 0;
    virtual bool endDocument() = 0; // sends the document
    // Drops the document begun so far, so that a failed job leaves nothing behind.
    virtual void abortDocument() = 0;
    virtual QString errorString() const = 0;

    // A desktop without a printer prints into a file, which the user names before each job.
    virtual bool printsToFile() const = 0;
    // Asks for that file, proposing proposedName; false when the user declines.
    virtual bool chooseOutputFile(const QString &proposedName) = 0;
    // The next file holds secrets (the text of an encrypted NotePad): readable by its owner only,
    // whatever the user's umask. A printer on paper ignores it.
    virtual void setOwnerOnly(bool ownerOnly) { (void)ownerOnly; }
};

} // namespace qel
