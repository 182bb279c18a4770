#include "texttools/SortLines.h"

#include "platform/Services.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace qel {

namespace {

struct LineRef {
    int offset;
    int length;
};

// Replays the selection procedure (for j from the end: take the first greatest of lines 0..j and
// exchange it with line j) in O(n log n): a tournament tree over the positions that are still
// open answers "first position of the greatest rank" after every exchange.
std::vector<int> selectionProcedureOrder(std::vector<int> rank)
{
    const int n = int(rank.size());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    int leaves = 1;
    while (leaves < n)
        leaves *= 2;
    std::vector<int> tree(2 * leaves, -1);
    auto better = [&](int a, int b) {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        if (rank[a] != rank[b])
            return rank[a] > rank[b] ? a : b;
        return std::min(a, b);
    };
    for (int i = 0; i < n; ++i)
        tree[leaves + i] = i;
    for (int i = leaves - 1; i >= 1; --i)
        tree[i] = better(tree[2 * i], tree[2 * i + 1]);
    auto refresh = [&](int pos) {
        for (int i = (leaves + pos) / 2; i >= 1; i /= 2)
            tree[i] = better(tree[2 * i], tree[2 * i + 1]);
    };
    for (int j = n - 1; j >= 1; --j) {
        const int m = tree[1];
        std::swap(rank[m], rank[j]);
        std::swap(order[m], order[j]);
        tree[leaves + j] = -1;
        refresh(j);
        if (m != j)
            refresh(m);
    }
    return order;
}

} // namespace

std::optional<TextChange> SortLines(Services &services, QStringView text, int selStart,
                                    int selLength, bool ascending, bool sortCases)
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

    std::vector<LineRef> lines;
    for (int pos = head; pos < end;) {
        if (int(lines.size()) == MaxSortLines) {
            services.dialogs->message(QStringLiteral("You Can NOT Sort More Than 32,768 Lines."),
                                      WarningTitle, MsgIcon::Exclamation);
            return std::nullopt;
        }
        const int next = int(work.indexOf(CrLf, pos)) + 2;
        lines.push_back({pos, next - pos});
        pos = next;
    }
    const int n = int(lines.size());
    if (n < 2)
        return std::nullopt;

    const QString keyText =
        sortCases ? QString() : upperUnits(QStringView(work).sliced(head, end - head));
    auto key = [&](int i) {
        return sortCases ? QStringView(work).sliced(lines[i].offset, lines[i].length)
                         : QStringView(keyText).sliced(lines[i].offset - head, lines[i].length);
    };
    std::vector<int> byKey(n);
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return key(a).compare(key(b)) < 0; });
    std::vector<int> rank(n);
    for (int i = 0, r = 0; i < n; ++i) {
        if (i > 0 && key(byKey[i - 1]).compare(key(byKey[i])) != 0)
            ++r;
        // Descending takes the first smallest line: the same procedure on negated ranks.
        rank[byKey[i]] = ascending ? r : -r;
    }
    const std::vector<int> order = selectionProcedureOrder(std::move(rank));

    QString result;
    result.reserve(work.size());
    result += QStringView(work).first(head);
    for (int i : order)
        result += QStringView(work).sliced(lines[i].offset, lines[i].length);
    result += QStringView(work).sliced(end);
    if (appended)
        result.chop(2);
    return TextChange{result, head, std::min(end - head, int(result.size()) - head)};
}

} // namespace qel
