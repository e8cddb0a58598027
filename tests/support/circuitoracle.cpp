#include "support/circuitoracle.h"

#include "circuits/circuitcatalogue.h"
#include "worked/numbertext.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace meshora::test {

namespace {

// The ends of R2..R8 along their arrows. Circuit 1: nl and nr are the ends of the middle wire
// (both joined to the top side), nm its middle, nb the foot of the vertical wire, nrb the
// bottom right corner, 0 the bottom left corner, where E's "-" is. The step-down circuit: tl,
// tm, tr along the top, bm the foot of the vertical wire, br the bottom right corner.
struct Ends {
    const char* from;
    const char* to;
};
constexpr Ends kCircuitOne[7] = {{"nl", "nm"}, {"nm", "nb"}, {"nb", "0"},  {"nm", "nr"},
                                 {"nr", "nrb"}, {"nrb", "nb"}, {"nl", "nr"}};
constexpr Ends kStepDown[7] = {{"tl", "tm"}, {"tm", "bm"}, {"bm", "0"}, {"tm", "tr"},
                               {"tr", "bm"}, {"tr", "br"}, {"br", "bm"}};

// Solves a x = b in place by Gaussian elimination with partial pivoting, in long doubles or
// exactly in rationals.
template <class Number>
bool solveLinear(std::vector<std::vector<Number>>& a, std::vector<Number>& b)
{
    using std::abs;
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r) {
            if (Number(abs(a[r][col])) > Number(abs(a[pivot][col])))
                pivot = r;
        }
        if (a[pivot][col] == 0)
            return false;
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const Number f = a[r][col] / a[col][col];
            for (std::size_t c = col; c < n; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    for (std::size_t r = n; r-- > 0;) {
        Number sum = b[r];
        for (std::size_t c = r + 1; c < n; ++c)
            sum -= a[r][c] * b[c];
        b[r] = sum / a[r][r];
    }
    return true;
}

// The resistors that carry one mesh current alone, along its clockwise arrow: I1, I2, I3.
std::array<int, 3> meshCurrentResistors(int screen)
{
    return screen == 2 ? std::array<int, 3>{2, 5, 7} : std::array<int, 3>{4, 7, 8};
}

// The zero-volt source in series with resistor n, whose current is the resistor's.
QString sourceBeside(int resistor)
{
    return QStringLiteral("vr%1").arg(resistor);
}

long double valueOf(const NetElement& e, long double) { return e.value; }
mpq_class valueOf(const NetElement& e, const mpq_class&) { return e.exact; }

// Modified nodal analysis: a potential for every node but the ground, a current for every source.
template <class Number>
std::optional<QMap<QString, Number>> nodalCurrents(const QList<NetElement>& elements)
{
    QMap<QString, std::size_t> nodes;
    for (const NetElement& e : elements) {
        for (const QString& node : {e.from, e.to}) {
            if (node != QLatin1String("0") && !nodes.contains(node))
                nodes.insert(node, std::size_t(nodes.size()));
        }
    }
    std::size_t sources = 0;
    for (const NetElement& e : elements)
        sources += e.source ? 1 : 0;
    const std::size_t n = std::size_t(nodes.size()) + sources;
    std::vector<std::vector<Number>> a(n, std::vector<Number>(n, Number(0)));
    std::vector<Number> b(n, Number(0));
    const auto index = [&nodes](const QString& node) -> std::optional<std::size_t> {
        if (node == QLatin1String("0"))
            return std::nullopt;
        return nodes.value(node);
    };
    std::size_t next = std::size_t(nodes.size());
    QMap<QString, std::size_t> currentOf;
    for (const NetElement& e : elements) {
        const auto p = index(e.from);
        const auto q = index(e.to);
        if (!e.source) {
            const Number g = Number(1) / valueOf(e, Number(0));
            if (p)
                a[*p][*p] += g;
            if (q)
                a[*q][*q] += g;
            if (p && q) {
                a[*p][*q] -= g;
                a[*q][*p] -= g;
            }
            continue;
        }
        // Its current leaves from into the source and comes out at to; from stands value above to.
        const std::size_t j = next++;
        currentOf.insert(e.name.toLower(), j);
        if (p) {
            a[*p][j] += 1;
            a[j][*p] += 1;
        }
        if (q) {
            a[*q][j] -= 1;
            a[j][*q] -= 1;
        }
        b[j] = valueOf(e, Number(0));
    }
    if (!solveLinear(a, b))
        return std::nullopt;
    QMap<QString, Number> currents;
    for (auto it = currentOf.cbegin(); it != currentOf.cend(); ++it)
        currents.insert(it.key(), b[it.value()]);
    return currents;
}

} // namespace

QList<NetElement> drawnNetlist(int screen, const QStringList& values)
{
    const bool stepDown = screen == 2;
    const bool secondSource = CircuitCatalogue::row(screen).boxRoles[5] == BoxRole::SourceVoltage;
    const Ends* ends = stepDown ? kStepDown : kCircuitOne;
    QList<NetElement> elements;
    const mpq_class e = strictExact(values[0]);
    elements.append({QStringLiteral("V1"), true, QLatin1String(stepDown ? "tl" : "nl"), QStringLiteral("0"), e.get_d(), e});
    for (int k = 0; k < 7; ++k) {
        const QString r = QString::number(k + 2);
        const QString middle = QStringLiteral("a") + r;
        const mpq_class exact = strictExact(values[k + 1]);
        const double value = exact.get_d();
        elements.append({QStringLiteral("VR") + r, true, QLatin1String(ends[k].from), middle, 0});
        if (secondSource && k == 4) // the source's "+" at the bottom, where I2 leaves it
            elements.append({QStringLiteral("V") + r, true, QLatin1String(ends[k].to), middle, value, exact});
        else if (exact == 0)
            elements.append({QStringLiteral("VZ") + r, true, middle, QLatin1String(ends[k].to), 0});
        else
            elements.append({QStringLiteral("R") + r, false, middle, QLatin1String(ends[k].to), value, exact});
    }
    return elements;
}

