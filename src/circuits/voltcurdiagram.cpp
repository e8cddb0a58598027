#include "circuits/voltcurdiagram.h"

#include "app/controls.h"

#include <QLabel>

namespace meshora {

VoltCurDiagram::VoltCurDiagram(const QString& windowName)
{
    nameControl(this, windowName, QStringLiteral("voltage and current diagram"));
    auto* client = new QWidget(this);
    const bool stepDown = windowName == u"FrmVoltCurDiag1";
    for (int i = 0; i < 3; ++i) {
        m_mesh[i] = new QLabel(client);
        nameControl(m_mesh[i], QStringLiteral("LI%1").arg(i + 1), QStringLiteral("mesh current %1").arg(i + 1));
    }
    for (int i = 0; i < 7; ++i) {
        m_branch[i] = new QLabel(client);
        nameControl(m_branch[i], (stepDown ? QStringLiteral("LR%1") : QStringLiteral("I%1")).arg(i + 1),
                    QStringLiteral("current and voltage of R%1").arg(i + 2));
    }
    setCentralWidget(client);
}

VoltCurDiagram* VoltCurDiagram::reference(const QString& windowName)
{
    return static_cast<VoltCurDiagram*>(
        lifecycle::reference(windowName, [windowName] { return new VoltCurDiagram(windowName); }));
}

VoltCurDiagram* VoltCurDiagram::loaded(const QString& windowName)
{
    return static_cast<VoltCurDiagram*>(lifecycle::loaded(windowName));
}

void VoltCurDiagram::setMeshCaption(int mesh, const QString& caption)
{
    m_mesh[mesh - 1]->setText(caption);
}

QString VoltCurDiagram::meshCaption(int mesh) const
{
    return m_mesh[mesh - 1]->text();
}

void VoltCurDiagram::setBranchCaption(int branch, const QString& caption)
{
    m_branch[branch - 1]->setText(caption);
}

QString VoltCurDiagram::branchCaption(int branch) const
{
    return m_branch[branch - 1]->text();
}

} // namespace meshora
