/*
 * Replaces Qt's accessible interface for line edits with one that treats a box as a single line.
 * Line, paragraph and no-boundary requests get the whole displayed text, and other boundaries go
 * to Qt's default text interface, with -2 first turned into the caret position. The value a screen
 * reader reads comes from displayText, so password marks are what is heard. Values and edits set
 * through assistive technology pass through offerBoxText, so they meet the same length limit as
 * typing. installBoxAccessibility registers the factory once per process.
 */
#include "widgets/boxaccessible.h"

#include "widgets/builders.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace meshora {

namespace {

class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
public:
    // The role stays EditableText for read-only boxes too; state() reports read-only separately.
    explicit BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // One object serves as widget, text and editable-text interface, so each cast returns this
    // object viewed as the requested interface.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override
    {
        // Setting the value goes through offerBoxText, so a text longer than the box holds is
        // refused and announced, and the box keeps its text. Read-only boxes and other text kinds
        // go to Qt's default.
        if (t == QAccessible::Value && !box()->isReadOnly())
            offerBoxText(box(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        // Any echo mode other than Normal counts as a password edit.
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        // Text is selectable even in read-only boxes, so a screen reader can select a result to
        // copy.
        state.selectableText = true;
        return state;
    }

    // Text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, index 0; otherwise both offsets stay 0. The end
        // is the start plus the selected text's length.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = *startOffset + int(box()->selectedText().size());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit::setSelection takes a start and a length, hence the difference of the offsets.
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range gives no text rather than a negative length to mid.
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // The displayed text is measured, so a password box is measured by its marks; an offset
        // outside it gives an empty rectangle.
        const QString text = box()->displayText();
        if (offset < 0 || offset >= text.size())
            return {};
        // Where the box lays its one line out, from its first character.
        const QLineEdit* edit = box();
        QStyleOptionFrame option;
        option.initFrom(edit);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QFontMetrics metrics(edit->font());
        // The x position is the content rectangle's left edge, plus the left text margin, plus a
        // fixed 2, plus the width of the text before the offset.
        const int left = contents.left() + edit->textMargins().left() + 2 + metrics.horizontalAdvance(text.left(offset));
        const QRect rect(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
        // Accessible rectangles are in screen coordinates, so the widget-relative rectangle is
        // mapped to global.
        return QRect(edit->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point arrives in screen coordinates and is mapped into the box before asking for the
        // caret position.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the caret to the start is what makes the box scroll that text into view.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    // No text attributes: one run covers the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // One line, the whole text, wherever the offset.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        // The whole text, from 0 to its length, whatever the offset.
        if (isWholeText(boundaryType)) {
            *startOffset = 0;
            *endOffset = characterCount();
            return shown();
        }
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        // With one line there is none before it (or after it): offsets -1 and no text.
        if (isWholeText(boundaryType)) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        if (isWholeText(boundaryType)) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset, endOffset);
    }

    // Editable text
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Edits to a read-only box are ignored.
        if (box()->isReadOnly())
            return;
        // The edit is applied to the real text, not the displayed marks, and the result is
        // offered, so the length limit holds.
        QString now = box()->text();
        now.replace(startOffset, endOffset - startOffset, text);
        offerBoxText(box(), now);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    // What the box shows: its text, or its marks in place of a password.
    QString shown() const { return box()->displayText(); }
    // A box is one line: a line, a paragraph or no boundary at all is its whole text.
    static bool isWholeText(QAccessible::TextBoundaryType boundaryType)
    {
        // Any other boundary, such as a character or word, is left to Qt's default at the given
        // offset.
        return boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary
               || boundaryType == QAccessible::NoBoundary;
    }
    // The offset asked for, -2 standing for the caret's.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Anything that is not a QLineEdit widget gets nullptr, leaving it to other factories and Qt's
// defaults.
QAccessibleInterface* boxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        return new BoxAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

void installBoxAccessibility()
{
    // A function-local static is initialised only once, so later calls install nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(&boxFactory);
        return true;
    }();
    // Q_UNUSED only silences the unused-variable warning for the flag.
    Q_UNUSED(installed);
}

} // namespace meshora
