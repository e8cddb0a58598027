#pragma once

#include "worked/determinantwalkthrough.h"

#include <QLineEdit>

#include <array>

namespace meshora {

class WorkedTextBox;

// The determinant walkthrough's boxes on a screen: the four frames of nine boxes (TD, TX, TY,
// TZ), TDANS, TXANS to TZANS and TSOL. The arrays are held by reference: the screen owns them.
class DeterminantBoxWidgets : public DeterminantBoxes {
public:
    // Whether a failed Z step still puts the focus on TSOL (the matrix screen) or leaves it.
    enum class FailedZ { FocusesSolution, LeavesFocus };

    DeterminantBoxWidgets(const std::array<std::array<QLineEdit*, 9>, 4>& factors, QLineEdit* determinant,
                          const std::array<QLineEdit*, 3>& factorAnswers, WorkedTextBox* solution, FailedZ failedZ);

    QString matrixText(Matrix matrix, int box) const override { return m_factors[matrix][box - 1]->text(); }
    QString determinantText() const override { return m_determinant->text(); }
    void setDeterminantText(const QString& text) override;
    // The value stays with the TDANS box itself, so it outlives this set of boxes.
    void setDeterminant(const QString& text, double value) override;
    std::optional<double> determinantValueOf(const QString& shown) const override;
    void setFactorText(int k, const QString& text) override;
    WorkedText& solution() override;
    void focusSolution() override;
    void focusAfterFailedZ() override;

private:
    const std::array<std::array<QLineEdit*, 9>, 4>& m_factors;
    QLineEdit* m_determinant;
    const std::array<QLineEdit*, 3>& m_factorAnswers;
    WorkedTextBox* m_solution;
    FailedZ m_failedZ;
};

} // namespace meshora
