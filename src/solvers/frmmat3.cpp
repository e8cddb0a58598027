/*
 * Builds the 3x3 equation screen: twelve equation boxes, an answers column with a clock, a worked
 * solution box, four factor frames, and the Execute menu. Each command reads T1..T12 through
 * equationTexts, passes them with the solution box's model to m_session, and hands the returned
 * outcome to showSession. showSession copies every factor, determinant and answer text the session
 * holds back into the boxes. In the other direction, typing into a writable factor box reaches the
 * session through typeFactor, except while showSession itself is writing, which m_showingSession
 * marks.
 */
#include "solvers/frmmat3.h"

#include "widgets/colours.h"
#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/factorframes.h"
#include "widgets/screenhelpers.h"
#include "widgets/spokencommand.h"
#include "worked/determinantwalkthrough.h"
#include "worked/workedspeech.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>

namespace meshora {

namespace {

const QStringList kUnknowns{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
// Left edges of the four grid columns in twips, 1080 apart, so each 975-wide box leaves a 105-twip
// gap.
const int kGridColumns[4] = {3360, 4440, 5520, 6600};

LabelLook labelLook(const QColor& colour, const QString& spoken)
{
    // Fields not named here keep the defaults LabelLook gives them.
    return {.background = colour, .border = true, .spoken = spoken};
}

} // namespace

FrmMat3::FrmMat3()
{
    nameControl(this, QStringLiteral("FrmMat3"), QStringLiteral("3 x 3 square matrix screen"));
    setWindowTitle(QStringLiteral("3 x 3 Square Matrix :"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    setBackground(client, kBlack);
    client->setFont(screenFont(9.75, true));
    buildEquations(client);
    buildAnswers(client);
    buildSolution(client);
    buildFactorFrames(client);
    setCentralWidget(client);
    buildMenus();

    // The menu bar's height is added so that it does not eat into the 10650-twip client area.
    resize(twips(14925), twips(10650) + menuBar()->sizeHint().height());
    centreOnScreen(this);

    // m_clock is set by buildAnswers, so this call must come after it.
    startScreenClock(this, m_clock, 13);
}

void FrmMat3::buildEquations(QWidget* client)
{
    const QStringList headings{QStringLiteral("      X"), QStringLiteral("      Y"), QStringLiteral("      Z"),
                               QStringLiteral("     = V")};
    // Heard as the two-equation screen and the circuit screens word their grids.
    const QStringList spokenHeadings{QStringLiteral("X coefficients"), QStringLiteral("Y coefficients"),
                                     QStringLiteral("Z coefficients"), QStringLiteral("right-hand sides")};
    for (int c = 0; c < 4; ++c)
        addLabel(client, QStringLiteral("Label%1").arg(c + 1), headings[c], QRect(kGridColumns[c], 120, 975, 375),
                 labelLook(kCyan, spokenHeadings[c]));
    // The design equations, row by row: 2X − 3Y + 4Z = 2, 3X + 2Y − 2Z = 4 and 4X − 3Y + 3Z = 2.
    const QStringList designTexts{"2", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"};
    for (int i = 0; i < 12; ++i) {
        // For example, i = 6 gives row 1 and column 2: the second equation's Z coefficient, placed
        // at x 5520, y 840.
        const int row = i / 4;
        const int column = i % 4;
        // Heard by the name a stop line gives the box.
        m_equations[i] = addBox(client, QStringLiteral("T%1").arg(i + 1), MatrixSession::equationName(i + 1),
                                QRect(kGridColumns[column], 480 + 360 * row, 975, 375),
                                {.text = designTexts[i], .background = kWhite});
    }
}

void FrmMat3::buildAnswers(QWidget* client)
{
    addLabel(client, QStringLiteral("Label9"), QStringLiteral("       Answers:"), QRect(7680, 120, 1815, 375),
             {.background = kGreen, .border = true});
    // The answers column holds the same answers as the factor frames' answer boxes, heard in the same words.
    for (int k = 0; k < 3; ++k) {
        const QString spoken = QStringLiteral("%1 answer").arg(kUnknowns[k]);
        addLabel(client, QStringLiteral("Label%1").arg(6 + k), QStringLiteral(" %1 = :").arg(kUnknowns[k]),
                 QRect(7680, 480 + 360 * k, 735, 375), labelLook(kGreen, spoken));
        // The answer boxes are locked; only showSession fills them, with the session's answerText.
        m_answers[k] = addBox(client, QStringLiteral("TA%1").arg(k + 1), spoken,
                              QRect(8400, 480 + 360 * k, 1095, 375), {.locked = true, .background = kWhite});
    }
    m_clock = addLabel(client, QStringLiteral("LBTIME"), QString(), QRect(7560, 1560, 2655, 375),
                       {.background = kYellow, .border = true});
}

void FrmMat3::buildSolution(QWidget* client)
{
    m_solution = new WorkedTextBox(client);
    nameControl(m_solution, QStringLiteral("TSOL"), QStringLiteral("solution steps"));
    m_solution->setFont(screenFont(12, true));
    setBackground(m_solution, kGreen);
    placeInTwips(m_solution, 120, 1920, 10095, 8655);
    // The heading labels the box: a screen reader says its name as the focus arrives in the box,
    // so it is heard by the box's own name, the words the messages use.
    QLabel* heading = addLabel(client, QStringLiteral("Label5"), QStringLiteral(" &SOLUTION STEPS TO THE PROBLEM:"),
                               QRect(120, 1560, 7455, 375),
                               {.background = kGreen, .border = true, .alignment = Qt::AlignCenter});
    nameBoxByLabel(heading, m_solution);
}

void FrmMat3::buildFactorFrames(QWidget* client)
{
    // The four frames hold the coefficient matrix and then the X, Y and Z matrices, in the order
    // the session indexes them. All positions are given in twips.
    const FactorFrames frames(client, {.frames = {QPoint(10200, 1560), QPoint(10200, 3600), QPoint(10200, 5640),
                                                  QPoint(10200, 7680)},
                                       .firstBoxes = {QPoint(240, 600), QPoint(240, 600), QPoint(240, 720),
                                                      QPoint(120, 720)},
                                       .results = {QPoint(3480, 600), QPoint(3480, 600), QPoint(3480, 600),
                                                   QPoint(3480, 600)},
                                       .frameAnswers = {QPoint(3480, 1440), QPoint(3480, 1440), QPoint(3480, 1440)},
                                       .signName = QStringLiteral("LabelSign%1%2"),
                                       .whiteBoxes = true});
    m_factors = frames.factors;
    // The session hears of every change to a box the user can type into, from the keyboard or
    // through assistive technology, but the screen's own: a text typed back to what Set Values
    // wrote is the number typed.
    for (int m = 0; m < 4; ++m) {
        for (int i = 0; i < 9; ++i) {
            QLineEdit* box = m_factors[m][i];
            // Only writable boxes are connected; a read-only box cannot be typed into.
            if (!box->isReadOnly()) {
                // m and i are captured by value, so each box reports its own matrix, and its box
                // number is 1-based as the session counts.
                connect(box, &QLineEdit::textChanged, this, [this, m, i](const QString& text) {
                    // Without this guard, showSession's own writes would mark boxes as typed. The
                    // session then hands no laid-out value for a typed box to the walkthrough, and
                    // the box would be read from its text instead.
                    if (!m_showingSession)
                        m_session.typeFactor(DeterminantBoxes::Matrix(m), i + 1, text);
                });
            }
        }
    }
    m_determinant = frames.determinant;
    m_factorAnswers = frames.factorAnswers;
    m_frameAnswers = frames.frameAnswers;
}

void FrmMat3::buildMenus()
{
    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execute"));
    addMenuItem(execute, QStringLiteral("mnusetvalues"), QStringLiteral("Set Values"), QKeySequence(Qt::Key_F1),
                [this] { setValues(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnudeterminant"), QStringLiteral("Determinant"), QKeySequence(Qt::Key_F2),
                [this] { workDeterminant(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnusolve"), QStringLiteral("Solve [XYZ]"), QKeySequence(Qt::Key_F3),
                [this] { solve(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnucheck"), QStringLiteral("Check"), QKeySequence(Qt::Key_F4));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("MNUDELETE"), QStringLiteral("Delete Factors"),
                QKeySequence(Qt::CTRL | Qt::Key_D), [this] { deleteFactors(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuclear"), QStringLiteral("Clear Solution"), QKeySequence(Qt::Key_F5),
                [this] { clearSolution(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuprint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                [this] { print(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuprintfactors"), QStringLiteral("Print Factors / Question"),
                QKeySequence(Qt::Key_F6));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuquit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                [this] { lifecycle::closeScreen(this); });
}

EquationTexts FrmMat3::equationTexts() const
{
    EquationTexts equations;
    // The boxes are read in T1..T12 order, the order in which the session's equationName and
    // equationCaption number them.
    for (std::size_t i = 0; i < equations.size(); ++i)
        equations[i] = m_equations[i]->text();
    return equations;
}

void FrmMat3::setValues()
{
    const MatrixOutcome outcome = m_session.setValues(equationTexts(), m_solution->model());
    showSession(outcome);
    // On a stop, the stop line is already in the solution box, so nothing more is announced.
    if (!outcome.stopped())
        tellFound(this, QStringLiteral("The determinant, X, Y and Z factors are set from the equations"));
}

void FrmMat3::showSession(const MatrixOutcome& outcome)
{
    // The flag is restored on every exit from this method, including an early one.
    const QScopedValueRollback showing(m_showingSession, true);
    // Only a box whose text changes is written: a screen reader hears a few changes, not 46.
    const auto show = [](QLineEdit* box, const QString& text) {
        if (box->text() != text)
            showFromStart(box, text);
    };
    const FactorTexts& factors = m_session.factorTexts();
    for (std::size_t m = 0; m < 4; ++m) {
        for (std::size_t i = 0; i < 9; ++i)
            show(m_factors[m][i], factors[m][i]);
    }
    show(m_determinant, m_session.determinantText());
    for (int k = 1; k <= 3; ++k) {
        // The session's accessors count from 1 (X = 1, Y = 2, Z = 3), while the arrays count from
        // 0.
        show(m_factorAnswers[std::size_t(k - 1)], m_session.factorText(k));
        show(m_answers[std::size_t(k - 1)], m_session.answerText(k));
        // Each answer is shown twice: in the answers column and in its factor frame.
        show(m_frameAnswers[std::size_t(k - 1)], m_session.answerText(k));
    }
    // Set when the session's walkthrough asked for the solution to take focus, including after a
    // failed Z.
    if (outcome.focusSolution)
        m_solution->focusAtWrittenText();
}

void FrmMat3::workDeterminant()
{
    // The determinant line is announced before the session works, so it is heard even if the work
    // stops.
    tellFoundLines(this, {determinantLine()});
    showSession(m_session.workDeterminant(equationTexts(), m_solution->model()));
}

void FrmMat3::solve()
{
    // The values are read only after showSession, from what the session now holds; an answer the
    // session reset gives empty text.
    showSession(m_session.solve(equationTexts(), m_solution->model()));
    tellFound(this, namedValues({{QStringLiteral("X"), m_session.answerText(1)},
                                 {QStringLiteral("Y"), m_session.answerText(2)},
                                 {QStringLiteral("Z"), m_session.answerText(3)}}));
}

void FrmMat3::deleteFactors()
{
    m_session.deleteFactors();
    m_solution->setText(QString());
    // The session has just been emptied, so this writes empty text into every factor, determinant
    // and answer box that still shows something.
    showSession({});
    // Focus is moved here directly, because the empty outcome does not ask for it.
    m_solution->focusAtWrittenText();
    tellFound(this, QStringLiteral("The factors, the answers and the solution steps are emptied"));
}

void FrmMat3::clearSolution()
{
    // Only T1..T12 are emptied; the session keeps its matrices. A later Determinant or Solve
    // compares these texts with the ones Set Values laid out.
    for (QLineEdit* box : m_equations)
        box->clear();
    tellFound(this, QStringLiteral("The equation boxes are emptied"));
}

void FrmMat3::print()
{
    printTextBox(m_solution->text());
    // The shared print job is ended once the solution's text has been printed.
    PrintJob::shared().end();
}

} // namespace meshora
