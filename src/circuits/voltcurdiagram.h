#pragma once

#include "circuits/circuitvalues.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>
#include <QPoint>

class QLabel;
class QLineEdit;

namespace meshora {

struct DiagramDesign;
struct ValuesRecordLayout;

// A voltage-and-current diagram window ("FrmVoltCurDiag", or "FrmVoltCurDiag1" for the
// step-down circuit). Writing one of its labels goes through reference(), which creates the
// window loaded and hidden when it does not exist.
class VoltCurDiagram : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kStepDownWindowName = "FrmVoltCurDiag1";

    explicit VoltCurDiagram(const QString& windowName);

    static VoltCurDiagram* reference(const QString& windowName);
    static VoltCurDiagram* loaded(const QString& windowName);
    // "Display Voltage And Current Diagram": the window shown (created if need be, an open
    // one brought forward), the arrow pictures made visible when asked, then the view shown.
    static VoltCurDiagram* display(const QString& windowName, const DiagramView& view, bool showArrows);

    // What the window shows, all of it from one solve: TXT1..TXT8 with the values of a circuit,
    // each box named, marked and recorded as what it holds on that circuit's screen (a second
    // source as a source); LI1..LI3 with the mesh currents; the branch labels of R2..R8 (I1..I7
    // on FrmVoltCurDiag, LR1..LR7 on FrmVoltCurDiag1) with each one's current and voltage. A
    // label the solve has nothing for is empty, and heard to be so.
    void showView(const DiagramView& view);

    // "Save Values": the dated record of what the window shows, appended to Values.dat: the
    // values alone, or with every current and voltage of their solve. Where the window shows
    // the mesh currents but not every branch's current and voltage, one message names what is
    // missing and nothing is saved.
    void saveValues();
    // "Print": the window's image, and the print job ended.
    void printImage();

private:
    void build(QWidget* client, const DiagramDesign& design);
    void addArrowPictures(QWidget* drawing);
    void showArrowPictures();

    // What a record of the window would lack and how to get it, as the refusal to save goes on
    // after "the diagram does not show "; empty when it shows the values alone, or with every
    // result of their solve.
    QString missingFromRecord() const;
    // What TXT1..TXT8 stand for: as on the screen whose values the boxes hold, else a source
    // and seven resistances.
    BoxRole roleOf(int box) const;
    // The boxes, their marks and their branch labels named (and the marks placed) by their roles.
    void nameByRoles();
    // The labels written from the view: all of them, or those whose caption differs from what
    // the view shown before gave them.
    void writeLabels(const DiagramView* shown);

    QLabel* m_mesh[3] = {};
    QLabel* m_branch[7] = {};
    QLineEdit* m_box[8] = {};
    QLabel* m_marks[8][2] = {}; // "+" and "-" of the source, then of R2..R8
    QPoint m_markPlaces[8][2];  // their designed places, as for a resistor
    QWidget* m_arrow[6] = {};
    DiagramView m_view; // what the window shows
    const ValuesRecordLayout* m_record = nullptr;
};

} // namespace meshora
