/*
 * Holds one screen's widgets (four frames of nine factor edits, the determinant edit, three answer
 * edits and the solution box) and routes the solution text and focus to that box.
 */
#include "worked/determinantboxwidgets.h"

#include "worked/workedtextbox.h"

namespace meshora {

DeterminantBoxWidgets::DeterminantBoxWidgets(const std::array<std::array<QLineEdit*, 9>, 4>& factors,
                                             QLineEdit* determinant, const std::array<QLineEdit*, 3>& factorAnswers,
                                             WorkedTextBox* solution, FailedZ failedZ)
    : m_factors(factors), m_determinant(determinant), m_factorAnswers(factorAnswers), m_solution(solution),
      m_failedZ(failedZ)
{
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
    // Focus moves only under FocusesSolution; otherwise it stays where the failed step left it.
    if (m_failedZ == FailedZ::FocusesSolution)
        m_solution->setFocus();
}

} // namespace meshora
