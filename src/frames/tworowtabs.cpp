#include "frames/tworowtabs.h"

#include "widgets/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace meshora {

namespace {

constexpr int kTabsPerRow = 3;

const char* const kTabStyle =
    "QPushButton { background: #c0c0c0; color: black; border: 1px solid #808080; border-bottom: none;"
    " border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 3px 2px; }"
    "QPushButton:checked { background: #efefef; }"
    "QPushButton:focus { border: 1px dotted black; border-bottom: none; }";

} // namespace

TwoRowTabs::TwoRowTabs(QWidget* parent) : QWidget(parent), m_tabs(new QButtonGroup(this)), m_pages(new QStackedWidget(this))
{
    m_tabs->setExclusive(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* rows = new QGridLayout;
    rows->setSpacing(0);
    layout->addLayout(rows);
    layout->addWidget(m_pages, 1);
    m_pages->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Ctrl+Page Down and Ctrl+Page Up go to the next and the previous tab, round the six.
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            if (count() > 0)
                setCurrentIndex((currentIndex() + step + count()) % count());
        });
    }
    connect(m_tabs, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        m_pages->setCurrentIndex(id);
        emit currentChanged(id);
    });
}

QWidget* TwoRowTabs::addTab(const QString& caption, int pageWidth, int pageHeight)
{
    const int index = count();
    auto* tab = new QPushButton(caption, this);
    tab->setCheckable(true);
    tab->setStyleSheet(QString::fromLatin1(kTabStyle));
    tab->setFont(screenFont(8.25, false));
    tab->setAccessibleName(caption);
    m_tabs->addButton(tab, index);
    static_cast<QGridLayout*>(static_cast<QVBoxLayout*>(layout())->itemAt(0)->layout())
        ->addWidget(tab, index / kTabsPerRow, index % kTabsPerRow);

    auto* page = new QWidget;
    page->setMinimumSize(twips(pageWidth), twips(pageHeight));
    m_pages->addWidget(page);
    if (index == 0)
        tab->setChecked(true);
    return page;
}

int TwoRowTabs::count() const
{
    return m_pages->count();
}

int TwoRowTabs::currentIndex() const
{
    return m_pages->currentIndex();
}

void TwoRowTabs::setCurrentIndex(int index)
{
    if (QAbstractButton* tab = m_tabs->button(index))
        tab->setChecked(true);
}

QWidget* TwoRowTabs::page(int index) const
{
    return m_pages->widget(index);
}

QString TwoRowTabs::tabText(int index) const
{
    const QAbstractButton* tab = m_tabs->button(index);
    return tab ? tab->text() : QString();
}

} // namespace meshora
