#include "trig/trigequationscreen.h"

#include "records/records.h"
#include "trig/anglecheck.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/screenhelpers.h"
#include "widgets/spokencommand.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <functional>

namespace meshora {

namespace {

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QColor& colour, int left,
                 int top, int width, int height = 375, double points = 9.75)
{
    auto* label = new QLabel(caption, parent);
    // A design caption is what a person hears; a label the program writes keeps Qt's own
    // reading of its caption.
    nameControl(label, name, caption.trimmed());
    label->setFont(screenFont(points, true));
    setBackground(label, colour);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The caption starts just inside the border, so a short one such as " =" fits its narrow label whole.
    label->setIndent(1);
    placeInTwips(label, left, top, width, height);
    return label;
}

QLineEdit* addBox(QWidget* parent, const QString& name, const QString& text, const QString& spoken, int left,
                  int top, int width, double points = 9.75, bool locked = false)
{
    auto* box = new QLineEdit(text, parent);
    nameControl(box, name, spoken);
    box->setFont(screenFont(points, true));
    box->setReadOnly(locked);
    setBackground(box, kWhite);
    placeInTwips(box, left, top, width, 375);
    return box;
}

QGroupBox* addFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* frame = new QGroupBox(caption, parent);
    nameControl(frame, name, caption.chopped(1));
    frame->setFont(screenFont(9.75, true));
    setBackground(frame, kGreen);
    placeInTwips(frame, left, top, width, height);
    return frame;
}

const char* const kQuestion = "\r\n"
                              "--> Solve for the values of X on the given interval if \r\n\r\n"
                              "--> X falls between -Inf to +Inf.\r\n\r\n"
                              "--> i.e -Inf <= X <= +Inf\r\n\r\n"
                              "--> Y = 7CosX + 3SinX \r\n\r\n"
                              "--> Y = 0\r\n";

struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    std::function<void()> action;
};

// The items of one menu, with a separator between every two.
void addMenuItems(QMenu* menu, const QList<MenuItem>& items)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            menu->addSeparator();
        const MenuItem& item = items[i];
        addMenuItem(menu, QString::fromLatin1(item.name), QString::fromLatin1(item.caption), item.shortcut, item.action);
    }
}

} // namespace

