/*
 * Builds the fixed-size window for one trig-equation question: the coefficient strip T1 to T10,
 * the range boxes, the worked solution box, the four answer boxes and three menus, all placed in
 * twips. Each command method reads the boxes it needs and hands their texts, with the solution
 * box's model, to the TrigSession. It then passes the returned TrigStep to showStep, which reports
 * the findings and writes only the answers the step carries. The button, the Enter key and the
 * menu shortcuts all end in these same methods. No order among the commands is kept here: the
 * session is asked each time.
 */
#include "trig/trigequationscreen.h"

#include "widgets/builders.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/screenhelpers.h"
#include "widgets/spokencommand.h"
#include "worked/workedtextbox.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

namespace meshora {

namespace {

// A caption in a plain border, on its colour. It starts just inside the border, so a short one
// such as " =" fits its narrow label whole.
LabelLook framed(const QColor& colour, double points = 9.75)
{
    LabelLook look;
    look.background = colour;
    look.points = points;
    look.border = true;
    look.indent = 1;
    return look;
}

// The locked flag is set only for the third and fourth answer boxes.
BoxLook whiteBox(const QString& text, double points = 9.75, bool locked = false)
{
    BoxLook look;
    look.text = text;
    look.points = points;
    look.locked = locked;
    look.background = kWhite;
    return look;
}

// Every label and box of this screen is one line (375 twips) high unless it says otherwise.
QRect placeAt(int left, int top, int width, int height = 375) { return QRect(left, top, width, height); }

// The spoken name is the caption without its last character: "RANGE:" is heard as "RANGE".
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

// The lines are joined by CR LF pairs, with an empty line between each two.
const char* const kQuestion = "\r\n"
                              "--> Solve for the values of X on the given interval if \r\n\r\n"
                              "--> X falls between -Inf to +Inf.\r\n\r\n"
                              "--> i.e -Inf <= X <= +Inf\r\n\r\n"
                              "--> Y = 7CosX + 3SinX \r\n\r\n"
                              "--> Y = 0\r\n";

// name is the item's object name and caption its shown text; items with nothing to do carry a
// default-constructed action.
struct MenuItem {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    std::function<void()> action;
};

// The items of one menu, with a separator between every two.
void addMenuItems(QMenu* menu, const QList<MenuItem>& items)
{
    // A separator goes before every item but the first, so n items get n - 1 separators.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            menu->addSeparator();
        const MenuItem& item = items[i];
        addMenuItem(menu, QString::fromLatin1(item.name), QString::fromLatin1(item.caption), item.shortcut, item.action);
    }
}

} // namespace

