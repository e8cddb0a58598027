#pragma once

#include "circuits/circuitvalues.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>
#include <QPoint>

#include <memory>

class QLabel;
class QLineEdit;

namespace meshora {

class CircuitSession;
struct DiagramDesign;
struct ValuesRecordLayout;

// A voltage-and-current diagram window ("FrmVoltCurDiag", or "FrmVoltCurDiag1" for the
// step-down circuit). Writing one of its labels goes through reference(), which creates the
// window loaded and hidden when it does not exist.
class VoltCurDiagram : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kBuildUpWindowName = "FrmVoltCurDiag";
    static constexpr const char* kStepDownWindowName = "FrmVoltCurDiag1";

    explicit VoltCurDiagram(const QString& windowName);

    static VoltCurDiagram* reference(const QString& windowName);
    static VoltCurDiagram* loaded(const QString& windowName);
    // "Display Voltage And Current Diagram": the window shown (created if need be, an open
    // one brought forward), the arrow pictures made visible when asked, then the screen's
    // TXT1..TXT8 texts copied as they stand.
    static VoltCurDiagram* display(const QString& windowName, const CircuitValues& values, bool showArrows);

    // TXT1..TXT8 with the values of a circuit, each box named, marked and recorded as what it
    // holds on that circuit's screen (a second source as a source).
    void showValues(const CircuitValues& values);
    // LI1..LI3, with the session whose current it shows: the values it was solved for are the
    // session's (none where no session is given).
    void setMeshCaption(int mesh, const QString& caption, std::shared_ptr<const CircuitSession> from = {});
    QString meshCaption(int mesh) const;
    // The branch labels of R2..R8: I1..I7 on FrmVoltCurDiag, LR1..LR7 on FrmVoltCurDiag1; with
    // the session whose F5 worked out their currents and voltages.
    void setBranchCaption(int branch, const QString& caption, std::shared_ptr<const CircuitSession> from = {});
    QString branchCaption(int branch) const;
    // TXT1..TXT8.
    QString boxText(int box) const;

    // "Save Values": the dated record of what the window shows, appended to Values.dat, when its
    // currents belong to the values in its boxes; otherwise one message and nothing saved.
    void saveValues();
    // "Print": the window's image, and the print job ended.
    void printImage();

private:
    void build(QWidget* client, const DiagramDesign& design);
    void addArrowPictures(QWidget* drawing);
    void showArrowPictures();

    // Whether the shown labels belong to the values in the boxes.
    bool showsOneCircuit() const;
    // What TXT1..TXT8 stand for: as on the screen whose values the boxes hold, else a source
    // and seven resistances.
    BoxRole roleOf(int box) const;
    // The boxes, their marks and their branch labels named (and the marks placed) by their roles.
    void nameByRoles();

    QLabel* m_mesh[3] = {};
    QLabel* m_branch[7] = {};
    QLineEdit* m_box[8] = {};
    QLabel* m_marks[8][2] = {}; // "+" and "-" of the source, then of R2..R8
    QPoint m_markPlaces[8][2];  // their designed places, as for a resistor
    QWidget* m_arrow[6] = {};
    CircuitValues m_shown; // what the boxes hold
    // The sessions whose results the labels show: they know what each was worked out for.
    std::shared_ptr<const CircuitSession> m_meshFrom[3];
    std::shared_ptr<const CircuitSession> m_branchFrom[7];
    const ValuesRecordLayout* m_record = nullptr;
};

} // namespace meshora
