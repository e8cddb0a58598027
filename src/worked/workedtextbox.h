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

private:
    void workedTextReset(const QString& text) override;
    void workedTextAppended(QStringView added) override;
    void workedTextPrepended(QStringView added) override;
    enum class Place { Front, End };
    void insertShown(const QString& shown, Place place);

    WorkedText m_model;
};

} // namespace meshora
