/*
 * Builds one circuit screen window from a CircuitDefinition row. The row supplies the layout,
 * drawing, value box roles, sample values and menu extras. The window holds a locked twelve-cell
 * equation grid, four buttons, a solution text box, the drawn circuit with its eight value boxes,
 * mesh current labels and polarity marks, an equation text box and the hidden factor frames. Each
 * solving command reads every box into one CircuitBoxTexts snapshot and hands it to the
 * CircuitSession, together with the model of the text box it writes into. showOutcome then copies
 * back only what the outcome marks as written, and speaks the findings. The drawing, its heading
 * and the equation heading stay hidden until inputValues shows them.
 */
#include "circuits/circuitscreen.h"

#include "circuits/circuitdrawing.h"
#include "circuits/circuitfindings.h"
#include "circuits/circuitsession.h"
#include "circuits/voltcurdiagram.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/factorframes.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"
#include "widgets/spokencommand.h"
#include "widgets/windowrequests.h"
#include "worked/boxnames.h"
#include "worked/determinantwalkthrough.h"
#include "worked/workedtextbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <tuple>

namespace meshora {

namespace {

const QColor kDarkBlue(0, 0, 192);

// Every label of a circuit screen has its caption centred.
LabelLook centred(const QColor& background, bool border, const QString& spoken, double points = 9.75,
                  const QColor& text = {})
{
    // The designated initialisers must follow the member order of LabelLook.
    return {.background = background, .text = text, .points = points, .border = border,
            .alignment = Qt::AlignCenter, .spoken = spoken};
}

QString meshName(int mesh)
{
    return QStringLiteral("mesh %1").arg(mesh);
}

} // namespace

// m_definition is a reference, so the catalogue row must outlive the window. The session is built
// from the same row before any command can run.
CircuitScreen::CircuitScreen(const CircuitDefinition& definition)
    : m_definition(definition), m_session(std::make_unique<CircuitSession>(definition))
{
    nameControl(this, definition.windowName, QStringLiteral("circuit screen %1").arg(definition.screen));
    setWindowTitle(definition.screenCaption);
    setWindowIcon(pictures::programIcon());

    // Every control is placed on this client widget in twips.
    auto* client = new QWidget(this);
    setBackground(client, kDarkBlue);
    buildGrid(client);
    buildButtons(client);

    const ScreenLayout& layout = definition.layout;
    addLabel(client, QStringLiteral("Label3"), QStringLiteral("Solution To The Circuit And The Equation Derived:"),
             QRect(0, 0, 7695, 375),
             centred(kGreen, true, QStringLiteral("Solution To The Circuit And The Equation Derived:")));
    m_solution = new WorkedTextBox(client);
    nameControl(m_solution, QStringLiteral("TSOL"), QStringLiteral("solution steps"));
    // Only the width comes from the row; the solution box's other bounds are fixed.
    placeInTwips(m_solution, 120, 1800, layout.solutionWidth, 9015);
    setBackground(m_solution, kGreen);
    m_solution->setFont(screenFont(9.75, true));

    buildDrawing(client);

    m_equationHeading = addLabel(client, QStringLiteral("LEQN"), QStringLiteral("Circuit Equation:"),
                                 QRect(layout.drawingLeft, 5160, layout.drawingWidth, 375),
                                 centred(kYellow, false, QStringLiteral("Circuit Equation:")));
    // The equation heading stays hidden until inputValues shows it with the drawing.
    m_equationHeading->hide();
    m_equations = new WorkedTextBox(client);
    nameControl(m_equations, QStringLiteral("TVAL"), QStringLiteral("circuit equations"));
    placeInTwips(m_equations, layout.drawingLeft, 5520, layout.drawingWidth, 5295);
    setBackground(m_equations, kGreen);
    m_equations->setFont(screenFont(9.75, true));

    buildFactorFrames(client);

    setCentralWidget(client);
    buildMenus();
    // Restored, the client area under the menu bar is the design size; the controls reach
    // beyond it, so only the maximised window shows them all.
    resize(twips(8610), twips(5340) + menuBar()->sizeHint().height());
    centreOnOwner(this);
    // Centring uses the restored size first, so un-maximising gives a placed window.
    setWindowState(Qt::WindowMaximized);
}

CircuitScreen::~CircuitScreen() = default;

// Lays out three equation rows of four boxes under a row of column headings.
void CircuitScreen::buildGrid(QWidget* client)
{
    auto* panel = new QWidget(client);
    nameControl(panel, QStringLiteral("Picture3"), QStringLiteral("equation grid"));
    placeInTwips(panel, 120, 360, 2895, 1455);
    setBackground(panel, kBlue);
    const QString headings[4] = {QStringLiteral("I1 = X"), QStringLiteral("I2 = Y"), QStringLiteral("I3 = Z"),
                                 QStringLiteral("= V")};
    const QString headingNames[4] = {QStringLiteral("Label8"), QStringLiteral("Label7"), QStringLiteral("Label6"),
                                     QStringLiteral("Label5")};
    // Worded as the matrix and two-equation screens word their grids.
    const QString spokenHeadings[4] = {QStringLiteral("I1 coefficients, I1 = X"),
                                       QStringLiteral("I2 coefficients, I2 = Y"),
                                       QStringLiteral("I3 coefficients, I3 = Z"), QStringLiteral("right-hand sides")};
    const QString columns[4] = {QStringLiteral("I1 coefficient"), QStringLiteral("I2 coefficient"),
                                QStringLiteral("I3 coefficient"), QStringLiteral("right-hand side")};
    // The columns sit 720 twips apart but are 735 wide, so neighbouring borders overlap by 15
    // twips.
    for (int col = 0; col < 4; ++col)
        addLabel(panel, headingNames[col], headings[col], QRect(col * 720, 0, 735, 375),
                 centred(kCyan, true, spokenHeadings[col]));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The cells are row-major. For example, row 1, column 3 (the right-hand side of mesh
            // 2) is cell 7, named T8. This matches the cell numbers the tabulation writes.
            const int cell = row * 4 + col;
            // The cells are locked and start at "0"; only showOutcome changes them.
            m_grid[cell] = addBox(panel, QStringLiteral("T%1").arg(cell + 1),
                                  equationBoxName(columns[col], row + 1),
                                  QRect(col * 720, 360 + row * 360, 735, 375),
                                  {.text = QStringLiteral("0"), .locked = true});
        }
    }
}

