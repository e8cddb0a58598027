#pragma once

#include "frames/gridsheet.h"
#include "widgets/lifecycle.h"

#include <QMainWindow>

#include <array>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace meshora {

class GridSheetModel;
class GridSheetView;
class TwoRowTabs;

// FrmCirSetups: the frames and forces designer. Frame-type options, boxes for units, file-name
// details and frame maxima, and three grid sheets with headings: the frame values (Flex1) and
// the frame lettering (Flex2) are typed into, and the frame values are saved to a sheet file.
class FramesDesigner : public QMainWindow, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FrmCirSetups";
    FramesDesigner();
    void onLoad() override;

private:
    void buildTools(QWidget* client);
    void buildTypesTab();
    void buildValuesTab();
    void buildSetupsTab();
    void buildLoadTypes(QWidget* setups);
    void buildConvergeTab();
    void buildStepsTab();
    void buildConventionTab();
    void buildMenus();
    void addSheet(int k, GridSheet design, bool keyEditing, QWidget* parent, const QString& spoken,
                  const QRect& twipsPlace);
    void setInValues();
    void resetScreen();
    void extendData();
    void refreshScreen();
    void freeOptions();
    void enableFrameCommands(bool enabled);

    QPlainTextEdit* m_values = nullptr; // TVAL
    TwoRowTabs* m_tabs = nullptr;        // SSTab1
    std::array<QRadioButton*, 3> m_options{};
    std::array<GridSheetModel*, 3> m_sheets{};
    std::array<GridSheetView*, 3> m_views{};
    QLineEdit* m_detail1 = nullptr; // PR1
    QLineEdit* m_rows = nullptr;    // TRO
    QLineEdit* m_columns = nullptr; // TCO
    QPushButton* m_reset = nullptr;
    QPushButton* m_display = nullptr;
    QAction* m_frameDataScreen = nullptr;
};

} // namespace meshora
