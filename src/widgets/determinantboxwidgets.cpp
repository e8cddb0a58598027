/*
 * Adapts the screen's line edits to the DeterminantBoxes interface the walkthrough calls. Frames
 * are indexed by Matrix and boxes are numbered from 1. An exact rational value is kept on a box as
 * two dynamic properties: the text written and the value's string. A read returns that value only
 * while the box still shows the very same text, so any later change to the box leaves only its
 * plain text. showExact and setDeterminant write these properties; matrixValue and
 * determinantValueOf read them.
 */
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
    // Box numbers start at 1, so box 1 is index 0.
    const QLineEdit* edit = m_factors[matrix][box - 1];
    return !edit->isReadOnly() && edit->isVisibleTo(edit->window());
}

namespace {

constexpr const char* kShownText = "meshoraExactText";
constexpr const char* kValue = "meshoraExactValue";

// The exact value stays with the box, kept for as long as the box shows the text it was written with.
void keepExact(QLineEdit* box, const QString& text, const mpq_class& value)
{
    box->setProperty(kShownText, text);
    // Stored as GMP's base-10 string, such as "3/4", which the mpq_class string constructor below
    // parses back.
    box->setProperty(kValue, QString::fromStdString(value.get_str()));
}

std::optional<mpq_class> exactWhileShown(const QLineEdit* box, const QString& shown)
{
    const QVariant text = box->property(kShownText);
    // No property, or a different text, means the box changed after the value was kept, so the
    // caller gets nullopt.
    if (!text.isValid() || text.toString() != shown)
        return std::nullopt;
    return mpq_class(box->property(kValue).toString().toStdString());
}

} // namespace

void DeterminantBoxWidgets::showExact(QLineEdit* box, const mpq_class& value)
{
    const QString text = numberText(value);
    setWholeBoxText(box, text);
    // Kept with the same string that was just written, so the next read compares equal.
    keepExact(box, text, value);
}

std::optional<mpq_class> DeterminantBoxWidgets::matrixValue(Matrix matrix, int box) const
{
    const QLineEdit* edit = m_factors[matrix][box - 1];
    return exactWhileShown(edit, edit->text());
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
    keepExact(m_determinant, text, value);
}

std::optional<mpq_class> DeterminantBoxWidgets::determinantValueOf(const QString& shown) const
{
    // Compares with the caller's text rather than the box's current text.
    return exactWhileShown(m_determinant, shown);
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
    // Only FocusesSolution moves the focus; LeavesFocus does nothing here.
    if (m_failedZ == FailedZ::FocusesSolution)
        m_solution->setFocus();
}

} // namespace meshora
