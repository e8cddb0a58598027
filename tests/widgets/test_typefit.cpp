// The type a long text is fitted in: found in a few measurements, and always the one that trying
// every type from the designed one down would find, for the program's types and many texts and
// rooms.

#include "widgets/controls.h"
#include "widgets/typefit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace meshora;

namespace {

// The first type whose width is at most room, every type tried in turn from the designed one.
int everyTypeTried(const std::vector<int>& widths, int room)
{
    for (std::size_t index = 0; index < widths.size(); ++index) {
        if (widths[index] <= room)
            return int(index);
    }
    return -1;
}

// The rooms on either side of each width, and none at all: between them the first type that fits
// stays the same.
std::vector<int> roomsAround(const std::vector<int>& widths)
{
    std::vector<int> rooms{-1, 0};
    for (int width : widths)
        rooms.insert(rooms.end(), {width - 1, width, width + 1});
    return rooms;
}

// How a label shows its caption.
struct Shown {
    QFont font;
    QRect place;
    bool wrapped = false;
};

// A place of the given width for a label designed at `designed`, in a window `room` wide: about
// the same centre when the caption is centred, else from the same left edge, inside the window.
QRect widened(const QRect& designed, int width, bool centred, int room)
{
    QRect place = designed;
    place.setWidth(width);
    if (centred)
        place.moveLeft(designed.center().x() - width / 2);
    if (place.right() > room - 1)
        place.moveRight(room - 1);
    if (place.left() < 0)
        place.moveLeft(0);
    return place;
}

// What a label alone in a window `room` wide shows, every type tried in turn at each step.
Shown everyTypeTried(const QLabel* label, const QRect& designed, const QList<QFont>& types, const QString& caption,
                     int room, bool centred)
{
    const bool canWrap = caption.trimmed().contains(u' ');
    for (const QFont& font : types) {
        if (labelLineWidth(label, font, caption) <= designed.width())
            return {font, designed, false};
    }
    for (const QFont& font : types) {
        const QSize needed = labelWrappedSize(label, font, caption, designed.width());
        if (canWrap && needed.width() <= designed.width() && needed.height() <= designed.height())
            return {font, designed, true};
    }
    for (const QFont& font : types) {
        if (const int needed = labelLineWidth(label, font, caption); needed <= room)
            return {font, widened(designed, needed, centred, room), false};
    }
    for (const QFont& font : types) {
        const QSize needed = labelWrappedSize(label, font, caption, room);
        if (canWrap && needed.width() <= room && needed.height() <= designed.height())
            return {font, widened(designed, std::max(designed.width(), needed.width()), centred, room), true};
    }
    const bool wrapCut = canWrap && labelWrappedSize(label, types.last(), caption, room).height() <= designed.height();
    return {types.last(), widened(designed, room, centred, room), wrapCut};
}

// A search over widths known beforehand, counting the measurements it asks for.
TypeFit fitOver(const QList<QFont>& types, const std::vector<int>& widths, qsizetype length = 0,
                int* measured = nullptr)
{
    return TypeFit(
        types,
        [&types, &widths, measured](const QFont& font) {
            if (measured)
                ++*measured;
            return widths[std::size_t(types.indexOf(font))];
        },
        length);
}

// Numbers as the program writes them and as a student may type them, and other texts a box may hold.
QStringList sampleTexts()
{
    QStringList texts{QString(), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("0.00"),
                      QStringLiteral("-129.512362114754"), QStringLiteral("1.79769313486232E+308"),
                      QStringLiteral("-1,234,567,890,123,456,789.00"), QStringLiteral("4.39 Amps, -74.00 V"),
                      QStringLiteral("current and voltage: 0.03 Amps, 0.56 V"), QStringLiteral("1E-99999"),
                      QStringLiteral("WWWWWWWWWW"), QStringLiteral("iiiiiiiiiiiiiiii"), QStringLiteral("2x"),
                      QStringLiteral("&H0C"), QStringLiteral("\t1\n2"), QString::fromUtf8("١٢٣٫٤٥ ٦٧٨"),
                      QString::fromUtf8("電圧 12.5 ボルト"), QString::fromUtf8("Ωμ ± ≠ ∞"), QString(1000, u'7'),
                      QStringLiteral("7.") + QString(99'998, u'7')};
    QRandomGenerator random(45);
    const QString characters = QStringLiteral("0123456789.,-+E ");
    for (int k = 0; k < 300; ++k) {
        QString text;
        const int length = 1 + int(random.bounded(60));
        for (int c = 0; c < length; ++c)
            text += characters[int(random.bounded(characters.size()))];
        texts << text;
    }
    return texts;
}

// The types the program's boxes and labels are designed in.
QList<QFont> designedTypes()
{
    return {screenFont(8.25, true), screenFont(9.75, true), screenFont(12, true), screenFont(9.75, false)};
}

} // namespace

class TestTypeFit : public QObject {
    Q_OBJECT
private slots:
    // What the halving rests on: in the program's types, a text is no wider in a smaller type.
    void aTextIsNoWiderInASmallerType()
    {
        for (const QFont& designed : designedTypes()) {
            const QList<QFont> types = typesFrom(designed);
            for (const QString& text : sampleTexts()) {
                for (int index = 1; index < types.size(); ++index) {
                    const int larger = lineEditTextWidth(types[index - 1], text);
                    const int smaller = lineEditTextWidth(types[index], text);
                    QVERIFY2(smaller <= larger, qPrintable(QStringLiteral("\"%1\" at %2 pt: %3, at %4 pt: %5")
                                                                .arg(text.left(40))
                                                                .arg(types[index - 1].pointSizeF())
                                                                .arg(larger)
                                                                .arg(types[index].pointSizeF())
                                                                .arg(smaller)));
                }
            }
        }
    }

    // The type found is the one trying every type would find, for every room (the answer changes
    // only where the room passes a width, so the rooms next to each width cover them all), in at
    // most four measurements and one for each halving; both of a box's searches (its designed place,
    // then the free room beside it) together measure no more than that twice.
    void theTypeFoundIsTheFirstThatFits()
    {
        for (const QFont& designed : designedTypes()) {
            const QList<QFont> types = typesFrom(designed);
            const int halvings = int(std::ceil(std::log2(double(types.size() + 1))));
            for (const QString& text : sampleTexts()) {
                std::vector<int> widths;
                for (const QFont& font : types)
                    widths.push_back(lineEditTextWidth(font, text));
                for (int room : roomsAround(widths)) {
                    int measured = 0;
                    TypeFit fit = fitOver(types, widths, text.size(), &measured);
                    QVERIFY2(fit.firstFitting(room) == everyTypeTried(widths, room),
                             qPrintable(QStringLiteral("\"%1\" in %2 pixels").arg(text.left(40)).arg(room)));
                    QVERIFY(measured <= 4 + halvings);
                    QCOMPARE(fit.firstFitting(room + 40), everyTypeTried(widths, room + 40));
                    QVERIFY(measured <= 2 * (4 + halvings));
                }
            }
        }
    }

    // Where the widths measured contradict the rule (a smaller type measured wider), every type is
    // tried in turn, so the type chosen is still the first that fits: here the smallest type
    // measures wider than the designed one, and the type before it fits.
    void widthsOutOfOrderAreTriedInTurn_data()
    {
        QTest::addColumn<std::vector<int>>("widths");
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("first");
        QTest::newRow("the smallest type widest") << std::vector<int>{100, 90, 80, 70, 60, 120} << 65 << 4;
    }

    void widthsOutOfOrderAreTriedInTurn()
    {
        QFETCH(std::vector<int>, widths);
        QFETCH(int, room);
        QFETCH(int, first);
        QList<QFont> types;
        for (std::size_t k = 0; k < widths.size(); ++k)
            types << screenFont(12 - 0.25 * double(k), true);
        TypeFit fit = fitOver(types, widths);
        QCOMPARE(fit.firstFitting(room), first);
        for (int each : roomsAround(widths)) {
            TypeFit again = fitOver(types, widths);
            QVERIFY2(again.firstFitting(each) == everyTypeTried(widths, each), qPrintable(QString::number(each)));
        }
    }

    // A box the program writes a long text into takes the type, and the width, that trying every
    // type would give it: the first type in which the text fits the designed place, else the first
    // in which it fits the room beside it (here the whole window), widened to just hold it; else the
    // smallest, as wide as the room.
    void aBoxTakesTheTypeEveryTypeTriedWouldGiveIt_data()
    {
        QTest::addColumn<int>("designedWidth");
        QTest::addColumn<double>("points");
        QTest::newRow("a grid cell") << 49 << 9.75;
        QTest::newRow("an answer box") << 65 << 9.75;
        QTest::newRow("a diagram's source box") << 73 << 9.75;
        QTest::newRow("a wide box in a large type") << 160 << 12.0;
    }

    void aBoxTakesTheTypeEveryTypeTriedWouldGiveIt()
    {
        QFETCH(int, designedWidth);
        QFETCH(double, points);
        QWidget window;
        window.resize(400, 60);
        auto* box = new QLineEdit(&window);
        box->setGeometry(10, 10, designedWidth, 25);
        box->setFont(screenFont(points, true));
        box->setMaxLength(200'000); // as a value box holds every character of a full box
        window.show();
        const QList<QFont> types = typesFrom(box->font());
        const int room = lineEditRoom(box, designedWidth);
        const int sides = designedWidth - room;
        for (const QString& text : sampleTexts()) {
            std::vector<int> widths;
            for (const QFont& font : types)
                widths.push_back(lineEditTextWidth(font, text));
            int type = everyTypeTried(widths, room);
            int width = designedWidth;
            if (type < 0) {
                type = everyTypeTried(widths, window.width() - sides);
                width = type < 0 ? window.width() : widths[std::size_t(type)] + sides;
            }
            setWholeBoxText(box, text);
            const QString what = QStringLiteral("\"%1\"").arg(text.left(40));
            QVERIFY2(box->font() == types[type < 0 ? types.size() - 1 : type], qPrintable(what));
            QVERIFY2(box->width() == width, qPrintable(what));
            QCOMPARE(box->text(), text);
        }
    }

    // A label the program writes a caption into takes the type, place and wrapping that trying
    // every type would give it: one line in the designed place, else wrapped there; one line
    // widened into the room beside it (here the whole window), else wrapped there; else the
    // smallest type across the whole room, cut.
    void aLabelTakesTheTypeEveryTypeTriedWouldGiveIt_data()
    {
        QTest::addColumn<QRect>("designed");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("framed");
        QTest::newRow("a diagram's branch label") << QRect(104, 144, 161, 25) << 8.25 << false << false;
        QTest::newRow("a circuit screen's mesh label") << QRect(120, 176, 97, 25) << 9.75 << true << false;
        QTest::newRow("a short label in a large type") << QRect(200, 20, 60, 17) << 12.0 << true << false;
        QTest::newRow("a framed label two lines high") << QRect(10, 10, 120, 40) << 9.75 << false << true;
    }

    void aLabelTakesTheTypeEveryTypeTriedWouldGiveIt()
    {
        QFETCH(QRect, designed);
        QFETCH(double, points);
        QFETCH(bool, centred);
        QFETCH(bool, framed);
        QWidget window;
        window.resize(420, 260);
        auto* label = new QLabel(&window);
        label->setGeometry(designed);
        label->setFont(screenFont(points, true));
        label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (framed)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        window.show();
        const QList<QFont> types = typesFrom(label->font());
        // A caption is a result, never a box full of digits.
        QStringList captions = sampleTexts().filter(QRegularExpression(QStringLiteral("^.{0,1000}$"), QRegularExpression::DotMatchesEverythingOption));
        captions << QStringLiteral("0.03 Amps, 0.56 V") << QStringLiteral("1,234,567,890,123.45 Amps, 0.56 V")
                 << QStringLiteral("I1 = 1,234,567,890,123,456,789,012.35 Amps")
                 << QStringLiteral("-0.00 Amps, -12,345,678,901,234,567,890,123,456,789.01 V")
                 << QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9");
        for (const QString& caption : captions) {
            const Shown expected = everyTypeTried(label, designed, types, caption, window.width(), centred);
            setWrittenCaption(label, caption);
            const QString what = QStringLiteral("\"%1\"").arg(caption.left(40));
            QVERIFY2(label->font() == expected.font, qPrintable(what));
            QVERIFY2(label->geometry() == expected.place, qPrintable(what));
            QVERIFY2(label->wordWrap() == expected.wrapped, qPrintable(what));
            QCOMPARE(label->text(), caption);
        }
    }

    // The types run from the designed one down to 6 points in quarter points; a type of 6 points
    // or less is the only one.
    void typesRunDownToSixPoints_data()
    {
        QTest::addColumn<double>("designed");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("smallest");
        QTest::newRow("9.75 points") << 9.75 << 16 << 6.0;
        QTest::newRow("12 points") << 12.0 << 25 << 6.0;
        QTest::newRow("8.3 points, ending on 6") << 8.3 << 11 << 6.0;
        QTest::newRow("6 points") << 6.0 << 1 << 6.0;
        QTest::newRow("5 points") << 5.0 << 1 << 5.0;
    }

    void typesRunDownToSixPoints()
    {
        QFETCH(double, designed);
        QFETCH(int, count);
        QFETCH(double, smallest);
        const QList<QFont> types = typesFrom(screenFont(designed, true));
        QCOMPARE(types.size(), count);
        QCOMPARE(types.front().pointSizeF(), designed);
        QCOMPARE(types.back().pointSizeF(), smallest);
    }
};

QTEST_MAIN(TestTypeFit)
#include "test_typefit.moc"
