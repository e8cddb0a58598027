// Every command of the 3x3 matrix screen and of the two-equation screen with every equation box
// at the limits it reads: 100,000 characters too large to work with, long decimals in range (one
// digit before the point, or as many as keep the products in range, or a few more, so that a
// product grows too large), the smallest numbers a box writes out (".000...01", 1E-99999), tiny
// numbers with long tails or in E form (every digit a box holds, down to E-99990), signs and
// zeros mixed, and singular systems (the equations one, or at odds at their last digit). Each case opens its screen as the program does, works the
// design values (Set Values, Determinant and Solve; Solve), then fills every equation box. Each
// command is timed, with the repaint it causes, in three places: as the first command after the
// boxes are filled, right after F1 on them (F1 again: the second), and in the road F1, F2, ... on
// them, one command after another. Each figure twice: the median of the runs in this program,
// and the first run of a fresh program (a child process that runs that command of the case
// once). Left out: the commands that print. Target: every command within 1 s.
// Run: build/bench_solverlimits [runs] [name filter]   (offscreen unless QT_QPA_PLATFORM says otherwise)
//      build/bench_solverlimits --once NAME PLACE COMMAND   runs that case once in this fresh
//      program, COMMAND (F1, F2, ..., as the rows name them) in the PLACE (0 first after filling,
//      1 after F1, 2 in the road), and prints each command's milliseconds (0 where not run)
#include "benchsupport.h"
#include "screencommands.h"
#include "shell/navigation.h"
#include "widgets/lifecycle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstdio>
#include <vector>

using namespace meshora;
using bench::filled;
using bench::ScreenCommand;

namespace {

struct Screen {
    const char* window;
    int boxes;                            // T1 .. Tn
    std::vector<ScreenCommand> commands;  // in the order of the road; Quit last, as it closes the screen
    std::vector<const char*> designWork;  // the items run on the design values before the boxes fill
};

const Screen kMatrix{"FrmMat3",
                     12,
                     {{"F1", "mnusetvalues"},
                      {"F2", "mnudeterminant"},
                      {"F3", "mnusolve"},
                      {"F4", "mnucheck"},
                      {"F5", "mnuclear"},
                      {"Ctrl+D", "MNUDELETE"},
                      {"Ctrl+Q", "mnuquit"}},
                     {"mnusetvalues", "mnudeterminant", "mnusolve"}};

const Screen kTwoEquations{"FrmSim",
                           6,
                           {{"F1", "MNUSOLVE"},
                            {"F2", "mnusoleelimination"},
                            {"F3", "mnuwords"},
                            {"Ctrl+N", "mnunew"},
                            {"Ctrl+D", "mnudelete"},
                            {"Ctrl+Q", "mnuquit"}},
                           {"MNUSOLVE"}};

enum Place { FirstAfterFilling, AfterF1, InTheRoad, kPlaces };
const char* const kPlaceNames[kPlaces] = {"first after filling", "right after F1", "in the road"};

struct Case {
    QString name;
    const Screen* screen;
    std::vector<QString> values; // T1 .. Tn
};

// A box full of digits drawn from the seed: a sign where asked, `whole` digits before the point
// (the first not 0), then decimals to the box's end.
QString longDecimal(quint32 seed, int whole, bool negative)
{
    QRandomGenerator digits(seed);
    QString text = negative ? QStringLiteral("-") : QString();
    text += whole == 0 ? QStringLiteral("0.") : QString(QChar(u'1' + digits.bounded(9)));
    while (text.size() < kLongestBoxText) {
        if (text.size() == whole + int(negative))
            text += u'.';
        else
            text += QChar(u'0' + digits.bounded(10));
    }
    return text;
}

// ".000...01" (1E-99999) or, with its sign, "-.000...01" (-1E-99998).
QString tiniest(bool negative)
{
    return negative ? filled("-.", u'0', "1") : filled(".", u'0', "1");
}

// A tiny number with a long tail: `zeros` zeros after the point, then random digits to the end.
QString tinyTail(quint32 seed, int zeros, bool negative)
{
    QRandomGenerator digits(seed);
    QString text = (negative ? QStringLiteral("-.") : QStringLiteral(".")) + QString(zeros, u'0');
    text += QChar(u'1' + digits.bounded(9));
    while (text.size() < kLongestBoxText)
        text += QChar(u'0' + digits.bounded(10));
    return text;
}

// The sum of two decimals of the same layout whose digits are at most 4: the digits added one by
// one, so that it is written as exactly as they are (no carry, no longer text).
QString digitSum(const QString& a, const QString& b)
{
    QString text = a;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].isDigit())
            text[i] = QChar(u'0' + (a[i].unicode() - u'0') + (b[i].unicode() - u'0'));
    }
    return text;
}

