#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>
#include <QStringList>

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
    static constexpr const char* kBuildUpWindowName = "FrmVoltCurDiag";
    static constexpr const char* kStepDownWindowName = "FrmVoltCurDiag1";

    explicit VoltCurDiagram(const QString& windowName);

    static VoltCurDiagram* reference(const QString& windowName);
    static VoltCurDiagram* loaded(const QString& windowName);
    // "Display Voltage And Current Diagram": the window shown (created if need be, an open
    // one brought forward), the arrow pictures made visible when asked, then the screen's
    // TXT1..TXT8 texts copied as they stand.
    static VoltCurDiagram* display(const QString& windowName, const QStringList& boxTexts, bool showArrows);

    // LI1..LI3.
    void setMeshCaption(int mesh, const QString& caption);
    QString meshCaption(int mesh) const;
    // The branch labels of R2..R8: I1..I7 on FrmVoltCurDiag, LR1..LR7 on FrmVoltCurDiag1.
    void setBranchCaption(int branch, const QString& caption);
    QString branchCaption(int branch) const;
    // TXT1..TXT8.
    QString boxText(int box) const;

    // "Save Values": the dated record of what the window shows, appended to Values.dat.
    void saveValues();
    // "Print": the window's image, and the print job ended.
    void printImage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build(QWidget* client, const DiagramDesign& design);
    void addArrowPictures(QWidget* drawing);
    void showArrowPictures();

    QLabel* m_mesh[3] = {};
    QLabel* m_branch[7] = {};
    QLineEdit* m_box[8] = {};
    QWidget* m_arrow[6] = {};
    const ValuesRecordLayout* m_record = nullptr;
    bool m_placed = false;
};

} // namespace meshora
