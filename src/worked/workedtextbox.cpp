#include "worked/workedtextbox.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace meshora {

namespace {

QString shownText(QStringView text)
{
    QString shown = text.toString();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

// The classic flat scroll-bar look, shared by every box. Its plain fills repaint a tall bar in
// a fraction of the time of the default style's gradients, which the painter splits over
// worker threads for every line a command adds.
QStyle* classicScrollBarStyle()
{
    static QPointer<QStyle> style;
    if (!style && qApp) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(qApp);
    }
    return style;
}

} // namespace

WorkedTextBox::WorkedTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);
    if (QStyle* classic = classicScrollBarStyle()) {
        verticalScrollBar()->setStyle(classic);
        horizontalScrollBar()->setStyle(classic);
    }
    m_model.setListener(this);
}

WorkedTextBox::~WorkedTextBox()
{
    m_model.setListener(nullptr);
}

void WorkedTextBox::workedTextReset(const QString& text)
{
    const QString shown = shownText(text);
    setPlainText(shown);
    noteWritten(0, int(shown.size()), Place::Front);
}

void WorkedTextBox::workedTextAppended(QStringView added)
{
    // A CR that ended the old text was shown as a line end; with this LF it becomes one pair.
    const QString& whole = m_model.text();
    const qsizetype before = whole.size() - added.size() - 1;
    if (added.startsWith(u'\n') && before >= 0 && whole.at(before) == u'\r')
        added = added.sliced(1);
    if (!added.isEmpty())
        insertShown(shownText(added), Place::End);
}

void WorkedTextBox::workedTextPrepended(QStringView added)
{
    // A CR put in front of an LF makes one pair with it, shown by the LF alone.
    const QString& whole = m_model.text();
    if (added.endsWith(u'\r') && whole.size() > added.size() && whole.at(added.size()) == u'\n')
        added.chop(1);
    if (!added.isEmpty())
        insertShown(shownText(added), Place::Front);
}

void WorkedTextBox::insertShown(const QString& shown, Place place)
{
    const int vertical = verticalScrollBar()->value();
    const int horizontal = horizontalScrollBar()->value();
    QTextCursor caret = textCursor();
    const int at = place == Place::Front ? 0 : document()->characterCount() - 1;
    // Text put in front moves the caret, the selection and the view along with the text they were on.
    const int shift = place == Place::Front ? int(shown.size()) : 0;
    const int anchor = caret.anchor() + shift;
    const int position = caret.position() + shift;
    const int lines = place == Place::Front ? int(shown.count(u'\n')) : 0;
    QTextCursor insertion(document());
    insertion.setPosition(at);
    insertion.insertText(shown);
    noteWritten(at, int(shown.size()), place);
    // A caret at the end went along with the added text: it goes back to where the new text begins.
    caret = textCursor();
    if (caret.anchor() != anchor || caret.position() != position) {
        caret.setPosition(anchor);
        caret.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(caret);
    }
    verticalScrollBar()->setValue(vertical + lines);
    horizontalScrollBar()->setValue(horizontal);
}

void WorkedTextBox::noteWritten(int from, int length, Place place)
{
    // Lines put in front are the CR LF pairs a step opens with, before the old text; lines added
    // at the end, where there are any, hold the first line the command wrote.
    if (!m_notingWritten || (place == Place::Front && m_writtenFrom >= 0))
        return;
    m_writtenFrom = from;
    m_writtenTo = from + length;
}

void WorkedTextBox::focusAtWrittenText()
{
    m_writtenFrom = m_writtenTo = -1;
    m_notingWritten = true;
    m_model.deliverHeld();
    m_notingWritten = false;
    if (m_writtenFrom >= 0) {
        // The first line with text in it: a step's text may open with blank lines.
        QTextBlock line = document()->findBlock(m_writtenFrom);
        while (line.isValid() && line.text().trimmed().isEmpty() && line.next().isValid()
               && line.next().position() < m_writtenTo)
            line = line.next();
        QTextCursor caret(document());
        caret.setPosition(std::max(m_writtenFrom, line.isValid() ? line.position() : m_writtenFrom));
        setTextCursor(caret);
        ensureCursorVisible();
    }
    setFocus();
}

} // namespace meshora
