#pragma once

#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace meshora {

// The types a text the program writes may be set in to show whole: the designed one, then each a
// quarter point smaller, down to 6 points.
QList<QFont> typesFrom(const QFont& designed);

// The room a line edit's text has at the given width: the box less its frame and text margins
// and the line edit's own margins of 2 pixels each side.
int lineEditRoom(const QLineEdit* box, int width);
// The width a line edit's text takes in a type, as the line edit measures it: its advance and one
// pixel for the cursor.
int lineEditTextWidth(const QFont& font, const QString& text);
// The width a label needs to show its caption on one line in a type (frame, margins and indent
// included), and the size it needs with the caption wrapped at its word breaks into the given
// width (a word longer than the width makes it wider).
int labelLineWidth(const QLabel* label, const QFont& font, const QString& caption);
QSize labelWrappedSize(const QLabel* label, const QFont& font, const QString& caption, int width);

// The first of the indices 0 to count - 1 for which holds(index) is true, or -1 when it holds for
// none, asking it of a few indices, each once. It is taken to hold for every index after one for
// which it holds (a text that fits in one type fits in every smaller one), so the first is found
// by halving the run between an index where it does not hold and one where it does, after asking
// the guess and its neighbour where a guess is given.
int firstHolding(int count, const std::function<bool(int)>& holds, int guess = -1);

// The largest type in which a text fits a room, found in a few measurements of the text rather
// than one in each type: firstHolding over the types, guessing the type from the text's width in
// the designed one (widths shrink about as the type does). A text that looks too wide for the room
// (its length times the width of a digit) is measured in the smallest type first, so that one that
// fits in none is known to after one measurement; the look decides only the order of measuring,
// never the type found. Widths that contradict the rule (a smaller type measured wider) send it
// back to every type in turn from the designed one. Each width is measured once however many rooms
// are asked about.
class TypeFit {
public:
    using Width = std::function<int(const QFont&)>;

    TypeFit(QList<QFont> types, Width width, qsizetype length = 0);

    const QList<QFont>& types() const { return m_types; }
    // The index of the first (largest) type in which the text's width is at most room; -1 when
    // even the smallest is wider.
    int firstFitting(int room);
    // The text's width in the type of that index.
    int width(int index);

private:
    int guessFor(int room);
    bool looksWiderThan(int room) const;
    bool widthsInOrder() const;

    QList<QFont> m_types;
    Width m_width;
    qsizetype m_length;
    std::vector<std::optional<int>> m_widths;
};

} // namespace meshora
