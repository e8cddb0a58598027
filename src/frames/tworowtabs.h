#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;

namespace meshora {

// A tab control whose tabs stand in two rows of three; the chosen tab's page shows below.
// Assistive technology hears the rows as one page tab list, named as the control is, and each
// tab as a page tab, selected while its page shows.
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
    QButtonGroup* m_tabs;
    QWidget* m_rows = nullptr;
    QStackedWidget* m_pages;
};

} // namespace meshora
