#include "worked/determinantwalkthrough.h"

#include "worked/boxnames.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtext.h"

namespace meshora {

namespace {

constexpr QStringView kNewValueBelow = u"------------------------------------------> New value below > ";

constexpr QStringView kMinusTail = u" ]  -  , continue on the next line ";
constexpr QStringView kPlusTail = u" ]  +  , continue on the next line ";
constexpr QStringView kEndTail = u" ]  end of combination ";

// How lines 3a.2 and 3a.3 write their second product.
enum class SecondProduct {
    ThirdRowFirst,  // "{a31} x {a23}", "{a31} x {a22}"
    SecondRowFirst, // "{a23} x {a31}", "{a22} x {a31}"
};

// The texts and switches by which the four steps differ within the shared stages.
struct StepLabels {
    QStringView opening;
    QStringView firstHeading;
    QStringView secondHeading;
    QStringView expansion;
    QStringView firstOfBranchP;
    QStringView firstOfBranchN;
    QStringView continuation;
    QStringView continuationOfBranchN;
    QStringView product;
    QStringView productContinuationP;
    QStringView productContinuationN;
    QStringView firstValueP;
    QStringView secondValueP;
    QStringView valueN;
    SecondProduct secondProduct;
    bool creditAfterStage3a;
    bool creditBetweenN3AndN4;
};

struct CramerStep {
    DeterminantBoxes::Matrix matrix;
    int k;
    // Box numbers in reading order; only which bad box fails first depends on it.
    std::array<int, 9> readOrder;
    StepLabels labels;
    QStringView closingLabel;
    int lastCreditPairs;
    bool newValueBelow;
};

const StepLabels kDeterminantLabels{
    kCreditLine,
    u"--> Solving for the determinant of the matrix.",
    u"--> Determinant factors are given below for the matrices.",
    u"--> Det = ",
    u"--> Det = ",
    u"--> Det = ",
    u"-->        = ",
    u"-->        = ",
    u"--> Det = [ ",
    u"-->        = [ ",
    u"-->        = [ ",
    u"--> Det of the matrix = ",
    u"--> Det of the matrix = ",
    u"--> Det of the matrix = ",
    SecondProduct::ThirdRowFirst,
    true,
    false,
};

constexpr std::array<int, 9> kRowByRow{1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 9> kColumnByColumn{1, 4, 7, 2, 5, 8, 3, 6, 9};

const std::array<CramerStep, 3> kCramerSteps{{
    {DeterminantBoxes::X,
     1,
     {1, 4, 7, 2, 3, 5, 6, 8, 9},
     {kCreditLineCapitalBy,
      u"--> Solving for the value of X of the matrix.",
      u"--> X factors are given below for the matrix.",
      u"--> X = ",
      u"--> X  = ",
      u"--> X  = ",
      u"-->   = ",
      u"-->   = ",
      u"--> X = [ ",
      u"-->   = [ ",
      u"-->  = [ ",
      u"--> X of the matrix = ",
      u"--> X of the matrix = ",
      u"--> Value of X = ",
      SecondProduct::SecondRowFirst,
      false,
      true},
     u"-->  X value of the matrix = ",
     2,
     true},
    {DeterminantBoxes::Y,
     2,
     kColumnByColumn,
     {kCreditLine,
      u"--> Solving for the value of Y of the matrix.",
      u"--> Y factors are given below for the matrix.",
      u"--> Y = ",
      u"--> Y = ",
      u"--> Y  = ",
      u"-->   = ",
      u"-->   = ",
      u"--> Y = [ ",
      u"-->   = [ ",
      u"-->  = [ ",
      u"--> Y of the matrix = ",
      u"--> Y of the matrix = ",
      u"--> Value of Y = ",
      SecondProduct::SecondRowFirst,
      false,
      true},
     u"-->  y value of the matrix = ",
     2,
     true},
    {DeterminantBoxes::Z,
     3,
     kColumnByColumn,
     {kCreditLine,
      u"--> Solving for the value of Z of the matrix.",
      u"--> Z factors are given below for the matrix.",
      u"--> Z = ",
      u"--> Z = ",
      u"--> Z = ",
      u"-->   = ",
      u"-->  = ",
      u"--> Z = [ ",
      u"-->   = [ ",
      u"-->  = [ ",
      u"--> Z of the matrix = ",
      u"--> Z of the matrix = ",
      u"--> Value of Z = ",
      SecondProduct::ThirdRowFirst,
      true,
      false},
     u"-->  Z value of the matrix = ",
     1,
     false},
}};

using Entries = std::array<mpq_class, 9>;

// The entries of one matrix and every value the stages show, all computed exactly before the
// first line is written, so an overflow there leaves the box untouched. A value beyond the range
// of a double stops the step, naming it and the number ("Working Out The X Factor Gives ...").
// Kept as fractions, so that no step takes a greatest common divisor of numbers of many digits.
struct Expansion {
    Fraction a11, a12, a13, a21, a22, a23, a31, a32, a33;
    Fraction a22a33, a23a32, a21a33, a23a31, a21a32, a22a31;
    Fraction m11, m12, m13;
    Fraction p1, p2, p3, q2;
    Fraction det;

    Expansion(const Entries& a, const QString& step)
        : a11(a[0]), a12(a[1]), a13(a[2]), a21(a[3]), a22(a[4]), a23(a[5]), a31(a[6]), a32(a[7]), a33(a[8])
    {
        a22a33 = product(step, a22, a33);
        a23a32 = product(step, a23, a32);
        a21a33 = product(step, a21, a33);
        a23a31 = product(step, a23, a31);
        a21a32 = product(step, a21, a32);
        a22a31 = product(step, a22, a31);
        m11 = difference(step, a22a33, a23a32);
        m12 = difference(step, a21a33, a23a31);
        m13 = difference(step, a21a32, a22a31);
        p1 = product(step, m11, a11);
        p2 = product(step, m12, a12);
        p3 = product(step, m13, a13);
        q2 = -p2; // m12 x -a12, the same magnitude as p2
        det = sum(step, difference(step, p1, p2), p3);
    }

    bool negativeA12() const { return sgn(a12) < 0; }
};

// The texts of an expansion's values, each written out once: a value of many digits costs a
// division to write, and the stages write most of them several times.
struct ExpansionTexts {
    QString a11, a12, a13, a21, a22, a23, a31, a32, a33, minusA12;
    QString a22a33, a23a32, a21a33, a23a31, a21a32, a22a31;
    QString m11, m12, m13;
    QString p1, p2, p3, q2;
    QString det;

    explicit ExpansionTexts(const Expansion& e)
        : a11(numberText(e.a11)), a12(numberText(e.a12)), a13(numberText(e.a13)), a21(numberText(e.a21)),
          a22(numberText(e.a22)), a23(numberText(e.a23)), a31(numberText(e.a31)), a32(numberText(e.a32)),
          a33(numberText(e.a33)), minusA12(numberText(-e.a12)), a22a33(numberText(e.a22a33)),
          a23a32(numberText(e.a23a32)), a21a33(numberText(e.a21a33)), a23a31(numberText(e.a23a31)),
          a21a32(numberText(e.a21a32)), a22a31(numberText(e.a22a31)), m11(numberText(e.m11)), m12(numberText(e.m12)),
          m13(numberText(e.m13)), p1(numberText(e.p1)), p2(numberText(e.p2)), p3(numberText(e.p3)),
          q2(numberText(e.q2)), det(numberText(e.det))
    {
    }
};

// One worked line, formed whole from its pieces.
template <class... Pieces>
QString line(const Pieces&... pieces)
{
    QString text;
    (text.append(pieces), ...);
    return text;
}

// A failure every later step of the chain would meet too: the matrices not laid out yet (the
// stop line names the command to run first), or nothing to divide by. One line says it, and the
// chain ends.
class EndsTheChain : public WorkedFailure {
public:
    explicit EndsTheChain(const QString& reason, Kind kind = Kind::TypeMismatch) : WorkedFailure(kind, reason) {}
};

Entries readMatrix(const DeterminantBoxes& boxes, DeterminantBoxes::Matrix matrix, const std::array<int, 9>& order)
{
    Entries entries;
    for (int box : order) {
        if (std::optional<mpq_class> value = boxes.matrixValue(matrix, box)) {
            entries[box - 1] = *value;
            continue;
        }
        const QString text = boxes.matrixText(matrix, box);
        if (!boxes.userTypesInto(matrix, box) && !tryStrictExact(text))
            throw EndsTheChain(boxes.matricesMissing());
        entries[box - 1] = strictExactOf(boxes.boxCaption(matrix, box), text);
    }
    return entries;
}

// Stages 0 to 4: opening, matrix, cofactor layout, expansion and combination.
void writeStages(WorkedText& box, const StepLabels& l, const Expansion& e, const ExpansionTexts& t, OpeningMode opening)
{
    box.open(opening, l.opening);
    appendWorkedLine(box, l.firstHeading, 2);
    appendWorkedLine(box, l.secondHeading, 2);

    appendWorkedLine(box, u"--> | +  -   + | ", 1);
    appendWorkedLine(box, line(u"--> | ", t.a11, u" ", t.a12, u" ", t.a13, u" | "), 1);
    appendWorkedLine(box, line(u"--> | ", t.a21, u" ", t.a22, u" ", t.a23, u" | "), 1);
    appendWorkedLine(box, line(u"--> | ", t.a31, u" ", t.a32, u" ", t.a33, u" | "), 2);

    const bool negative = e.negativeA12();
    appendWorkedLine(box, line(u"--> ", t.a11, u" x [ ", t.a22, u" ", t.a23, u" | "), 1);
    appendWorkedLine(box, line(u"-->       [ ", t.a32, u" ", t.a33, u" | "), 1);
    appendWorkedLine(box, negative ? u"-->         +  " : u"-->         -  ", 1);
    appendWorkedLine(box, line(u"--> ", (negative ? t.minusA12 : t.a12), u" x | ", t.a21, u" ", t.a23, u" | "), 1);
    appendWorkedLine(box, line(u"-->       | ", t.a31, u" ", t.a33, u"  | "), 1);
    appendWorkedLine(box, u"-->         +  ", 1);
    appendWorkedLine(box, line(u"--> ", t.a13, u" x | ", t.a21, u" ", t.a22, u"  ] "), 1);
    appendWorkedLine(box, line(u"-->       | ", t.a31, u" ", t.a32, u" ] "), 2);

    const bool thirdRowFirst = l.secondProduct == SecondProduct::ThirdRowFirst;
    const QString second2 = thirdRowFirst ? line(t.a31, u" x ", t.a23) : line(t.a23, u" x ", t.a31);
    const QString second3 = thirdRowFirst ? line(t.a31, u" x ", t.a22) : line(t.a22, u" x ", t.a31);
    appendWorkedLine(box,
                     line(l.expansion, t.a11, u" x [ ", t.a22, u" x ", t.a33, u" - ", t.a32, u" x ",
                          t.a23, kMinusTail),
                     1);
    appendWorkedLine(box, line(l.continuation, t.a12, u" x | ", t.a21, u" x ", t.a33, u" - ", second2,
                               kPlusTail),
                     1);
    appendWorkedLine(box, line(l.continuation, t.a13, u" x | ", t.a21, u" x ", t.a32, u" - ", second3,
                               kEndTail),
                     2);
    if (l.creditAfterStage3a)
        appendWorkedLine(box, kCreditLine, 1);

    appendWorkedLine(box, line(l.expansion, t.a11, u" x [ ", t.a22a33, u" - ", t.a23a32, kMinusTail), 1);
    appendWorkedLine(box, line(l.continuation, t.a12, u" x | ", t.a21a33, u" - ", t.a23a31, kPlusTail), 1);
    appendWorkedLine(box, line(l.continuation, t.a13, u" x | ", t.a21a32, u" - ", t.a22a31, kEndTail), 2);

    appendWorkedLine(box, line(l.expansion, t.a11, u" x [ ", t.m11, kMinusTail), 1);
    appendWorkedLine(box, line(l.continuation, t.a12, u" x | ", t.m12, kPlusTail), 1);
    appendWorkedLine(box, line(l.continuation, t.a13, u" x | ", t.m13, kEndTail), 2);

    if (!negative) {
        appendWorkedLine(box, line(l.firstOfBranchP, t.a11, u" x [ ", t.m11, kMinusTail), 1);
        appendWorkedLine(box, line(l.continuation, t.a12, u" x | ", t.m12, kPlusTail), 1);
        appendWorkedLine(box, line(l.continuation, t.a13, u" x | ", t.m13, kEndTail), 2);
        appendWorkedLine(box, line(l.product, t.p1, kMinusTail), 1);
        appendWorkedLine(box, line(l.productContinuationP, t.p2, kPlusTail), 1);
        appendWorkedLine(box, line(l.productContinuationP, t.p3, kEndTail), 2);
        appendWorkedLine(box, line(l.expansion, t.p1, u" - ", t.p2, u" + ", t.p3), 1);
        appendWorkedLine(box, line(l.firstValueP, t.det), 1);
        appendWorkedLine(box, line(l.secondValueP, formatStandard(e.det)), 1);
    } else {
        appendWorkedLine(box, line(l.firstOfBranchN, t.a11, u" x [ ", t.m11, kPlusTail), 1);
        appendWorkedLine(box, line(l.continuationOfBranchN, t.minusA12, u" x | ", t.m12, kPlusTail), 1);
        appendWorkedLine(box, line(l.continuationOfBranchN, t.a13, u" x | ", t.m13, kEndTail), 2);
        if (l.creditBetweenN3AndN4)
            appendWorkedLine(box, kCreditLine, 1);
        appendWorkedLine(box, line(l.product, t.p1, kPlusTail), 1);
        appendWorkedLine(box, line(l.productContinuationN, t.q2, kPlusTail), 1);
        appendWorkedLine(box, line(l.productContinuationN, t.p3, kEndTail), 2);
        appendWorkedLine(box, line(l.expansion, t.p1, u" + ", t.q2, u" + ", t.p3), 1);
        appendWorkedLine(box, line(l.valueN, t.det), 1);
        appendWorkedLine(box, line(l.valueN, formatStandard(e.det)), 1);
    }
}

const QString kWorkingOutTheDeterminant = QStringLiteral("Working Out The Determinant");

// The reason the determinant step stops at a matrix it has read: a value too large for it; none
// when it can work the determinant out.
std::optional<QString> determinantOutOfRange(const Entries& entries)
{
    try {
        Expansion(entries, kWorkingOutTheDeterminant);
        return std::nullopt;
    } catch (const WorkedFailure& failure) {
        return failure.reason();
    }
}

// Why TDANS holds no determinant: when the determinant step cannot work out the determinant of
// these matrices, running it again does not help, and the values are what the user can change.
QString whyNoDeterminant(const DeterminantBoxes& boxes)
{
    try {
        if (const std::optional<QString> range =
                determinantOutOfRange(readMatrix(boxes, DeterminantBoxes::Determinant, kRowByRow))) {
            return range->chopped(1) + QStringLiteral(": Change The Values.");
        }
    } catch (const WorkedFailure&) {
        // The matrix cannot be read: the step that fills TDANS says why when it runs.
    }
    return boxes.determinantMissing();
}

// The divisor of the Cramer steps: the determinant TDANS stands for. A step reads it before it
// works anything out, so that without one, or with a determinant of exactly 0, the chain stops
// at once, writes one line and fills no box.
Fraction divisorOf(const DeterminantBoxes& boxes)
{
    const QString shown = boxes.determinantText();
    const std::optional<Fraction> value = boxes.determinantValueOf(shown);
    if (!value && shown.trimmed().isEmpty())
        throw EndsTheChain(whyNoDeterminant(boxes));
    Fraction d;
    try {
        d = value ? *value : Fraction(strictExactOf(u"The Determinant", shown));
    } catch (const WorkedFailure& failure) {
        throw EndsTheChain(failure.reason(), failure.kind());
    }
    if (sgn(d) == 0)
        throw EndsTheChain(QStringLiteral("The Determinant Is 0, So The Equations Have No Single Solution."),
                           WorkedFailure::Kind::DivisionByZero);
    return d;
}

enum class StepEnd { Completed, Stopped, ChainEnds };

// One Cramer step; when it stops at a failure, it says why and withdraws the results it would
// have written.
StepEnd runCramerStep(DeterminantBoxes& boxes, const CramerStep& step, OpeningMode opening,
                      const ResultHandOff& handOff, const ResultWithdrawal& withdraw)
{
    static constexpr QStringView kUnknowns[] = {u"X", u"Y", u"Z"};
    const QString unknown = kUnknowns[step.k - 1].toString();
    bool opened = false;
    try {
        const Expansion e(readMatrix(boxes, step.matrix, step.readOrder),
                          QStringLiteral("Working Out The %1 Factor").arg(unknown));
        const Fraction d = divisorOf(boxes);
        const ExpansionTexts t(e);
        boxes.setFactorText(step.k, t.det);
        WorkedText& box = boxes.solution();
        opened = true;
        writeStages(box, step.labels, e, t, opening);

        appendWorkedLine(box, line(step.closingLabel, u"(", unknown, u" Factor) / (Determinant) "), 1);
        appendWorkedLine(box, line(step.closingLabel, t.det, u" / ", numberText(d)), 1);
        const Fraction v = quotient(QStringLiteral("Dividing The %1 Factor By The Determinant").arg(unknown), e.det, d);
        appendWorkedLine(box, line(step.closingLabel, numberText(v)), 1);
        appendWorkedLine(box, line(step.closingLabel, formatStandard(v)), 1);
        if (handOff)
            handOff(step.k, v);
        appendWorkedLine(box, kCreditLine, step.lastCreditPairs);
        if (step.newValueBelow)
            appendWorkedLine(box, kNewValueBelow, 2);
        return StepEnd::Completed;
    } catch (const WorkedFailure& failure) {
        // The stop line goes below what the box holds, even when the step wrote nothing: a
        // step that cannot start does not take away the worked text already there.
        appendStopLine(boxes.solution(), kSolutionStop, failure);
        // The factor box keeps this step's own factor once written; before, it held another's.
        if (!opened)
            boxes.setFactorText(step.k, QString());
        if (withdraw)
            withdraw(step.k);
        return dynamic_cast<const EndsTheChain*>(&failure) ? StepEnd::ChainEnds : StepEnd::Stopped;
    }
}

} // namespace

QString factorBoxName(DeterminantBoxes::Matrix matrix, int box)
{
    static constexpr QStringView kFrames[] = {u"determinant", u"X factors", u"Y factors", u"Z factors"};
    return QStringLiteral("row %1, column %2 of the %3").arg((box - 1) / 3 + 1).arg((box - 1) % 3 + 1).arg(kFrames[matrix]);
}

QString DeterminantBoxes::boxCaption(Matrix matrix, int box) const
{
    return stopLineName(factorBoxName(matrix, box));
}

void workDeterminant(DeterminantBoxes& boxes, OpeningMode opening)
{
    try {
        const Expansion e(readMatrix(boxes, DeterminantBoxes::Determinant, kRowByRow), kWorkingOutTheDeterminant);
        WorkedText& box = boxes.solution();
        writeStages(box, kDeterminantLabels, e, ExpansionTexts(e), opening);
        appendWorkedLine(box, kCreditLine, 2);
        appendWorkedLine(box, kNewValueBelow, 2);
        boxes.setDeterminant(formatStandard(e.det), e.det);
    } catch (const WorkedFailure& failure) {
        // The step writes nothing before it has the determinant: it says why it stopped below
        // the worked text already there, and TDANS no longer holds a determinant of other matrices.
        appendStopLine(boxes.solution(), kSolutionStop, failure);
        boxes.setDeterminantText(QString());
    }
}

void solveByCramer(DeterminantBoxes& boxes, OpeningMode xOpening, const ResultHandOff& handOff,
                   const ResultWithdrawal& withdraw)
{
    const auto notReached = [&](int k) {
        // What a step that does not run showed belongs to other values.
        boxes.setFactorText(k, QString());
        if (withdraw)
            withdraw(k);
    };
    // Without the matrices or the determinant Y and Z would stop for the same reason: one line says it.
    if (runCramerStep(boxes, kCramerSteps[0], xOpening, handOff, withdraw) == StepEnd::ChainEnds) {
        notReached(2);
        notReached(3);
        return;
    }
    if (runCramerStep(boxes, kCramerSteps[1], OpeningMode::CrLfBefore, handOff, withdraw) != StepEnd::Completed) {
        notReached(3);
        return;
    }
    if (runCramerStep(boxes, kCramerSteps[2], OpeningMode::CrLfBefore, handOff, withdraw) != StepEnd::Completed) {
        boxes.focusAfterFailedZ();
        return;
    }
    boxes.focusSolution();
}

} // namespace meshora
