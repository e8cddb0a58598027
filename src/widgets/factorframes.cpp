/*
 * Builds the four green frames for the determinant, X, Y and Z matrices on a parent, placed in
 * twips from a FactorFramesDesign. The public pointer arrays are filled for the walkthrough's
 * boxes to wrap. Each frame gets three sign labels over its columns, a 3x3 grid of boxes and a
 * captioned result box. The X, Y and Z frames also get a second captioned answer box. The design's
 * flags set caption borders, centring and box colour, while sizes and steps are fixed so every
 * screen's grids line up alike.
 */
#include "widgets/factorframes.h"

#include "widgets/builders.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "worked/determinantwalkthrough.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace meshora {

namespace {

// Sizes and steps are the same on every screen; only positions come from the design.
constexpr int kFrameWidth = 4575;
constexpr int kFrameHeight = 2055;
// Box k (from 0) sits at column k % 3 and row k / 3. For example, box 5 is 2 x 1080 to the right
// of the first box and 1 x 360 below it.
constexpr int kColumnStep = 1080;
constexpr int kRowStep = 360;
constexpr int kBoxWidth = 975;
constexpr int kBoxHeight = 375;

} // namespace

FactorFrames::FactorFrames(QWidget* parent, const FactorFramesDesign& design)
{
    const QString captions[4] = {QStringLiteral("Determinant:"), QStringLiteral("X Factors:"),
                                 QStringLiteral("Y Factors:"), QStringLiteral("Z Factors:")};
    const QString letters[4] = {QStringLiteral("D"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    const QString resultCaptions[4] = {QStringLiteral(" DET = "), QStringLiteral("     X = "),
                                       QStringLiteral("     Y = "), QStringLiteral("    Z = ")};
    const QString signs[3] = {QStringLiteral("     +"), QStringLiteral("      -"), QStringLiteral("     +")};
    const QString unknowns[3] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};

    const Qt::Alignment alignment = design.boxedCaptions ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment();
    const QColor boxColour = design.whiteBoxes ? kWhite : QColor();
    for (int m = 0; m < 4; ++m) {
        auto* frame = new QGroupBox(captions[m], parent);
        // chopped(1) drops the caption's trailing colon, giving "Determinant" or "X Factors".
        nameControl(frame, QStringLiteral("Frame%1").arg(m + 1), captions[m].chopped(1));
        setBackground(frame, kGreen);
        placeInTwips(frame, design.frames[m].x(), design.frames[m].y(), kFrameWidth, kFrameHeight);
        const QPoint first = design.firstBoxes[m];
        // The signs stand one row step above the first row and are 330 high instead of a box's
        // 375. The middle column reads and is spoken as minus, the others as plus.
        for (int col = 0; col < 3; ++col)
            addLabel(frame, design.signName.arg(letters[m]).arg(col + 1), signs[col],
                     QRect(first.x() + col * kColumnStep, first.y() - kRowStep, kBoxWidth, 330),
                     {.background = kCyan, .points = 12, .border = design.boxedCaptions, .alignment = alignment,
                      .spoken = col == 1 ? QStringLiteral("minus") : QStringLiteral("plus")});
        for (int box = 0; box < 9; ++box) {
            // Only index 3 of the Y frame, TY4, stays open; every other factor box is locked.
            const bool locked = !(m == DeterminantBoxes::Y && box == 3);
            factors[m][box] = addBox(
                frame, QStringLiteral("T%1%2").arg(letters[m]).arg(box + 1),
                factorBoxName(DeterminantBoxes::Matrix(m), box + 1),
                QRect(first + QPoint((box % 3) * kColumnStep, (box / 3) * kRowStep), QSize(kBoxWidth, kBoxHeight)),
                {.locked = locked, .background = boxColour});
        }
        // Heard as the box below it: "X =" and "X(Ans) =" (over every frame's answer) name other quantities.
        const auto addResult = [&](const QString& label, const QString& caption, const QString& name, QPoint place,
                                   const QString& spoken) {
            // The caption takes the box's size and sits one row step above the place; the box
            // itself sits at the place.
            addLabel(frame, label, caption, QRect(place - QPoint(0, kRowStep), QSize(kBoxWidth, kBoxHeight)),
                     {.background = kYellow, .border = design.boxedCaptions, .alignment = alignment, .spoken = spoken});
            return addBox(frame, name, spoken, QRect(place, QSize(kBoxWidth, kBoxHeight)),
                          {.locked = true, .background = boxColour});
        };
        // Result captions are Label22 to Label25, one per frame. The answer captions are Label26
        // to Label28 for X, Y and Z.
        const QString result = QStringLiteral("Label%1").arg(22 + m);
        if (m == DeterminantBoxes::Determinant) {
            determinant = addResult(result, resultCaptions[m], QStringLiteral("TDANS"), design.results[m],
                                    QStringLiteral("determinant"));
            // The determinant frame has no answer box, so nothing more is built for it.
            continue;
        }
        // Frames X, Y and Z (m 1 to 3) map to indices 0 to 2 of the answer arrays.
        const QString& unknown = unknowns[m - 1];
        factorAnswers[m - 1] = addResult(result, resultCaptions[m], QStringLiteral("T%1ANS").arg(unknown),
                                         design.results[m], QStringLiteral("%1 factor").arg(unknown));
        frameAnswers[m - 1] = addResult(QStringLiteral("Label%1").arg(25 + m), QStringLiteral("X(Ans) = "),
                                        QStringLiteral("TA%1").arg(unknown), design.frameAnswers[m - 1],
                                        QStringLiteral("%1 answer").arg(unknown));
    }
}

} // namespace meshora