// The left column of buttons is fixed at 3360 twips; the right column's left edge comes from the
// row's layout.
void CircuitScreen::buildButtons(QWidget* client)
{
    const int right = m_definition.layout.rightButtonsLeft;
    struct Button {
        const char* name;
        const char* caption;
        int left, top;
    };
    const Button buttons[4] = {{"Command1", "&Print", 3360, 480},
                               {"Command2", "&Clear", right, 480},
                               {"Command3", "Print &Screen II", 3360, 1200},
                               {"Command4", "&Refresh", right, 1200}};
    for (const Button& b : buttons) {
        QPushButton* button = addButton(client, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                        QRect(b.left, b.top, 1695, 495));
        // The buttons are matched by name. Command2 is connected to clearValues here.
        if (QLatin1String(b.name) == QLatin1String("Command2"))
            connect(button, &QPushButton::clicked, this, [this] { clearValues(); });
    }
}

// Builds the hidden drawn circuit. It holds the note, the eight value boxes, the source captions
// and units, the three mesh current labels and the polarity marks of each element.
void CircuitScreen::buildDrawing(QWidget* client)
{
    const ScreenLayout& layout = m_definition.layout;
    const DrawnCircuit& circuit = m_definition.drawnCircuit;
    const QString heading = QStringLiteral("Type In The Values For The Resistors And The Voltage Source:");
    m_drawingHeading = addLabel(client, QStringLiteral("LVAL"), heading, QRect(7680, 0, layout.headingWidth, 375),
                                centred(kGreen, true, heading));
    m_drawingHeading->hide();

    m_drawing = new CircuitDrawing(circuit, client);
    nameControl(m_drawing, QStringLiteral("PICVAL"), QStringLiteral("drawn circuit"));
    placeInTwips(m_drawing, layout.drawingLeft, 360, layout.drawingWidth, 4815);
    setBackground(m_drawing, kGreen);
    m_drawing->hide();

    QLabel* note = addLabel(m_drawing, QStringLiteral("Label2"), circuit.note, QRect(0, 0, 7335, 375),
                            centred(kGreen, false, QStringLiteral("note"), 8.25, kRed));
    note->setWordWrap(true);

    // Box numbers run from 1 to 8 while the arrays run from 0 to 7, so box k is m_values[k - 1].
    // Each box opens with the row's sample value.
    for (int box = 1; box <= 8; ++box) {
        const QString spoken = boxSpokenName(box, m_definition.boxRoles[box - 1]);
        // Named in messages by its caption on the drawing, as the stop lines name it.
        m_values[box - 1] = addBox(m_drawing, QStringLiteral("TXT%1").arg(box), spoken, circuit.valueBoxes[box - 1],
                                   {.text = m_definition.sampleValues[box - 1], .background = kCyan,
                                    .named = boxCaption(m_definition, box)});
    }
    // circuit.tabOrder lists box numbers from 1. The seven calls chain its eight entries, so Tab
    // follows the drawing rather than the box numbers.
    for (int k = 1; k < 8; ++k)
        setTabOrder(m_values[circuit.tabOrder[k - 1] - 1], m_values[circuit.tabOrder[k] - 1]);
    // Only rows that ask for it get the source's " V" unit label.
    if (circuit.sourceUnitLabel) {
        addLabel(m_drawing, QStringLiteral("Label4"), QStringLiteral(" V"), circuit.sourceUnitPlace,
                 centred(kCyan, true, QStringLiteral("volts"), 12));
    }
    QLabel* source = addLabel(m_drawing, QStringLiteral("Label1"), QStringLiteral("Voltage Souce:"),
                              circuit.sourceCaptionPlace, centred(kRed, false, QStringLiteral("voltage source")));
    source->setWordWrap(true);
    // The second source's unit and caption appear only where the row gives them a place, that is,
    // on circuits with a second source.
    if (!circuit.secondSourceUnitPlace.isNull()) {
        addLabel(m_drawing, QStringLiteral("Label44"), QStringLiteral(" V"), circuit.secondSourceUnitPlace,
                 centred(kCyan, true, QStringLiteral("volts of the second source"), 12));
    }
    if (!circuit.secondSourceCaptionPlace.isNull()) {
        QLabel* second = addLabel(m_drawing, QStringLiteral("Label45"), QStringLiteral("Voltage Souce:"),
                                  circuit.secondSourceCaptionPlace,
                                  centred(kRed, false, QStringLiteral("second voltage source")));
        second->setWordWrap(true);
    }

    // Each mesh label starts with the not-worked-out text until showMeshCurrents writes a current
    // into it.
    for (int mesh = 1; mesh <= 3; ++mesh) {
        QLabel* label = addLabel(m_drawing, QStringLiteral("LI%1").arg(mesh), QString(), circuit.meshLabels[mesh - 1],
                                 centred(kGreen, false, QString(), 9.75, kRed));
        nameWrittenLabel(label, QStringLiteral("LI%1").arg(mesh), QStringLiteral("current of %1").arg(meshName(mesh)),
                         kResultNotWorkedOut.toString());
        m_meshLabels[mesh - 1] = label;
    }

    for (const PolarityMarks& marks : circuit.polarity) {
        // A mark is named Plus or Minus followed by the element, unless the row gives its own
        // name.
        const QString plusName = marks.plusName.isEmpty() ? QStringLiteral("Plus") + marks.element : marks.plusName;
        const QString minusName = marks.minusName.isEmpty() ? QStringLiteral("Minus") + marks.element : marks.minusName;
        // The plus mark is 255 twips wide and the minus mark 135, both 255 high.
        addLabel(m_drawing, plusName, QStringLiteral("+"), QRect(marks.plus, QSize(255, 255)),
                 centred(kBlue, false, QStringLiteral("positive side of %1").arg(marks.element), 12, kRed));
        addLabel(m_drawing, minusName, QStringLiteral("-"), QRect(marks.minus, QSize(135, 255)),
                 centred(kBlue, false, QStringLiteral("negative side of %1").arg(marks.element), 12, kRed));
    }
}