TrigEquationScreen::TrigEquationScreen()
{
    nameControl(this, QStringLiteral("FrmSinO5"), QStringLiteral("trigonometrical equation screen"));
    setWindowTitle(QStringLiteral("Technical Math 4 Screen (Trigonometrical Equation):"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    setBackground(client, kBlack);
    client->setFont(screenFont(9.75, true));
    setCentralWidget(client);

    addLabel(client, QStringLiteral("Label1"), QStringLiteral("    TRIG     EQUATION         5"), kMagenta, 120, 120,
             1095, 735, 8.25)
        ->setWordWrap(true);

    auto* question = new WorkedTextBox(client);
    nameControl(question, QStringLiteral("TQST"), QStringLiteral("question"));
    question->setFont(screenFont(9.75, true));
    question->setText(QString::fromLatin1(kQuestion));
    placeInTwips(question, 1320, 120, 13335, 1935);

    QGroupBox* strip = addFrame(client, QStringLiteral("Frame1"), QStringLiteral("Trig. Function/Equation:"), 1320, 2040,
                                9495, 735);
    struct StripBox {
        const char* text;
        const char* spoken;
        int left;
        int width;
        double points;
    };
    const StripBox boxes[10] = {
        {"3", "coefficient a", 240, 855, 12},
        {"Tan", "name of the first function", 1080, 855, 9.75},
        {"A", "name of the angle", 1920, 735, 9.75},
        {"+2", "coefficient b", 2640, 855, 12},
        {"Sin", "name of the second function", 3480, 735, 12},
        {"A", "angle of the second function", 4200, 615, 9.75},
        {"-3", "coefficient c", 4800, 735, 12},
        {"Cos", "name of the third function", 5520, 855, 12},
        {"A", "angle of the third function", 6360, 735, 9.75},
        {"4", "right-hand side d", 8280, 975, 12},
    };
    for (int i = 0; i < 10; ++i) {
        const StripBox& b = boxes[i];
        m_strip[i] = addBox(strip, QStringLiteral("T%1").arg(i + 1), QString::fromLatin1(b.text),
                            QString::fromLatin1(b.spoken), b.left, 240, b.width, b.points);
    }
    addLabel(strip, QStringLiteral("Label4"), QStringLiteral(" ="), kYellow, 7080, 240, 375, 375, 13.5);
    addLabel(strip, QStringLiteral("Label3"), QStringLiteral("  Y"), kYellow, 7440, 240, 495);
    addLabel(strip, QStringLiteral("Label6"), QStringLiteral(" ="), kYellow, 7920, 240, 375, 375, 13.5);

    m_calculate = new QPushButton(QStringLiteral("&CALCULATE"), client);
    nameControl(m_calculate, QStringLiteral("Command1"), QStringLiteral("calculate"));
    m_calculate->setFont(screenFont(9.75, true));
    m_calculate->setDefault(true);
    placeInTwips(m_calculate, 10920, 2040, 1575, 615);
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        const SpokenCommand command(this, m_calculate->text().remove(u'&'));
        calculate();
    });

    QGroupBox* range = addFrame(client, QStringLiteral("Frame2"), QStringLiteral("RANGE:"), 13440, 2160, 1455, 2655);
    addLabel(range, QStringLiteral("Label11"), QStringLiteral("START:"), kCyan, 120, 360, 1215);
    m_start = addBox(range, QStringLiteral("TS"), QStringLiteral("-3.00"), QStringLiteral("start of the range"), 120,
                     720, 1215);
    addLabel(range, QStringLiteral("Label10"), QStringLiteral("LAST:"), kCyan, 120, 1080, 1215);
    m_last = addBox(range, QStringLiteral("TL"), QStringLiteral("6.00"), QStringLiteral("last of the range"), 120, 1440,
                    1215);
    addLabel(range, QStringLiteral("Label9"), QStringLiteral("COUNTER:"), kCyan, 120, 1800, 1215);
    m_step = addBox(range, QStringLiteral("TCT"), QStringLiteral("0.0001"), QStringLiteral("step of the range"), 120,
                    2160, 1215);

    QLabel* heading = addLabel(client, QStringLiteral("Label2"),
                               QStringLiteral("&SOLUTION TO QUESTION ABOVE (TRIG FUNCTION):"), kYellow, 120, 2760, 10095);
    heading->setAlignment(Qt::AlignCenter);
    heading->setAccessibleName(QStringLiteral("solution to question above (trig function)"));

    // The clock's caption is written by the program: no fixed spoken name.
    m_clock = new QLabel(client);
    nameControl(m_clock, QStringLiteral("LBTIME"));
    m_clock->setFont(screenFont(9.75, true));
    setBackground(m_clock, kYellow);
    m_clock->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeInTwips(m_clock, 10200, 2760, 3135, 375);

    m_solution = new WorkedTextBox(client);
    nameControl(m_solution, QStringLiteral("TSOL"), QStringLiteral("solution"));
    m_solution->setFont(screenFont(9.75, true));
    setBackground(m_solution, kWhite);
    placeInTwips(m_solution, 120, 3120, 13215, 7575);
    heading->setBuddy(m_solution);

    addLabel(client, QStringLiteral("Label5"), QStringLiteral(" Answer:"), kYellow, 13440, 4800, 1455);
    addLabel(client, QStringLiteral("Label8"), QStringLiteral("  Roots:"), kYellow, 13440, 5160, 1455);
    const char* const answerNames[4] = {"first answer", "second answer", "third answer", "fourth answer"};
    for (int i = 0; i < 4; ++i) {
        m_answers[i] = addBox(client, QStringLiteral("TA%1").arg(i + 1), QString(), QString::fromLatin1(answerNames[i]),
                              13440, 5520 + 360 * i, 1455, 9.75, i >= 2);
    }
    addLabel(client, QStringLiteral("Label7"), QStringLiteral("      Thita:"), kYellow, 13440, 6960, 1455);

    const auto none = std::function<void()>();
    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execute"));
    addMenuItems(execute, {
        {"mnudelete", "Delete", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { m_solution->setText(QString()); }},
        {"mnusaveas", "Save As", QKeySequence(Qt::CTRL | Qt::Key_Y), none},
        {"mnusave", "Save", QKeySequence(Qt::CTRL | Qt::Key_S), none},
        {"mnuprint", "Print", QKeySequence(Qt::CTRL | Qt::Key_P), none},
        {"mnuquit", "Quit", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { lifecycle::closeScreen(this); }},
    });
    QMenu* option = addTopMenu(menuBar(), QStringLiteral("mnuoption"), QStringLiteral("&Option"));
    addMenuItems(option, {
        {"mnufont", "Font", QKeySequence(Qt::CTRL | Qt::Key_F), none},
        {"mnucolor", "Color", QKeySequence(Qt::CTRL | Qt::Key_L), none},
        {"mnuvalueselection", "Value Selection", QKeySequence(Qt::Key_F1), none},
        {"mnusolve", "Solve Value", QKeySequence(Qt::Key_F2), none},
        {"mnucheck", "Check (Cheking Process)", QKeySequence(Qt::Key_F3), [this] { check(); }},
        {"mnucalculator", "Calculator", QKeySequence(Qt::Key_F5), [] { launchSystemCalculatorFromMenu(); }},
        {"mnuplot", "Plot Graph/Fuction", QKeySequence(Qt::Key_F4), none},
        // The previous-question screen is not part of this program: the item opens nothing.
        {"mnuprevious", "Previous Question (Screen)", QKeySequence(Qt::Key_F6), none},
        {"mnunext", "Next Question (Screen)", QKeySequence(Qt::Key_F7), [this] { lifecycle::unload(this); }},
        {"mnulastscreen", "Last Question (Screen)", QKeySequence(Qt::Key_F8), none},
        {"mnulist", "Trigonometrical Table(List)", QKeySequence(Qt::CTRL | Qt::Key_T), none},
        {"mnufourth", "Fourth Zero()/Root", QKeySequence(Qt::Key_F11), [this] { quarticStage(); }},
        {"mnufianl", "Third Zero/root", QKeySequence(Qt::Key_F9), [this] { cubicStage(); }},
        {"mnulast", "Last Roots/Zeros", QKeySequence(Qt::Key_F12), [this] { quadraticStage(); }},
    });
    QMenu* tools = addTopMenu(menuBar(), QStringLiteral("MNUTOOLS"), QStringLiteral("&Tools"));
    // The quartic- and cubic-equation screens are not part of this program: they open nothing.
    addMenuItems(tools, {
        {"mnuforthscr", "Fourth Degree Screen", QKeySequence(Qt::CTRL | Qt::Key_F1), none},
        {"mnu3rddegree", "Third Degree Screen", QKeySequence(Qt::CTRL | Qt::Key_F2), none},
        {"mnuderiveangle", "Derive Angle(s)", QKeySequence(Qt::CTRL | Qt::Key_A), [this] { deriveAngles(); }},
    });

    // Ctrl+A derives the angles from any box, as its menu item says, rather than selecting the box's text.
    giveShortcutPrecedence(this, QKeySequence(Qt::CTRL | Qt::Key_A));

    setFixedSize(twips(15135), twips(10740) + menuBar()->sizeHint().height());
    startScreenClock(this, m_clock, 17);
}

