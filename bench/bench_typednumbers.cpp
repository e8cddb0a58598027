// Typed numbers at the edges of what a box holds: how long reading, writing and the whole circuit
// road take with values of many digits or far below the range of a double, and how long a box of
// 100,000 characters takes a key or refuses a paste of a million. Targets: a refusal at once (under
// a microsecond per digit of its exponent is far too slow: it must not depend on the exponent), the
// road with 10,000-digit values in a few tens of milliseconds and with full boxes within a second,
// a key into a full box within a frame or two.
// Run: build/bench_typednumbers [repeats]   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include "benchsupport.h"
#include "median.h"
#include "support/circuitsupport.h"
#include "widgets/builders.h"
#include "worked/numbertext.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <cstdio>
#include <functional>
#include <vector>

using namespace meshora;

namespace {

int repeats = 5;

// Median milliseconds of the step over the repeats.
double medianMs(const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return bench::median(std::move(times));
}

QString digits(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'1' + (i * 7) % 9));
    return text;
}

void reading()
{
    std::printf("reading (strict, exact)                      ms\n");
    const std::pair<const char*, QString> texts[] = {
        {"1e-999999999, refused", QStringLiteral("1e-999999999")},
        {"1e999999999, refused", QStringLiteral("1e999999999")},
        {"1e-400", QStringLiteral("1e-400")},
        {"1E-99999, the smallest", QStringLiteral("1E-99999")},
        {"12,345,678.9", QStringLiteral("12,345,678.9")},
        {"10,000 digits", QStringLiteral("1.") + digits(9999)},
        {"40,000 digits", QStringLiteral("1.") + digits(39999)},
        {"100,000 characters of 0.000...1", QStringLiteral(".") + QString(99998, u'0') + u'1'},
    };
    for (const auto& [name, text] : texts) {
        const double ms = medianMs([&] {
            try {
                strictExact(text);
            } catch (...) {
            }
        });
        std::printf("  %-42s %8.3f\n", name, ms);
    }
}

void writing()
{
    std::printf("writing (default number text + two decimals) ms\n");
    const mpq_class tiny = strictExact(u"1E-99999");
    const std::pair<const char*, mpq_class> values[] = {
        {"1E-400", strictExact(u"1E-400")},
        {"1E-99999", tiny},
        {"1E-99999 cubed, a determinant's size", tiny * tiny * tiny},
        {"2/3 of 1E-5000", mpq_class(2, 3) * strictExact(u"1E-5000")},
        {"the largest, 1.79769313486232E+308", largestMagnitude()},
        {"a 40,000-digit value", strictExact(QStringLiteral("1.") + digits(39999))},
    };
    for (const auto& [name, value] : values) {
        const double ms = medianMs([&] {
            numberText(value);
            formatStandard(value);
        });
        std::printf("  %-42s %8.3f\n", name, ms);
    }
}

void circuitRoad()
{
    std::printf("circuit screen 1, F1 to F9 (no window)       ms\n");
    auto resistances = [](const QString& r) { return QStringList{"12.5", r, "10", r, "25", r, "14", "23"}; };
    const std::pair<const char*, QStringList> sets[] = {
        {"sample values", test::sampleValues(1)},
        {"E = 1e-400", QStringList{"1e-400", "10", "19", "22", "25", "12", "14", "23"}},
        {"10,000-digit resistances", resistances(QStringLiteral("1.") + digits(9999))},
        {"40,000-digit resistances", resistances(QStringLiteral("1.") + digits(39999))},
        {"99,998-digit resistances (full boxes)", resistances(QStringLiteral("1.") + digits(99997))},
        {"every value about 1E-99999", QStringList{"3E-99999", "1.5E-99999", "2E-99999", "7E-99999", "1E-99999",
                                                   "4E-99999", "9E-99999", "6E-99999"}},
    };
    for (const auto& [name, values] : sets) {
        bool solved = true;
        const double ms = medianMs([&] {
            test::TypedSession session = test::sessionWith(1, values);
            WorkedText equations, solution;
            solved = test::solveAll(session, equations, solution) && test::checkingStageConfirms(session, equations);
        });
        std::printf("  %-42s %8.1f%s\n", name, ms, solved ? "" : "  (did not confirm)");
    }
}

void boxes()
{
    std::printf("a box of 100,000 characters                  ms\n");
    QWidget window;
    window.resize(800, 200);
    QLineEdit* box = addBox(&window, QStringLiteral("TXT1"), QStringLiteral("E"), QRect(0, 0, 4000, 300));
    window.show();
    box->setFocus();
    const QString full = digits(kLongestBoxText - 1);
    const double key = medianMs([&] {
        box->setText(full);
        box->end(false);
        QTest::keyClick(box, Qt::Key_7);
        box->grab();
    });
    std::printf("  %-42s %8.1f\n", "a key that fills it, shown", key);
    QApplication::clipboard()->setText(digits(1000000));
    const double paste = medianMs([&] {
        box->setText(QStringLiteral("5"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        box->grab();
    });
    std::printf("  %-42s %8.1f (box keeps %lld characters)\n", "a paste of 1,000,000 refused", paste,
                static_cast<long long>(box->text().size()));
    const QString half = digits(kLongestBoxText / 2);
    const double before = medianMs([&] {
        box->setText(half);
        box->home(false);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        box->grab();
    });
    std::printf("  %-42s %8.1f (box keeps %lld characters)\n", "the same before 50,000 characters", before,
                static_cast<long long>(box->text().size()));
}

} // namespace

int main(int argc, char** argv)
{
    bench::prepare();
    QApplication app(argc, argv);
    repeats = bench::CommandLine(argc, argv, 1, "[repeats]").count(0, "repeats", repeats, 1);
    std::printf("median of %d runs\n", repeats);
    reading();
    writing();
    circuitRoad();
    boxes();
    return 0;
}
