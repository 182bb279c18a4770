#include "AlarmEditing.h"

#include <algorithm>
#include <optional>

namespace qel {

namespace {

QStringList makeList(std::initializer_list<const char *> items)
{
    QStringList l;
    for (const char *i : items)
        l.append(QLatin1String(i));
    return l;
}

// Accepts ASCII digits only: an empty text, a sign or an inner space makes it false.
bool isNumber(const QString &s)
{
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString fourDigits(qint64 n)
{
    // Pads but never cuts: 7 gives 0007, while a number above 9999 would take five columns, so
    // callers keep within four digits.
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// Line breaks would split the entry's line in the file.
QString oneLine(QString s)
{
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return leftWhole(s, AlarmTextMax);
}

QString joinedHour(const AlarmEntry &e)
{
    // The hour and its half of the day sit on both sides of the minutes. Columns 35 to 37 holding
    // " 07" and 42 to 44 holding " PM" give "07 PM", the spelling of the hour list.
    return (e.cols(35, 37) + e.cols(42, 44)).trimmed();
}

} // namespace

const QStringList &alarmMonthItems()
{
    // The position in the list is the month number, with ALL at 0; setMonth relies on this when it
    // puts in the present month.
    static const QStringList items = [] {
        QStringList l{QStringLiteral("ALL")};
        for (int m = 1; m <= 12; ++m)
            l.append(monthText(m));
        return l;
    }();
    return items;
}

const QStringList &alarmDayItems()
{
    // Items 1 to 7 are weekdays, 8 and 9 groups of days, and 10 to 40 the dates, so a date stands
    // at its number plus 9. The setters tell kinds of day from dates by these positions.
    static const QStringList items = [] {
        QStringList l = makeList(
            {"ALL", "Sun.", "Mon.", "Tues.", "Wed.", "Thur.", "Fri.", "Sat.", "WDays", "WEnd"});
        for (int d = 1; d <= 31; ++d)
            l.append(d < 10 ? QStringLiteral("  ") + OrdinalText(d) : OrdinalText(d));
        return l;
    }();
    return items;
}

const QStringList &alarmOrdinalItems()
{
    // Items 1 to 5 count from the start of the month and 6 to 10 from its end, so taking 5 from an
    // item gives the count from the end.
    static const QStringList items = makeList(
        {"ALL", "I", "II", "III", "IV", "V", "Last", "II Last", "III Last", "IV Last", "V Last"});
    return items;
}

const QStringList &alarmHourItems()
{
    // An hour of the 24-hour clock stands at its number plus 1: hour 0 is "12 AM" at item 1 and
    // hour 13 is "01 PM" at item 14.
    static const QStringList items = [] {
        QStringList l{QStringLiteral("ALL")};
        for (int h = 0; h < 24; ++h)
            l.append(QStringLiteral("%1 %2")
                         .arg(h % 12 == 0 ? 12 : h % 12, 2, 10, QLatin1Char('0'))
                         .arg(h < 12 ? QLatin1String("AM") : QLatin1String("PM")));
        return l;
    }();
    return items;
}

const QStringList &alarmMinuteItems()
{
    static const QStringList items = [] {
        QStringList l{QStringLiteral("ALL")};
        for (int m = 0; m < 60; ++m)
            l.append(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        return l;
    }();
    return items;
}

const QStringList &alarmRepeatUnits()
{
    // From 1 on, the position is the digit kept in column 81 of an entry; item 0 is kept there as
    // N.
    static const QStringList items =
        makeList({"[Never]", "Minutes", "Hours", "Days", "Weeks", "Months", "Years"});
    return items;
}

QStringList alarmShowItems(const QStringList &captions)
{
    // Two fixed choices come first, so sheet number 3 is item 4.
    QStringList l{NothingChoice, MessageChoice};
    for (int n = 0; n < captions.size(); ++n)
        l.append(QStringLiteral("%1) ").arg(n + 1, 2, 10, QLatin1Char('0')) + captions.at(n));
    return l;
}

QString yearRule(const QString &typed, int presentYear)
{
    const QString t = typed.trimmed();
    const bool number = isNumber(t);
    // Nine digits always fit, so a very long number cannot fail to convert and be taken for 0.
    const qint64 v = number ? t.left(9).toLongLong() : 0;
    // A number below 100 is placed in a century by the present year. With 2025, a is 20, b is 25
    // and k is 2100: typed 30 gives 2030, 10 has already passed and gives 2110, and 0 gives 2100.
    // Text that is not a number gives ALL.
    const int a = (presentYear - 1) / 100;
    const int b = presentYear % 100;
    const int k = 100 * a + 100;
    if (v == 0)
        return number ? fourDigits(k) : QStringLiteral("ALL ");
    if (v >= 1 && v <= b - 1)
        return fourDigits(k + v);
    if (v >= b && v <= 99)
        return fourDigits(100 * a + v);
    // Longer numbers stay as typed but fill exactly four columns: 150 gets a trailing space and
    // 20301 is cut to 2030.
    return (QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')) + QLatin1Char(' ')).left(4);
}

// ---- the working copy -------------------------------------------------------------------------

void AlarmEditor::refreshEntries(NotePad &np)
{
    const int sheets = np.NumberOfSheets;
    for (AlarmLines &list : np.AlarmLists) {
        list.editEach([&](QString &text) {
            AlarmEntry e(text);
            const int n = e.sheetNumber();
            // The entry names a sheet beyond the present count, so its twelve Show columns fall
            // back to the message. Otherwise only the eight caption columns after the number are
            // renewed, to follow a renamed sheet.
            if (n > sheets)
                e.setCols(47, u"Message     ");
            else if (n > 0)
                e.setCols(51, np.Sheets[size_t(n - 1)].Caption.left(8).leftJustified(8));
            e.refreshRepeatMarker();
            if (e.text() == text)
                return false;
            text = e.text();
            return true;
        });
    }
}

void AlarmEditor::begin(NotePad &np)
{
    // This changes the NotePad's own lists before they are copied, so the renewed captions stay
    // there even without a commit.
    refreshEntries(np);
    lists = {np.AlarmLists[0].toList(), np.AlarmLists[1].toList()};
    appearance = np.AlarmAppearance;
    captions.clear();
    for (int n = 0; n < np.NumberOfSheets && n < MaxSheets; ++n)
        captions.append(np.Sheets[size_t(n)].Caption);
    Mostra();
}

void AlarmEditor::Mostra()
{
    // The rows are a sorted copy, and the flags in selected must keep the same length and order as
    // the rows. An empty list leaves current at -1.
    rows = lists[size_t(shown)];
    std::sort(rows.begin(), rows.end());
    selected.assign(size_t(rows.size()), 0);
    current = -1;
    if (!rows.isEmpty())
        selectOnly(0);
}

int AlarmEditor::selectedCount() const
{
    return int(std::count(selected.begin(), selected.end(), char(1)));
}

void AlarmEditor::selectOnly(int row)
{
    // A row out of range clears the selection but leaves current as it was.
    std::fill(selected.begin(), selected.end(), 0);
    if (row >= 0 && row < rowCount()) {
        selected[size_t(row)] = 1;
        current = row;
    }
}

void AlarmEditor::selectAll()
{
    std::fill(selected.begin(), selected.end(), 1);
    current = rows.isEmpty() ? -1 : 0;
}

void AlarmEditor::clearSelection()
{
    std::fill(selected.begin(), selected.end(), 0);
}

template <typename F> void AlarmEditor::forSelected(F &&f)
{
    // Edited rows keep their places: sorting here would part them from their selection flags. A
    // row is written back only when its text changed.
    for (int i = 0; i < rowCount(); ++i) {
        if (!selected[size_t(i)])
            continue;
        AlarmEntry e(rows.at(i));
        f(e);
        if (e.text() != rows.at(i))
            rows[i] = e.text();
    }
}

void AlarmEditor::insertSorted(const QString &text)
{
    const auto at = std::upper_bound(rows.begin(), rows.end(), text);
    const int row = int(at - rows.begin());
    rows.insert(row, text);
    // The flag goes in at the same place as the text, so the two stay in step. The new row then
    // becomes the only selected one, which paste relies on to fill it.
    selected.insert(selected.begin() + row, 0);
    selectOnly(row);
}

// ---- Comune ("common"): what the selected rows share --------------------------------------------

namespace {

// The text that every selected row gives, or nothing when they differ.
template <typename Get>
std::optional<QString> commonValue(const QStringList &rows, const std::vector<char> &selected,
                                   Get get)
{
    std::optional<QString> common;
    for (int i = 0; i < rows.size(); ++i) {
        if (!selected[size_t(i)])
            continue;
        const AlarmEntry e(rows.at(i));
        QString v = get(e);
        if (!common)
            common = std::move(v);
        else if (*common != v)
            return std::nullopt;
    }
    return common;
}

// The selected rows, asked for what they have in common.
class SelectedRows {
public:
    SelectedRows(const QStringList &rows, const std::vector<char> &selected)
        : rows_(rows), selected_(selected)
    {
    }
    // Columns first..last.
    std::optional<QString> cols(int first, int last) const
    {
        return value([first, last](const AlarmEntry &e) { return e.cols(first, last); });
    }
    template <typename Get> std::optional<QString> value(Get get) const
    {
        return commonValue(rows_, selected_, get);
    }

private:
    const QStringList &rows_;
    const std::vector<char> &selected_;
};

int itemOf(const QStringList &items, const QString &trimmed)
{
    // Both sides are compared trimmed because the list indents the single-digit dates more than an
    // entry does.
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).trimmed() == trimmed)
            return i;
    return -1;
}

// ON and OFF after the ring, of the scheduled list; an OFF alarm is not switched off again.
void readStatus(AlarmFields &f, const SelectedRows &common)
{
    const auto status = common.cols(1, 3);
    f.status = !status             ? Check::Grayed
               : *status == u" ON" ? Check::Checked
               : *status == u"OFF" ? Check::Unchecked
                                   : Check::Grayed;
    const auto off = common.cols(4, 7);
    f.offAfter = !off || (*off != u"/OFF" && *off != u"    ") ? Check::Grayed
                 : *off == u"/OFF"                            ? Check::Checked
                                                              : Check::Unchecked;
    if (f.status == Check::Unchecked)
        f.offAfter = Check::Unchecked;
}

// The ordinal week: none, the n-th, or the n-th counted from the month's end.
void readOrdinal(AlarmFields &f, const SelectedRows &common)
{
    const auto ord = common.cols(30, 33);
    if (!ord)
        return;
    const QChar kind = ord->at(0);
    const int n = ord->at(1).isDigit() ? ord->at(1).digitValue() : 0;
    if (*ord == u"    ")
        f.ordinal = 0;
    else if (n >= 1 && n <= 5)
        f.ordinal = kind == u'-' ? n + 5 : kind == u' ' ? n : -1;
}

// Year, month, day, hour and minute.
void readWhen(AlarmFields &f, const SelectedRows &common)
{
    const auto year = common.cols(9, 12);
    f.year = year ? year->trimmed() : MixedYear;
    if (const auto month = common.cols(15, 23)) {
        if (month->startsWith(QLatin1String("AL")))
            f.month = 0;
        else if (const qint64 m = leadingNumber(QStringView(*month).left(2)); m >= 1 && m <= 12)
            f.month = int(m);
    }
    if (const auto day = common.cols(25, 29))
        f.day = itemOf(alarmDayItems(), day->trimmed());
    if (const auto hour = common.value(joinedHour))
        f.hour = int(alarmHourItems().indexOf(*hour));
    if (const auto minute = common.cols(39, 41))
        f.minute = int(alarmMinuteItems().indexOf(minute->trimmed()));
}

// The file, what is shown (nothing, the message or one of `sheets` sheets) and the message.
void readTexts(AlarmFields &f, const SelectedRows &common, int sheets)
{
    const auto fileLength = common.cols(71, 73);
    if (!fileLength) {
        f.file = MixedText;
    } else if (leadingNumber(*fileLength) > 0) {
        const auto file = common.value([](const AlarmEntry &e) { return e.file(); });
        f.file = file ? *file : MixedText;
    }

    if (const auto show = common.cols(47, 47)) {
        const int items = sheets + 2;
        if (*show == u"N") {
            f.show = 0;
        } else if (*show == u"[") {
            f.show = 1;
        } else if (const auto sheet = common.cols(47, 48)) {
            // Both columns of the number: sheets 03 and 04 share their first digit.
            const int item = int(std::max<qint64>(leadingNumber(*sheet), 0)) + 1;
            f.show = item < items ? item : -1;
        }
    }

    const auto message = common.value([](const AlarmEntry &e) { return e.message(); });
    f.message = message ? *message : MixedText;
}

// The counter and the Repeat button's caption, of the scheduled list: "****" stands for what the
// rows do not share.
void readCounterAndRepeat(AlarmFields &f, const SelectedRows &common)
{
    const auto counter = common.cols(60, 66);
    f.counter = counter ? QLatin1Char(' ') + counter->trimmed() + QLatin1Char(' ') : MixedCounter;
    const auto unit = common.cols(81, 81);
    const auto count = common.cols(77, 80);
    if (unit && *unit != u"N") {
        const qint64 r = count ? leadingNumber(*count) : -1;
        const int u = unit->at(0).isDigit() ? unit->at(0).digitValue() : 0;
        QString name = u >= 1 && u <= 6 ? alarmRepeatUnits().at(u) : QStringLiteral("****");
        // One of a unit names the unit alone: "Every Minute", "Every Week".
        const bool single = r == 1 && u >= 1 && u <= 6;
        if (single)
            name.chop(1);
        f.delayCaption =
            QStringLiteral("R&epeat Every ") +
            (single ? QString()
                    : (count ? QString::number(r) : QStringLiteral("****")) + QLatin1Char(' ')) +
            name + QStringLiteral("...");
    } else if (!unit) {
        f.delayCaption = QStringLiteral("R&epeat Every ") +
                         (count ? QString::number(leadingNumber(*count)) : QStringLiteral("****")) +
                         QStringLiteral(" ****...");
    }
}

} // namespace

AlarmFields AlarmEditor::fields() const
{
    AlarmFields f;
    if (selectedCount() == 0)
        return f;
    const SelectedRows common(rows, selected);
    // The delayed list shows no status, ordinal, counter or repeat of its own.
    const bool scheduled = shown == ScheduledList;
    if (scheduled)
        readStatus(f, common);
    else
        f.status = f.offAfter = Check::Grayed;
    readWhen(f, common);
    if (scheduled)
        readOrdinal(f, common);
    readTexts(f, common, int(captions.size()));
    if (scheduled)
        readCounterAndRepeat(f, common);
    return f;
}

AlarmFields AlarmEditor::refresh()
{
    // The returned fields are those read before the rows are rewritten below. Unlike fields, this
    // call can change rows.
    AlarmFields f = fields();
    // The Show list set to Message writes the bracketed message into rows that read "Message".
    if (f.show == 1)
        forSelected([](AlarmEntry &e) {
            if (!e.showsMessage())
                e.setShowMessage();
        });
    return f;
}

AlarmControls AlarmEditor::controls(const AlarmFields &f, bool clipboardFilled) const
{
    const bool scheduled = shown == ScheduledList;
    const int n = selectedCount();
    const bool on = n > 0;
    AlarmControls c;
    c.fields = on;
    c.status = scheduled && on;
    // A gray status keeps the box enabled, since some of the selected rows may still be on.
    c.offAfter = scheduled && on && f.status != Check::Unchecked;
    c.ordinal = scheduled && on;
    c.delay = scheduled && on;
    c.counter = scheduled && on;
    c.reset = c.counter && f.counter != NoCounter && f.counter != QLatin1String(" 0 ");
    c.message = on && f.show == 1;
    c.selectAll = !rows.isEmpty() && n < rowCount();
    c.add = scheduled && rowCount() <= MaxAlarms - 1;
    // No selection is needed, because paste then adds a row of its own.
    c.paste = clipboardFilled;
    c.cover = rowCount() < 9;
    return c;
}

QString AlarmEditor::lastSelectedYear() const
{
    // Searches from the bottom, so the lowest selected row decides; without a selection the result
    // is empty.
    for (int i = rowCount() - 1; i >= 0; --i)
        if (selected[size_t(i)])
            return AlarmEntry(rows.at(i)).cols(9, 12).trimmed();
    return {};
}

// ---- field edits ------------------------------------------------------------------------------

void AlarmEditor::setStatus(Check c)
{
    if (shown != ScheduledList || c == Check::Grayed)
        return;
    if (c == Check::Checked) {
        forSelected([](AlarmEntry &e) { e.setCols(1, u" ON"); });
        return;
    }
    // Must come before the rows turn OFF: setOffAfter touches only rows that read ON, so in the
    // other order an old /OFF mark would stay behind.
    setOffAfter(Check::Unchecked);
    forSelected([](AlarmEntry &e) { e.setCols(1, u"OFF"); });
}

void AlarmEditor::setOffAfter(Check c)
{
    if (shown != ScheduledList || c == Check::Grayed)
        return;
    forSelected([c](AlarmEntry &e) {
        if (e.view(1, 3) == u" ON")
            e.setOffAfterRing(c == Check::Checked);
    });
}

void AlarmEditor::setYear(const QString &typed, const Present &p)
{
    // The marker for differing years coming back means that nothing was typed, so the rows keep
    // their own years.
    if (typed == MixedYear)
        return;
    QString t = typed;
    // A delayed alarm needs a definite year, so words such as ALL become the present one.
    if (shown == DelayedList && !t.trimmed().isEmpty() && !isNumber(t.trimmed()))
        t = QString::number(p.year);
    const QString year = yearRule(t, p.year);
    forSelected([&year](AlarmEntry &e) { e.setCols(9, year); });
}

void AlarmEditor::setMonth(int item, const Present &p)
{
    // The delayed list takes no ALL, so that choice becomes the present month; a negative item
    // then leaves the rows alone.
    if (shown == DelayedList && item == 0)
        item = p.month;
    if (item < 0 || item >= alarmMonthItems().size())
        return;
    // Filling all ten columns wipes out what a longer month name left there.
    const QString text = alarmMonthItems().at(item).leftJustified(10);
    forSelected([&text](AlarmEntry &e) { e.setCols(15, text); });
}

void AlarmEditor::setDay(int item, const Present &p)
{
    // ALL and the kinds of day are no definite date, so the delayed list puts today's in their
    // place: on the 14th the item is 23.
    if (shown == DelayedList && item >= 0 && item <= 9)
        item = 9 + p.day;
    if (item < 0 || item >= alarmDayItems().size())
        return;
    const QString trimmed = alarmDayItems().at(item).trimmed();
    // Dates below 10 get one leading space to line up with two-digit ones, and the text is held to
    // exactly five columns so that it cannot run into the ordinal at column 30.
    const QString text = (item >= 10 && item <= 18 ? QLatin1Char(' ') + trimmed : trimmed)
                             .leftJustified(5, u' ', true);
    forSelected([&text](AlarmEntry &e) { e.setCols(25, text); });
    // An ordinal goes only with a kind of day, so choosing ALL or a date clears it. The day has to
    // be written first, because setOrdinal reads it back from the rows.
    if ((item == 0 || item >= 10) && shown == ScheduledList)
        setOrdinal(0);
}

void AlarmEditor::setOrdinal(int item)
{
    if (shown != ScheduledList || item < 0 || item >= alarmOrdinalItems().size())
        return;
    // When the selected rows share ALL or a date, any chosen ordinal turns into none.
    const int day = fields().day;
    if (day == 0 || day >= 10)
        item = 0;
    if (item == 0) {
        forSelected([](AlarmEntry &e) { e.setOrdinal(0); });
        return;
    }
    // Selected rows may hold different days, so those without a kind of day are passed over one by
    // one. Item 7 writes 2 counted from the end.
    forSelected([item](AlarmEntry &e) {
        if (e.dayIsKind())
            e.setOrdinal(item > 5 ? item - 5 : item, item > 5);
    });
}

void AlarmEditor::setHour(int item, const Present &p)
{
    // The present hour replaces ALL in the delayed list; the 1 skips the ALL item.
    if (shown == DelayedList && item == 0)
        item = p.hour + 1;
    if (item < 0 || item >= alarmHourItems().size())
        return;
    if (item == 0) {
        forSelected([](AlarmEntry &e) { e.setHourAll(); });
        return;
    }
    const QString text = alarmHourItems().at(item);
    // "07 PM" is written as " 07:" at column 35 and "PM" at column 43, which leaves the minutes in
    // columns 39 to 41 untouched.
    const QString hour = QLatin1Char(' ') + text.left(2) + QLatin1Char(':');
    const QString half = text.right(2);
    forSelected([&](AlarmEntry &e) {
        e.setCols(35, hour);
        e.setCols(43, half);
    });
}

void AlarmEditor::setMinute(int item, const Present &p)
{
    if (shown == DelayedList && item == 0)
        item = p.minute + 1;
    if (item < 0 || item >= alarmMinuteItems().size())
        return;
    // The colon goes to column 38 and the minute, padded to three places, to 39 through 41, just
    // short of the half of the day.
    const QString text = QLatin1Char(':') + alarmMinuteItems().at(item).leftJustified(3);
    forSelected([&text](AlarmEntry &e) { e.setCols(38, text); });
}

void AlarmEditor::setFile(const QString &file)
{
    // The marker for differing files means no edit; writing it would give all selected rows the
    // marker as their file.
    if (file == MixedText)
        return;
    const QString f = oneLine(file);
    forSelected([&f](AlarmEntry &e) {
        if (e.file() != f)
            e.setFile(f);
    });
}

void AlarmEditor::setShow(int item)
{
    const QStringList items = alarmShowItems(captions);
    if (item < 0 || item >= items.size())
        return;
    if (item == 0) {
        forSelected([](AlarmEntry &e) { e.setShowNothing(); });
    } else if (item == 1) {
        forSelected([](AlarmEntry &e) { e.setShowMessage(); });
    } else {
        // Twelve columns hold the number with its bracket and the first eight letters of the
        // caption, the same layout that refreshEntries renews.
        const QString text = items.at(item).leftJustified(12, u' ', true);
        forSelected([&text](AlarmEntry &e) { e.setCols(47, text); });
    }
}

void AlarmEditor::setMessage(const QString &message)
{
    if (message == MixedText)
        return;
    const QString m = oneLine(message);
    forSelected([&m](AlarmEntry &e) {
        if (e.message() != m)
            e.setMessage(m);
    });
}

// ---- buttons ----------------------------------------------------------------------------------

bool AlarmEditor::add(const QDateTime &now)
{
    // A full list is left untouched, and the caller learns of it from the result.
    if (rowCount() >= MaxAlarms)
        return false;
    insertSorted(AlarmEntry::added(now).text());
    return true;
}

void AlarmEditor::removeSelected()
{
    int at = current;
    // Without a usable current row, the first selected one marks the place where the selection
    // goes afterwards.
    if (at < 0 || at >= rowCount()) {
        const auto first = std::find(selected.begin(), selected.end(), char(1));
        at = int(first - selected.begin());
    }
    QStringList kept;
    kept.reserve(rows.size());
    for (int i = 0; i < rowCount(); ++i)
        if (!selected[size_t(i)])
            kept.append(rows.at(i));
    rows = std::move(kept);
    selected.assign(size_t(rows.size()), 0);
    current = -1;
    // The row that moved up into the gap gets selected, or the new last one: removing row 4 of
    // rows 0 to 4 selects row 3.
    if (!rows.isEmpty())
        selectOnly(std::min(at, rowCount() - 1));
}

AlarmClipboard AlarmEditor::copy() const
{
    const AlarmFields f = fields();
    AlarmClipboard c;
    c.filled = true;
    c.status = f.status;
    c.offAfter = f.offAfter;
    c.year = f.year;
    c.month = f.month;
    c.day = f.day;
    c.ordinal = f.ordinal;
    c.hour = f.hour;
    c.minute = f.minute;
    c.file = f.file;
    c.show = f.show;
    c.message = f.message;
    const SelectedRows common(rows, selected);
    c.repeatCount = common.cols(77, 80).value_or(QString());
    c.repeatUnit = common.cols(81, 81).value_or(QString());
    return c;
}

bool AlarmEditor::paste(const AlarmClipboard &c, const Present &p)
{
    // With nothing selected a new empty row receives the values; insertSorted selects it, so the
    // setters below reach it.
    if (selectedCount() == 0) {
        if (rowCount() >= MaxAlarms)
            return false;
        insertSorted(AlarmEntry::empty().text());
    }
    // Delayed entries take neither the status nor the repeat settings of the copied alarm.
    if (shown == DelayedList) {
        forSelected([](AlarmEntry &e) { e.setDelayed(); });
    } else {
        // The status goes first, because setOffAfter acts only on rows that are already ON.
        setStatus(c.status);
        setOffAfter(c.offAfter);
        if (!c.repeatCount.isEmpty())
            forSelected([&c](AlarmEntry &e) {
                e.setCols(77, c.repeatCount);
                if (!c.repeatUnit.isEmpty()) {
                    e.setCols(81, c.repeatUnit);
                    // Column 68 marks a repeating entry and must agree with the unit in column 81.
                    // When the copied units differed, only the count is pasted.
                    e.setCols(68, c.repeatUnit == u"N" ? u" " : u"R");
                }
            });
    }
    setYear(c.year, p);
    setMonth(c.month, p);
    setDay(c.day, p);
    // Comes after setDay, which can clear the ordinal and whose result setOrdinal checks. The
    // delayed list has no ordinals, so it gets an item that changes nothing.
    setOrdinal(shown == DelayedList ? -1 : c.ordinal);
    setHour(c.hour, p);
    setMinute(c.minute, p);
    setFile(c.file);
    setShow(c.show);
    setMessage(c.message);
    return true;
}

void AlarmEditor::resetCounters()
{
    // The counter is seven columns wide and right-aligned, so the zero needs its six leading
    // spaces.
    forSelected([](AlarmEntry &e) { e.setCols(60, u"      0"); });
}

RepeatSettings AlarmEditor::repeatSettings() const
{
    RepeatSettings r;
    const SelectedRows common(rows, selected);
    const auto count = common.cols(77, 80);
    r.count = count ? QString::number(leadingNumber(*count)) : MixedYear;
    const auto unit = common.cols(81, 81);
    if (unit) {
        const QChar u = unit->at(0);
        r.unit = u == u'N' ? 0 : (u.isDigit() && u.digitValue() <= 6) ? u.digitValue() : -1;
    }
    for (int i = 0; i < rowCount(); ++i) {
        if (!selected[size_t(i)])
            continue;
        const AlarmEntry e(rows.at(i));
        if (e.yearIsAll() || e.month() == 0 || e.hourIsAll() || e.minuteIsAll() || e.dayIsAll() ||
            (e.dayIsKind() && e.ordinal() == u"  "))
            r.inexact = true;
        if (e.dayNumber() == 0)
            r.monthsOnly = true;
    }
    return r;
}

void AlarmEditor::applyRepeat(const QString &count, int unit)
{
    const bool keepCount = count == MixedYear;
    // Bounds the count to its four columns: 12000 becomes 9999 and a negative number 0000.
    const QString digits = fourDigits(std::clamp<qint64>(leadingNumber(count), 0, 9999));
    forSelected([&](AlarmEntry &e) {
        if (!keepCount)
            e.setCols(77, digits);
        // A negative unit stands for differing or unknown ones and leaves both the unit and the
        // repeat mark as they are.
        if (unit >= 0) {
            e.setCols(81, unit == 0 ? QStringLiteral("N") : QString::number(unit));
            e.setCols(68, unit > 0 ? u"R" : u" ");
        }
    });
}

ValidationResult AlarmEditor::validate(const Present &p)
{
    ValidationResult r = validateEntries(rows, p);
    // Rows that fail are not stored, so the last accepted state stays in the lists while the user
    // corrects them.
    if (r.ok())
        storeRows();
    return r;
}

ValidationResult AlarmEditor::switchView(const Present &p)
{
    ValidationResult r = validate(p);
    if (!r.ok()) {
        // The view stays on the list with the bad entry and selects it for correction.
        selectOnly(r.index);
        return r;
    }
    // Only after the rows are stored may the view change, because Mostra replaces them with the
    // other list and drops the old selection.
    shown = shown == ScheduledList ? DelayedList : ScheduledList;
    Mostra();
    return r;
}

void AlarmEditor::commit(NotePad &np)
{
    // Replaces both lists whole, including the one that is not on view.
    np.AlarmLists = {AlarmLines(lists[0]), AlarmLines(lists[1])};
    np.AlarmAppearance = appearance;
}

} // namespace qel