// The factor frames are built on a hidden panel, and pointers to their boxes are kept for
// readBoxes and showMatrices.
void CircuitScreen::buildFactorFrames(QWidget* client)
{
    m_factorPanel = new QWidget(client);
    nameControl(m_factorPanel, QStringLiteral("Picture2"), QStringLiteral("factor frames"));
    placeInTwips(m_factorPanel, 8880, 10680, 4695, 1935);
    m_factorPanel->hide();

    const FactorFrames frames(m_factorPanel,
                              {.frames = {QPoint(360, 0), QPoint(0, 2040), QPoint(0, 4080), QPoint(0, 6120)},
                               .firstBoxes = {QPoint(240, 600), QPoint(240, 600), QPoint(240, 720), QPoint(120, 720)},
                               .results = {QPoint(3480, 960), QPoint(3480, 600), QPoint(3480, 720), QPoint(3360, 720)},
                               .frameAnswers = {QPoint(3480, 1320), QPoint(3480, 1440), QPoint(3360, 1440)},
                               .signName = QStringLiteral("T%1Sign%2"),
                               .boxedCaptions = true});
    m_factors = frames.factors;
    m_determinantAnswer = frames.determinant;
    m_factorAnswers = frames.factorAnswers;
    m_frameAnswers = frames.frameAnswers;
}

