#pragma once

#include <QDebug>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace meshora::test {

// One written line that reads as other arithmetic than it works, and why.
struct Misreading {
    int lineNumber = 0; // counted from 1 over the text's lines
    QString line;
    QString why;
};

// Every line of a worked text that a student would misread: two numbers side by side outside a
// matrix row, a number in E form glued to the name after it, a trigonometric name glued to the
// coefficient after it, an operator with nothing after it, a division by 0, a value of one unknown
// worked from another's factor, a result that names no unknown, a solve by substituting the very
// unknown it solves for. Each screen's line test adds the rules only its lesson needs.
QList<Misreading> misreadings(const QString& worked);

// The lines of a worked text, without the blank lines between them and without their line ends.
QStringList linesOf(const QString& worked);

// The misreadings as lines for a failure message ("" for none), each with its line number.
QString describeMisreadings(const QList<Misreading>& found);

// The misread lines a line test finds over many inputs, by kind: how often each came and its first
// example, so that its report names every kind once however often it came.
class FaultTally {
public:
    void add(const QString& kind, const QString& example);
    bool isEmpty() const { return m_entries.isEmpty(); }
    // "kind (N times), first:\nexample", the kinds apart by a blank line.
    QString report() const;

private:
    struct Entry {
        int count = 0;
        QString example;
    };
    QMap<QString, Entry> m_entries;
};

} // namespace meshora::test

// Fails when a worked text holds a line a student would misread; names every such line.
#define MESHORA_VERIFY_READS_TRUE(worked, context)                                                 \
    do {                                                                                           \
        const auto meshoraFound_ = ::meshora::test::misreadings(worked);                           \
        if (!meshoraFound_.isEmpty())                                                              \
            QFAIL(qPrintable(QString(context) + QStringLiteral(":\n") +                           \
                             ::meshora::test::describeMisreadings(meshoraFound_)));                \
    } while (false)

// Fails when a tally holds a fault. The report can be long: it goes out whole before the failure
// that points to it (a failure's own message is cut short).
#define MESHORA_VERIFY_NO_FAULTS(tally)                                                            \
    do {                                                                                           \
        if (!(tally).isEmpty()) {                                                                  \
            qInfo().noquote() << (tally).report();                                                 \
            QFAIL("lines misread, listed above");                                                  \
        }                                                                                          \
    } while (false)
