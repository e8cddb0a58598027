#pragma once

#include "worked/determinantwalkthrough.h"
#include "worked/workedtext.h"

#include <gmpxx.h>

#include <array>
#include <optional>

namespace meshora {

// Test double: the boxes as plain texts, without a window.
class PlainDeterminantBoxes : public DeterminantBoxes {
public:
    QString matrixText(Matrix matrix, int box) const override { return matrices[matrix][box - 1]; }
    QString determinantText() const override { return determinant; }
    void setDeterminantText(const QString& text) override { determinant = text; }
    void setDeterminant(const QString& text, const Fraction& value) override
    {
        determinant = text;
        shownDeterminant = text;
        determinantValue = value;
    }
    std::optional<Fraction> determinantValueOf(const QString& shown) const override
    {
        return shownDeterminant && *shownDeterminant == shown ? std::optional<Fraction>(determinantValue)
                                                              : std::nullopt;
    }
    void setFactorText(int k, const QString& text) override { factors[k - 1] = text; }
    WorkedText& solution() override { return text; }
    void focusSolution() override { ++solutionFocused; }
    void focusAfterFailedZ() override { ++focusedAfterFailedZ; }
    bool userTypesInto(Matrix matrix, int box) const override
    {
        return !filledByCommand || (matrix == Y && box == 4);
    }

    // The nine texts of TD, TX, TY or TZ, row by row.
    std::array<std::array<QString, 9>, 4> matrices;
    QString determinant;
    std::optional<QString> shownDeterminant; // the text the determinant step wrote, with its value
    Fraction determinantValue;
    std::array<QString, 3> factors;
    WorkedText text;
    int solutionFocused = 0;
    int focusedAfterFailedZ = 0;
    // As on the matrix screen: every matrix box but TY4 is filled by a command.
    bool filledByCommand = false;
};

} // namespace meshora