void CircuitScreen::buildMenus()
{
    // Each item after the first in a menu gets a separator before it. An item given an empty
    // action does nothing when chosen.
    const auto separated = [](QMenu* menu, const QString& name, const QString& caption, const QKeySequence& keys,
                              std::function<void()> action) {
        if (!menu->actions().isEmpty())
            menu->addSeparator();
        return addMenuItem(menu, name, caption, keys, std::move(action));
    };
    // ctrl combines Ctrl with the given key.
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };

    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execute"));
    separated(execute, QStringLiteral("mnusave"), QStringLiteral("Save"), ctrl(Qt::Key_S), {});
    separated(execute, QStringLiteral("mnuopen"), QStringLiteral("Open"), ctrl(Qt::Key_O), {});
    // Only the rows that print give "Print Solutions" an action; elsewhere it is an item with none.
    separated(execute, QStringLiteral("mnuprint"), QStringLiteral("Print Solutions"), ctrl(Qt::Key_P),
              m_definition.printSolutions ? std::function<void()>([this] { printSolutions(); }) : nullptr);
    separated(execute, QStringLiteral("mnuquit"), QStringLiteral("Quit"), ctrl(Qt::Key_Q), [this] { quit(); });

    QMenu* tools = addTopMenu(menuBar(), QStringLiteral("mnutools"), QStringLiteral("&Tools"));
    separated(tools, QStringLiteral("mnuinput"), QStringLiteral("Input Values"), ctrl(Qt::Key_I),
              [this] { inputValues(); });
    separated(tools, QStringLiteral("mnutabulate"), QStringLiteral("Tabulate Circuit"), QKeySequence(Qt::Key_F1),
              [this] { tabulateCircuit(); });
    separated(tools, QStringLiteral("mnugenerate"), QStringLiteral("Generate All Values"), QKeySequence(Qt::Key_F2),
              [this] { generateAllValues(); });
    separated(tools, QStringLiteral("mnuseek"), QStringLiteral("Seek The Common Value"), QKeySequence(Qt::Key_F3),
              [this] { seekTheCommonValue(); });
    separated(tools, QStringLiteral("mnusolve"), QStringLiteral("Solve Circuit Completely"), QKeySequence(Qt::Key_F4),
              [this] { solveCircuitCompletely(); });
    separated(tools, QStringLiteral("mnuindvoltcurt"), QStringLiteral("Individual Voltage And Current"),
              QKeySequence(Qt::Key_F5), [this] { individualVoltageAndCurrent(); });
    separated(tools, QStringLiteral("mnusolution"), QStringLiteral("Check Solution Stage "), QKeySequence(Qt::Key_F6),
              [this] { checkSolutionStage(); });
    // Three items with one caption: each is heard with its key, and its finding names its arrangement.
    for (const auto& [name, key, check] :
         {std::tuple{"mnucheck2", Qt::Key_F7, &CircuitScreen::checkMeshOneAlternativeOne},
          std::tuple{"mnucheck3", Qt::Key_F8, &CircuitScreen::checkMeshOneAlternativeTwo},
          std::tuple{"mnucheck4", Qt::Key_F9, &CircuitScreen::checkMeshOneAlternativeThree}}) {
        QAction* item = separated(tools, QLatin1String(name), QStringLiteral("Check Solution Stage  For I1"),
                                  QKeySequence(key), [this, check] { (this->*check)(); });
        // The spoken name is the command name with runs of spaces collapsed.
        setSpokenCommand(item, commandName(item).simplified());
    }
    separated(tools, QStringLiteral("mnudelete"), QStringLiteral("Delete"), ctrl(Qt::Key_D),
              [this] { deleteWorkedTexts(); });
    separated(tools, QStringLiteral("mnuvoltcurdiag"), QStringLiteral("Display Voltage And Current Diagram"),
              QKeySequence(Qt::Key_F12), [this] { displayVoltageAndCurrentDiagram(); });

    QMenu* options = addTopMenu(menuBar(), QStringLiteral("mnuoptions"), QStringLiteral("&Options"));
    separated(options, QStringLiteral("mnufont"), QStringLiteral("Font"), ctrl(Qt::Key_F), {});
    separated(options, QStringLiteral("mnutextcolour"), QStringLiteral("Text Colour"), ctrl(Qt::Key_T), {});
    separated(options, QStringLiteral("mnuscreencolour"), QStringLiteral("Screen \\ Back Colour"), ctrl(Qt::Key_B), {});
    separated(options, QStringLiteral("mnuprintflowchart"), QStringLiteral("Print Flowchart Diagram"),
              ctrl(Qt::Key_F1), {});
    separated(options, QStringLiteral("mnucalculator"), QStringLiteral("Calculator"), ctrl(Qt::Key_F2),
              [] { launchSystemCalculatorFromMenu(); });
    separated(options, QStringLiteral("mnuzyncals"), QStringLiteral("ZYN Calculator"), ctrl(Qt::Key_F3),
              [] { requests::openWindow(QStringLiteral("FrmCalc")); });
    const NextItem& next = m_definition.nextItem;
    // Only rows with a next item get one. It opens the screen number captured by value.
    if (next.present) {
        const int target = next.opensScreen;
        separated(options, next.name, next.caption, ctrl(Qt::Key_F4), [target] { CircuitScreen::open(target); });
        // Previous Circuit is added only alongside a next item, and has no action.
        if (next.withPrevious)
            separated(options, QStringLiteral("mnuprevious"), QStringLiteral("Previous Circuit"), ctrl(Qt::Key_F5), {});
    }
}

