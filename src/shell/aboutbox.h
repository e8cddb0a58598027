#pragma once

#include "shell/systeminfo.h"
#include "widgets/lifecycle.h"

#include <QDialog>

class QLabel;
class QWindow;
class QPushButton;

namespace meshora {

// frmAbout: the program's title and version, a description that gains the contact lines at
// every activation, "OK" and "&System Info...".
class AboutBox : public QDialog, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "frmAbout";
    inline static const QString kDesignCaption = QStringLiteral("About");
    inline static const QString kDesignDescription =
        QStringLiteral("Circuits solved by the mesh method.");

    AboutBox();
    void onLoad() override;

    void accept() override;
    void reject() override;

private:
    void focusWindowChanged(QWindow* window);
    void appendContactLines();

    QLabel* m_title;
    QLabel* m_version;
    QLabel* m_description;
    QString m_descriptionText;
    // Whether this box was the program window last active.
    bool m_active = false;
};

} // namespace meshora
