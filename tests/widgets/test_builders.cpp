#include "widgets/builders.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace meshora;

class BuildersTest : public QObject {
    Q_OBJECT

private slots:
    // A caption wider than its button widens it from the left edge or towards the left, or not at all.
    void buttonWidensAsItsLookSays_data()
    {
        QTest::addColumn<int>("widen");
        QTest::addColumn<bool>("keepsLeft");
        QTest::addColumn<bool>("keepsRight");
        QTest::newRow("from the left edge") << int(ButtonLook::Widen::FromLeft) << true << false;
        QTest::newRow("keeping the right edge") << int(ButtonLook::Widen::KeepRight) << false << true;
        QTest::newRow("fixed in its place") << int(ButtonLook::Widen::Fixed) << true << true;
    }

    void buttonWidensAsItsLookSays()
    {
        QFETCH(int, widen);
        QFETCH(bool, keepsLeft);
        QFETCH(bool, keepsRight);
        QWidget window;
        window.resize(2000, 400);
        const QRect designed = twipsRect(6000, 300, 300, 375);
        QPushButton* button = addButton(&window, QStringLiteral("Command1"), QStringLiteral("&A Long Caption Here"),
                                        QRect(6000, 300, 300, 375), {.widen = ButtonLook::Widen(widen)});
        QCOMPARE(button->objectName(), QStringLiteral("Command1"));
        QCOMPARE(button->accessibleName(), QStringLiteral("A Long Caption Here"));
        QCOMPARE(button->geometry().left() == designed.left(), keepsLeft);
        QCOMPARE(button->geometry().right() == designed.right(), keepsRight);
        QCOMPARE(button->geometry().top(), designed.top());
        QCOMPARE(button->geometry().height(), designed.height());
    }

    // A caption beside a box hands its access key to the box and shows whole in a smaller type.
    void captionFitsAndHandsItsKeyToTheBox()
    {
        QWidget window;
        auto* box = new QLineEdit(&window);
        QLabel* caption = addCaption(&window, QStringLiteral("Label1"),
                                     QStringLiteral("&A Caption Far Too Long For So Narrow A Label"),
                                     QRect(0, 0, 1200, 375), {.border = true}, box);
        QCOMPARE(caption->buddy(), box);
        QVERIFY(caption->font().pointSizeF() < 9.75);
        QCOMPARE(caption->geometry(), twipsRect(0, 0, 1200, 375));

        QLabel* shortOne = addCaption(&window, QStringLiteral("Label2"), QStringLiteral("X"), QRect(0, 600, 1200, 375));
        QCOMPARE(shortOne->font().pointSizeF(), 9.75);
    }

    // A named label is heard by its trimmed caption unless the look names it; an empty spoken
    // name leaves Qt's own reading.
    void labelIsHeardAsItsLookSays()
    {
        QWidget window;
        QLabel* heading = addLabel(&window, QStringLiteral("Label1"), QStringLiteral("      X"), QRect(0, 0, 735, 375));
        QCOMPARE(heading->accessibleName(), QStringLiteral("X"));
        QLabel* named = addLabel(&window, QStringLiteral("Label2"), QStringLiteral("      X"), QRect(0, 0, 735, 375),
                                 {.spoken = QStringLiteral("X coefficients")});
        QCOMPARE(named->accessibleName(), QStringLiteral("X coefficients"));
        QLabel* plain = addLabel(&window, QString(), QStringLiteral("+"), QRect(0, 0, 255, 255), {.spoken = QString()});
        QVERIFY(plain->accessibleName().isEmpty());
        QVERIFY(plain->objectName().isEmpty());
    }
};

QTEST_MAIN(BuildersTest)
#include "test_builders.moc"
