#include "widgets/determinantboxwidgets.h"

#include "widgets/controls.h"
#include "worked/workedtextbox.h"

namespace meshora {

DeterminantBoxWidgets::DeterminantBoxWidgets(const std::array<std::array<QLineEdit*, 9>, 4>& factors,
                                             QLineEdit* determinant, const std::array<QLineEdit*, 3>& factorAnswers,
                                             WorkedTextBox* solution, FailedZ failedZ, MissingReasons missing)
    : m_factors(factors), m_determinant(determinant), m_factorAnswers(factorAnswers), m_solution(solution),
      m_failedZ(failedZ), m_missing(std::move(missing))
{
}

bool DeterminantBoxWidgets::userTypesInto(Matrix matrix, int box) const
{
    const QLineEdit* edit = m_factors[matrix][box - 1];
    return !edit->isReadOnly() && edit->isVisibleTo(edit->window());
}

namespace {
constexpr const char* kShownText = "meshoraDeterminantText";
constexpr const char* kValue = "meshoraDeterminantValue";
} // namespace

void DeterminantBoxWidgets::setDeterminantText(const QString& text)
{
    showFromStart(m_determinant, text);
}

void DeterminantBoxWidgets::setFactorText(int k, const QString& text)
{
    showFromStart(m_factorAnswers[k - 1], text);
}

void DeterminantBoxWidgets::setDeterminant(const QString& text, double value)
{
    showFromStart(m_determinant, text);
    m_determinant->setProperty(kShownText, text);
    m_determinant->setProperty(kValue, value);
}

std::optional<double> DeterminantBoxWidgets::determinantValueOf(const QString& shown) const
{
    const QVariant text = m_determinant->property(kShownText);
    if (!text.isValid() || text.toString() != shown)
        return std::nullopt;
    return m_determinant->property(kValue).toDouble();
}

WorkedText& DeterminantBoxWidgets::solution()
{
    return m_solution->model();
}

void DeterminantBoxWidgets::focusSolution()
{
    m_solution->setFocus();
}

void DeterminantBoxWidgets::focusAfterFailedZ()
{
    if (m_failedZ == FailedZ::FocusesSolution)
        m_solution->setFocus();
}

} // namespace meshora