std::optional<QMap<QString, double>> solveByNodes(const QList<NetElement>& elements)
{
    const auto solved = nodalCurrents<long double>(elements);
    if (!solved)
        return std::nullopt;
    QMap<QString, double> currents;
    for (auto it = solved->cbegin(); it != solved->cend(); ++it) {
        const double current = double(it.value());
        if (!std::isfinite(current))
            return std::nullopt;
        currents.insert(it.key(), current);
    }
    return currents;
}

std::optional<QMap<QString, mpq_class>> solveByNodesExactly(const QList<NetElement>& elements)
{
    return nodalCurrents<mpq_class>(elements);
}

std::optional<std::array<mpq_class, 3>> exactMeshCurrents(int screen, const QStringList& values)
{
    const auto currents = solveByNodesExactly(drawnNetlist(screen, values));
    if (!currents)
        return std::nullopt;
    std::array<mpq_class, 3> mesh;
    for (std::size_t k = 0; k < 3; ++k)
        mesh[k] = currents->value(sourceBeside(meshCurrentResistors(screen)[k]));
    return mesh;
}

std::optional<QMap<QString, double>> simulate(const QString& simulator, const QList<NetElement>& elements)
{
    const auto currents = simulate(simulator, QList<QList<NetElement>>{elements});
    if (!currents)
        return std::nullopt;
    return currents->first();
}

std::optional<QList<QMap<QString, double>>> simulate(const QString& simulator,
                                                     const QList<QList<NetElement>>& circuits)
{
    // Circuit k's nodes and elements carry the suffix "_k"; all of them share the ground.
    QString netlist = QStringLiteral("drawn circuits\n");
    QStringList measured;
    for (qsizetype k = 0; k < circuits.size(); ++k) {
        const QString suffix = QStringLiteral("_%1").arg(k);
        const auto node = [&suffix](const QString& name) {
            return name == QLatin1String("0") ? name : name + suffix;
        };
        for (const NetElement& e : circuits[k]) {
            const QString name = e.name + suffix;
            const QString value = QString::number(e.value, 'g', 17);
            netlist += e.source ? QStringLiteral("%1 %2 %3 DC %4\n").arg(name, node(e.from), node(e.to), value)
                                : QStringLiteral("%1 %2 %3 %4\n").arg(name, node(e.from), node(e.to), value);
            if (e.source)
                measured << QStringLiteral("i(%1)").arg(name.toLower());
        }
    }
    netlist += QStringLiteral(".control\nop\nset numdgt=15\n");
    // A few dozen currents to a line: the simulator does not take lines of any length.
    for (qsizetype first = 0; first < measured.size(); first += 40)
        netlist += QStringLiteral("print %1\n").arg(measured.mid(first, 40).join(u' '));
    netlist += QStringLiteral(".endc\n.end\n");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("circuit.cir"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.write(netlist.toLatin1());
    file.close();
    // The simulator runs in a clean setting of its own: no start-up file from the user's home or
    // from the folder the tests were started in changes how it prints, a missing HOME does not
    // crash it, and it prints its numbers with decimal points whatever the user's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    process.start(simulator, {QStringLiteral("-b"), path});
    if (!process.waitForFinished(60000))
        return std::nullopt;
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    static const QRegularExpression currentLine(QStringLiteral(R"(i\((\w+)_(\d+)\)\s*=\s*([-+0-9.eE]+))"));
    QList<QMap<QString, double>> currents(circuits.size());
    int found = 0;
    for (auto it = currentLine.globalMatch(output); it.hasNext();) {
        const auto match = it.next();
        const qsizetype k = match.captured(2).toLongLong();
        if (k < 0 || k >= currents.size())
            return std::nullopt;
        currents[k].insert(match.captured(1), match.captured(3).toDouble());
        ++found;
    }
    if (found != measured.size())
        return std::nullopt;
    return currents;
}

ExpectedSolution expectedSolution(int screen, const QStringList& values, const QMap<QString, double>& currents)
{
    const bool secondSource = CircuitCatalogue::row(screen).boxRoles[5] == BoxRole::SourceVoltage;
    const auto current = [&currents](int resistor) { return currents.value(sourceBeside(resistor)); };
    ExpectedSolution expected;
    for (std::size_t k = 0; k < 3; ++k)
        expected.meshCurrent[k] = current(meshCurrentResistors(screen)[k]);
    for (int k = 0; k < 7; ++k) {
        const double value = strictExact(values[k + 1]).get_d();
        const double voltage = value * current(k + 2);
        expected.branchVoltage[std::size_t(k)] =
            (secondSource && k == 4) ? value : (k == 0 ? voltage : std::fabs(voltage));
    }
    return expected;
}

} // namespace meshora::test
