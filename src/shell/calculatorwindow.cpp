#include "shell/calculatorwindow.h"

#include "widgets/controls.h"
#include "widgets/pictures.h"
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

// A button widens to show its whole caption, keeping its right edge where keepRightEdge is set.
QPushButton* addButton(QWidget* parent, const QString& caption, int left, int top, int width, int height,
                       bool keepRightEdge = false)
{
    auto* button = new QPushButton(caption, parent);
    button->setAccessibleName(QString(caption).remove(u'&'));
    button->setFont(screenFont(9.75, true));
    QRect place = twipsRect(left, top, width, height);
    const int wanted = button->sizeHint().width();
    if (wanted > place.width()) {
        if (keepRightEdge)
            place.setLeft(place.right() + 1 - wanted);
        else
            place.setWidth(wanted);
    }
    button->setGeometry(place);
    return button;
}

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

QLineEdit* addBox(QWidget* parent, const QString& name, const QString& spoken, int left, int top, int width,
                  int height)
{
    auto* box = new QLineEdit(parent);
    nameControl(box, name, spoken);
    placeInTwips(box, left, top, width, height);
    box->setFont(screenFont(8.25, true));
    return box;
}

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
    centreOnOwner(this);

    m_left = addBox(this, QStringLiteral("TXT1"), QStringLiteral("left operand"), 240, 240, 3615, 375);
    m_plusMark = addMark(this, QStringLiteral("PICP"), QStringLiteral("plus mark"), '+', 3840, 240, 410, 410, true);
    m_right = addBox(this, QStringLiteral("TXT2"), QStringLiteral("right operand"), 4250, 240, 3510, 375);

    auto* plus = addButton(this, QStringLiteral("&PLUS"), 240, 960, 1455, 495);
    nameControl(plus, QStringLiteral("Command1"));
    auto* subtract = addButton(this, QStringLiteral("&SUBTRACT"), 2040, 960, 1455, 495);
    nameControl(subtract, QStringLiteral("Command2"));
    auto* division = addButton(this, QStringLiteral("&DIVISION"), 3960, 960, 1455, 495);
    nameControl(division, QStringLiteral("Command3"));
    auto* multiply = addButton(this, QStringLiteral("&MULTIPLICATION"), 5760, 960, 2055, 495);
    nameControl(multiply, QStringLiteral("Command4"));

    auto* answerCaption = new QLabel(QStringLiteral("&ANSWER:"), this);
    nameControl(answerCaption, QStringLiteral("Label1"), QStringLiteral("answer"));
    placeInTwips(answerCaption, 240, 1800, 1335, 375);
    setBackground(answerCaption, QColor(0, 255, 255));
    answerCaption->setFrameStyle(QFrame::Box | QFrame::Plain);
    answerCaption->setFont(screenFont(9.75, true));
    m_answer = addBox(this, QStringLiteral("TXT3"), QStringLiteral("answer"), 1800, 1800, 6135, 375);
    m_answer->setReadOnly(true);
    answerCaption->setBuddy(m_answer);

    m_tape = new WorkedTextBox(this);
    nameControl(m_tape, QStringLiteral("TXT4"), QStringLiteral("calculator tape"));
    placeInTwips(m_tape, 120, 2400, 7815, 2535);
    m_tape->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_tape->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tape->setFont(screenFont(8.25, true));

    auto* copyLeft = addButton(this, QStringLiteral("Copy &Left"), 240, 5160, 1095, 495);
    nameControl(copyLeft, QStringLiteral("Command6"));
    m_timesMark = addMark(this, QStringLiteral("PICMT"), QStringLiteral("times mark"), 'x', 2400, 5280, 395, 395, false);
    auto* close = addButton(this, QStringLiteral("&CLOSE"), 3000, 5280, 2055, 495);
    nameControl(close, QStringLiteral("Command5"));
    m_minusMark = addMark(this, QStringLiteral("PICM"), QStringLiteral("minus mark"), '-', 6000, 5280, 430, 425, false);
    auto* copyRight = addButton(this, QStringLiteral("Copy &Right"), 6840, 5160, 1095, 495, true);
    nameControl(copyRight, QStringLiteral("Command7"));

    // Buttons for further operations that do nothing.
    const QStringList rows[3] = {
        {QStringLiteral("Sine"), QStringLiteral("Cosine"), QStringLiteral("Cosine"), QStringLiteral("Tangent"),
         QStringLiteral("Logarith")},
        {QStringLiteral("ArcSine"), QStringLiteral("ArcCosine"), QStringLiteral("ArcCosine"),
         QStringLiteral("AcrTangent"), QStringLiteral("Square Root")},
        {QStringLiteral("&Cube Root"), QStringLiteral("Exponent"), QStringLiteral("Exponent"),
         QStringLiteral("&DIVISION"), QStringLiteral("Anti Logarith")},
    };
    const int lefts[5] = {120, 1680, 3120, 4680, 6240};
    const int widths[5] = {1455, 1335, 1455, 1455, 1695};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            QPushButton* button =
                addButton(this, rows[row][column], lefts[column], 5880 + 600 * row, widths[column], 495);
            if (row == 2 && column == 0)
                button->setDefault(true);
        }
    }

    connect(plus, &QPushButton::clicked, this, [this] { operate(CalculatorOperation::Plus); });
    connect(subtract, &QPushButton::clicked, this, [this] { operate(CalculatorOperation::Subtract); });
    connect(multiply, &QPushButton::clicked, this, [this] { operate(CalculatorOperation::Multiply); });
    connect(close, &QPushButton::clicked, this, [this] { lifecycle::closeScreen(this); });
    connect(copyLeft, &QPushButton::clicked, this, [this] { copySelectionInto(m_left); });
    connect(copyRight, &QPushButton::clicked, this, [this] { copySelectionInto(m_right); });
}

QString CalculatorWindow::tape() const
{
    return m_tape->text();
}

// Esc has no button to press here.
void CalculatorWindow::reject() {}

void CalculatorWindow::showMark(QLabel* mark)
{
    for (QLabel* each : {m_plusMark, m_minusMark, m_timesMark})
        each->setVisible(each == mark);
}

void CalculatorWindow::operate(CalculatorOperation operation)
{
    switch (operation) {
    case CalculatorOperation::Plus:
        showMark(m_plusMark);
        break;
    case CalculatorOperation::Subtract:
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
    } catch (const WorkedFailure&) {
        return;
    }
    m_answer->setText(entry.result);
    appendWorkedLine(m_tape->model(), entry.tapeLine, 2);
    m_left->setFocus();
}

void CalculatorWindow::copySelectionInto(QLineEdit* operand)
{
    QString selected = m_tape->textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    operand->setText(selected);
}

} // namespace meshora
