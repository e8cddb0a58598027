#pragma once

#include "worked/fraction.h"
#include "worked/workedtext.h"

#include <QString>

#include <gmpxx.h>

#include <array>
#include <functional>
#include <optional>

namespace meshora {

// The boxes the determinant walkthrough reads and writes on its screen. Each screen (the 3x3
// matrix screen, every circuit screen, a test) gives access to its own boxes through this.
class DeterminantBoxes {
public:
    enum Matrix { Determinant = 0, X = 1, Y = 2, Z = 3 };

    virtual ~DeterminantBoxes() = default;
    // Text of box 1..9 (row by row) of TD, TX, TY or TZ.
    virtual QString matrixText(Matrix matrix, int box) const = 0;
    // The exact value a command wrote into box 1..9 with its text (which shows it rounded to 15
    // digits), for as long as the box still shows that text; none for a typed box or a text
    // that is its own exact value.
    virtual std::optional<mpq_class> matrixValue(Matrix matrix, int box) const
    {
        Q_UNUSED(matrix);
        Q_UNUSED(box);
        return std::nullopt;
    }
    // TDANS: the determinant's two-decimal text.
    virtual QString determinantText() const = 0;
    virtual void setDeterminantText(const QString& text) = 0;
    // TDANS shows the determinant to two decimals, but the Cramer steps divide by the value it
    // stands for: the determinant step leaves that value beside the text, and it counts for as
    // long as TDANS still shows that text. Boxes that keep no value give the text alone.
    virtual void setDeterminant(const QString& text, const Fraction& value)
    {
        Q_UNUSED(value);
        setDeterminantText(text);
    }
    virtual std::optional<Fraction> determinantValueOf(const QString& shown) const
    {
        Q_UNUSED(shown);
        return std::nullopt;
    }
    // Whether the user can type into box 1..9 of a matrix. A box the user cannot type into is
    // filled by a command: a step that cannot read it names that command instead of the box.
    virtual bool userTypesInto(Matrix matrix, int box) const
    {
        Q_UNUSED(matrix);
        Q_UNUSED(box);
        return true;
    }
    // Box 1..9 of a matrix as a stop line names it: its factorBoxName, "Row 2, Column 1 Of The Y
    // Factors".
    virtual QString boxCaption(Matrix matrix, int box) const;
    // Why the matrices cannot be read yet, naming the command to run first.
    virtual QString matricesMissing() const { return QStringLiteral("The Matrices Have Not Been Set Yet."); }
    // Why TDANS holds no determinant yet, naming the command to run first.
    virtual QString determinantMissing() const
    {
        return QStringLiteral("The Determinant Has Not Been Worked Out Yet, So There Is Nothing To Divide By.");
    }
    // TXANS, TYANS, TZANS for k = 1, 2, 3.
    virtual void setFactorText(int k, const QString& text) = 0;
    // TSOL.
    virtual WorkedText& solution() = 0;
    // Where the Z step puts the focus at its normal end (TSOL on the screens).
    virtual void focusSolution() {}
    // After a failed Z step: the matrix screen still focuses TSOL, a circuit screen does not.
    virtual void focusAfterFailedZ() {}
};

// Box 1..9 (row by row) of a factor frame, by where the student sees it, as a screen reader
// hears it: "row 2, column 1 of the Y factors", "row 1, column 3 of the determinant".
QString factorBoxName(DeterminantBoxes::Matrix matrix, int box);

// What a Cramer step does with its value v for unknown k (1 = X, 2 = Y, 3 = Z): the factor over
// the determinant, exact but not in lowest terms (v.reduced() gives them).
using ResultHandOff = std::function<void(int k, const Fraction& v)>;
// What a screen empties for unknown k when its Cramer step stopped, or was never reached because
// an earlier step ended the chain: the results the hand-off would have written.
using ResultWithdrawal = std::function<void(int k)>;

// The worked determinant of TD1..TD9 into TSOL, its result into TDANS. A step that stops says
// why in TSOL ("--> Stopped: ... ") and empties TDANS.
//
// Every value is worked out exactly from the decimals the boxes hold (or the exact values written
// with them) and rounded only where it is written: a determinant is 0 only when it is exactly
// 0. TDANS shows it to two decimals; the Cramer steps divide by the determinant itself.
void workDeterminant(DeterminantBoxes& boxes, OpeningMode opening);

// The worked X, Y and Z by Cramer's rule as one chain: X (opening as given), then Y and Z
// (each opening with one CR LF pair in front). A failure in X still hands on to Y, unless Y and
// Z would stop for the same reason: the matrices not there yet (the line says which command to
// run first), or no determinant to divide by. A step reads the determinant before it works
// anything out: with TDANS empty it says to run the step that fills it (or, where the
// determinant of these matrices is too large to work out, to change the values), and with a
// determinant of exactly 0 that the equations have no single solution; either way it is the one
// line the chain writes. A failure in Y or Z ends the chain. A step that stops says why in TSOL,
// empties its factor box if it had not written it, and withdraws its result (as do the steps
// the chain does not reach).
void solveByCramer(DeterminantBoxes& boxes, OpeningMode xOpening, const ResultHandOff& handOff,
                   const ResultWithdrawal& withdraw = {});

} // namespace meshora