TrigEquation TrigEquationScreen::equation()
{
    return TrigEquation{lenientNumberOf(u"T1", m_strip[0]->text()), lenientNumberOf(u"T4", m_strip[3]->text()),
                        lenientNumberOf(u"T7", m_strip[6]->text()), lenientNumberOf(u"T10", m_strip[9]->text())};
}

RangeTexts TrigEquationScreen::rangeTexts() const
{
    return RangeTexts{m_start->text(), m_last->text(), m_step->text()};
}

void TrigEquationScreen::calculate()
{
    WorkedText& box = m_solution->model();
    // Nothing found for the previous equation stays to pass for an answer of this one.
    for (QLineEdit* answer : m_answers)
        setWholeBoxText(answer, QString());
    modcubic().halfTanRoot.fill(kNoRoot);
    m_cubic.reset();
    m_quadratic.reset();
    m_calculateStopped = false;
    m_quarticHadNoRoot = false;
    m_cubicHadNoRoot = false;
    try {
        const TrigEquation e = equation();
        const Quartic quartic = quarticOf(e);
        const TrigFunctionNames names{m_strip[1]->text(), m_strip[2]->text(), m_strip[4]->text(), m_strip[7]->text()};
        writeQuarticReduction(box, e, names, quartic);
        storeQuartic(quartic);
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
        // The quartic of the previous equation is no result of the equation in the strip: the
        // quartic stage now asks for an equation instead of scanning it.
        storeQuartic(Quartic{});
        m_calculateStopped = true;
    }
}

