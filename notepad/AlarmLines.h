// The entry lines of one alarm list.
//
// A NotePad may hold 4,002 entries of up to some 1,100 characters; as separate strings they took
// a fifth of the memory of the loaded file. Here they are kept as UTF-8, back to back in one
// block, with the end of each line beside it, and decoded when read: almost every character of an
// entry is ASCII, so the block is about half the size of the strings' characters alone, and the
// lines cost no allocation of their own. UTF-8 keeps every character that the Alarm window accepts,
// also those that the file cannot store, until a save converts them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <iterator>

namespace qel {

class AlarmLines {
public:
    AlarmLines() = default;
    // Lists are written as string lists wherever they are made whole (tests, the windows' copies).
    AlarmLines(const QStringList &lines); // NOLINT(google-explicit-constructor)
    AlarmLines(std::initializer_list<QString> lines);

    qsizetype size() const { return ends_.size(); }
    bool isEmpty() const { return ends_.isEmpty(); }

    // Line i (0-based), decoded; 0 <= i < size().
    QString at(qsizetype i) const
    {
        QString line;
        read(i, line);
        return line;
    }
    // The same into `line`, whose buffer is reused when no other string shares it: a loop over
    // every line then allocates nothing.
    void read(qsizetype i, QString &line) const;
    QString operator[](qsizetype i) const { return at(i); }
    QString first() const { return at(0); }
    QString last() const { return at(size() - 1); }
    // An empty text outside 0..size()-1.
    QString value(qsizetype i) const { return i >= 0 && i < size() ? at(i) : QString(); }
    QByteArrayView utf8At(qsizetype i) const;

    qsizetype indexOf(QStringView line) const;
    qsizetype lastIndexOf(QStringView line) const;

    void append(QStringView line) { insert(size(), line); }
    AlarmLines &operator<<(QStringView line)
    {
        append(line);
        return *this;
    }
    void insert(qsizetype i, QStringView line);
    void replace(qsizetype i, QStringView line);
    void removeAt(qsizetype i);
    // Keeps the first n lines.
    void truncate(qsizetype n);
    void clear();
    // Room for `lines` lines of `bytes` bytes of UTF-8 in all; squeeze() gives back what is unused.
    void reserve(qsizetype lines, qsizetype bytes);
    void squeeze();

    // Hands every line to `edit` to change in place; it returns false when it left the line as
    // it was. Lines that keep their length are overwritten where they are; from the first that
    // does not, the rest is written anew once.
    void editEach(const std::function<bool(QString &)> &edit);

    QStringList toList() const;

    // Forward iteration over the decoded lines (for reading; changes go through replace()).
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;

        const_iterator() = default;
        const_iterator(const AlarmLines *lines, qsizetype i) : lines_(lines), i_(i) {}
        QString operator*() const { return lines_->at(i_); }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++i_;
            return was;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.i_ == b.i_;
        }

    private:
        const AlarmLines *lines_ = nullptr;
        qsizetype i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Equal lines in the same order: the blocks and their ends are then equal too.
    friend bool operator==(const AlarmLines &a, const AlarmLines &b)
    {
        return a.ends_ == b.ends_ && a.bytes_ == b.bytes_;
    }
    friend bool operator==(const AlarmLines &a, const QStringList &b) { return a.toList() == b; }

private:
    qsizetype startOf(qsizetype i) const { return i == 0 ? 0 : qsizetype(ends_.at(i - 1)); }
    void shiftEnds(qsizetype from, qsizetype by);
    void appendUtf8(QByteArrayView utf8);
    static void decodeInto(QByteArrayView utf8, QString &line);

    QByteArray bytes_;
    QList<quint32> ends_; // ends_[i]: where line i ends in bytes_
};

} // namespace qel
