/*
 * Builds the two-equation window and runs its Execute menu. The window holds six coefficient
 * boxes, two locked answer boxes, a clock label, the worked-solution box and a read-only
 * word-problem box. Solve gathers the six box texts and hands them, with the solution box's model,
 * to solveBySubstitution, which writes the worked text itself. The window then only acts on the
 * outcome: it shows or clears the answers, puts the caret in a refused box and announces the
 * result. The builders must run before buildMenus and startScreenClock, because those use the
 * members the builders set.
 */
#include "solvers/twoequationscreen.h"

#include "solvers/substitutionwalkthrough.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"
#include "widgets/spokencommand.h"
#include "worked/workedspeech.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>

namespace meshora {

namespace {

// Every label here has a single-line border; the spoken name says what the label heads.
LabelLook labelLook(const QColor& colour, double points, const QString& spoken)
{
    return {.background = colour, .points = points, .border = true, .spoken = spoken};
}

} // namespace

TwoEquationScreen::TwoEquationScreen()
{
    nameControl(this, QStringLiteral("FrmSim"), QStringLiteral("two-equation screen"));
    setWindowTitle(QStringLiteral("Simultaneous Equation:"));
    setWindowIcon(pictures::programIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Only the window's own colour: the boxes on it keep the system's colour for text boxes.
    auto* client = new QWidget(this);
    // Only the client widget gets the green Window colour; the edit boxes on it keep their own
    // palette, so their text background stays the system's.
    QPalette clientPalette = client->palette();
    clientPalette.setColor(QPalette::Window, kGreen);
    client->setPalette(clientPalette);
    // Without auto-fill the widget does not paint its palette's Window colour, and the green would
    // not show.
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    buildEquations(client);
    buildAnswers(client);
    buildTexts(client);
    buildMenus();

    // m_clock is set in buildAnswers, so the clock can start only after the builders have run.
    startScreenClock(this, m_clock, 8);
    // The menu bar's height is added on top so that the area below the menu keeps the designed
    // height.
    resize(twips(10500), twips(7290) + menuBar()->sizeHint().height());
    centreOnFirstShow(this, CentreOn::Owner);
}

void TwoEquationScreen::buildEquations(QWidget* client)
{
    addLabel(client, QStringLiteral("Label1"), QStringLiteral("      X"), QRect(120, 240, 1215, 375),
             labelLook(kCyan, 12, QStringLiteral("X coefficients")));
    addLabel(client, QStringLiteral("Label2"), QStringLiteral("      Y"), QRect(1440, 240, 1215, 375),
             labelLook(kCyan, 12, QStringLiteral("Y coefficients")));
    addLabel(client, QStringLiteral("Label3"), QStringLiteral("     ="), QRect(2760, 240, 1215, 375),
             labelLook(kCyan, 13.5, QStringLiteral("right-hand sides")));

    // The boxes open on a ready example, row by row: 2X - 3Y = -4 and 3X + 4Y = 3.
    const QString designValues[6] = {QStringLiteral("2"), QStringLiteral("-3"), QStringLiteral("-4"),
                                     QStringLiteral("3"), QStringLiteral("4"),  QStringLiteral("3")};
    const int lefts[3] = {120, 1440, 2760};
    // i % 3 picks the column and i < 3 the row. For example, i = 4 gives left 1440, top 1080: box
    // T5, the Y coefficient of equation 2.
    for (int i = 0; i < 6; ++i) {
        m_coefficients[i] = addBox(client, QStringLiteral("T%1").arg(i + 1), coefficientName(i),
                                   QRect(lefts[i % 3], i < 3 ? 600 : 1080, 1230, 405), {.text = designValues[i]});
    }
}

void TwoEquationScreen::buildAnswers(QWidget* client)
{
    addLabel(client, QStringLiteral("Label4"), QStringLiteral("  X(Ans) =:"), QRect(3960, 240, 1575, 375),
             labelLook(kCyan, 12, QStringLiteral("X answer")));
    // The answer boxes are locked; only solve() fills or clears them.
    m_answerX = addBox(client, QStringLiteral("TA1"), QStringLiteral("X answer"), QRect(5520, 240, 1335, 405),
                       {.locked = true});
    addLabel(client, QStringLiteral("Label5"), QStringLiteral("  Y(Ans) =:"), QRect(3960, 600, 1575, 375),
             labelLook(kCyan, 12, QStringLiteral("Y answer")));
    m_answerY = addBox(client, QStringLiteral("TA2"), QStringLiteral("Y answer"), QRect(5520, 600, 1335, 405),
                       {.locked = true});
    m_clock = addLabel(client, QStringLiteral("LB3"), QString(), QRect(3960, 1080, 2895, 375),
                       labelLook(kYellow, 9.75, QString()));
}

// The worked solution and, beside it, the word problems.
void TwoEquationScreen::buildTexts(QWidget* client)
{
    // The heading labels the box: a screen reader says its name as the focus arrives in the box,
    // so it is heard by the box's own name, the words the messages use.
    QLabel* solutionHeading = addLabel(client, QStringLiteral("Label6"),
                                       QStringLiteral("     &SOLUTION STEPS TO THE GIVEN PROBLEM:"),
                                       QRect(120, 1560, 6735, 375),
                                       labelLook(kCyan, 12, QStringLiteral("solution steps")));
    m_solution = new WorkedTextBox(client);
    nameControl(m_solution, QStringLiteral("TSOL"), QStringLiteral("solution steps"));
    m_solution->setFont(screenFont(9.75, true));
    placeInTwips(m_solution, 120, 2040, 6735, 5055);
    // The box is named after its heading only once both exist, so the screen reader hears
    // "solution steps" when the focus enters it.
    nameBoxByLabel(solutionHeading, m_solution);

    addLabel(client, QStringLiteral("Label7"), QStringLiteral(" QUESTIONS (WORD PROBLEM):"),
             QRect(6840, 1560, 3615, 375), labelLook(kCyan, 9.75, QStringLiteral("questions heading")));
    m_question = new QPlainTextEdit(client);
    nameControl(m_question, QStringLiteral("TQST"), QStringLiteral("questions (word problem)"));
    m_question->setFont(screenFont(9.75, true));
    m_question->setReadOnly(true);
    // Worked lines are not wrapped, so both scroll bars stay on for long lines.
    m_question->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeInTwips(m_question, 6840, 2040, 3615, 5055);
}

void TwoEquationScreen::buildMenus()
{
    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("MNUEXECUTE"), QStringLiteral("&Execute"));
    addMenuItem(execute, QStringLiteral("mnudelete"), QStringLiteral("Delete Field"),
                QKeySequence(Qt::CTRL | Qt::Key_D), [this] { deleteFields(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnunew"), QStringLiteral("New"), QKeySequence(Qt::CTRL | Qt::Key_N),
                [this] { newSolution(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("MNUSOLVE"), QStringLiteral("Solve  [XY] Substitution Method"),
                QKeySequence(Qt::Key_F1), [this] { solve(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnusoleelimination"), QStringLiteral("Solve [XY] Elimination Method"),
                QKeySequence(Qt::Key_F2));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuwords"), QStringLiteral("Solve Word Problems"), QKeySequence(Qt::Key_F3));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuprint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                [this] { print(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("mnuquit"), QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                [this] { lifecycle::closeScreen(this); });
}

void TwoEquationScreen::solve()
{
    CoefficientTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_coefficients[i]->text();
    // The walk writes straight into the solution box's model. A box that is not a number adds only
    // a stop line below the text already there.
    const SubstitutionOutcome outcome = solveBySubstitution(texts, m_solution->model());
    // Answers come back only if the walk reached the check. A stop earlier, or a refused box,
    // leaves them empty.
    if (outcome.answers) {
        const auto& [x, y] = *outcome.answers;
        showFromStart(m_answerX, x);
        showFromStart(m_answerY, y);
        tellFound(this, namedValues({{QStringLiteral("X"), x}, {QStringLiteral("Y"), y}}));
    } else {
        // No answers of other values stay beside a solve that did not reach its own.
        m_answerX->clear();
        m_answerY->clear();
    }
    // refusedBox is set only when a box failed the strict read. The answers were then never
    // reached, so the boxes have just been cleared, and the caret goes to the first failing box
    // with its text selected.
    if (outcome.refusedBox) {
        QLineEdit* refused = m_coefficients[*outcome.refusedBox];
        refused->setFocus();
        refused->selectAll();
    }
    // The verdict line is spoken only when the walk ran through. A stopped walk ends on its stop
    // line instead, and no verdict is written.
    if (!outcome.stopped())
        tellFoundLines(this, {QStringLiteral("^Answer for X and Y are")});
}

// Only the six coefficient boxes are emptied; the solution text and the answer boxes keep what
// they show.
void TwoEquationScreen::deleteFields()
{
    for (QLineEdit* box : m_coefficients)
        box->clear();
    m_coefficients[0]->setFocus();
    tellFound(this, QStringLiteral("The coefficient boxes are emptied"));
}

// Only the worked text is emptied; the coefficients and the answers stay, and the caret returns to
// the first box.
void TwoEquationScreen::newSolution()
{
    m_solution->setText(QString());
    m_coefficients[0]->setFocus();
}

void TwoEquationScreen::print()
{
    // Only the worked solution is printed, not the coefficient or answer boxes. Ending the shared
    // job after that one box sends it out as its own print.
    printTextBox(m_solution->text());
    PrintJob::shared().end();
}

} // namespace meshora