// The build steps must run before startScreenClock, because buildSolution is what creates m_clock.
// buildMenus must also run before setFixedSize, so the menu bar's size hint already counts its
// menus.
TrigEquationScreen::TrigEquationScreen(TrigSession& session) : m_session(session)
{
    nameControl(this, QStringLiteral("FrmSinO5"), QStringLiteral("trigonometrical equation screen"));
    setWindowTitle(QStringLiteral("Technical Math 4 Screen (Trigonometrical Equation):"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    setBackground(client, kBlack);
    client->setFont(screenFont(9.75, true));
    setCentralWidget(client);

    buildTitleAndQuestion(client);
    buildStrip(client);
    buildCalculateButton(client);
    buildRange(client);
    buildSolution(client);
    buildAnswers(client);
    buildMenus();

    // 10740 twips is the client area alone, so the menu bar's height is added to give the window
    // its full height.
    setFixedSize(twips(15135), twips(10740) + menuBar()->sizeHint().height());
    startScreenClock(this, m_clock, 17);
    centreOnFirstShow(this, CentreOn::Screen);
    m_session.reopened();
}

TrigEquationScreen* TrigEquationScreen::open(TrigSession& session)
{
    // The cast relies on the window loaded under kWindowName being one built by this lambda.
    return static_cast<TrigEquationScreen*>(
        lifecycle::open(QString::fromLatin1(kWindowName), [&session] { return new TrigEquationScreen(session); }));
}

void TrigEquationScreen::buildTitleAndQuestion(QWidget* client)
{
    addLabel(client, QStringLiteral("Label1"), QStringLiteral("    TRIG     EQUATION         5"),
             placeAt(120, 120, 1095, 735), framed(kMagenta, 8.25))
        ->setWordWrap(true);

    auto* question = new WorkedTextBox(client);
    nameControl(question, QStringLiteral("TQST"), QStringLiteral("question"));
    question->setFont(screenFont(9.75, true));
    question->setText(QString::fromLatin1(kQuestion));
    placeInTwips(question, 1320, 120, 13335, 1935);
}

void TrigEquationScreen::buildStrip(QWidget* client)
{
    QGroupBox* strip = addFrame(client, QStringLiteral("Frame1"), QStringLiteral("Trig. Function/Equation:"), 1320, 2040,
                                9495, 735);
    struct StripBox {
        const char* text;
        const char* spoken;
        int left;
        int width;
        double points;
    };
    // The four entries with no spoken name are the coefficients, at indexes 0, 3, 6 and 9.
    // Dividing by 3 maps them to captions 0 to 3 (a, b, c, d). The starting texts read 3 Tan A +2
    // Sin A -3 Cos A = 4.
    const StripBox boxes[10] = {
        {"3", nullptr, 240, 855, 12},
        {"Tan", "name of the first function", 1080, 855, 9.75},
        {"A", "name of the angle", 1920, 735, 9.75},
        {"+2", nullptr, 2640, 855, 12},
        {"Sin", "name of the second function", 3480, 735, 12},
        {"A", "angle of the second function", 4200, 615, 9.75},
        {"-3", nullptr, 4800, 735, 12},
        {"Cos", "name of the third function", 5520, 855, 12},
        {"A", "angle of the third function", 6360, 735, 9.75},
        {"4", nullptr, 8280, 975, 12},
    };
    for (int i = 0; i < 10; ++i) {
        const StripBox& b = boxes[i];
        // The coefficients are heard by the names the lines give them.
        const QString spoken = b.spoken ? QString::fromLatin1(b.spoken) : kCoefficientCaptions[i / 3];
        // The object names run T1 to T10 in the order of the table, which is also the order
        // stripTexts reads.
        m_strip[i] = addBox(strip, QStringLiteral("T%1").arg(i + 1), spoken,
                            placeAt(b.left, 240, b.width), whiteBox(QString::fromLatin1(b.text), b.points));
    }
    // These three labels sit between T9 and T10, so the strip reads "... Cos A = Y = 4".
    addLabel(strip, QStringLiteral("Label4"), QStringLiteral(" ="), placeAt(7080, 240, 375), framed(kYellow, 13.5));
    addLabel(strip, QStringLiteral("Label3"), QStringLiteral("  Y"), placeAt(7440, 240, 495), framed(kYellow));
    addLabel(strip, QStringLiteral("Label6"), QStringLiteral(" ="), placeAt(7920, 240, 375), framed(kYellow, 13.5));
}

void TrigEquationScreen::buildCalculateButton(QWidget* client)
{
    m_calculate = new QPushButton(QStringLiteral("&CALCULATE"), client);
    nameControl(m_calculate, QStringLiteral("Command1"), QStringLiteral("calculate"));
    m_calculate->setFont(screenFont(9.75, true));
    m_calculate->setDefault(true);
    placeInTwips(m_calculate, 10920, 2040, 1575, 615);
    // The SpokenCommand is a local that lives across the calculate() call and is named by the
    // button text without its mnemonic ampersand, "CALCULATE".
    connect(m_calculate, &QPushButton::clicked, this, [this] {
        const SpokenCommand command(this, m_calculate->text().remove(u'&'));
        calculate();
    });
}

void TrigEquationScreen::buildRange(QWidget* client)
{
    QGroupBox* range = addFrame(client, QStringLiteral("Frame2"), QStringLiteral("RANGE:"), 13440, 2160, 1455, 2655);
    addLabel(range, QStringLiteral("Label11"), QStringLiteral("START:"), placeAt(120, 360, 1215), framed(kCyan));
    // Heard, and named in every message, by their captions.
    m_start = addBox(range, QStringLiteral("TS"), kStartCaption, placeAt(120, 720, 1215), whiteBox(QStringLiteral("-3.00")));
    addLabel(range, QStringLiteral("Label10"), QStringLiteral("LAST:"), placeAt(120, 1080, 1215), framed(kCyan));
    m_last = addBox(range, QStringLiteral("TL"), kLastCaption, placeAt(120, 1440, 1215), whiteBox(QStringLiteral("6.00")));
    addLabel(range, QStringLiteral("Label9"), QStringLiteral("COUNTER:"), placeAt(120, 1800, 1215), framed(kCyan));
    m_step = addBox(range, QStringLiteral("TCT"), kStepCaption, placeAt(120, 2160, 1215), whiteBox(QStringLiteral("0.0001")));
}

void TrigEquationScreen::buildSolution(QWidget* client)
{
    QLabel* heading = addLabel(client, QStringLiteral("Label2"),
                               QStringLiteral("&SOLUTION TO QUESTION ABOVE (TRIG FUNCTION):"),
                               placeAt(120, 2760, 10095), framed(kYellow));
    heading->setAlignment(Qt::AlignCenter);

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
    nameBoxByLabel(heading, m_solution);
}

void TrigEquationScreen::buildAnswers(QWidget* client)
{
    addLabel(client, QStringLiteral("Label5"), QStringLiteral(" Answer:"), placeAt(13440, 4800, 1455), framed(kYellow));
    addLabel(client, QStringLiteral("Label8"), QStringLiteral("  Roots:"), placeAt(13440, 5160, 1455), framed(kYellow));
    // The boxes stand 360 twips apart, at tops 5520, 5880, 6240 and 6600, with the "Thita" label
    // just below at 6960. Boxes TA3 and TA4 are made locked.
    for (int i = 0; i < 4; ++i) {
        // Heard by the name the lines give it.
        m_answers[i] = addBox(client, QStringLiteral("TA%1").arg(i + 1), kAnswerCaptions[i],
                              placeAt(13440, 5520 + 360 * i, 1455), whiteBox(QString(), 9.75, i >= 2));
    }
    addLabel(client, QStringLiteral("Label7"), QStringLiteral("      Thita:"), placeAt(13440, 6960, 1455),
             framed(kYellow));
}

void TrigEquationScreen::buildMenus()
{
    // An empty action for the items that do nothing on this screen.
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
}

StripTexts TrigEquationScreen::stripTexts() const
{
    StripTexts texts;
    // Entry i of the texts is the text of box T(i+1).
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_strip[i]->text();
    return texts;
}

RangeTexts TrigEquationScreen::rangeTexts() const
{
    return RangeTexts{m_start->text(), m_last->text(), m_step->text()};
}

void TrigEquationScreen::showStep(const TrigStep& step, TrigCommand command)
{
    tellFindings(this, trigFindings(command, step, m_session));
    // An answer the step leaves empty keeps whatever its box already shows.
    for (size_t i = 0; i < m_answers.size(); ++i) {
        if (step.answers[i])
            setWholeBoxText(m_answers[i], *step.answers[i]); // a root or angle in full is wider than its box
    }
}

TrigStep TrigEquationScreen::calculate()
{
    // Calculate reads the strip. The quartic and cubic stages read the range, the quadratic stage
    // and Derive Angles read only the solution model, and Check reads the strip plus the first two
    // answers.
    const TrigStep step = m_session.calculate(m_solution->model(), stripTexts());
    showStep(step, TrigCommand::Calculate);
    return step;
}

TrigStep TrigEquationScreen::quarticStage()
{
    const TrigStep step = m_session.quarticStage(m_solution->model(), rangeTexts());
    showStep(step, TrigCommand::QuarticStage);
    return step;
}

TrigStep TrigEquationScreen::cubicStage()
{
    const TrigStep step = m_session.cubicStage(m_solution->model(), rangeTexts());
    showStep(step, TrigCommand::CubicStage);
    return step;
}

TrigStep TrigEquationScreen::quadraticStage()
{
    const TrigStep step = m_session.quadraticStage(m_solution->model());
    showStep(step, TrigCommand::QuadraticStage);
    return step;
}

TrigStep TrigEquationScreen::deriveAngles()
{
    const TrigStep step = m_session.deriveAngles(m_solution->model());
    showStep(step, TrigCommand::DeriveAngles);
    return step;
}

TrigStep TrigEquationScreen::check()
{
    // Only TA1 and TA2 are passed to the check; the locked third and fourth answers are not read.
    const TrigStep step =
        m_session.check(m_solution->model(), stripTexts(), m_answers[0]->text(), m_answers[1]->text());
    showStep(step, TrigCommand::Check);
    return step;
}

void TrigEquationScreen::keyPressEvent(QKeyEvent* event)
{
    // Enter anywhere on the window presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Enter runs the same lambda as a mouse press, SpokenCommand
        // included. The return keeps the base class from also handling the key.
        m_calculate->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace meshora
