#include "solvers/twoequationscreen.h"

#include "solvers/substitutionwalkthrough.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>

#include <optional>

namespace meshora {

namespace {

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QString& spoken,
                 const QColor& colour, double points, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, parent);
    nameControl(label, name, spoken);
    setBackground(label, colour);
    label->setFont(screenFont(points, true));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
    placeInTwips(label, left, top, width, height);
    return label;
}

QLineEdit* addBox(QWidget* parent, const QString& name, const QString& text, const QString& spoken, bool locked,
                  int left, int top, int width, int height)
{
    auto* box = new QLineEdit(text, parent);
    nameControl(box, name, spoken);
    box->setFont(screenFont(9.75, true));
    box->setReadOnly(locked);
    placeInTwips(box, left, top, width, height);
    return box;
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
    QPalette clientPalette = client->palette();
    clientPalette.setColor(QPalette::Window, kGreen);
    client->setPalette(clientPalette);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    addLabel(client, QStringLiteral("Label1"), QStringLiteral("      X"), QStringLiteral("X coefficients"), kCyan, 12,
             120, 240, 1215, 375);
    addLabel(client, QStringLiteral("Label2"), QStringLiteral("      Y"), QStringLiteral("Y coefficients"), kCyan, 12,
             1440, 240, 1215, 375);
    addLabel(client, QStringLiteral("Label3"), QStringLiteral("     ="), QStringLiteral("right-hand sides"), kCyan,
             13.5, 2760, 240, 1215, 375);

    const QString names[6] = {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"),
                              QStringLiteral("T4"), QStringLiteral("T5"), QStringLiteral("T6")};
    const QString designValues[6] = {QStringLiteral("2"), QStringLiteral("-3"), QStringLiteral("-4"),
                                     QStringLiteral("3"), QStringLiteral("4"),  QStringLiteral("3")};
    const QString spoken[6] = {
        QStringLiteral("equation 1, X coefficient"),  QStringLiteral("equation 1, Y coefficient"),
        QStringLiteral("equation 1, right-hand side"), QStringLiteral("equation 2, X coefficient"),
        QStringLiteral("equation 2, Y coefficient"), QStringLiteral("equation 2, right-hand side")};
    const int lefts[3] = {120, 1440, 2760};
    for (int i = 0; i < 6; ++i) {
        m_coefficients[i] = addBox(client, names[i], designValues[i], spoken[i], false, lefts[i % 3],
                                   i < 3 ? 600 : 1080, 1230, 405);
    }

    addLabel(client, QStringLiteral("Label4"), QStringLiteral("  X(Ans) =:"), QStringLiteral("X answer"), kCyan, 12,
             3960, 240, 1575, 375);
    m_answerX = addBox(client, QStringLiteral("TA1"), QString(), QStringLiteral("X answer"), true, 5520, 240, 1335, 405);
    addLabel(client, QStringLiteral("Label5"), QStringLiteral("  Y(Ans) =:"), QStringLiteral("Y answer"), kCyan, 12,
             3960, 600, 1575, 375);
    m_answerY = addBox(client, QStringLiteral("TA2"), QString(), QStringLiteral("Y answer"), true, 5520, 600, 1335, 405);
    m_clock = addLabel(client, QStringLiteral("LB3"), QString(), QString(), kYellow, 9.75, 3960, 1080,
                       2895, 375);

    QLabel* solutionHeading = addLabel(client, QStringLiteral("Label6"),
                                       QStringLiteral("     &SOLUTION STEPS TO THE GIVEN PROBLEM:"),
                                       QStringLiteral("solution steps heading"), kCyan, 12, 120, 1560, 6735, 375);
    m_solution = new WorkedTextBox(client);
    nameControl(m_solution, QStringLiteral("TSOL"), QStringLiteral("solution steps"));
    m_solution->setFont(screenFont(9.75, true));
    placeInTwips(m_solution, 120, 2040, 6735, 5055);
    solutionHeading->setBuddy(m_solution);

    addLabel(client, QStringLiteral("Label7"), QStringLiteral(" QUESTIONS (WORD PROBLEM):"),
             QStringLiteral("questions heading"), kCyan, 9.75, 6840, 1560, 3615, 375);
    m_question = new QPlainTextEdit(client);
    nameControl(m_question, QStringLiteral("TQST"), QStringLiteral("questions (word problem)"));
    m_question->setFont(screenFont(9.75, true));
    m_question->setReadOnly(true);
    m_question->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeInTwips(m_question, 6840, 2040, 3615, 5055);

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

    startScreenClock(this, m_clock, 8);
    resize(twips(10500), twips(7290) + menuBar()->sizeHint().height());
}

void TwoEquationScreen::solve()
{
    // Read all six boxes before writing, so a box that is not a number adds only why, below the
    // worked text already there.
    double values[6];
    for (int i = 0; i < 6; ++i) {
        try {
            values[i] = strictNumberOf(QStringLiteral("T%1").arg(i + 1), m_coefficients[i]->text());
        } catch (const WorkedFailure& failure) {
            appendStopLine(m_solution->model(), kSolutionStop, failure);
            m_answerX->clear();
            m_answerY->clear();
            m_coefficients[i]->setFocus();
            m_coefficients[i]->selectAll();
            return;
        }
    }
    const TwoEquationSystem system{values[0], values[1], values[2], values[3], values[4], values[5]};
    bool answered = false;
    try {
        writeSubstitution(m_solution->model(), system, [this, &answered](const QString& x, const QString& y) {
            showFromStart(m_answerX, x);
            showFromStart(m_answerY, y);
            answered = true;
        });
    } catch (const WorkedFailure& failure) {
        // The worked text stops at the step that failed, keeps what it shows and says why.
        appendStopLine(m_solution->model(), kSolutionStop, failure);
        if (!answered) {
            m_answerX->clear();
            m_answerY->clear();
        }
    }
}

void TwoEquationScreen::deleteFields()
{
    for (QLineEdit* box : m_coefficients)
        box->clear();
    m_coefficients[0]->setFocus();
}

void TwoEquationScreen::newSolution()
{
    m_solution->setText(QString());
    m_coefficients[0]->setFocus();
}

void TwoEquationScreen::print()
{
    printTextBox(m_solution->text());
    PrintJob::shared().end();
}

void TwoEquationScreen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // Centred on the window that opened it, or on the screen when none did.
    QRect area;
    QWidget* owner = QApplication::activeWindow();
    if (owner && owner != this)
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (!area.isNull())
        move(area.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

} // namespace meshora
