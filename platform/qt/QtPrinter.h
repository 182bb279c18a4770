// The desktop's default printer on Qt Print Support, or a PDF file when the desktop has none.
#pragma once

#include "../Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qel {

class QtPrinter final : public Printer {
public:
    enum class Output { DefaultPrinter, PdfFile };
    // DefaultPrinter prints into a PDF file while the desktop has no printer; PdfFile always does.
    explicit QtPrinter(Output output = Output::DefaultPrinter);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter &) = delete;
    QtPrinter &operator=(const QtPrinter &) = delete;

    // Asks where the PDF file goes, starting at the proposed path; nothing when the user cancels.
    // The desktop's save dialog unless replaced.
    std::function<std::optional<QString>(const QString &proposedPath)> askFileName;
    // The PDF file of the next job: the last one named in this run.
    QString outputFile() const { return file_; }
    void setOutputFile(const QString &path) { file_ = path; }

    QString deviceName() const override;
    QString port() const override;
    int orientation() const override;
    bool setOrientation(int orientation) override;
    int copies() const override;
    bool setFont(const PrintFont &font) override;
    double textWidth(const QString &text) const override; // device dots
    double pageWidth() const override;
    bool printLine(const QString &text) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;
    QString errorString() const override { return error_; }
    bool printsToFile() const override;
    bool chooseOutputFile(const QString &proposedName) override;
    void setOwnerOnly(bool ownerOnly) override { ownerOnly_ = ownerOnly; }

private:
    struct Document;
    // The document's device, made on first need; the page is measured before anything prints.
    Document &document() const;
    bool begin();
    bool fail(const QString &why);
    const QFontMetricsF &metrics() const;
    // The width of the character that starts at text[i]; *units receives how many units it
    // takes (two for a surrogate pair).
    qreal advance(std::u16string_view text, size_t i, size_t *units) const;
    qreal tabStop() const;

    Output output_;
    QString file_;
    bool ownerOnly_ = false;
    std::optional<int> orientation_; // the system's until a job sets it
    QFont font_;
    QString error_;
    mutable std::unique_ptr<Document> doc_;
    // Invia measures a line that grows by one character at a time: the widths of the characters
    // and of the line measured last make each measure a step.
    mutable std::optional<QFontMetricsF> metrics_;
    mutable std::array<qreal, 256> latinAdvances_{}; // negative until measured
    mutable QHash<char32_t, qreal> advances_;
    // A copy of its own, so that the growing line never has to detach from it.
    mutable std::u16string measured_;
    mutable qreal measuredWidth_ = 0;
};

} // namespace qel