// A box full of digits in E form: "d.ddd...E-99990" (or the exponent given), the mantissa as long
// as the box leaves room for.
QString eForm(quint32 seed, int exponent, bool negative)
{
    QRandomGenerator digits(seed);
    const QString tail = (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + QString::number(std::abs(exponent));
    QString text = negative ? QStringLiteral("-") : QString();
    text += QChar(u'1' + digits.bounded(9));
    text += u'.';
    while (text.size() < kLongestBoxText - tail.size())
        text += QChar(u'0' + digits.bounded(10));
    return text + tail;
}

// A decimal of small digits (0 to 4) for digitSum: "0." and 99,998 digits.
QString smallDigits(quint32 seed)
{
    QRandomGenerator digits(seed);
    QString text = QStringLiteral("0.");
    while (text.size() < kLongestBoxText)
        text += QChar(u'0' + digits.bounded(5));
    return text;
}

// Every box by a rule of its index (0 ..), the screen's case of that name.
template <class Rule>
Case caseOf(const Screen& screen, const char* name, Rule rule)
{
    Case c{QString::fromUtf8(name), &screen, {}};
    for (int i = 0; i < screen.boxes; ++i)
        c.values.push_back(rule(i));
    return c;
}

void matrixCases(std::vector<Case>& list)
{
    const Screen& m = kMatrix;
    list.push_back(caseOf(m, "matrix: 100,000 \"7\" each (too large)", [](int) { return filled("", u'7'); }));
    list.push_back(caseOf(m, "matrix: the last box too large, the others d.ddd...", [](int i) {
        return i == 11 ? filled("", u'7') : longDecimal(quint32(i + 1), 1, i % 3 == 1);
    }));
    list.push_back(caseOf(m, "matrix: d.ddd... each, signs mixed", [](int i) { return longDecimal(quint32(i + 1), 1, i % 3 == 1); }));
    list.push_back(caseOf(m, "matrix: d.ddd... each, all negative", [](int i) { return longDecimal(quint32(i + 21), 1, true); }));
    list.push_back(caseOf(m, "matrix: 0.ddd... each, signs mixed", [](int i) { return longDecimal(quint32(i + 41), 0, i % 2 == 1); }));
    list.push_back(caseOf(m, "matrix: 100 digits before the point", [](int i) { return longDecimal(quint32(i + 61), 100, i % 4 == 3); }));
    list.push_back(caseOf(m, "matrix: 104 digits before the point (products too large)",
                          [](int i) { return longDecimal(quint32(i + 81), 104, i % 4 == 3); }));
    list.push_back(caseOf(m, "matrix: 1E-99999 written out each", [](int i) { return tiniest(i % 3 == 1); }));
    list.push_back(caseOf(m, "matrix: tiny with 50,000-digit tails", [](int i) { return tinyTail(quint32(i + 101), 49'999, i % 3 == 1); }));
    list.push_back(caseOf(m, "matrix: d.ddd...E-99990 each (tiny, every digit)", [](int i) { return eForm(quint32(i + 161), -99'990, i % 3 == 1); }));
    list.push_back(caseOf(m, "matrix: d.ddd...E-n, n from 0 to 99,990", [](int i) {
        return eForm(quint32(i + 181), -(i * 9'090), i % 2 == 1);
    }));
    list.push_back(caseOf(m, "matrix: tiny, d.ddd... and zeros mixed", [](int i) {
        return i % 3 == 0 ? tiniest(i % 2 == 1) : i % 3 == 1 ? longDecimal(quint32(i + 121), 1, i % 2 == 0) : (i == 5 ? QStringLiteral("0") : tinyTail(quint32(i), 99'000, false));
    }));
    // Row 3 the sum of rows 1 and 2: the determinant is exactly 0.
    list.push_back(caseOf(m, "matrix: singular, row 3 = row 1 + row 2", [](int i) {
        return i < 8 ? smallDigits(quint32(i + 141)) : digitSum(smallDigits(quint32(i - 8 + 141)), smallDigits(quint32(i - 4 + 141)));
    }));
    list.push_back(caseOf(m, "matrix: singular, 1E-99999 in every box", [](int) { return tiniest(false); }));
}

void twoEquationCases(std::vector<Case>& list)
{
    const Screen& t = kTwoEquations;
    list.push_back(caseOf(t, "two equations: 100,000 \"7\" each (too large)", [](int) { return filled("", u'7'); }));
    list.push_back(caseOf(t, "two equations: the last box too large, the others d.ddd...", [](int i) {
        return i == 5 ? filled("", u'7') : longDecimal(quint32(i + 1), 1, i % 3 == 1);
    }));
    list.push_back(caseOf(t, "two equations: d.ddd... each, first Y negative", [](int i) { return longDecimal(quint32(i + 1), 1, i % 3 == 1); }));
    list.push_back(caseOf(t, "two equations: d.ddd... each, all positive", [](int i) { return longDecimal(quint32(i + 11), 1, false); }));
    list.push_back(caseOf(t, "two equations: 0.ddd... each, signs mixed", [](int i) { return longDecimal(quint32(i + 21), 0, i % 2 == 0); }));
    list.push_back(caseOf(t, "two equations: 150 digits before the point", [](int i) { return longDecimal(quint32(i + 31), 150, i == 4); }));
    list.push_back(caseOf(t, "two equations: 300 digits before the point (products too large)",
                          [](int i) { return longDecimal(quint32(i + 41), 300, i % 2 == 1); }));
    list.push_back(caseOf(t, "two equations: 1E-99999 written out each", [](int i) { return tiniest(i == 1 || i == 3); }));
    list.push_back(caseOf(t, "two equations: tiny with 50,000-digit tails", [](int i) { return tinyTail(quint32(i + 51), 49'999, i == 1); }));
    list.push_back(caseOf(t, "two equations: d.ddd...E-99990 each (tiny, every digit)", [](int i) { return eForm(quint32(i + 161), -99'990, i == 1); }));
    list.push_back(caseOf(t, "two equations: d.ddd...E-n, n from 0 to 99,990", [](int i) {
        return eForm(quint32(i + 181), -(i * 19'998), i % 2 == 1);
    }));
    list.push_back(caseOf(t, "two equations: no X in EQ(1), d.ddd... otherwise", [](int i) {
        return i == 0 ? QStringLiteral("0") : longDecimal(quint32(i + 61), 1, i == 4);
    }));
    list.push_back(caseOf(t, "two equations: no Y in EQ(1), no right side", [](int i) {
        return i == 1 || i == 2 ? QStringLiteral("0") : longDecimal(quint32(i + 71), 1, i == 3);
    }));
    // EQ(2) the sum of EQ(1) with itself, digit by digit: one equation; then its right side one
    // digit off at the end, so that the two are at odds and the stop line shows where.
    list.push_back(caseOf(t, "two equations: singular, EQ(2) = 2 x EQ(1)", [](int i) {
        const QString first = smallDigits(quint32(i % 3 + 81));
        return i < 3 ? first : digitSum(first, first);
    }));
    list.push_back(caseOf(t, "two equations: singular, right sides at odds in the last digit", [](int i) {
        const QString first = smallDigits(quint32(i % 3 + 81));
        QString text = i < 3 ? first : digitSum(first, first);
        if (i == 5) // its last digit is at most 8
            text.back() = QChar(text.back().unicode() + 1);
        return text;
    }));
    list.push_back(caseOf(t, "two equations: singular, tiny and d.ddd... at odds", [](int i) {
        return i % 3 == 2 ? longDecimal(quint32(i + 91), 1, false) : tiniest(false);
    }));
}

std::vector<Case> cases()
{
    std::vector<Case> list;
    matrixCases(list);
    twoEquationCases(list);
    return list;
}

QWidget* screenOf(const Case& c)
{
    return lifecycle::loaded(QString::fromLatin1(c.screen->window));
}

// The screen opened as the program opens it, the design values worked, then every box filled.
void prepare(const Case& c)
{
    navigation::openNamed(QString::fromLatin1(c.screen->window));
    QApplication::processEvents();
    for (const char* item : c.screen->designWork)
        bench::trigger(screenOf(c), {"", item});
    for (int box = 1; box <= c.screen->boxes; ++box)
        screenOf(c)->findChild<QLineEdit*>(QStringLiteral("T%1").arg(box))->setText(c.values[std::size_t(box - 1)]);
    QApplication::processEvents();
}

void closeAll(const Case& c)
{
    if (QWidget* screen = screenOf(c))
        lifecycle::unload(screen);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double timed(const Case& c, const ScreenCommand& command)
{
    QElapsedTimer timer;
    timer.start();
    bench::trigger(screenOf(c), command);
    return double(timer.nsecsElapsed()) / 1e6;
}

// One run: the command `k` in the place; each command's milliseconds (0 where not timed).
std::vector<double> runOnce(const Case& c, Place place, int k)
{
    const std::vector<ScreenCommand>& commands = c.screen->commands;
    std::vector<double> times(commands.size(), 0);
    prepare(c);
    if (place == FirstAfterFilling) {
        times[std::size_t(k)] = timed(c, commands[std::size_t(k)]);
    } else if (place == AfterF1) {
        bench::trigger(screenOf(c), commands[0]);
        times[std::size_t(k)] = timed(c, commands[std::size_t(k)]);
    } else {
        for (std::size_t each = 0; each < commands.size(); ++each)
            times[each] = timed(c, commands[each]);
    }
    closeAll(c);
    return times;
}

int once(const QString& name, int place, const QString& key)
{
    const std::vector<Case> list = cases();
    const auto c = std::find_if(list.begin(), list.end(), [&](const Case& each) { return each.name == name; });
    if (c == list.end() || place < 0 || place >= kPlaces) {
        std::fprintf(stderr, "bench_solverlimits: no case \"%s\" with a place %d.\n", qPrintable(name), place);
        return 2;
    }
    const std::vector<ScreenCommand>& commands = c->screen->commands;
    const auto command = std::find_if(commands.begin(), commands.end(),
                                      [&](const ScreenCommand& each) { return key == QLatin1String(each.key); });
    if (command == commands.end()) {
        std::fprintf(stderr, "bench_solverlimits: the case \"%s\" has no command \"%s\".\n", qPrintable(name), qPrintable(key));
        return 2;
    }
    navigation::ProgramSessions sessions;
    navigation::startProgram(sessions, {});
    QApplication::processEvents();
    for (double ms : runOnce(*c, Place(place), int(command - commands.begin())))
        std::printf("%.1f ", ms);
    std::printf("\n");
    lifecycle::discardAll();
    return 0;
}

// [place][command]: the run of each command in each place, in a fresh program.
std::vector<std::vector<double>> freshRuns(const Case& c)
{
    const std::vector<ScreenCommand>& commands = c.screen->commands;
    const int count = int(commands.size());
    std::vector<std::vector<double>> times(kPlaces, std::vector<double>(commands.size(), -1));
    for (int place = 0; place < kPlaces; ++place) {
        for (int k = 0; k < (place == InTheRoad ? 1 : count); ++k) {
            const std::vector<double> figures = bench::freshRun(
                {QStringLiteral("--once"), c.name, QString::number(place), QLatin1String(commands[std::size_t(k)].key)}, count);
            if (place == InTheRoad)
                times[std::size_t(place)] = figures;
            else
                times[std::size_t(place)][std::size_t(k)] = figures[std::size_t(k)];
        }
    }
    return times;
}

// The case's table: each command's median and fresh run in each place.
double report(const Case& c, int runs)
{
    const std::vector<ScreenCommand>& commands = c.screen->commands;
    const std::size_t count = commands.size();
    const auto fresh = freshRuns(c);
    std::vector<std::vector<std::vector<double>>> each(kPlaces, std::vector<std::vector<double>>(count));
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < count; ++k) {
            for (const Place place : {FirstAfterFilling, AfterF1})
                each[place][k].push_back(runOnce(c, place, int(k))[k]);
        }
        const std::vector<double> road = runOnce(c, InTheRoad, 0);
        for (std::size_t k = 0; k < count; ++k)
            each[InTheRoad][k].push_back(road[k]);
    }
    return bench::printCommandRows(
        c.name, {int(count), kPlaces, 8, [&](int k) { return commands[std::size_t(k)].key; },
                 [&](int place, int k) -> const std::vector<double>& { return each[std::size_t(place)][std::size_t(k)]; },
                 [&](int place, int k) { return fresh[std::size_t(place)][std::size_t(k)]; }});
}

} // namespace

int main(int argc, char* argv[])
{
    bench::prepare();
    QApplication app(argc, argv);
    if (argc == 5 && QLatin1String(argv[1]) == QLatin1String("--once"))
        return once(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]));
    const bench::CommandLine line(argc, argv, 2, "[runs] [name] | --once NAME PLACE COMMAND");
    const int runs = line.count(0, "runs", 3, 1);
    const QString only = line.given(1) ? line.word(1) : QString();

    navigation::ProgramSessions sessions;
    navigation::startProgram(sessions, {});
    QApplication::processEvents();
    bench::printTableHead("each command with every equation box at the limits", runs, 8,
                          {std::begin(kPlaceNames), std::end(kPlaceNames)});
    double slowest = 0;
    for (const Case& c : cases()) {
        if (only.isEmpty() || c.name.contains(only))
            slowest = std::max(slowest, report(c, runs));
    }
    std::printf("slowest command of all: %.1f ms\n", slowest);
    lifecycle::discardAll();
    return 0;
}
