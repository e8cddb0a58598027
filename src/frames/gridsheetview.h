#pragma once

#include "frames/gridsheet.h"

#include <QAbstractTableModel>
#include <QAccessible>
#include <QTableView>

namespace meshora {

// A grid sheet as an item model: every cell of the sheet is an item (the fixed heading row and
// column are ordinary grey items), and every change goes through here so that views follow.
class GridSheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridSheetModel(GridSheet sheet, QObject* parent = nullptr);

    const GridSheet& sheet() const { return m_sheet; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool setRowCount(int rows);
    bool setColumnCount(int columns);
    bool setCurrentCell(int row, int column);
    void keyEdit(QChar key);
    // Any change made straight to the sheet (loading, rebuilding), then the views start over.
    template <class Change>
    void rebuild(Change change)
    {
        beginResetModel();
        change(m_sheet);
        endResetModel();
        emit currentCellChanged(m_sheet.currentRow(), m_sheet.currentColumn());
    }

signals:
    void currentCellChanged(int row, int column);

private:
    bool resizeSheet(Qt::Orientation along, int count);
    void announceCurrent(int row, int column);

    GridSheet m_sheet;
};

// The view of a grid sheet. A click selects a cell outside the headings; with key editing on,
// every typed character goes to the current cell by the sheet's key rules, Tab included
// (Shift+Tab and Ctrl+Tab leave the grid); without it typing changes nothing. The arrow and
// page keys move the current cell outside the headings. A character composed from a dead key
// or given by an input method is typed like any other.
// The heading row and column stay in view like frozen panes: scrolled down, row 0 stays along
// the top edge; scrolled right, column 0 stays down the left edge. They are painted over the
// cells that scroll beneath them, and indexAt() and visualRect() place them where they are seen.
// Assistive technology sees it as a table whose children are the cells in view only
// (GridSheetAccessible), and hears the current cell itself, with its headings, when it moves.
class GridSheetView : public QTableView {
    Q_OBJECT
public:
    GridSheetView(GridSheetModel* model, bool keyEditing, QWidget* parent = nullptr);
    GridSheetModel* sheetModel() const { return m_model; }
    bool keyEditing() const { return m_keyEditing; }

    // The rows a person sees now, top to bottom: the heading row, then the rows scrolled into
    // view below it; the columns likewise, left to right. Assistive technology is shown these.
    QList<int> rowsInView() const;
    QList<int> columnsInView() const;

    QModelIndex indexAt(const QPoint& point) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString&) override {}
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    // The width of the heading column and the height of the heading row, grid lines included.
    int headingsWidth() const;
    int headingsHeight() const;
    void paintHeadingCell(QPainter& painter, const QStyleOptionViewItem& base, int row, int column,
                          const QRect& cell) const;
    void showCurrent(int row, int column);
    // Tells assistive technology of a change to this cell (the focus, the selection, its name);
    // without make, only if its interface is made already (no one can have read it otherwise).
    void announceCell(QAccessible::Event event, const QModelIndex& cell, bool make = true);
    int widthShowing(const QString& text) const;
    void fitColumnsToTexts(int firstRow, int lastRow);

    GridSheetModel* m_model;
    bool m_keyEditing;
};

} // namespace meshora
