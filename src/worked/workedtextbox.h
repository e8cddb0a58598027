#pragma once

#include "worked/workedtext.h"

#include <QPlainTextEdit>

namespace meshora {

// A worked-text box: locked against typing (select, scroll and copy still work), no
// wrapping, both scroll bars. Its canonical text, CR LF pairs included, lives in
// model(); the widget shows it and follows each change without re-reading the whole, a
// command's lines in one insert (see WorkedCommand). Adding text leaves the caret, the
// selection and the view on the text they were on; a new whole text starts at the top.
class WorkedTextBox : public QPlainTextEdit, private WorkedText::Listener {
    Q_OBJECT
public:
    explicit WorkedTextBox(QWidget* parent = nullptr);
    ~WorkedTextBox() override;

    WorkedText& model() { return m_model; }
    const QString& text() const { return m_model.text(); }
    void setText(const QString& text) { m_model.setText(text); }

    // Gives the box the focus for the command that is running, with the caret at the first line
    // of text the command wrote: a screen reader reads the line at the caret as the focus
    // arrives, so the first thing heard is the command's own text, not the line an earlier one
    // left the caret on. The lines written so far reach the box first.
    void focusAtWrittenText();

private:
    void workedTextReset(const QString& text) override;
    void workedTextAppended(QStringView added) override;
    void workedTextPrepended(QStringView added) override;
    enum class Place { Front, End };
    void insertShown(const QString& shown, Place place);
    // While focusAtWrittenText hands the box the running command's lines: where they begin and
    // end in the shown text.
    void noteWritten(int from, int length, Place place);

    WorkedText m_model;
    bool m_notingWritten = false;
    int m_writtenFrom = -1;
    int m_writtenTo = -1;
};

} // namespace meshora
