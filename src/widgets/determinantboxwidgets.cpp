#include "widgets/determinantboxwidgets.h"

#include "widgets/controls.h"
#include "worked/numbertext.h"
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
constexpr const char* kExactText = "meshoraExactText";
constexpr const char* kExactValue = "meshoraExactValue";
} // namespace

void DeterminantBoxWidgets::showExact(QLineEdit* box, const mpq_class& value)
{
    const QString text = numberText(value);
    setWholeBoxText(box, text);
    box->setProperty(kExactText, text);
    box->setProperty(kExactValue, QString::fromStdString(value.get_str()));
}

std::optional<mpq_class> DeterminantBoxWidgets::matrixValue(Matrix matrix, int box) const
{
    const QLineEdit* edit = m_factors[matrix][box - 1];
    const QVariant text = edit->property(kExactText);
    if (!text.isValid() || text.toString() != edit->text())
        return std::nullopt;
    return mpq_class(edit->property(kExactValue).toString().toStdString());
}

void DeterminantBoxWidgets::setDeterminantText(const QString& text)
{
    showFromStart(m_determinant, text);
}

void DeterminantBoxWidgets::setFactorText(int k, const QString& text)
{
    showFromStart(m_factorAnswers[k - 1], text);
}

void DeterminantBoxWidgets::setDeterminant(const QString& text, const mpq_class& value)
{
    showFromStart(m_determinant, text);
    m_determinant->setProperty(kShownText, text);
    m_determinant->setProperty(kValue, QString::fromStdString(value.get_str()));
}

std::optional<mpq_class> DeterminantBoxWidgets::determinantValueOf(const QString& shown) const
{
    const QVariant text = m_determinant->property(kShownText);
    if (!text.isValid() || text.toString() != shown)
        return std::nullopt;
    return mpq_class(m_determinant->property(kValue).toString().toStdString());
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
