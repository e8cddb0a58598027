/*
 * Builds the calculator dialog and runs its three working operations. A PLUS, SUBTRACT or
 * MULTIPLICATION click goes to operate, which shows that operation's mark beside the left box and
 * has calculate work the two operand boxes. It then puts the result, or the failure reason, in the
 * locked answer box and speaks it. Worked results are appended to the tape, and the two Copy
 * buttons put the tape's selected text back into an operand box. Positions and sizes are given in
 * twips, the unit placeInTwips and twips take.
 */
#include "shell/calculatorwindow.h"

#include "widgets/builders.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/spokencommand.h"
#include "worked/failure.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace meshora {

namespace {

// The mark is placed before its picture is made, because operationMark draws the sign at
// mark->size(), which is the twips size only after placeInTwips.
QLabel* addMark(QWidget* parent, const QString& name, const QString& spoken, char sign, int left, int top,
                int width, int height, bool visible)
{
    auto* mark = new QLabel(parent);
    nameControl(mark, name, spoken);
    placeInTwips(mark, left, top, width, height);
    mark->setPixmap(pictures::operationMark(sign, mark->size()));
    mark->setVisible(visible);
    return mark;
}

const BoxLook kOperandBox{.points = 8.25};
// A button widens to show its whole caption.
const ButtonLook kWidening{.widen = ButtonLook::Widen::FromLeft};
// Copy Right sits against the window's right edge, so it keeps its right side and grows leftwards
// rather than past the window.
const ButtonLook kWideningLeftwards{.widen = ButtonLook::Widen::KeepRight};

} // namespace

CalculatorWindow::CalculatorWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    nameControl(this, QStringLiteral("FrmCalc"), QStringLiteral("calculator"));
    setWindowTitle(QStringLiteral("CALCULATOR:"));
    setModal(false);
    setBackground(this, QColor(0, 0, 128));
    setFixedSize(twips(8205), twips(8310));
    // Centring comes after setFixedSize, so it uses the dialog's final size.
    centreOnOwner(this);

    m_left = addBox(this, QStringLiteral("TXT1"), kLeftOperand.toString(), QRect(240, 240, 3615, 375),
                    kOperandBox);
    // Only the plus mark starts between the operand boxes and visible; the minus and times marks
    // start hidden at the bottom and are moved here when first used.
    m_plusMark = addMark(this, QStringLiteral("PICP"), QStringLiteral("plus mark"), '+', 3840, 240, 410, 410, true);
    m_right = addBox(this, QStringLiteral("TXT2"), kRightOperand.toString(), QRect(4250, 240, 3510, 375),
                     kOperandBox);

    auto* plus =
        addButton(this, QStringLiteral("Command1"), QStringLiteral("&PLUS"), QRect(240, 960, 1455, 495), kWidening);
    auto* subtract = addButton(this, QStringLiteral("Command2"), QStringLiteral("&SUBTRACT"),
                               QRect(2040, 960, 1455, 495), kWidening);
    addButton(this, QStringLiteral("Command3"), QStringLiteral("&DIVISION"), QRect(3960, 960, 1455, 495), kWidening);
    auto* multiply = addButton(this, QStringLiteral("Command4"), QStringLiteral("&MULTIPLICATION"),
                               QRect(5760, 960, 2055, 495), kWidening);

    QLabel* answerCaption =
        addCaption(this, QStringLiteral("Label1"), QStringLiteral("&ANSWER:"), QRect(240, 1800, 1335, 375),
                   {.background = QColor(0, 255, 255), .border = true});
    m_answer = addBox(this, QStringLiteral("TXT3"), QStringLiteral("answer"), QRect(1800, 1800, 6135, 375),
                      {.locked = true, .points = 8.25});
    nameBoxByLabel(answerCaption, m_answer);

    m_tape = new WorkedTextBox(this);
    nameControl(m_tape, QStringLiteral("TXT4"), QStringLiteral("calculator tape"));
    placeInTwips(m_tape, 120, 2400, 7815, 2535);
    // The tape wraps long lines at its width with no horizontal scroll bar, so a whole entry stays
    // in view.
    m_tape->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_tape->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tape->setFont(screenFont(8.25, true));

    auto* copyLeft = addButton(this, QStringLiteral("Command6"), QStringLiteral("Copy &Left"),
                               QRect(240, 5160, 1095, 495), kWidening);
    m_timesMark = addMark(this, QStringLiteral("PICMT"), QStringLiteral("times mark"), 'x', 2400, 5280, 395, 395, false);
    auto* close =
        addButton(this, QStringLiteral("Command5"), QStringLiteral("&CLOSE"), QRect(3000, 5280, 2055, 495), kWidening);
    m_minusMark = addMark(this, QStringLiteral("PICM"), QStringLiteral("minus mark"), '-', 6000, 5280, 430, 425, false);
    auto* copyRight = addButton(this, QStringLiteral("Command7"), QStringLiteral("Copy &Right"),
                                QRect(6840, 5160, 1095, 495), kWideningLeftwards);

    // Buttons for further operations that do nothing.
    const QStringList rows[3] = {
        {QStringLiteral("Sine"), QStringLiteral("Cosine"), QStringLiteral("Cosine"), QStringLiteral("Tangent"),
         QStringLiteral("Logarith")},
        {QStringLiteral("ArcSine"), QStringLiteral("ArcCosine"), QStringLiteral("ArcCosine"),
         QStringLiteral("AcrTangent"), QStringLiteral("Square Root")},
        {QStringLiteral("&Cube Root"), QStringLiteral("Exponent"), QStringLiteral("Exponent"),
         QStringLiteral("&DIVISION"), QStringLiteral("Anti Logarith")},
    };
    // Each column keeps one left edge and width in every row; row tops are 5880 + 600 × row,
    // giving 5880, 6480 and 7080 twips.
    const int lefts[5] = {120, 1680, 3120, 4680, 6240};
    const int widths[5] = {1455, 1335, 1455, 1455, 1695};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            QPushButton* button =
                addButton(this, QString(), rows[row][column],
                          QRect(lefts[column], 5880 + 600 * row, widths[column], 495), kWidening);
            // The "&Cube Root" button, in row 2 and column 0, becomes the dialog's default button.
            if (row == 2 && column == 0)
                button->setDefault(true);
        }
    }

    // Each handler captures its own button, so operate can speak that button's caption.
    connect(plus, &QPushButton::clicked, this, [this, plus] { operate(CalculatorOperation::Plus, plus); });
    connect(subtract, &QPushButton::clicked, this, [this, subtract] { operate(CalculatorOperation::Subtract, subtract); });
    connect(multiply, &QPushButton::clicked, this, [this, multiply] { operate(CalculatorOperation::Multiply, multiply); });
    // CLOSE goes through lifecycle::closeScreen; Esc does nothing, because reject is empty.
    connect(close, &QPushButton::clicked, this, [this] { lifecycle::closeScreen(this); });
    connect(copyLeft, &QPushButton::clicked, this, [this] { copySelectionInto(m_left); });
    connect(copyRight, &QPushButton::clicked, this, [this] { copySelectionInto(m_right); });
}