void TrigEquationScreen::quarticStage()
{
    if (m_calculateStopped) {
        appendRunFirst(m_solution->model(), QStringLiteral("Quartic To Scan"), MissingStep::CalculateStopped);
        return;
    }
    tellFoundLines(this, {QStringLiteral("^Solution exists at X =")});
    const auto result = runQuarticStage(m_solution->model(), storedQuartic(), rangeTexts());
    if (!result) {
        m_quarticHadNoRoot = m_quarticHadNoRoot || result.noRootInRange;
        return;
    }
    setWholeBoxText(m_answers[0], numberText(result->root));
    modcubic().halfTanRoot[0] = result->root;
    m_cubic = result->cubic;
    m_quarticHadNoRoot = false;
    m_cubicHadNoRoot = false;
}

MissingStep TrigEquationScreen::firstMissingStep() const
{
    if (m_calculateStopped)
        return MissingStep::CalculateStopped;
    const Quartic q = storedQuartic();
    if (q.x4 == 0 && q.x3 == 0 && q.x2 == 0 && q.x1 == 0 && q.x0 == 0)
        return MissingStep::Calculate;
    if (!m_cubic)
        return m_quarticHadNoRoot ? MissingStep::QuarticNoRoot : MissingStep::QuarticStage;
    return m_cubicHadNoRoot ? MissingStep::CubicNoRoot : MissingStep::CubicStage;
}

void TrigEquationScreen::cubicStage()
{
    if (!m_cubic) {
        appendRunFirst(m_solution->model(), QStringLiteral("Cubic To Scan"), firstMissingStep());
        return;
    }
    tellFoundLines(this, {QStringLiteral("^The second solution \\(3rd Power\\) exists at X =")});
    const auto result = runCubicStage(m_solution->model(), *m_cubic, rangeTexts());
    if (!result) {
        m_cubicHadNoRoot = m_cubicHadNoRoot || result.noRootInRange;
        return;
    }
    setWholeBoxText(m_answers[1], result->answerText);
    modcubic().halfTanRoot[1] = result->root;
    m_quadratic = result->quadratic;
    m_cubicHadNoRoot = false;
}

void TrigEquationScreen::quadraticStage()
{
    if (!m_quadratic) {
        appendRunFirst(m_solution->model(), QStringLiteral("Quadratic To Solve"), firstMissingStep());
        return;
    }
    const auto roots = runQuadraticStage(m_solution->model(), *m_quadratic);
    // The stage's last line speaks of imaginary values even after real roots: heard only without them.
    const bool real = roots && (!std::isnan((*roots)[0]) || !std::isnan((*roots)[1]));
    tellFoundLines(this, {real ? QStringLiteral("^X = \\(Root/[zZ]ero\\) =") : QStringLiteral("IMAGINARY VALUE")});
    if (!roots)
        return;
    modcubic().halfTanRoot[2] = (*roots)[0];
    modcubic().halfTanRoot[3] = (*roots)[1];
}

void TrigEquationScreen::deriveAngles()
{
    // Each angle as the box shows it, in degrees; a root without an angle says so.
    tellFoundLines(this, {QStringLiteral("^The Result Of The Angle Is = .* Degree$"), QStringLiteral("So No Angle\\.$")});
    const std::array<QString, 4> angles = writeDerivedAngles(m_solution->model(), modcubic().halfTanRoot);
    for (int i = 0; i < 4; ++i)
        setWholeBoxText(m_answers[i], angles[i]); // a root or angle in full is wider than its box
}

void TrigEquationScreen::check()
{
    WorkedText& box = m_solution->model();
    tellFoundLines(this, {QStringLiteral("^The Required Angle Is"), QStringLiteral("Holds No Angle To Check")});
    try {
        const TrigEquation e = equation();
        writeAngleCheck(box, e,
                        CheckTexts{m_strip[1]->text(), m_strip[3]->text(), m_strip[4]->text(), m_strip[7]->text(),
                                   m_answers[0]->text(), m_answers[1]->text()});
    } catch (const WorkedFailure& failure) {
        appendStopLine(box, kSolutionStop, failure);
    }
}

void TrigEquationScreen::keyPressEvent(QKeyEvent* event)
{
    // Enter anywhere on the window presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_calculate->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TrigEquationScreen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

} // namespace meshora
