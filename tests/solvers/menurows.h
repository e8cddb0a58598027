/*
 * Flattens a main window's menu bar into text rows, each top-level menu followed by its entries in
 * order, so a test compares a whole menu layout with one string list.
 */
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// One row per menu entry in order: "menu|name|caption|shortcut|enabled", "menu|-" for a separator,
// and "name|caption" for each top-level menu.
inline QStringList menuBarRows(QMainWindow* window)
{
    QStringList rows;
    for (QAction* top : window->menuBar()->actions()) {
        rows << QStringLiteral("%1|%2").arg(top->objectName(), top->text());
        for (QAction* action : top->menu()->actions()) {
            if (action->isSeparator()) {
                rows << top->text() + QStringLiteral("|-");
                continue;
            }
            // PortableText gives the same shortcut text, such as Ctrl+D, on every platform; an
            // entry without a shortcut leaves that field empty.
            rows << QStringLiteral("%1|%2|%3|%4|%5")
                        .arg(top->text(), action->objectName(), action->text(),
                             action->shortcut().toString(QKeySequence::PortableText),
                             action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
        }
    }
    return rows;
}
