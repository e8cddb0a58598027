#pragma once

#include <QPoint>
#include <QString>

#include <array>

class QLineEdit;
class QWidget;

namespace meshora {

// Where a screen places the four factor frames ("Determinant:", "X Factors:", "Y Factors:",
// "Z Factors:") and what is inside them; places are in twips, each in its frame.
struct FactorFramesDesign {
    std::array<QPoint, 4> frames;        // each frame 4575 x 2055 in the parent
    std::array<QPoint, 4> firstBoxes;    // TD1, TX1, TY1, TZ1; the sign labels stand 360 above the row
    std::array<QPoint, 4> results;       // TDANS, TXANS, TYANS, TZANS; each caption 360 above its box
    std::array<QPoint, 3> frameAnswers;  // TAX, TAY, TAZ; each caption 360 above its box
    // The sign labels' names: %1 the frame's letter (D, X, Y, Z), %2 the column from 1.
    QString signName;
    // Circuit screens box and centre the signs and captions; the matrix screen paints its boxes white.
    bool boxedCaptions = false;
    bool whiteBoxes = false;
};

// The four factor frames of the determinant walkthrough, built alike on the matrix screen and the
// circuit screens: nine boxes a frame (only TY4 open to typing), the frame's result and, in
// the X, Y and Z frames, its answer, each box heard by what it holds.
struct FactorFrames {
    FactorFrames(QWidget* parent, const FactorFramesDesign& design);

    std::array<std::array<QLineEdit*, 9>, 4> factors{}; // TD1..TD9, TX1..TX9, TY1..TY9, TZ1..TZ9
    QLineEdit* determinant = nullptr;                   // TDANS
    std::array<QLineEdit*, 3> factorAnswers{};          // TXANS, TYANS, TZANS
    std::array<QLineEdit*, 3> frameAnswers{};           // TAX, TAY, TAZ
};

} // namespace meshora
