#pragma once

#include "app/lifecycle.h"
#include "app/systeminfo.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace meshora {

// frmAbout: the program's title and version, a description that gains the contact lines at
// every activation, "OK" and "&System Info...".
class AboutBox : public QDialog, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "frmAbout";
    static constexpr int kMajor = 1;
    static constexpr int kMinor = 0;
    static constexpr int kRevision = 1;
    inline static const QString kDesignCaption = QStringLiteral("About");
    inline static const QString kDesignDescription =
        QStringLiteral("Direct-current circuits solved by the mesh method, step by step.");

    AboutBox();
    void onLoad() override;

    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void appendContactLines();

    QLabel* m_title;
    QLabel* m_version;
    QLabel* m_description;
    QString m_descriptionText;
};

} // namespace meshora