// Finds the catalogue row for the screen and the window under that row's window name. The window
// is built from the row only when none exists, and the cast relies on that window being a
// CircuitScreen.
CircuitScreen* CircuitScreen::reference(int screen)
{
    const CircuitDefinition& row = CircuitCatalogue::row(screen);
    return static_cast<CircuitScreen*>(lifecycle::reference(row.windowName, [&row] { return new CircuitScreen(row); }));
}

CircuitScreen* CircuitScreen::open(int screen)
{
    CircuitScreen* window = reference(screen);
    // Only a hidden window is maximised, so one already on screen keeps its state. The OR keeps
    // the other state flags.
    if (!window->isVisible())
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    lifecycle::showOrRaise(window);
    return window;
}

ValueTexts CircuitScreen::valueTexts() const
{
    ValueTexts texts;
    // texts[k] holds TXT(k+1), the order readValueBoxes indexes by.
    for (int box = 0; box < 8; ++box)
        texts[box] = m_values[box]->text();
    return texts;
}

// Only the eight value boxes are emptied; the grid, labels and worked texts keep what they hold.
void CircuitScreen::clearValues()
{
    for (QLineEdit* box : m_values)
        box->clear();
}

void CircuitScreen::deleteWorkedTexts()
{
    // Both worked texts are emptied; the grid and the mesh labels are left as they are.
    m_solution->setText(QString());
    m_equations->setText(QString());
}

void CircuitScreen::inputValues()
{
    // The visibility is read before showing, so the message can tell whether the drawing was
    // already up.
    const bool shown = m_drawing->isVisible();
    m_drawing->show();
    m_drawingHeading->show();
    m_equationHeading->show();
    tellFound(this, shown ? QStringLiteral("The drawn circuit and its value boxes are shown already")
                          : QStringLiteral("The drawn circuit and its value boxes are shown"));
}

void CircuitScreen::quit()
{
    lifecycle::closeScreen(this);
}

void CircuitScreen::printSolutions()
{
    // The equations are printed before the solution.
    printTextBox(m_equations->text());
    printTextBox(m_solution->text());
}

