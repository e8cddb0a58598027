/*
 * Qt Test cases that check the circuit screens against their designed layout. They cover opening
 * maximised and restoring to the design size centred on the owner window, each control's parent,
 * place, caption, colours, frame and font, the Tab order of the value boxes, and the polarity
 * marks and hidden factor frames. They also check that long currents and coefficients still show
 * whole in type no smaller than 6 points, and that arrowhead strokes stay one pixel wide. Places
 * that depend on the circuit drawing come from the screen's CircuitCatalogue row. Places written
 * in the tables are in twips and are converted with twips() before comparison. Each test function
 * runs against a fresh TestServices made in init and dropped in cleanup.
 */
#include "circuits/circuitcatalogue.h"
#include "circuits/circuitscreen.h"
#include "circuits/voltcurdiagram.h"
#include "shell/topicsscreen.h"
#include "support/circuitsupport.h"
#include "support/circuitwindowsupport.h"
#include "support/testsupport.h"
#include "support/wholetext.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

using namespace meshora;

namespace {

// Converts each of the four design numbers on its own, so the expected width is twips(width)
// rather than the difference of two converted edges, matching how the tests build every expected
// geometry.
QRect twipsPlace(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Reads the palette's Window role, which is the colour a widget with autoFillBackground paints
// behind itself.
QColor background(QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

// Reads the palette's WindowText role, the colour labels draw their caption in.
QColor textColour(QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

// Where the catalogue row puts a piece of the drawing: TXTn, LIn or Label1.
QRect designedPlace(const DrawnCircuit& c, const QString& control)
{
    // The digits after the prefix are a 1-based index, so "TXT3" reads valueBoxes[2]; the number
    // must be at least 1 and within the drawing's arrays.
    if (control.startsWith(QLatin1String("TXT")))
        return c.valueBoxes[std::size_t(control.mid(3).toInt() - 1)];
    // "LI2" gives meshLabels[1]; any name matching neither prefix, in practice Label1, falls
    // through to the source caption's place.
    if (control.startsWith(QLatin1String("LI")))
        return c.meshLabels[std::size_t(control.mid(2).toInt() - 1)];
    return c.sourceCaptionPlace;
}

// Exact RGB colours; the checks use QColor equality against palette entries and grabbed pixels, so
// no tolerance is allowed.
const QColor kBlue(0, 0, 255);
const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

} // namespace

// Each private slot is a Qt Test function, and a slot with the _data suffix supplies the rows its
// namesake runs once per row.
class CircuitScreenLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // init and cleanup run around every test function row, so each row starts with newly made
    // services and no window state carried over from an earlier row.
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void opensMaximisedAndRestoresToTheDesignSizeOnItsOwner_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("screen 1") << 1;
        QTest::newRow("screen 4") << 4;
        QTest::newRow("screen 7") << 7;
    }
    // The owner is put in the normal state at a known place before the screen opens, so the centre
    // the screen is compared with is fixed.
    void opensMaximisedAndRestoresToTheDesignSizeOnItsOwner()
    {
        QFETCH(int, screen);
        QWidget* owner = lifecycle::open<TopicsScreen>();
        owner->setWindowState(Qt::WindowNoState);
        owner->setGeometry(twips(600), twips(900), twips(6000), twips(4000));
        owner->activateWindow();
        // Waiting for activation makes the owner's frame geometry final before its centre is read.
        QVERIFY(QTest::qWaitForWindowActive(owner));
        const QPoint ownerCentre = owner->frameGeometry().center();

        CircuitScreen* window = CircuitScreen::open(screen);
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        // The screen must first report being maximised; leaving that state and processing events
        // lets the restored geometry apply before it is measured.
        window->setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        // The client area, not the frame, holds the design size of 8610 by 5340 twips.
        QCOMPARE(window->centralWidget()->size(), QSize(twips(8610), twips(5340)));
        // Centred by its client size: the frame, unknown before the window is shown, may shift it a little.
        const QPoint offset = window->frameGeometry().center() - ownerCentre;
        // Allows up to 4 pixels either way, covering the frame's effect on centring.
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
                 qPrintable(QStringLiteral("window centred at %1,%2, owner at %3,%4")
                                .arg(window->frameGeometry().center().x())
                                .arg(window->frameGeometry().center().y())
                                .arg(ownerCentre.x())
                                .arg(ownerCentre.y())));
    }

