#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;

namespace meshora {

// A tab control whose tabs stand in two rows of three; the chosen tab's page shows below.
// Assistive technology hears the rows as one page tab list, named as the control is, and each
// tab as a page tab, selected while its page shows. The arrow keys on a tab, and Ctrl+Page Down
// and Ctrl+Page Up anywhere in the window, show the next or the previous page, round the tabs.
class TwoRowTabs : public QWidget {
    Q_OBJECT
public:
    explicit TwoRowTabs(QWidget* parent = nullptr);

    // Adds a tab with a page of its own, of the given size in twips, and returns the page.
    QWidget* addTab(const QString& caption, int pageWidth, int pageHeight);
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget* page(int index) const;
    QString tabText(int index) const;

signals:
    void currentChanged(int index);

private:
    // Shows the page step tabs on; the focus follows to its tab from a tab or the page left,
    // and from anywhere else the new page is heard in the window's notification.
    void stepBy(int step);

    QButtonGroup* m_tabs;
    QWidget* m_rows = nullptr;
    QStackedWidget* m_pages;
};

} // namespace meshora
