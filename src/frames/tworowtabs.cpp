#include "frames/tworowtabs.h"

#include "widgets/controls.h"
#include "widgets/spokencommand.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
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

// A tab: a button that stays pressed while its page shows, heard as a page tab, selected or not.
// The arrow keys go to the tab beside it and show that tab's page, so the focus never rests on a
// tab whose page is not shown.
class PageTab : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void stepped(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            emit stepped(-1);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            emit stepped(1);
            return;
        default:
            QPushButton::keyPressEvent(event);
        }
    }
};

// The two rows of tabs, heard as one list of page tabs under the name of the whole control.
class PageTabRows : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class PageTabAccessible : public QAccessibleWidget {
public:
    explicit PageTabAccessible(PageTab* tab) : QAccessibleWidget(tab, QAccessible::PageTab) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return tab()->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = tab()->isChecked();
        state.checkable = false;
        state.checked = false;
        return state;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            tab()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    PageTab* tab() const { return static_cast<PageTab*>(widget()); }
};

class PageTabRowsAccessible : public QAccessibleWidget {
public:
    explicit PageTabRowsAccessible(PageTabRows* rows) : QAccessibleWidget(rows, QAccessible::PageTabList) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->parentWidget())
            return widget()->parentWidget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
};

// Asked for each class of an object from its own upwards, before the base classes' interfaces.
QAccessibleInterface* pageTabFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(PageTab::staticMetaObject.className()))
        return new PageTabAccessible(static_cast<PageTab*>(object));
    if (className == QLatin1String(PageTabRows::staticMetaObject.className()))
        return new PageTabRowsAccessible(static_cast<PageTabRows*>(object));
    return nullptr;
}

} // namespace

TwoRowTabs::TwoRowTabs(QWidget* parent) : QWidget(parent), m_tabs(new QButtonGroup(this)), m_pages(new QStackedWidget(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(&pageTabFactory);
        return true;
    }();
    Q_UNUSED(installed);
    m_tabs->setExclusive(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_rows = new PageTabRows(this);
    auto* rows = new QGridLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    layout->addWidget(m_rows);
    layout->addWidget(m_pages, 1);
    m_pages->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Ctrl+Page Down and Ctrl+Page Up go to the next and the previous tab, round the six, from
    // anywhere in the window.
    for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepBy(step); });
    }
    connect(m_tabs, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Tab reaches the shown tab alone; the arrow keys, a click or Ctrl+Page Down the others.
        m_tabs->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (QAccessible::isActive()) {
            QAccessible::State selection;
            selection.selected = true;
            QAccessibleStateChangeEvent event(m_tabs->button(id), selection);
            QAccessible::updateAccessibility(&event);
        }
        if (!checked)
            return;
        m_pages->setCurrentIndex(id);
        emit currentChanged(id);
    });
}

QWidget* TwoRowTabs::addTab(const QString& caption, int pageWidth, int pageHeight)
{
    const int index = count();
    auto* tab = new PageTab(caption, m_rows);
    tab->setCheckable(true);
    tab->setStyleSheet(QString::fromLatin1(kTabStyle));
    tab->setFont(screenFont(8.25, false));
    tab->setAccessibleName(caption);
    tab->setFocusPolicy(Qt::ClickFocus);
    connect(tab, &PageTab::stepped, this, &TwoRowTabs::stepBy);
    m_tabs->addButton(tab, index);
    static_cast<QGridLayout*>(m_rows->layout())->addWidget(tab, index / kTabsPerRow, index % kTabsPerRow);

    auto* page = new QWidget;
    page->setMinimumSize(twips(pageWidth), twips(pageHeight));
    m_pages->addWidget(page);
    if (index == 0)
        tab->setChecked(true);
    return page;
}

void TwoRowTabs::stepBy(int step)
{
    if (count() == 0)
        return;
    // The focus on a tab, or in the page that goes, goes to the new page's tab, which a screen
    // reader then says; anywhere else it stays, and the new page is told.
    QWidget* focus = QApplication::focusWidget();
    QWidget* leaving = page(currentIndex());
    const bool follows = focus && (m_rows->isAncestorOf(focus) || (leaving && leaving->isAncestorOf(focus)));
    const int next = (currentIndex() + step + count()) % count();
    setCurrentIndex(next);
    if (follows)
        m_tabs->button(next)->setFocus(Qt::TabFocusReason);
    else
        announce(window(), QStringLiteral("%1 page").arg(tabText(next).remove(u'&')));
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

#include "tworowtabs.moc"