    // The window's controls as designed: parent, place and size in twips, caption, colours,
    // border and font. An invalid colour, a border of -1 or a size of 0 is not checked.
    void controlsStandAsDesigned_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<int>("border");
        QTest::addColumn<double>("points");
        // A default QColor is invalid; rows that give it skip that colour check.
        const QColor none;
        const QString client = QStringLiteral("client");
        const QString drawing = QStringLiteral("PICVAL");
        const QString grid = QStringLiteral("Picture3");
        // One designed control: an empty place means the place comes from the catalogue row, a
        // border of -1 skips the frame check and points of 0 skip the font check.
        struct Row {
            const char* control;
            QString parent;
            QRect place;
            const char* caption;
            QColor back, fore;
            int border;
            double points;
        };
        const Row rows[] = {
            {"Label3", client, {0, 0, 7695, 375}, "Solution To The Circuit And The Equation Derived:", kGreen, none, 1, 9.75},
            {"Picture3", client, {120, 360, 2895, 1455}, "", kBlue, none, -1, 0},
            {"Command1", client, {3360, 480, 1695, 495}, "&Print", none, none, -1, 9.75},
            {"Command2", client, {5640, 480, 1695, 495}, "&Clear", none, none, -1, 9.75},
            {"Command3", client, {3360, 1200, 1695, 495}, "Print &Screen II", none, none, -1, 9.75},
            {"Command4", client, {5640, 1200, 1695, 495}, "&Refresh", none, none, -1, 9.75},
            {"TSOL", client, {120, 1800, 7575, 9015}, "", kGreen, none, -1, 9.75},
            {"LVAL", client, {7680, 0, 7455, 375}, "Type In The Values For The Resistors And The Voltage Source:", kGreen,
             none, 1, 9.75},
            {"PICVAL", client, {7680, 360, 7455, 4815}, "", kGreen, none, -1, 0},
            {"LEQN", client, {7680, 5160, 7455, 375}, "Circuit Equation:", kYellow, none, 0, 9.75},
            {"TVAL", client, {7680, 5520, 7455, 5295}, "", kGreen, none, -1, 9.75},
            {"Label8", grid, {0, 0, 735, 375}, "I1 = X", kCyan, none, 1, 9.75},
            {"Label7", grid, {720, 0, 735, 375}, "I2 = Y", kCyan, none, 1, 9.75},
            {"Label6", grid, {1440, 0, 735, 375}, "I3 = Z", kCyan, none, 1, 9.75},
            {"Label5", grid, {2160, 0, 735, 375}, "= V", kCyan, none, 1, 9.75},
            {"T1", grid, {0, 360, 735, 375}, "", none, none, -1, 9.75},
            {"T7", grid, {1440, 720, 735, 375}, "", none, none, -1, 9.75},
            {"T12", grid, {2160, 1080, 735, 375}, "", none, none, -1, 9.75},
            {"Label2", drawing, {0, 0, 7335, 375},
             "The Empty Boxes Are Meant To Give The Values Of the Resistors And Powers Are Been Drawn Based On The "
             "Power\\Value Of Each Resistor [ V= IR] :",
             kGreen, kRed, 0, 8.25},
            // The drawing's own pieces stand where the screen's catalogue row puts them.
            {"LI1", drawing, {}, "", kGreen, kRed, 0, 9.75},
            {"LI2", drawing, {}, "", kGreen, kRed, 0, 9.75},
            {"LI3", drawing, {}, "", kGreen, kRed, 0, 9.75},
            {"Label1", drawing, {}, "Voltage Souce:", kRed, none, 0, 9.75},
            {"TXT1", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT2", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT3", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT4", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT5", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT6", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT7", drawing, {}, "", kCyan, none, -1, 9.75},
            {"TXT8", drawing, {}, "", kCyan, none, -1, 9.75},
        };
        // Every row is run on screens 4 and 6, named "screen N control", so a failure shows which
        // screen broke.
        for (int screen : {4, 6}) {
            for (const Row& r : rows) {
                QTest::newRow(qPrintable(QStringLiteral("screen %1 %2").arg(screen).arg(QLatin1String(r.control))))
                    << screen << QString::fromLatin1(r.control) << r.parent << r.place << QString::fromLatin1(r.caption)
                    << r.back << r.fore << r.border << r.points;
            }
        }
    }
    void controlsStandAsDesigned()
    {
        QFETCH(int, screen);
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        QFETCH(int, border);
        QFETCH(double, points);
        CircuitScreen* window = CircuitScreen::reference(screen);
        // The client area's fill is checked for every row, whatever the control.
        QCOMPARE(background(window->centralWidget()), QColor(0, 0, 192));
        QWidget* widget = test::findControl(window, control);
        QVERIFY(widget);
        // "client" stands for the central widget itself; any other parent is looked up by its
        // object name.
        QWidget* expectedParent =
            parent == QLatin1String("client") ? window->centralWidget() : test::findControl(window, parent);
        QCOMPARE(widget->parentWidget(), expectedParent);
        // Rows written with {} give a null QRect, and their place is taken from the catalogue's
        // drawing for this screen, for example TXT3 on screen 4 reads that row's valueBoxes[2].
        if (place.isNull())
            place = designedPlace(CircuitCatalogue::row(screen).drawnCircuit, control);
        QCOMPARE(widget->geometry(), twipsPlace(place.x(), place.y(), place.width(), place.height()));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            // Every label, with or without a caption, must be centred horizontally.
            QCOMPARE(label->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
            // Border 1 means a box frame and 0 means none; Picture3, PICVAL and the value boxes
            // carry -1 and are not checked.
            if (border >= 0)
                QCOMPARE(label->frameShape(), border ? QFrame::Box : QFrame::NoFrame);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
        }
        // A fill colour only shows if the widget paints its background, so autoFillBackground is
        // required alongside the palette.
        if (back.isValid()) {
            QCOMPARE(background(widget), back);
            QVERIFY(widget->autoFillBackground());
        }
        if (fore.isValid())
            QCOMPARE(textColour(widget), fore);
        // Pictures carry 0 points and skip the font check; every other control must be bold at its
        // designed size.
        if (points > 0) {
            QCOMPARE(widget->font().pointSizeF(), points);
            QVERIFY(widget->font().bold());
        }
    }

    void valueBoxesTakeTheTabKeyInTheirOrder_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("screen 1") << 1;
        QTest::newRow("screen 5") << 5;
        QTest::newRow("screen 6") << 6;
    }
    // Starting on TXT1 and pressing Tab seven times visits eight boxes; the expected list puts
    // TXT4 after TXT7, so the order is not the numeric one.
    void valueBoxesTakeTheTabKeyInTheirOrder()
    {
        QFETCH(int, screen);
        CircuitScreen* window = CircuitScreen::open(screen);
        // The focus walk runs after the mnuinput menu item has been triggered and the window is
        // active, so key clicks reach the focused box.
        test::menuItem(window, QStringLiteral("mnuinput"))->trigger();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        test::valueBox(window, 1)->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < 7; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"TXT1", "TXT2", "TXT3", "TXT5", "TXT6", "TXT7", "TXT4", "TXT8"}));
    }

    // The "+" and "-" of each element bear their designed names and stand where the catalogue
    // row puts them.
    void polarityMarksBearTheirNames_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("screen 6") << 6;
        QTest::newRow("screen 4") << 4;
        QTest::newRow("screen 1") << 1;
        QTest::newRow("screen 3") << 3;
    }
    // Names come in plus and minus pairs: k/2 picks the catalogue's polarity entry and even k is
    // the plus, so k = 3, "Label31", is the minus mark of polarity[1].
    void polarityMarksBearTheirNames()
    {
        QFETCH(int, screen);
        const QStringList names = {"Label9",  "Label29", "Label30", "Label31", "Label34", "Label35",
                                   "Label36", "Label37", "Label32", "Label33", "Label40", "Label41",
                                   "Label38", "Label39", "Label42", "Label43"};
        const DrawnCircuit& c = CircuitCatalogue::row(screen).drawnCircuit;
        CircuitScreen* window = CircuitScreen::reference(screen);
        QWidget* drawing = test::findControl(window, QStringLiteral("PICVAL"));
        for (qsizetype k = 0; k < names.size(); ++k) {
            const PolarityMarks& marks = c.polarity[std::size_t(k / 2)];
            const bool plus = k % 2 == 0;
            auto* label = test::control<QLabel>(window, names[k]);
            QVERIFY2(label, qPrintable(names[k]));
            QCOMPARE(plus ? marks.plusName : marks.minusName, names[k]);
            QCOMPARE(label->parentWidget(), drawing);
            QCOMPARE(label->text(), plus ? QStringLiteral("+") : QStringLiteral("-"));
            const QPoint at = plus ? marks.plus : marks.minus;
            // Plus marks are 255 twips wide and minus marks 135, both 255 tall, placed at the
            // catalogue's point for that mark.
            QCOMPARE(label->geometry(), twipsPlace(at.x(), at.y(), plus ? 255 : 135, 255));
            QCOMPARE(background(label), kBlue);
            QCOMPARE(textColour(label), kRed);
            QCOMPARE(label->font().pointSizeF(), 12.0);
            QVERIFY(label->font().bold());
        }
        // After the marks, TXT1 is checked once more against the first catalogue value box of the
        // same screen.
        const QRect source = c.valueBoxes[0];
        QCOMPARE(test::findControl(window, QStringLiteral("TXT1"))->geometry(),
                 twipsPlace(source.x(), source.y(), source.width(), source.height()));
    }

    // Only screen 6 is checked, in its reference state, without opening it.
    void hiddenFramesAsDesigned()
    {
        CircuitScreen* window = CircuitScreen::reference(6);
        struct Frame {
            const char* name;
            const char* caption;
            int left, top;
            const char* firstBox;
            int boxLeft, boxTop;
        };
        const Frame frames[] = {{"Frame1", "Determinant:", 360, 0, "TD1", 240, 600},
                                {"Frame2", "X Factors:", 0, 2040, "TX1", 240, 600},
                                {"Frame3", "Y Factors:", 0, 4080, "TY1", 240, 720},
                                {"Frame4", "Z Factors:", 0, 6120, "TZ1", 120, 720}};
        // Picture2 holds the four factor frames; each frame is 4575 by 2055 twips at its own
        // place.
        QWidget* panel = test::findControl(window, QStringLiteral("Picture2"));
        QCOMPARE(panel->geometry(), twipsPlace(8880, 10680, 4695, 1935));
        for (const Frame& f : frames) {
            auto* frame = test::control<QGroupBox>(window, QString::fromLatin1(f.name));
            QVERIFY2(frame, f.name);
            QCOMPARE(frame->parentWidget(), panel);
            QCOMPARE(frame->title(), QString::fromLatin1(f.caption));
            QCOMPARE(frame->geometry(), twipsPlace(f.left, f.top, 4575, 2055));
            QCOMPARE(background(frame), kGreen);
            // Dropping the trailing "1" turns "TD1" into the prefix "TD" shared by the nine grid
            // boxes and three sign headings.
            const QString prefix = QString::fromLatin1(f.firstBox).chopped(1);
            for (int box = 1; box <= 9; ++box) {
                QWidget* grid = test::findControl(frame, prefix + QString::number(box));
                QVERIFY(grid);
                // Boxes run three to a row, 1080 twips apart across and 360 down; in Frame1 box 5
                // gives column 1 and row 1, so 240 + 1080 = 1320 and 600 + 360 = 960.
                QCOMPARE(grid->geometry(), twipsPlace(f.boxLeft + (box - 1) % 3 * 1080, f.boxTop + (box - 1) / 3 * 360, 975, 375));
            }
            for (int col = 1; col <= 3; ++col) {
                auto* heading = test::control<QLabel>(frame, QStringLiteral("%1Sign%2").arg(prefix).arg(col));
                QVERIFY(heading);
                // Column 2 is the minus heading and columns 1 and 3 the plus headings, leading
                // spaces included.
                QCOMPARE(heading->text(), QString::fromLatin1(col == 2 ? "      -" : "     +"));
                QCOMPARE(background(heading), kCyan);
                QCOMPARE(heading->frameShape(), QFrame::Box);
                QCOMPARE(heading->font().pointSizeF(), 12.0);
                // Each heading must end above the first grid box of its frame.
                QVERIFY(heading->geometry().bottom() < grid(frame, prefix)->geometry().top());
            }
        }

        struct Result {
            const char* frame;
            const char* box;
            int left, top;
            const char* label;
            const char* caption;
        };
        // Each read-only result box with the yellow boxed label named for it, placed within its
        // frame.
        const Result results[] = {
            {"Frame1", "TDANS", 3480, 960, "Label22", " DET = "},   {"Frame2", "TXANS", 3480, 600, "Label23", "     X = "},
            {"Frame2", "TAX", 3480, 1320, "Label26", "X(Ans) = "},  {"Frame3", "TYANS", 3480, 720, "Label24", "     Y = "},
            {"Frame3", "TAY", 3480, 1440, "Label27", "X(Ans) = "},  {"Frame4", "TZANS", 3360, 720, "Label25", "    Z = "},
            {"Frame4", "TAZ", 3360, 1440, "Label28", "X(Ans) = "},
        };
        for (const Result& r : results) {
            QWidget* frame = test::findControl(window, QString::fromLatin1(r.frame));
            auto* box = test::control<QLineEdit>(frame, QString::fromLatin1(r.box));
            QVERIFY2(box, r.box);
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->pos(), QPoint(twips(r.left), twips(r.top)));
            auto* label = test::control<QLabel>(frame, QString::fromLatin1(r.label));
            QVERIFY2(label, r.label);
            QCOMPARE(label->text(), QString::fromLatin1(r.caption));
            QCOMPARE(background(label), kYellow);
            QCOMPARE(label->frameShape(), QFrame::Box);
            // The label stands right above its box.
            QCOMPARE(label->x(), box->x());
            // The label is 375 twips tall while its box starts 360 below its top, so the first
            // pixel under the label minus the box's y equals twips(375) - twips(360), the overlap.
            QCOMPARE(label->geometry().bottom() + 1 - box->y(), twips(375) - twips(360));
        }
    }

    // Each arrowhead stroke is one pixel wide: a row of pixels crosses the steep strokes of the
    // upward arrowhead on the source's wire in exactly one red pixel each.
    // Millions of amperes through milliohm resistors: the mesh and branch labels on the screen
    // and on its diagram show the whole caption (in a smaller type, wrapped or widened only past
    // 6 points), inside their drawing; the sample values afterwards give every label back its designed type
    // and place.
    void longCurrentsShowWhole_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QStringList>("values");
        const QStringList milliohms = {"-30000", "0.001", "0.002", "0.001", "0.003", "0.001", "0.002", "0.001"};
        QTest::newRow("screen 1, build-up diagram") << 1 << milliohms;
        QTest::newRow("screen 2, step-down diagram") << 2 << milliohms;
        QTest::newRow("screen 3, two sources") << 3 << milliohms;
        QTest::newRow("screen 6, kilovolts") << 6 << QStringList{"90000", "0.5", "0.25", "0.5", "0.75", "0.5", "0.25", "0.5"};
    }
    void longCurrentsShowWhole()
    {
        QFETCH(int, screen);
        QFETCH(QStringList, values);
        CircuitScreen* window = CircuitScreen::open(screen);
        window->inputValues();
        // The five menu items run in this order each time, taking new values from equations to
        // branch values.
        const auto solve = [window] {
            for (const char* item : {"mnutabulate", "mnugenerate", "mnuseek", "mnusolve", "mnuindvoltcurt"})
                test::menuItem(window, QString::fromLatin1(item))->trigger();
        };
        // The diagram used is the one named by the screen's catalogue row.
        VoltCurDiagram* diagram = VoltCurDiagram::reference(test::rowOf(window).diagramWindow);
        QList<QLabel*> labels;
        for (int mesh = 1; mesh <= 3; ++mesh)
            labels << test::meshLabel(window, mesh);
        // The anchored pattern takes only I1 to I7 exactly, besides every LI and LR label, so
        // names such as I10 are left out.
        for (QLabel* label : diagram->findChildren<QLabel*>()) {
            if (label->objectName().startsWith(QStringLiteral("LI")) || label->objectName().startsWith(QStringLiteral("LR"))
                || QRegularExpression(QStringLiteral("^I[1-7]$")).match(label->objectName()).hasMatch())
                labels << label;
        }
        // Three mesh labels from the screen plus the diagram's labels must make 13, so a missing
        // or extra label fails before any values are typed.
        QCOMPARE(labels.size(), 13);
        // Geometry and font are recorded before any values are typed; these are the designed ones
        // the restore step must return to.
        QList<QRect> designed;
        QList<QFont> designedFonts;
        for (QLabel* label : labels) {
            designed << label->geometry();
            designedFonts << label->font();
        }

        // The sample values are kept so they can be typed back after the large ones.
        const QStringList samples = test::valueTextsOf(window);
        for (int box = 1; box <= 8; ++box)
            test::typeInto(test::valueBox(window, box), values[box - 1]);
        solve();
        int changed = 0;
        for (QLabel* label : labels) {
            const QString caption = label->text();
            QVERIFY2(caption.contains(QStringLiteral("Amps")), qPrintable(label->objectName()));
            QVERIFY2(test::captionShowsWhole(label) == test::Whole::InView,
                     qPrintable(QStringLiteral("%1 cuts off \"%2\"").arg(label->objectName(), caption)));
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(label->objectName()));
            QVERIFY2(label->font().pointSizeF() >= 6, qPrintable(label->objectName()));
            const qsizetype k = labels.indexOf(label);
            // The bool adds one for each label whose place or font moved, proving the large
            // currents made the fitting code act.
            changed += label->geometry() != designed[k] || label->font() != designedFonts[k];
        }
        QVERIFY(changed > 0);

        // Solving again with the sample values must give every label back its exact designed
        // geometry and font.
        for (int box = 1; box <= 8; ++box)
            test::typeInto(test::valueBox(window, box), samples[box - 1]);
        solve();
        for (qsizetype k = 0; k < labels.size(); ++k) {
            QCOMPARE(labels[k]->geometry(), designed[k]);
            QCOMPARE(labels[k]->font(), designedFonts[k]);
        }
    }

    // Coefficients of many digits in the equation grid and the factor boxes: each box shows its
    // whole number, minus sign included, in a type no smaller than 6 points; short ones keep the
    // designed type.
    void longCoefficientsShowWhole_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("smaller");
        QTest::newRow("tens of thousands with decimals")
            << QStringList{"48000", "4700.25", "2200.5", "4700", "47000", "1000", "3300", "10000"} << true;
        QTest::newRow("sample values") << test::sampleValues(1) << false;
    }
    void longCoefficientsShowWhole()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, smaller);
        CircuitScreen* window = CircuitScreen::open(1);
        window->inputValues();
        // The designed type is read from grid box 1 before any values are typed.
        const QFont designed = test::gridBox(window, 1)->font();
        for (int box = 1; box <= 8; ++box)
            test::typeInto(test::valueBox(window, box), values[box - 1]);
        for (const char* item : {"mnutabulate", "mnugenerate"})
            test::menuItem(window, QString::fromLatin1(item))->trigger();
        QList<QLineEdit*> boxes;
        // The twelve equation grid cells plus nine boxes in each of the four factor frames are all
        // checked.
        for (int cell = 1; cell <= 12; ++cell)
            boxes << test::gridBox(window, cell);
        for (const char* prefix : {"TD", "TX", "TY", "TZ"}) {
            for (int k = 1; k <= 9; ++k)
                boxes << test::control<QLineEdit>(window, QString::fromLatin1(prefix) + QString::number(k));
        }
        int shrunk = 0;
        for (QLineEdit* box : boxes) {
            QVERIFY(box);
            const QString text = box->text();
            // Whole when the cursor after the last character still stands inside the box.
            box->setCursorPosition(0);
            // Cursor rectangles at position 0 and after the last character give the drawn text's
            // span.
            const int start = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            box->setCursorPosition(int(text.size()));
            const int end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            box->setCursorPosition(0);
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            // A span equal to the text's advance shows the text is not scrolled, and an end left
            // of the contents' right edge, frame and 2 pixels of margin subtracted, shows the last
            // character is inside.
            QVERIFY2(end - start == box->fontMetrics().horizontalAdvance(text) && end < box->width() - 2 * frame - 2,
                     qPrintable(QStringLiteral("%1 cuts off \"%2\"").arg(box->objectName(), text)));
            QVERIFY(box->font().pointSizeF() >= 6);
            shrunk += box->font() != designed;
        }
        // Large values must shrink at least one box, and sample values must leave every box in its
        // designed type.
        QCOMPARE(shrunk > 0, smaller);
    }

    void arrowheadStrokesAreOnePixelWide_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("screen 1") << 1;
        QTest::newRow("screen 7") << 7;
    }
    void arrowheadStrokesAreOnePixelWide()
    {
        QFETCH(int, screen);
        CircuitScreen* window = CircuitScreen::open(screen);
        test::menuItem(window, QStringLiteral("mnuinput"))->trigger();
        QWidget* drawing = test::findControl(window, QStringLiteral("PICVAL"));
        const QImage image = drawing->grab().toImage();
        // The tip stands at 1080,2040; its strokes end at 840,2400 and 1320,2400.
        const int row = twips(2220);
        for (int strokeX : {960, 1200}) {
            int red = 0;
            // A window of 4 pixels on each side of the stroke's expected x must hold exactly one
            // red pixel.
            for (int x = twips(strokeX) - 4; x <= twips(strokeX) + 4; ++x)
                red += image.pixelColor(x, row) == kRed ? 1 : 0;
            QCOMPARE(red, 1);
        }
        // The wires stay two pixels wide.
        int wire = 0;
        // A vertical scan through a wire at 1500 across, around 1920 down, must hit exactly two
        // red pixels.
        for (int y = twips(1920) - 4; y <= twips(1920) + 4; ++y)
            wire += image.pixelColor(twips(1500), y) == kRed ? 1 : 0;
        QCOMPARE(wire, 2);
    }

private:
    // The first box of a frame's grid, named by its prefix and "1", against which the sign
    // headings are placed.
    static QWidget* grid(QWidget* frame, const QString& prefix) { return test::findControl(frame, prefix + u'1'); }

    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(CircuitScreenLayoutTest)
#include "test_circuitscreenlayout.moc"
