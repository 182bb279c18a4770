#include "texttools/Justify.h"

#include "notepad/NotePad.h"
#include "platform/Services.h"

#include <vector>

namespace qel {

namespace {

void tooManyLines(Services &services)
{
    services.dialogs->message(QStringLiteral("You Can NOT Justify More Than 32,768 Lines."),
                              WarningTitle, MsgIcon::Exclamation);
}

int lastSpaceBreak(QStringView chunk, int width)
{
    // The last space among the 1-based positions 2 to width + 1; the break falls just before it.
    const int last = std::min(int(chunk.size()), width + 1);
    for (int pos = last; pos >= 2; --pos) {
        if (chunk[pos - 1] == u' ')
            return pos - 1;
    }
    return 0;
}

} // namespace

std::optional<int> justifyWidthFromAnswer(Services &services, const QString &answer)
{
    if (answer.isEmpty())
        return std::nullopt;
    const double value = leadingDecimal(answer);
    if (value < MinJustifyWidth || value > MaxJustifyWidth) {
        services.sound->beep();
        return std::nullopt;
    }
    return roundHalfEvenInt(value);
}

QString Allinea(QStringView line, int width)
{
    if (line.size() >= width || !line.contains(u' '))
        return line.toString();
    // The padding only ever doubles runs of spaces, scanning them from the right; working on the
    // run lengths gives the same line as inserting one space at a time, without the quadratic cost.
    std::vector<QStringView> words;
    std::vector<int> gaps;
    qsizetype i = 0;
    while (i < line.size()) {
        qsizetype j = i;
        while (j < line.size() && line[j] != u' ')
            ++j;
        words.push_back(line.sliced(i, j - i));
        i = j;
        if (i < line.size()) {
            while (j < line.size() && line[j] == u' ')
                ++j;
            gaps.push_back(int(j - i));
            i = j;
        }
    }
    int missing = width - int(line.size());
    while (missing > 0) {
        for (int g = int(gaps.size()) - 1; g >= 0 && missing > 0; --g) {
            const int add = std::min(gaps[g], missing);
            gaps[g] += add;
            missing -= add;
        }
    }
    QString out;
    out.reserve(width);
    for (size_t w = 0; w < words.size(); ++w) {
        out += words[w];
        if (w < gaps.size())
            out += QString(gaps[w], u' ');
    }
    return out;
}

std::optional<TextChange> Justify(Services &services, QStringView text, int selStart, int selLength,
                                  int width)
{
    if (width < MinJustifyWidth || width > MaxJustifyWidth) {
        services.sound->beep();
        return std::nullopt;
    }
    const Selection sel = clampSelection(text, selStart, selLength);
    QString head = trimSpaces(text.first(sel.start)).toString();
    const QStringView block = trimSpaces(text.sliced(sel.start, sel.length));
    QString tail = trimSpaces(text.sliced(sel.start + sel.length)).toString();
    const bool appended = !endsWithCrLf(text);
    if (appended)
        tail += CrLf;
    if (!head.isEmpty() && !endsWithCrLf(head) && !block.startsWith(CrLf))
        head += CrLf;

    std::vector<QStringView> paragraphs;
    for (qsizetype pos = 0; pos < block.size();) {
        if (int(paragraphs.size()) == MaxJustifyLines) {
            tooManyLines(services);
            return std::nullopt;
        }
        qsizetype next = block.indexOf(CrLf, pos);
        next = next < 0 ? block.size() : next + 2;
        paragraphs.push_back(trimSpaces(block.sliced(pos, next - pos)));
        pos = next;
    }

    std::vector<QString> out;
    const int chunkSize = width + 2;
    for (size_t k = 0; k < paragraphs.size(); ++k) {
        const bool last = k + 1 == paragraphs.size() && !endsWithCrLf(paragraphs[k]);
        QStringView p = paragraphs[k];
        while (!p.isEmpty()) {
            if (int(out.size()) == MaxJustifyLines) {
                tooManyLines(services);
                return std::nullopt;
            }
            const QStringView chunk = trimSpaces(p.first(std::min<qsizetype>(chunkSize, p.size())));
            if (endsWithCrLf(chunk)) {
                out.push_back(chunk.toString());
                break;
            }
            // A last rest of width + 1 or width + 2 characters is broken like any other line, so
            // that no line comes out longer than the width.
            QString line;
            if (last && p.size() <= width) {
                line = chunk.toString();
                p = {};
            } else if (const int n = lastSpaceBreak(chunk, width); n >= 1) {
                line = trimSpaces(chunk.first(n)).toString();
                p = trimSpaces(p.sliced(n));
            } else {
                // A word longer than the width is cut, never inside a surrogate pair.
                qsizetype cut = std::min<qsizetype>(width, chunk.size());
                if (splitsPair(chunk, cut))
                    --cut;
                line = chunk.first(cut).toString();
                p = trimSpaces(p.sliced(line.size()));
            }
            if (p == CrLf) {
                // Only spaces stood before the paragraph's line break: they must not leave an
                // empty line behind, so this is the paragraph's last line.
                line += CrLf;
                p = {};
            } else if (line.size() < width && line.contains(u' ')) {
                line = Allinea(line, width);
            }
            out.push_back(line);
        }
    }

    QString result = head;
    result.reserve(head.size() + block.size() + out.size() * 4 + tail.size());
    for (size_t k = 0; k < out.size(); ++k) {
        result += out[k];
        // The block ends where the selection ended: before a line break that follows it, the
        // last line takes no line break of its own.
        if (!endsWithCrLf(out[k]) && !(k + 1 == out.size() && tail.startsWith(CrLf)))
            result += CrLf;
    }
    const int blockLength = int(result.size() - head.size());
    result += tail;
    if (appended)
        result.chop(2);
    // The next save would cut a sheet longer than its limit; a text that does not grow loses
    // nothing more than it would have anyway.
    if (result.size() > MaxSheetText && result.size() > text.size()) {
        services.sound->beep();
        services.dialogs->message(QStringLiteral("The Justified Text Would Be Too Long: a Sheet "
                                                 "Can Hold at Most 65534 Characters."),
                                  WarningTitle, MsgIcon::Exclamation);
        return std::nullopt;
    }
    return TextChange{result, int(head.size()),
                      std::min(blockLength, int(result.size() - head.size()))};
}

} // namespace qel
