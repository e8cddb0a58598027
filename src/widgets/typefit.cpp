/*
 * Finds the largest font in which a text fits a width. typesFrom builds the candidate fonts, the
 * width helpers measure a text as a line edit or a label lays it out, and TypeFit measures each
 * type at most once and searches them with firstHolding, which relies on a text that fits in one
 * type fitting in every later one.
 */
#include "widgets/typefit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>
#include <utility>

namespace meshora {

namespace {

constexpr double kSmallestPoints = 6;

// What a label's caption does not have of its size: frame, margins and indent across, frame and
// margins down.
struct LabelRoom {
    int sideWidth;
    int sideHeight;
};

LabelRoom labelRoom(const QLabel* label, const QFont& font)
{
    const int frame = label->frameWidth();
    const int margin = label->margin();
    int indent = label->indent();
    if (indent < 0)
        indent = frame > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2 : 0;
    // Only a left or right alignment takes the indent; a centred caption has none.
    if (!(label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        indent = 0;
    return {2 * frame + 2 * margin + indent, 2 * frame + 2 * margin};
}

} // namespace

QList<QFont> typesFrom(const QFont& designed)
{
    QList<QFont> fonts{designed};
    QFont font = designed;
    while (font.pointSizeF() > kSmallestPoints) {
        // Each step takes off a quarter point, held at 6: a designed 8 gives 8, 7.75 and so on
        // down to 6, nine fonts; a designed size of 6 or less gives that one font alone.
        font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.25));
        fonts.append(font);
    }
    return fonts;
}

int lineEditRoom(const QLineEdit* box, int width)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(0, 0, width, box->height());
    // The style's frame width counts only for a box that draws a frame.
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (box->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

int lineEditTextWidth(const QFont& font, const QString& text)
{
    return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1;
}

int labelLineWidth(const QLabel* label, const QFont& font, const QString& caption)
{
    // A pixel of slack against the rounding of the advance.
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(caption))) + 1 + labelRoom(label, font).sideWidth;
}

QSize labelWrappedSize(const QLabel* label, const QFont& font, const QString& caption, int width)
{
    const LabelRoom room = labelRoom(label, font);
    // A height of 1 << 20 leaves the wrapped text free to grow downwards; the width of at least 1
    // keeps side room wider than the label from giving an empty or negative rectangle.
    const QRect text = QFontMetrics(font).boundingRect(QRect(0, 0, std::max(1, width - room.sideWidth), 1 << 20),
                                                       int(label->alignment()) | Qt::TextWordWrap, caption);
    return {text.width() + 1 + room.sideWidth, text.height() + room.sideHeight};
}

int firstHolding(int count, const std::function<bool(int)>& holds, int guess)
{
    // It does not hold at tooWide, where -1 stands for before the first index; it holds at fits,
    // where count stands for past the last.
    int tooWide = -1;
    // A negative count is taken as no indices, so the result is -1.
    int fits = std::max(0, count);
    const auto probe = [&](int index) { (holds(index) ? fits : tooWide) = index; };
    if (guess > tooWide && guess < fits) {
        probe(guess);
        // A guess that holds asks the index before it, one that does not asks the one after: with
        // count 10, holding at 4 but not at 3 leaves tooWide 3 and fits 4, so no halving is
        // needed.
        const int neighbour = fits == guess ? guess - 1 : guess + 1;
        if (neighbour > tooWide && neighbour < fits)
            probe(neighbour);
    }
    while (fits - tooWide > 1)
        probe(tooWide + (fits - tooWide) / 2);
    // fits still at count means no index held.
    return fits == count ? -1 : fits;
}

TypeFit::TypeFit(QList<QFont> types, Width width, qsizetype length)
    : m_types(std::move(types)), m_width(std::move(width)), m_length(length), m_widths(std::size_t(m_types.size()))
{
}

int TypeFit::width(int index)
{
    // m_widths has one slot per type from the constructor; a slot is filled the first time its
    // width is asked for.
    std::optional<int>& known = m_widths[std::size_t(index)];
    if (!known)
        known = m_width(m_types[index]);
    return *known;
}

bool TypeFit::widthsInOrder() const
{
    std::optional<int> before;
    // Only measured widths are compared; unmeasured slots are skipped.
    for (const std::optional<int>& w : m_widths) {
        if (!w)
            continue;
        if (before && *w > *before)
            return false;
        before = w;
    }
    return true;
}

// The first type whose size is at most the designed size scaled by how much too wide the text is
// in the designed type.
int TypeFit::guessFor(int room)
{
    const int designedWidth = width(0);
    // A designed width of zero or less, or a negative room, gives no guess, and firstHolding then
    // halves from the whole run.
    if (designedWidth <= 0 || room < 0)
        return -1;
    // Designed 10 points measured 200 wide in a room of 150 wants 7.5 points, the type at index
    // 10.
    const double wanted = m_types.front().pointSizeF() * double(room) / double(designedWidth);
    for (int index = 0; index < m_types.size(); ++index) {
        if (m_types[index].pointSizeF() <= wanted)
            return index;
    }
    return int(m_types.size()) - 1;
}

bool TypeFit::looksWiderThan(int room) const
{
    return double(m_length) * QFontMetricsF(m_types.front()).horizontalAdvance(u'0') > double(room);
}

int TypeFit::firstFitting(int room)
{
    const int count = int(m_types.size());
    // Too wide in the smallest type is too wide in every one.
    if (count > 1 && (m_widths.back() || looksWiderThan(room)) && width(count - 1) > room)
        return -1;
    const int found = firstHolding(count, [this, room](int index) { return width(index) <= room; }, guessFor(room));
    // Widths out of order may have misled the halving, so then each type is tried from the
    // largest.
    if (widthsInOrder())
        return found;
    for (int index = 0; index < count; ++index) {
        if (width(index) <= room)
            return index;
    }
    return -1;
}

} // namespace meshora
