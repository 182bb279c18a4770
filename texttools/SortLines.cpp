#include "texttools/SortLines.h"

#include "notepad/Win1252.h"
#include "platform/Services.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>

namespace qel {

namespace {

// A line of the block: where its key lies and its first four key units, the first in the top
// bits, so that most comparisons are one integer comparison.
struct Line {
    quint64 prefix;
    int offset; // in the block
    int length;
    int index; // in text order
};

// The key of a comparison without regard to case is the line mapped unit by unit through the
// code page's case mapping; the first 256 units, nearly every unit of a NotePad, from a table
// made of it. The Unicode form maps character by character (a surrogate pair as one).
void caseKeys(const char16_t *from, int size, char16_t *to, FileForm form)
{
    if (form == FileForm::Unicode) {
        unicodeUpperInto(from, size, to);
        return;
    }
    static const std::array<char16_t, 256> low = [] {
        std::array<char16_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[size_t(c)] = cp1252::upperChar(char16_t(c));
        return t;
    }();
    for (int i = 0; i < size; ++i) {
        const char16_t c = from[i];
        to[i] = c < 256 ? low[c] : cp1252::upperChar(c);
    }
}

// Code unit by code unit, a line that is the beginning of a longer one being the smaller.
int compareKeys(const char16_t *keys, const Line &a, const Line &b)
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix ? -1 : 1;
    // Equal prefixes: the first four units (or all of a shorter line, padded with 0) agree.
    const int common = std::min(a.length, b.length);
    const char16_t *x = keys + a.offset;
    const char16_t *y = keys + b.offset;
    int i = 4;
    // Four units at a time; the lowest differing unit of a chunk is the first in the text.
    for (; i + 4 <= common; i += 4) {
        quint64 p, q;
        std::memcpy(&p, x + i, sizeof p);
        std::memcpy(&q, y + i, sizeof q);
        if (p != q) {
            const int at = i + std::countr_zero(qFromLittleEndian(p) ^ qFromLittleEndian(q)) / 16;
            return x[at] < y[at] ? -1 : 1;
        }
    }
    for (; i < common; ++i)
        if (x[i] != y[i])
            return x[i] < y[i] ? -1 : 1;
    return a.length == b.length ? 0 : (a.length < b.length ? -1 : 1);
}

// Replays the selection procedure (for j from the end: take the first greatest of lines 0..j and
// exchange it with line j) in O(n log n): a tournament tree over the positions that are still
// open answers "first position of the greatest rank" after every exchange. A node holds the rank
// in its top half and n minus the position in its bottom half, so the greatest value is the first
// position of the greatest rank.
std::vector<int> selectionProcedureOrder(std::vector<int> rank)
{
    const int n = int(rank.size());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    int leaves = 1;
    while (leaves < n)
        leaves *= 2;
    constexpr qint64 Closed = std::numeric_limits<qint64>::min();
    std::vector<qint64> tree(2 * size_t(leaves), Closed);
    auto leaf = [&](int pos) { return qint64(rank[pos]) * (qint64(1) << 32) + (n - pos); };
    for (int i = 0; i < n; ++i)
        tree[leaves + i] = leaf(i);
    for (int i = leaves - 1; i >= 1; --i)
        tree[i] = std::max(tree[2 * i], tree[2 * i + 1]);
    // One leaf changed: its ancestors change up to the first that keeps its value.
    auto refresh = [&](int pos) {
        for (int i = (leaves + pos) / 2; i >= 1; i /= 2) {
            const qint64 v = std::max(tree[2 * i], tree[2 * i + 1]);
            if (tree[i] == v)
                break;
            tree[i] = v;
        }
    };
    for (int j = n - 1; j >= 1; --j) {
        const int m = n - int(tree[1] & 0xFFFFFFFF);
        std::swap(rank[m], rank[j]);
        std::swap(order[m], order[j]);
        tree[leaves + j] = Closed;
        refresh(j);
        if (m != j) {
            tree[leaves + m] = leaf(m);
            refresh(m);
        }
    }
    return order;
}

} // namespace

std::optional<TextChange> SortLines(Services &services, QStringView text, int selStart,
                                    int selLength, bool ascending, bool sortCases, FileForm form)
{
    const Selection sel = clampSelection(text, selStart, selLength);
    const bool appended = !endsWithCrLf(text);
    QString work = text.toString();
    if (appended)
        work += CrLf;

    int head = sel.start;
    int end = sel.start + sel.length;
    if (head > 0 && !endsWithCrLf(QStringView(work).first(head))) {
        const qsizetype br = head >= 2 ? work.lastIndexOf(CrLf, head - 2) : -1;
        head = br >= 0 ? int(br) + 2 : 0;
    }
    if (end < work.size() && !(end - head >= 2 && endsWithCrLf(QStringView(work).first(end))))
        end = int(work.indexOf(CrLf, end)) + 2; // the work text always ends with CR LF

    // The block always ends with CR LF, so every line has one.
    const char16_t *block = reinterpret_cast<const char16_t *>(work.constData()) + head;
    const int size = end - head;
    std::vector<Line> lines;
    lines.reserve(size_t(std::min(size / 2, MaxSortLines + 1)));
    for (int pos = 0; pos < size;) {
        if (int(lines.size()) == MaxSortLines) {
            services.dialogs->message(QStringLiteral("You Can NOT Sort More Than 32,768 Lines."),
                                      WarningTitle, MsgIcon::Exclamation);
            return std::nullopt;
        }
        int k = pos;
        while (k + 1 < size && !(block[k] == u'\r' && block[k + 1] == u'\n'))
            ++k;
        const int next = std::min(k + 2, size);
        lines.push_back({0, pos, next - pos, int(lines.size())});
        pos = next;
    }
    const int n = int(lines.size());
    if (n < 2)
        return std::nullopt;

    std::vector<char16_t> upper;
    if (!sortCases) {
        upper.resize(size_t(size));
        caseKeys(block, size, upper.data(), form);
    }
    const char16_t *keys = sortCases ? block : upper.data();
    for (Line &l : lines) {
        quint64 p = 0;
        for (int i = 0; i < 4; ++i)
            p = (p << 16) | (i < l.length ? keys[l.offset + i] : 0);
        l.prefix = p;
    }
    std::vector<int> starts(size_t(n) + 1, size);
    for (int i = 0; i < n; ++i)
        starts[size_t(i)] = lines[size_t(i)].offset;
    std::sort(lines.begin(), lines.end(),
              [keys](const Line &a, const Line &b) { return compareKeys(keys, a, b) < 0; });
    std::vector<int> rank(n);
    for (int i = 0, r = 0; i < n; ++i) {
        if (i > 0 && compareKeys(keys, lines[i - 1], lines[i]) != 0)
            ++r;
        // Descending takes the first smallest line: the same procedure on negated ranks.
        rank[lines[i].index] = ascending ? r : -r;
    }
    const std::vector<int> order = selectionProcedureOrder(std::move(rank));

    QString result(work.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(result.data());
    auto put = [&out](const char16_t *from, qsizetype count) {
        std::memcpy(out, from, size_t(count) * sizeof(char16_t));
        out += count;
    };
    put(block - head, head);
    for (int i : order)
        put(block + starts[size_t(i)], starts[size_t(i) + 1] - starts[size_t(i)]);
    put(block + size, work.size() - end);
    if (appended)
        result.chop(2);
    return TextChange{result, head, std::min(end - head, int(result.size()) - head)};
}

} // namespace qel
