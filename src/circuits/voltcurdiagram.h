#pragma once

#include "app/lifecycle.h"

#include <QMainWindow>

class QLabel;

namespace meshora {

// A voltage-and-current diagram window ("FrmVoltCurDiag", or "FrmVoltCurDiag1" for the
// step-down circuit). Writing one of its labels goes through reference(), which creates the
// window loaded and hidden when it does not exist.
class VoltCurDiagram : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    explicit VoltCurDiagram(const QString& windowName);

    static VoltCurDiagram* reference(const QString& windowName);
    static VoltCurDiagram* loaded(const QString& windowName);

    // LI1..LI3.
    void setMeshCaption(int mesh, const QString& caption);
    QString meshCaption(int mesh) const;
    // The branch labels of R2..R8: I1..I7 on FrmVoltCurDiag, LR1..LR7 on FrmVoltCurDiag1.
    void setBranchCaption(int branch, const QString& caption);
    QString branchCaption(int branch) const;

private:
    QLabel* m_mesh[3];
    QLabel* m_branch[7];
};

} // namespace meshora
