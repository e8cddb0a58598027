#pragma once

// Whether a box or label the program writes shows its whole text, and whether it stays clear of
// the controls beside it. Qt's own scrolling and text layout are the judges, not the program's
// fitting.

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace meshora::test {

enum class Whole {
    InView, // every character shows
    AsTip,  // scrolled to its first character, the whole text its tooltip (and, for a box, in its spoken name)
    No,
};

// A line edit scrolls its text only when the cursor would leave the visible part: the box looks
// the same with the cursor at the start and at the end of its text only when all of it fits.
inline Whole boxShowsWhole(QLineEdit* box)
{
    const QString text = box->text();
    if (text.isEmpty())
        return Whole::InView;
    const int kept = box->cursorPosition();
    const bool focused = box->hasFocus();
    if (focused)
        box->clearFocus(); // no cursor drawn
    box->setCursorPosition(0);
    const QImage atStart = box->grab().toImage(); // painting is where the line edit scrolls
    box->setCursorPosition(int(text.size()));
    const QImage atEnd = box->grab().toImage();
    box->setCursorPosition(kept);
    box->grab();
    if (focused)
        box->setFocus();
    if (atStart == atEnd)
        return Whole::InView;
    if (kept == 0 && box->toolTip() == text && box->accessibleName().contains(text))
        return Whole::AsTip;
    return Whole::No;
}

// Whether a label shows its caption from the first character: some character of the same width
// put in the first one's place changes what the label shows. A caption centred or aligned right
// in a label too narrow for it has its first character out of sight, and the label looks the
// same whatever stands there. (A first character no other one matches in width, as a blank or a
// minus sign may be, is judged by the second.)
inline bool captionShowsFirstCharacter(QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return true;
    const QFontMetricsF metrics(label->font());
    const QImage shown = label->grab().toImage();
    bool matched = false;
    bool changes = false;
    for (qsizetype at = 0; at < std::min<qsizetype>(2, text.size()) && !matched; ++at) {
        for (char16_t other = 0x21; other < 0x250 && !changes; ++other) {
            QString candidate = text;
            candidate[at] = QChar(other);
            if (!candidate[at].isPrint() || candidate[at].isSpace() || candidate == text || metrics.horizontalAdvance(candidate) != metrics.horizontalAdvance(text))
                continue;
            matched = true;
            label->setText(candidate);
            changes = label->grab().toImage() != shown;
        }
    }
    label->setText(text);
    return changes;
}

// A label's caption on one line, or wrapped at its blanks when the label wraps, inside the
// label's contents; or, when it cannot be, shown from its first character and whole in the
// label's tooltip.
inline Whole captionShowsWhole(QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return Whole::InView;
    const int margin = label->margin();
    const QRect inside = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const QFontMetrics metrics(label->font());
    bool inView = false;
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap, text);
        inView = needed.width() <= inside.width() && needed.height() <= inside.height();
    } else {
        inView = metrics.horizontalAdvance(text) <= inside.width();
    }
    if (inView)
        return Whole::InView;
    return label->toolTip() == text && captionShowsFirstCharacter(label) ? Whole::AsTip : Whole::No;
}

// The shown controls beside `control` that it covers now but did not in its designed place
// (an overlap of two pixels or less, as designs have between stacked boxes, does not count).
inline QStringList coveredControls(const QWidget* control, const QRect& designed)
{
    const auto covers = [](const QRect& a, const QRect& b) {
        const QRect both = a & b;
        return both.width() > 2 && both.height() > 2;
    };
    QStringList covered;
    if (!control->parentWidget())
        return covered;
    for (const QWidget* sibling : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling == control || sibling->isHidden() || sibling->isWindow())
            continue;
        if (covers(control->geometry(), sibling->geometry()) && !covers(designed, sibling->geometry()))
            covered << sibling->objectName();
    }
    return covered;
}

} // namespace meshora::test
