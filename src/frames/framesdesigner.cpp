#include "frames/framesdesigner.h"

#include "app/controls.h"
#include "app/pictures.h"

#include <QTabWidget>
#include <QTableWidget>

namespace meshora {

FramesDesigner::FramesDesigner()
{
    nameControl(this, QStringLiteral("FrmCirSetups"), QStringLiteral("frames and forces designer"));
    setWindowTitle(QStringLiteral("Circuits And Body Designs:"));
    setWindowIcon(pictures::programIcon());
    auto* tabs = new QTabWidget(this);
    nameControl(tabs, QStringLiteral("SSTab1"), QStringLiteral("designer tabs"));
    const QString spoken[3] = {QStringLiteral("frame values sheet"), QStringLiteral("second sheet"),
                               QStringLiteral("third sheet")};
    for (int i = 0; i < 3; ++i) {
        m_sheets[i] = new QTableWidget(tabs);
        nameControl(m_sheets[i], QStringLiteral("Flex%1").arg(i + 1), spoken[i]);
        tabs->addTab(m_sheets[i], QStringLiteral("Sheet %1").arg(i + 1));
    }
    setCentralWidget(tabs);
    resize(800, 600);
    setWindowState(Qt::WindowMaximized);
}

void FramesDesigner::onLoad()
{
    m_sheets[0]->setRowCount(20);
    m_sheets[1]->setRowCount(15);
}

} // namespace meshora
