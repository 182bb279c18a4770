// Every locale-dependent format goes through here, so tests can pin one locale.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace qel {

// Every format starts from current(), so one pinned locale reaches all of them at once.
class Locale {
public:
    // The pinned locale wins; without one the system's is asked for at each call.
    static QLocale current() { return override_ ? *override_ : QLocale::system(); }
    // Holds for the whole program until unpin(), and a second pin replaces the first, so a test
    // that pins must unpin for the next one.
    static void pin(const QLocale &locale) { override_ = locale; }
    static void unpin() { override_.reset(); }

    static QString shortDate(QDate d) { return current().toString(d, QLocale::ShortFormat); }
    static QString longDate(QDate d) { return current().toString(d, QLocale::LongFormat); }
    static QString time(QTime t) { return current().toString(t, QLocale::ShortFormat); }
    static QString longTime(QTime t) { return current().toString(t, QLocale::LongFormat); }
    static QString groupSeparator() { return current().groupSeparator(); }
    static QString decimalSeparator() { return current().decimalPoint(); }
    static QString toUpper(const QString &s) { return current().toUpper(s); }
    static QString toLower(const QString &s) { return current().toLower(s); }

private:
    static inline std::optional<QLocale> override_;
};

} // namespace qel
