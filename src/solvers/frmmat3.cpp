#include "solvers/frmmat3.h"

#include "solvers/cramerlayout.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/determinantboxwidgets.h"
#include "widgets/screenhelpers.h"
#include "worked/determinantwalkthrough.h"
#include "worked/failure.h"
#include "worked/numbertext.h"
#include "worked/workedtextbox.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace meshora {

namespace {

QLabel* addLabel(QWidget* parent, const QString& name, const QString& caption, const QColor& colour,
                 const QRect& twipsPlace, bool border = true, double points = 9.75)
{
    auto* label = new QLabel(caption, parent);
    nameControl(label, name, caption.trimmed());
    label->setFont(screenFont(points, true));
    setBackground(label, colour);
    if (border)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeInTwips(label, twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
    return label;
}

QLineEdit* addBox(QWidget* parent, const QString& name, const QString& spoken, int left, int top, int width,
                  bool locked)
{
    auto* box = new QLineEdit(parent);
    nameControl(box, name, spoken);
    box->setFont(screenFont(9.75, true));
    box->setReadOnly(locked);
    // Text boxes keep the system's window colour, not the black or green they stand on.
    setBackground(box, QColor(255, 255, 255));
    placeInTwips(box, left, top, width, 375);
    return box;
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

    const QStringList unknowns{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    const int columns[4] = {3360, 4440, 5520, 6600};
    const QStringList headings{QStringLiteral("      X"), QStringLiteral("      Y"), QStringLiteral("      Z"),
                               QStringLiteral("     = V")};
    // Heard as the two-equation screen and the circuit screens word their grids.
    const QStringList spokenHeadings{QStringLiteral("X coefficients"), QStringLiteral("Y coefficients"),
                                     QStringLiteral("Z coefficients"), QStringLiteral("right-hand sides")};
    for (int c = 0; c < 4; ++c) {
        QLabel* heading = addLabel(client, QStringLiteral("Label%1").arg(c + 1), headings[c], kCyan,
                                   QRect(columns[c], 120, 975, 375));
        heading->setAccessibleName(spokenHeadings[c]);
    }
    const QStringList designTexts{"2", "-3", "4", "2", "3", "2", "-2", "4", "4", "-3", "3", "2"};
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        const int column = i % 4;
        const QString meaning = column < 3 ? QStringLiteral("%1 coefficient").arg(unknowns[column])
                                           : QStringLiteral("right-hand side");
        m_equations[i] = addBox(client, QStringLiteral("T%1").arg(i + 1),
                                QStringLiteral("equation %1, %2").arg(row + 1).arg(meaning), columns[column],
                                480 + 360 * row, 975, false);
        m_equations[i]->setText(designTexts[i]);
    }

    addLabel(client, QStringLiteral("Label9"), QStringLiteral("       Answers:"), kGreen, QRect(7680, 120, 1815, 375));
    // The answers column holds the same answers as the factor frames' answer boxes, heard in the same words.
    for (int k = 0; k < 3; ++k) {
        const QString spoken = QStringLiteral("%1 answer").arg(unknowns[k]);
        QLabel* caption = addLabel(client, QStringLiteral("Label%1").arg(6 + k), QStringLiteral(" %1 = :").arg(unknowns[k]),
                                   kGreen, QRect(7680, 480 + 360 * k, 735, 375));
        caption->setAccessibleName(spoken);
        m_answers[k] = addBox(client, QStringLiteral("TA%1").arg(k + 1), spoken, 8400, 480 + 360 * k, 1095, true);
    }

    m_clock = addLabel(client, QStringLiteral("LBTIME"), QString(), kYellow, QRect(7560, 1560, 2655, 375));

    m_solution = new WorkedTextBox(client);
    nameControl(m_solution, QStringLiteral("TSOL"), QStringLiteral("solution steps"));
    m_solution->setFont(screenFont(12, true));
    setBackground(m_solution, kGreen);
    placeInTwips(m_solution, 120, 1920, 10095, 8655);
    QLabel* heading = addLabel(client, QStringLiteral("Label5"), QStringLiteral(" &SOLUTION STEPS TO THE PROBLEM:"),
                               kGreen, QRect(120, 1560, 7455, 375));
    heading->setAlignment(Qt::AlignCenter);
    heading->setBuddy(m_solution);
    heading->setAccessibleName(QStringLiteral("solution steps to the problem"));

    struct FrameDesign {
        const char* caption;
        const char* letter;
        const char* captionLabel;
        const char* captionText;
        const char* resultBox;
        const char* answerLabel;
        const char* answerBox;
        int gridLeft;
        int gridTop;
    };
    const FrameDesign frames[4] = {
        {"Determinant:", "D", "Label22", " DET = ", "TDANS", nullptr, nullptr, 240, 600},
        {"X Factors:", "X", "Label23", "     X = ", "TXANS", "Label26", "TAX", 240, 600},
        {"Y Factors:", "Y", "Label24", "     Y = ", "TYANS", "Label27", "TAY", 240, 720},
        {"Z Factors:", "Z", "Label25", "    Z = ", "TZANS", "Label28", "TAZ", 120, 720},
    };
    const QStringList signs{QStringLiteral("     +"), QStringLiteral("      -"), QStringLiteral("     +")};
    const QStringList matrixNames{QStringLiteral("determinant"), QStringLiteral("X factors"),
                                  QStringLiteral("Y factors"), QStringLiteral("Z factors")};
    for (int f = 0; f < 4; ++f) {
        const FrameDesign& d = frames[f];
        auto* frame = new QGroupBox(QString::fromLatin1(d.caption), client);
        nameControl(frame, QStringLiteral("Frame%1").arg(f + 1), QString::fromLatin1(d.caption).chopped(1));
        setBackground(frame, kGreen);
        placeInTwips(frame, 10200, 1560 + 2040 * f, 4575, 2055);
        for (int c = 0; c < 3; ++c) {
            QLabel* sign = addLabel(frame, QStringLiteral("LabelSign%1%2").arg(QLatin1String(d.letter)).arg(c + 1),
                                    signs[c], kCyan, QRect(d.gridLeft + 1080 * c, d.gridTop - 360, 975, 330), false,
                                    12);
            sign->setAccessibleName(c == 1 ? QStringLiteral("minus") : QStringLiteral("plus"));
        }
        for (int i = 0; i < 9; ++i) {
            const bool editable = f == DeterminantBoxes::Y && i == 3;
            m_factors[f][i] = addBox(frame, QStringLiteral("T%1%2").arg(QLatin1String(d.letter)).arg(i + 1),
                                     QStringLiteral("%1, row %2, column %3").arg(matrixNames[f]).arg(i / 3 + 1).arg(i % 3 + 1),
                                     d.gridLeft + 1080 * (i % 3), d.gridTop + 360 * (i / 3), 975, !editable);
        }
        // Heard as the box below it: "X =" and "X(Ans) =" (over every frame's answer) name other quantities.
        const QString resultName = f == 0 ? QStringLiteral("determinant") : QStringLiteral("%1 factor").arg(unknowns[f - 1]);
        addLabel(frame, QString::fromLatin1(d.captionLabel), QString::fromLatin1(d.captionText), kYellow,
                 QRect(3480, 240, 975, 375), false)
            ->setAccessibleName(resultName);
        QLineEdit* result = addBox(frame, QString::fromLatin1(d.resultBox), resultName, 3480, 600, 975, true);
        if (f == 0) {
            m_determinant = result;
            continue;
        }
        m_factorAnswers[f - 1] = result;
        const QString answerName = QStringLiteral("%1 answer").arg(unknowns[f - 1]);
        addLabel(frame, QString::fromLatin1(d.answerLabel), QStringLiteral("X(Ans) = "), kYellow,
                 QRect(3480, 1080, 975, 375), false)
            ->setAccessibleName(answerName);
        m_frameAnswers[f - 1] = addBox(frame, QString::fromLatin1(d.answerBox), answerName, 3480, 1440, 975, true);
    }

    setCentralWidget(client);

    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execute"));
    m_setValues = addMenuItem(execute, QStringLiteral("mnusetvalues"), QStringLiteral("Set Values"),
                              QKeySequence(Qt::Key_F1), [this] { setValues(); });
    execute->addSeparator();
    m_determinantItem = addMenuItem(execute, QStringLiteral("mnudeterminant"), QStringLiteral("Determinant"),
                                    QKeySequence(Qt::Key_F2), [this] { workDeterminant(); });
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

    resize(twips(14925), twips(10650) + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    startScreenClock(this, m_clock, 13);
}

void FrmMat3::setValues()
{
    ThreeEquations t{};
    try {
        for (int i = 0; i < 12; ++i)
            t[i] = lenientNumberOf(QStringLiteral("T%1").arg(i + 1), m_equations[i]->text());
    } catch (const WorkedFailure& failure) {
        // A number beyond the 64-bit range: no matrices at all rather than those of the previous
        // system, so Determinant and Solve ask for Set Values again.
        appendStopLine(m_solution->model(), kSolutionStop, failure);
        for (auto& matrix : m_factors) {
            for (QLineEdit* box : matrix)
                box->clear();
        }
        emptyResults();
        return;
    }
    const std::array<Matrix3, 4> matrices = layOutCramerMatrices(t);
    for (int m = 0; m < 4; ++m) {
        for (int i = 0; i < 9; ++i)
            setWholeBoxText(m_factors[m][i], numberText(matrices[m][i]));
    }
    // The determinant and answers belonged to the previous matrices: Solve now needs Determinant first.
    emptyResults();
}

void FrmMat3::emptyResults()
{
    m_determinant->clear();
    for (int k = 0; k < 3; ++k) {
        m_factorAnswers[k]->clear();
        m_answers[k]->clear();
        m_frameAnswers[k]->clear();
    }
}

DeterminantBoxWidgets FrmMat3::determinantBoxes()
{
    // The factor frames show, but only TY4 takes typing: a stop line names the command that
    // fills the others.
    return DeterminantBoxWidgets(
        m_factors, m_determinant, m_factorAnswers, m_solution, DeterminantBoxWidgets::FailedZ::FocusesSolution,
        {[this] { return QStringLiteral("The Matrices Have Not Been Set Yet: Run %1 First.").arg(commandName(m_setValues)); },
         [this] {
             return QStringLiteral("The Determinant Has Not Been Worked Out Yet: Run %1 First.")
                 .arg(commandName(m_determinantItem));
         }});
}

void FrmMat3::workDeterminant()
{
    DeterminantBoxWidgets boxes = determinantBoxes();
    meshora::workDeterminant(boxes, OpeningMode::Replace);
}

void FrmMat3::solve()
{
    DeterminantBoxWidgets boxes = determinantBoxes();
    solveByCramer(
        boxes, OpeningMode::Replace,
        [this](int k, double v) {
            const QString text = formatStandard(v);
            showFromStart(m_answers[k - 1], text);
            showFromStart(m_frameAnswers[k - 1], text);
        },
        [this](int k) {
            m_answers[k - 1]->clear();
            m_frameAnswers[k - 1]->clear();
        });
}

void FrmMat3::deleteFactors()
{
    for (auto& matrix : m_factors) {
        for (QLineEdit* box : matrix)
            box->clear();
    }
    m_solution->setText(QString());
    emptyResults();
    m_solution->setFocus();
}

void FrmMat3::clearSolution()
{
    for (QLineEdit* box : m_equations)
        box->clear();
}

void FrmMat3::print()
{
    printTextBox(m_solution->text());
    PrintJob::shared().end();
}

} // namespace meshora
