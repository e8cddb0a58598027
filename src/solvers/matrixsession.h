#pragma once

#include "solvers/cramerlayout.h"
#include "worked/determinantwalkthrough.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace meshora {

class WorkedText;

// T1..T12 as the boxes hold them, row by row: a X + b Y + c Z = v.
using EquationTexts = std::array<QString, 12>;
// The texts of the factor frames TD, TX, TY and TZ (indexed as DeterminantBoxes::Matrix), row by row.
using FactorTexts = std::array<std::array<QString, 9>, 4>;

// What a command of the matrix screen leaves to its window besides the session's texts.
struct MatrixOutcome {
    // The last stop line the command wrote, without its CR LF pairs; empty when it ran through.
    QString stopLine;
    bool focusSolution = false; // TSOL takes the focus
    bool stopped() const { return !stopLine.isEmpty(); }
};

// The 3x3 matrix screen without its window: the equations Set Values read, the four factor
// matrices laid out from them (exact, with the texts the frames show), the determinant, the X, Y
// and Z factors and the answers. Every command is one call here, and the session alone decides
// what a command may use: Determinant works only on matrices Set Values laid out, Solve only on
// those and on the determinant worked out from them; otherwise the command says which to run
// first. Both stop, naming the boxes, while an equation box holds another number than Set Values
// read from it, and void the determinant, the factors and the answers. A new Set Values, or one
// that stops, voids the determinant, the factors and the answers of the matrices before. The
// window reads its boxes, calls, and shows the texts below.
//
// A factor box the user types into (TY4 on the screen) counts by what it holds, read strictly,
// from the first keystroke until the next Set Values: a value Set Values laid out shows to 15
// digits, so a text typed back to what it showed is the number typed, not the one laid out.
class MatrixSession {
public:
    // Box 1..12 of the equations as a screen reader hears it, "Z coefficient of equation 2", and
    // as a stop line names it, "Z Coefficient Of Equation 2".
    static QString equationName(int box);
    static QString equationCaption(int box);

    // "Set Values" (F1): the equations read leniently and laid out as the four matrices.
    MatrixOutcome setValues(const EquationTexts& equations, WorkedText& solution);
    // "Determinant" (F2): the worked determinant, its first line replacing the text of TSOL.
    // equations: T1..T12 as the boxes hold them now.
    MatrixOutcome workDeterminant(const EquationTexts& equations, WorkedText& solution);
    // "Solve [XYZ]" (F3): the worked X, Y and Z by Cramer's rule.
    MatrixOutcome solve(const EquationTexts& equations, WorkedText& solution);
    // "Delete Factors": no matrices, determinant, factors or answers any more.
    void deleteFactors();

    // A factor box (1..9) edited by the user, with the text it now holds.
    void typeFactor(DeterminantBoxes::Matrix matrix, int box, const QString& text);

    // What the boxes are to show.
    const FactorTexts& factorTexts() const { return m_shown; }
    QString determinantText() const { return m_determinantText; } // TDANS
    QString factorText(int k) const { return m_factorTexts[std::size_t(k - 1)]; } // TXANS, TYANS, TZANS
    QString answerText(int k) const; // TA1..TA3, and TAX..TAZ alike: answer(k) written
    // X, Y or Z (k = 1..3) exactly as Solve found it; nothing where no answer is shown.
    std::optional<mpq_class> answer(int k) const;

private:
    class Boxes;
    friend class Boxes;

    // The determinant, the factors and the answers: they belonged to the matrices before.
    void voidResults();
    // Says in the solution that Set Values is to run first, when there are no matrices.
    bool stopsWithoutMatrices(WorkedText& solution, MatrixOutcome& outcome);
    // Says in the solution which equation boxes hold another number than Set Values read from
    // them, and voids every result, when any does.
    bool stopsOnChangedEquations(const EquationTexts& equations, WorkedText& solution, MatrixOutcome& outcome);
    // Determinant and Solve: the work on the matrices Set Values laid out, or the one line that
    // says why it cannot start.
    MatrixOutcome workOnLaidOutMatrices(const EquationTexts& equations, WorkedText& solution,
                                        const std::function<void(DeterminantBoxes&)>& work);

    std::optional<EquationTexts> m_laidOut;
    ThreeEquations m_laidOutValues; // the numbers Set Values read from m_laidOut
    std::optional<std::array<Matrix3, 4>> m_matrices;
    FactorTexts m_shown; // the texts the frames show: those Set Values wrote, or typed
    std::array<std::array<bool, 9>, 4> m_typed{}; // boxes typed into since Set Values
    std::optional<Fraction> m_determinant;
    QString m_determinantText;
    std::array<QString, 3> m_factorTexts;
    std::array<std::optional<Fraction>, 3> m_answers; // as Solve wrote them, not in lowest terms
};

} // namespace meshora