// Takes one snapshot of the value boxes, the grid, all four 3x3 factor matrices and the
// determinant answer, so the session works on a consistent set of texts.
CircuitBoxTexts CircuitScreen::readBoxes() const
{
    CircuitBoxTexts read;
    read.values = valueTexts();
    for (std::size_t cell = 0; cell < read.grid.size(); ++cell)
        read.grid[cell] = m_grid[cell]->text();
    for (std::size_t m = 0; m < m_factors.size(); ++m) {
        for (std::size_t box = 0; box < 9; ++box)
            read.matrices[m][box] = m_factors[m][box]->text();
    }
    read.determinant = m_determinantAnswer->text();
    return read;
}

void CircuitScreen::tabulateCircuit()
{
    // Tabulation writes into the equation box; the other solving commands write into the solution
    // box.
    showOutcome(m_session->tabulate(readBoxes(), m_equations->model()));
}

void CircuitScreen::generateAllValues()
{
    showOutcome(m_session->generate(readBoxes(), m_solution->model()));
}

void CircuitScreen::seekTheCommonValue()
{
    showOutcome(m_session->seek(readBoxes(), m_solution->model()));
}

void CircuitScreen::solveCircuitCompletely()
{
    showOutcome(m_session->solve(readBoxes(), m_solution->model()));
}

// Copies back what the outcome marks as written. The findings are spoken last, so they describe
// the screen after every box, label and the diagram have been updated.
void CircuitScreen::showOutcome(const CircuitOutcome& outcome)
{
    if (outcome.gridWritten) {
        const EquationGrid& grid = m_session->grid();
        for (std::size_t cell = 0; cell < grid.size(); ++cell) {
            // Only cells whose text differs are rewritten.
            if (m_grid[cell]->text() != grid[cell])
                setWholeBoxText(m_grid[cell], grid[cell]);
        }
    }
    showMatrices(outcome);
    showMeshCurrents(outcome);
    showDiagram(outcome);
    if (outcome.focusSolution)
        m_solution->focusAtWrittenText();
    tellFindings(this, circuitFindings(*m_session, outcome));
}

void CircuitScreen::showMatrices(const CircuitOutcome& outcome)
{
    // An emptied box is cleared; a written one shows its text from its first character.
    const auto write = [](QLineEdit* box, const QString& text) {
        if (text.isEmpty())
            box->clear();
        else
            setWholeBoxText(box, text);
    };
    const CircuitBoxTexts& boxes = m_session->boxes();
    if (outcome.matricesWritten) {
        for (std::size_t m = 0; m < m_factors.size(); ++m) {
            for (std::size_t box = 0; box < 9; ++box)
                write(m_factors[m][box], boxes.matrices[m][box]);
        }
    }
    if (outcome.determinantWritten)
        write(m_determinantAnswer, boxes.determinant);
    // k runs from 1 to 3 for the session and from 0 to 2 for the arrays. So factorWritten[0] puts
    // factorText(1) into TXANS.
    for (int k = 1; k <= 3; ++k) {
        if (outcome.factorWritten[std::size_t(k - 1)])
            showFromStart(m_factorAnswers[std::size_t(k - 1)], m_session->factorText(k));
    }
}

void CircuitScreen::showMeshCurrents(const CircuitOutcome& outcome)
{
    for (int k = 1; k <= 3; ++k) {
        // As with the factors, meshWritten[0] writes meshCaption(1) into LI1.
        if (outcome.meshWritten[std::size_t(k - 1)])
            setWrittenCaption(m_meshLabels[std::size_t(k - 1)], m_session->meshCaption(k));
    }
}

void CircuitScreen::showDiagram(const CircuitOutcome& outcome)
{
    if (!outcome.diagram)
        return;
    // A command that hands the diagram a result creates it, hidden until F12 shows it; one that
    // only takes results back changes it where it is open.
    VoltCurDiagram* diagram = outcome.diagramNeeded ? VoltCurDiagram::reference(m_definition.diagramWindow)
                                                    : VoltCurDiagram::loaded(m_definition.diagramWindow);
    // loaded can return nothing when the diagram is not open, and then it is left alone.
    if (diagram)
        diagram->showView(*outcome.diagram);
}

} // namespace meshora
