#pragma once

#include "widgets/lifecycle.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace meshora {

// A borderless cyan note whose text is built line by line at load; a click closes it, and so do
// Enter, Space and Esc on the note, which takes the focus.
class NotePopup : public QWidget, public lifecycle::LoadHooks {
    Q_OBJECT
public:
    void onLoad() override;

protected:
    NotePopup(const QString& windowName, const QString& caption, const QStringList& lines, QRect noteTwips,
              QSize sizeTwips, bool closesOnWindowClick);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_note;
    QStringList m_lines;
    bool m_closesOnWindowClick;
};

// FRMNOTE1: the optics note, at the top left corner of the screen.
class OpticsNoteWindow : public NotePopup {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FRMNOTE1";
    OpticsNoteWindow();
};

// FRMNOTE2: the electricity note; only a click on its note closes it.
class ElectricityNoteWindow : public NotePopup {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "FRMNOTE2";
    ElectricityNoteWindow();
};

} // namespace meshora
