#pragma once

#include "widgets/lifecycle.h"

#include <QMainWindow>
#include <QStringList>

namespace meshora {

class WorkedTextBox;

// FrmNotes: what the package covers, in a read-only box, with "Print" and "Exit".
class PackageRequirementsWindow : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmNotes";
    PackageRequirementsWindow();
    void onLoad() override;

    static const QStringList& pieces();

private:
    WorkedTextBox* m_notes;
};

} // namespace meshora
