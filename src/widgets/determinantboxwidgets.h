#pragma once

#include "worked/determinantwalkthrough.h"

#include <QLineEdit>

#include <array>
#include <functional>

namespace meshora {

class WorkedTextBox;

// The determinant walkthrough's boxes on a screen: the four frames of nine boxes (TD, TX, TY,
// TZ), TDANS, TXANS to TZANS and TSOL. The arrays are held by reference: the screen owns them.
class DeterminantBoxWidgets : public DeterminantBoxes {
public:
    // Whether a failed Z step still puts the focus on TSOL (the matrix screen) or leaves it.
    enum class FailedZ { FocusesSolution, LeavesFocus };

    // What a stop line says when the matrices or the determinant are not there yet: the screen's
    // own command to run first, in its menu's words.
    struct MissingReasons {
        std::function<QString()> matrices;
        std::function<QString()> determinant;
    };

    DeterminantBoxWidgets(const std::array<std::array<QLineEdit*, 9>, 4>& factors, QLineEdit* determinant,
                          const std::array<QLineEdit*, 3>& factorAnswers, WorkedTextBox* solution, FailedZ failedZ,
                          MissingReasons missing);

    QString matrixText(Matrix matrix, int box) const override { return m_factors[matrix][box - 1]->text(); }
    QString determinantText() const override { return m_determinant->text(); }
    void setDeterminantText(const QString& text) override;
    // The value stays with the TDANS box itself, so it outlives this set of boxes.
    void setDeterminant(const QString& text, const mpq_class& value) override;
    std::optional<mpq_class> determinantValueOf(const QString& shown) const override;
    std::optional<mpq_class> matrixValue(Matrix matrix, int box) const override;
    // Writes a factor box's text, the value rounded to 15 digits, and keeps the exact value with
    // the box for as long as it shows that text.
    static void showExact(QLineEdit* box, const mpq_class& value);
    void setFactorText(int k, const QString& text) override;
    WorkedText& solution() override;
    void focusSolution() override;
    void focusAfterFailedZ() override;
    // A box the user can type into is one that is not locked and shows on the screen.
    bool userTypesInto(Matrix matrix, int box) const override;
    QString matricesMissing() const override { return m_missing.matrices(); }
    QString determinantMissing() const override { return m_missing.determinant(); }

private:
    const std::array<std::array<QLineEdit*, 9>, 4>& m_factors;
    QLineEdit* m_determinant;
    const std::array<QLineEdit*, 3>& m_factorAnswers;
    WorkedTextBox* m_solution;
    FailedZ m_failedZ;
    MissingReasons m_missing;
};

} // namespace meshora