// Esc has no button to press here.
void CalculatorWindow::reject() {}

// Shows only the given mark and hides the other two, so at most one sign stands beside the
// operands; with a null argument all three are hidden.
void CalculatorWindow::showMark(QLabel* mark)
{
    for (QLabel* each : {m_plusMark, m_minusMark, m_timesMark})
        each->setVisible(each == mark);
}

// The mark changes before anything is calculated, so it shows the chosen operation even when the
// operands fail.
void CalculatorWindow::operate(CalculatorOperation operation, const QPushButton* button)
{
    // Heard by the button's caption, as a menu command is by its item's.
    const SpokenCommand command(this, button->text().remove(u'&'));
    switch (operation) {
    case CalculatorOperation::Plus:
        showMark(m_plusMark);
        break;
    case CalculatorOperation::Subtract:
        // The mark is moved to the plus mark's place on every use. Moving it again is harmless,
        // and the move makes it replace the plus sign between the boxes.
        m_minusMark->move(twips(3840), twips(240));
        showMark(m_minusMark);
        break;
    case CalculatorOperation::Multiply:
        m_timesMark->move(twips(3840), twips(240));
        showMark(m_timesMark);
        break;
    }
    CalculatorEntry entry;
    try {
        entry = calculate(operation, m_left->text(), m_right->text());
    } catch (const WorkedFailure& failure) {
        // The tape keeps only operations worked out, and the focus stays; the answer box says
        // why, so no answer of other operands passes for these ones.
        const QString stopped = QStringLiteral("Stopped: ") + failure.reason();
        // The reason takes the answer box's place and is also spoken; the tape and the operand
        // boxes are left untouched.
        showFromStart(m_answer, stopped);
        tellFound(this, stopped);
        return;
    }
    showFromStart(m_answer, entry.result);
    appendWorkedLine(m_tape->model(), entry.tapeLine, 2);
    // Focus goes back to the left box only after a result is worked, ready for the next operands.
    m_left->setFocus();
    tellFound(this, entry.spoken);
}

void CalculatorWindow::copySelectionInto(QLineEdit* operand)
{
    QString selected = m_tape->textCursor().selectedText();
    // QTextCursor::selectedText marks line breaks with U+2029. Each one is replaced with CR LF, so
    // a selection over two tape lines arrives as "line1\r\nline2".
    selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    operand->setText(selected);
}

} // namespace meshora
