/*
 * Builds the two voltage-and-current diagram windows through one code path. A DiagramDesign,
 * filled by buildUpDesign or stepDownDesign according to the window name, gives every place,
 * stroke and design value. build turns that design into a fixed-size window of value boxes,
 * polarity marks, branch and mesh labels, optional arrow pictures and two buttons. showView takes
 * in a DiagramView and rewrites only what differs from the view held in m_view, while nameByRoles
 * names boxes, moves marks and names branch labels after the roles that view gives the eight
 * boxes. saveValues uses missingFromRecord to require that the window shows either no results or
 * all of them, then appends a record through the design's ValuesRecordLayout.
 */
#include "circuits/voltcurdiagram.h"

#include "circuits/valuesrecord.h"
#include "platform/messages.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/readouts.h"
#include "widgets/screenhelpers.h"
#include "widgets/spokencommand.h"
#include "worked/boxnames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace meshora {

namespace {

const QColor kDarkGreen(0, 192, 0);

// A rectangle of the design in twips: left and top inside the parent, then width and height.
struct Place {
    int left, top, width, height;
};

// One straight line of a diagram between two points in twips, drawn with redPen(width).
struct Stroke {
    QPoint from, to;
    int width; // in pixels at 96 dpi
};

// Converts each coordinate through twips() on its own, so a point in twips becomes the matching
// point in pixels.
QPoint twipsPoint(int x, int y) { return QPoint(twips(x), twips(y)); }

QPen redPen(int width)
{
    QPen pen(kRed);
    // A twip is 1/1440 inch and a pixel at 96 dpi is 15 twips, so width is scaled by 15 before
    // twips(). std::max keeps a width that converts to 0 visible as one pixel.
    pen.setWidth(std::max(1, twips(15 * width)));
    // Flat caps end each line exactly at its endpoints, so the two strokes of an arrowhead meet at
    // the tip without running past it.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

enum class Pointing { Up, Right, Down, Left };

// Two strokes meeting at the tip, shaped as on the circuit screens.
void addArrowhead(std::vector<Stroke>& strokes, QPoint tip, Pointing pointing)
{
    // Each head is two one-pixel strokes that run from points behind the tip to the tip, with y
    // growing downwards. For example, Up with a tip at (1200, 2160) gives strokes from (960, 2520)
    // and (1440, 2520).
    QPoint a, b;
    switch (pointing) {
    case Pointing::Up:
        a = tip + QPoint(-240, 360);
        b = tip + QPoint(240, 360);
        break;
    case Pointing::Right:
        a = tip + QPoint(-360, -240);
        b = tip + QPoint(-360, 240);
        break;
    case Pointing::Down:
        a = tip + QPoint(-360, -360);
        b = tip + QPoint(360, -360);
        break;
    case Pointing::Left:
        a = tip + QPoint(360, -360);
        b = tip + QPoint(360, 360);
        break;
    }
    strokes.push_back({a, tip, 1});
    strokes.push_back({b, tip, 1});
}

// Adds one head per tip, all pointing the same way, so a design can list one direction's heads in
// a single call.
void addArrowheads(std::vector<Stroke>& strokes, Pointing pointing, std::initializer_list<QPoint> tips)
{
    for (QPoint tip : tips)
        addArrowhead(strokes, tip, pointing);
}

// The diagram window's picture panel (PICVAL) with its drawing; its strokes and outline are in twips.
class DiagramDrawing : public QWidget {
public:
    // Keeps its own copy of the outline and strokes, and nothing changes them after construction,
    // so every paint draws the same picture.
    DiagramDrawing(QWidget* parent, QRect outline, std::vector<Stroke> strokes)
        : QWidget(parent), m_outline(outline), m_strokes(std::move(strokes))
    {
        setBackground(this, kGreen);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A default QRect is not valid, so a design without an outline would draw only its
        // strokes.
        if (m_outline.isValid()) {
            // The outline is always three pixels wide, whatever widths the strokes have.
            painter.setPen(redPen(3));
            painter.drawRect(twipsRect(m_outline.x(), m_outline.y(), m_outline.width(), m_outline.height()));
        }
        for (const Stroke& stroke : m_strokes) {
            painter.setPen(redPen(stroke.width));
            painter.drawLine(twipsPoint(stroke.from.x(), stroke.from.y()), twipsPoint(stroke.to.x(), stroke.to.y()));
        }
    }

private:
    QRect m_outline;
    std::vector<Stroke> m_strokes;
};

// One of the yellow arrow pictures: a shaft, a bend and a two-stroke head.
class ArrowPicture : public QWidget {
public:
    // The five points are in twips inside this widget and are stored in argument order, which
    // paintEvent relies on: index 2 is the tip that the bend and both head strokes end at.
    ArrowPicture(QWidget* parent, QPoint shaftFrom, QPoint bend, QPoint tip, QPoint headA, QPoint headB)
        : QWidget(parent), m_points{shaftFrom, bend, tip, headA, headB}
    {
        setBackground(this, kYellow);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(redPen(3));
        auto at = [](QPoint p) { return twipsPoint(p.x(), p.y()); };
        // Draws shaft to bend, bend to tip, then each head point to the tip, all three pixels
        // wide.
        painter.drawLine(at(m_points[0]), at(m_points[1]));
        painter.drawLine(at(m_points[1]), at(m_points[2]));
        painter.drawLine(at(m_points[3]), at(m_points[2]));
        painter.drawLine(at(m_points[4]), at(m_points[2]));
    }

private:
    QPoint m_points[5];
};

// Repacks a Place as a QRect with the same twip numbers; no conversion happens here.
QRect twipsPlace(Place place)
{
    return QRect(place.left, place.top, place.width, place.height);
}

// Makes value box TXT<number>, locked and cyan, showing its design value. Until a view gives the
// roles, box 1 is named as the source voltage and every other box as a resistance, the same
// default that roleOf falls back to.
QLineEdit* addValueBox(QWidget* parent, int number, const QString& designText, Place place)
{
    return addBox(parent, QStringLiteral("TXT%1").arg(number),
                  boxSpokenName(number, number == 1 ? BoxRole::SourceVoltage : BoxRole::Resistance), twipsPlace(place),
                  {.text = designText, .locked = true, .background = kCyan});
}

// Gives the two marks spoken names after the element they flank. nameByRoles calls this again
// whenever an element's role, and so its caption, may have changed.
void nameMarks(QLabel* plus, QLabel* minus, const QString& element)
{
    plus->setAccessibleName(QStringLiteral("positive side of %1").arg(element));
    minus->setAccessibleName(QStringLiteral("negative side of %1").arg(element));
}

// "+" and "-" marks beside an element, red on blue.
std::array<QLabel*, 2> addPolarity(QWidget* parent, QPoint plus, QPoint minus, const QString& plusName = {},
                                   const QString& minusName = {})
{
    const LabelLook look{.background = kBlue, .text = kRed, .points = 12, .alignment = Qt::AlignCenter,
                         .spoken = QString()};
    // The control names are used only when both are given, otherwise both marks stay unnamed. The
    // build-up design sets no markNames, so its null entries arrive here as empty strings.
    const bool named = !plusName.isEmpty() && !minusName.isEmpty();
    // The '+' label is 255 twips square and the '-' label is 135 twips wide. Each has its top left
    // at the designed point.
    QLabel* p = addLabel(parent, named ? plusName : QString(), QStringLiteral("+"), QRect(plus, QSize(255, 255)),
                         look);
    QLabel* m = addLabel(parent, named ? minusName : QString(), QStringLiteral("-"), QRect(minus, QSize(135, 255)),
                         look);
    return {p, m};
}


} // namespace

// What tells the two diagram windows apart; places in twips, drawing places inside PICVAL.
struct DiagramDesign {
    QString caption;
    int width = 0, height = 0; // inside the border
    Place heading;             // LVAL
    Place drawing;             // PICVAL
    QRect outline;
    // Drawn inside PICVAL on top of the outline, in list order.
    std::vector<Stroke> strokes;
    // Places of TXT1..TXT8 in order, index for index with designTexts and marks.
    std::array<Place, 8> boxes;
    // Each box's text at creation. build also copies these texts into the held view before any
    // showView.
    std::array<const char*, 8> designTexts;
    Place volts, source; // Label4 " V", Label1 "Voltage Souce:"
    std::array<std::array<QPoint, 2>, 8> marks; // "+" and "-" of the source, then of R2..R8
    std::array<std::array<const char*, 2>, 8> markNames{}; // their control names, where designed
    const char* branchPrefix;                               // "I" (I1..I7) or "LR" (LR1..LR7)
    QColor branchText;
    // Places of the seven branch labels; entry k serves box k + 2.
    std::array<Place, 7> branches;
    // Places of LI1..LI3, in mesh order.
    std::array<Place, 3> meshes;
    bool arrowPictures = false; // PIC1..PIC6, hidden until shown
    Place print, save;          // Command2, Command1
    // Where saveValues appends its record; each design points it at its own circuit's layout.
    const ValuesRecordLayout* record = nullptr;
};

namespace {

DiagramDesign buildUpDesign()
{
    // Only the build-up design sets arrowPictures, so only its window gets PIC1..PIC6.
    DiagramDesign d;
    d.caption = QStringLiteral("Volltgae And Current Diagram [ Circuit Design Method And Flow Of Currents And "
                               "Voltages - Voltatge \\ Current Development - Circuit ] :");
    d.width = 13065;
    d.height = 8985;
    d.heading = {1080, 360, 10575, 375};
    d.drawing = {1080, 720, 10575, 7575};
    d.outline = QRect(1200, 600, 8655, 5295);
    // A horizontal wire across the rectangle at y 1920, and a middle wire from it down to the
    // bottom edge at x 5040.
    d.strokes = {{{1200, 1920}, {9840, 1920}, 2}, {{5040, 1920}, {5040, 5880}, 2}};
    // Heads mark the current directions: up the left side, right along the top wires, down the
    // right side and the middle wire, and left along the bottom.
    addArrowheads(d.strokes, Pointing::Up, {{1200, 2160}});
    addArrowheads(d.strokes, Pointing::Right, {{2760, 1920}, {5640, 1920}, {8400, 1920}, {3240, 600}, {6600, 600}});
    addArrowheads(d.strokes, Pointing::Down, {{9840, 2880}, {9840, 4920}, {5040, 3360}});
    addArrowheads(d.strokes, Pointing::Left, {{7680, 5880}, {4320, 5880}, {1800, 5880}});
    d.boxes = {{{480, 3240, 1095, 375}, {2880, 1680, 855, 375}, {4560, 3720, 855, 330}, {2760, 5760, 855, 375},
                {6480, 1800, 855, 375}, {9600, 3480, 735, 375}, {6120, 5640, 855, 375}, {4560, 360, 855, 375}}};
    d.designTexts = {"30", "4", "6", "2", "5", "3", "4", "3"};
    d.volts = {1560, 3240, 375, 375};
    d.source = {240, 4320, 855, 615};
    d.marks = {{{{{840, 2760}, {960, 3720}}}, {{{2040, 1560}, {3840, 1560}}}, {{{4560, 3360}, {4560, 4200}}},
                {{{3840, 5520}, {2280, 5520}}}, {{{6000, 1560}, {7560, 1560}}}, {{{9480, 3000}, {9480, 4080}}},
                {{{7080, 5520}, {5640, 5520}}}, {{{3960, 240}, {5760, 240}}}}};
    d.branchPrefix = "I";
    d.branchText = Qt::black;
    d.branches = {{{1560, 2160, 2415, 375}, {2040, 3840, 2415, 375}, {2160, 4920, 2295, 375}, {5880, 2280, 2535, 375},
                   {6360, 3600, 2295, 375}, {5880, 5040, 2295, 375}, {3840, 840, 2655, 375}}};
    d.meshes = {{{2160, 3240, 1935, 375}, {6240, 3000, 2295, 375}, {4080, 1320, 1695, 375}}};
    d.arrowPictures = true;
    // Print sits at the left and Save Values at the right, on the same row below the drawing
    // panel.
    d.print = {1080, 8400, 1095, 495};
    d.save = {10560, 8400, 1095, 495};
    d.record = &buildUpRecordLayout();
    return d;
}

DiagramDesign stepDownDesign()
{
    DiagramDesign d;
    d.caption = QStringLiteral("Volltgae And Current Diagram [ Circuit Design Method And Flow Of Currents And "
                               "Voltages - Step Down Circuit ] :");
    d.width = 13635; // wide enough for the whole "Save Values" button
    d.height = 9585;
    d.heading = {600, 360, 12315, 375};
    d.drawing = {600, 720, 12315, 8175};
    // The rectangle, the middle branch, and the diagonal from its foot to the top right corner.
    d.outline = QRect(1200, 360, 10575, 7215);
    // The diagonal is three pixels wide against two for the middle branch, so it stands out from
    // the rectangle's wires.
    d.strokes = {{{6000, 7560}, {6000, 360}, 2}, {{6000, 7560}, {11760, 360}, 3}};
    addArrowheads(d.strokes, Pointing::Up, {{1200, 3240}});
    addArrowheads(d.strokes, Pointing::Right, {{3240, 360}, {7200, 360}, {9480, 360}});
    addArrowheads(d.strokes, Pointing::Down, {{11760, 2520}, {11760, 5880}, {6000, 3240}});
    addArrowheads(d.strokes, Pointing::Left, {{9720, 7560}, {4320, 7560}, {1920, 7560}});
    // Down and to the left, just above the diagonal; its two strokes do not meet.
    d.strokes.push_back({{9120, 3600}, {9120, 3120}, 1});
    d.strokes.push_back({{9240, 3600}, {9720, 3480}, 1});
    d.boxes = {{{720, 3840, 1095, 375}, {3360, 240, 855, 330}, {5520, 3360, 855, 330}, {2760, 7440, 855, 375},
                {7800, 120, 855, 330}, {8400, 3840, 855, 330}, {11400, 3360, 735, 375}, {8160, 7440, 855, 375}}};
    d.designTexts = {"20", "3", "2", "0", "4", "5", "2", "5"};
    d.volts = {1800, 3840, 375, 375};
    d.source = {120, 5280, 855, 615};
    d.marks = {{{{{720, 2520}, {840, 4560}}}, {{{2400, 480}, {4320, 480}}}, {{{5640, 2520}, {5760, 3960}}},
                {{{3960, 7200}, {2520, 7200}}}, {{{7440, 480}, {8880, 480}}}, {{{8520, 3480}, {8160, 4320}}},
                {{{11400, 3000}, {11520, 4080}}}, {{{9240, 7200}, {7800, 7200}}}}};
    // Only this design names its marks; each pair is the '+' name, then the '-' name.
    d.markNames = {{{"Label9", "Label29"}, {"Label30", "Label31"}, {"Label34", "Label35"}, {"Label36", "Label37"},
                    {"Label32", "Label33"}, {"Label43", "Label42"}, {"Label40", "Label41"}, {"Label38", "Label39"}}};
    d.branchPrefix = "LR";
    d.branchText = kRed;
    d.branches = {{{2400, 960, 2895, 495}, {2520, 2880, 2895, 495}, {1920, 6120, 2895, 495}, {6840, 840, 2895, 495},
                   {6480, 2640, 2895, 495}, {8760, 4440, 2895, 495}, {7560, 6480, 2895, 495}}};
    d.meshes = {{{1440, 4680, 3255, 375}, {6720, 1680, 2895, 375}, {8400, 5400, 2655, 375}}};
    // Both buttons sit at y 9000, below the drawing panel, which ends at 720 + 8175 = 8895.
    d.print = {0, 9000, 1095, 495};
    d.save = {12480, 9000, 1095, 495};
    d.record = &stepDownRecordLayout();
    return d;
}

} // namespace

VoltCurDiagram::VoltCurDiagram(const QString& windowName)
{
    nameControl(this, windowName, QStringLiteral("voltage and current diagram"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    auto* client = new QWidget(this);
    setBackground(client, QColor(0, 0, 0));
    client->setFont(screenFont(9.75, true));
    // Any name other than kStepDownWindowName gets the build-up design.
    build(client, windowName == QLatin1String(kStepDownWindowName) ? stepDownDesign() : buildUpDesign());
    setCentralWidget(client);
    centreOnFirstShow(this, CentreOn::Screen);
}

void VoltCurDiagram::build(QWidget* client, const DiagramDesign& d)
{
    setWindowTitle(d.caption);
    m_record = d.record;
    // Fixes both the minimum and the maximum size to the design's, converted from twips.
    setFixedSize(twips(d.width), twips(d.height));

    addLabel(client, QStringLiteral("LVAL"),
             QStringLiteral("Type In The Values For The Resistors And The Voltage Source:"), twipsPlace(d.heading),
             {.background = kGreen, .text = Qt::black, .border = true, .alignment = Qt::AlignCenter});

    auto* drawing = new DiagramDrawing(client, d.outline, d.strokes);
    nameControl(drawing, QStringLiteral("PICVAL"), QStringLiteral("circuit diagram"));
    placeInTwips(drawing, d.drawing.left, d.drawing.top, d.drawing.width, d.drawing.height);

    for (int i = 0; i < 8; ++i) {
        m_box[i] = addValueBox(drawing, i + 1, QString::fromLatin1(d.designTexts[i]), d.boxes[i]);
        // Copying each starting text into m_view makes the held view match what the boxes show
        // before the first showView.
        m_view.values.texts[std::size_t(i)] = m_box[i]->text();
    }

    addLabel(drawing, QStringLiteral("Label4"), QStringLiteral(" V"), twipsPlace(d.volts),
             {.background = kCyan, .text = kRed, .points = 12, .border = true, .spoken = QStringLiteral("volts")});
    QLabel* source = addLabel(drawing, QStringLiteral("Label1"), QStringLiteral("Voltage Souce:"), twipsPlace(d.source),
                              {.background = kRed, .text = Qt::black, .alignment = Qt::AlignCenter,
                               .spoken = QStringLiteral("voltage source")});
    source->setWordWrap(true);

    for (int i = 0; i < 8; ++i) {
        const auto marks = addPolarity(drawing, d.marks[i][0], d.marks[i][1], QString::fromLatin1(d.markNames[i][0]),
                                       QString::fromLatin1(d.markNames[i][1]));
        m_marks[i][0] = marks[0];
        m_marks[i][1] = marks[1];
        // The places are read back right after creation and kept as the designed '+' and '-'
        // places. nameByRoles moves marks between these two stored points, so they must be
        // recorded before any move.
        m_markPlaces[i][0] = marks[0]->pos();
        m_markPlaces[i][1] = marks[1]->pos();
    }

    for (int i = 0; i < 7; ++i) {
        // Branch label k (0 to 6) is named prefix plus k + 1 and serves box k + 2. It stays empty
        // until a view gives it a caption.
        m_branch[i] = addLabel(drawing, QLatin1String(d.branchPrefix) + QString::number(i + 1), QString(),
                               twipsPlace(d.branches[i]),
                               {.background = kDarkGreen, .text = d.branchText, .points = 8.25, .spoken = QString()});
    }
    for (int i = 0; i < 3; ++i) {
        // Mesh labels are made without an object name; nameWrittenLabel then gives them LI1..LI3
        // and their spoken topic.
        m_mesh[i] = addLabel(drawing, QString(), QString(), twipsPlace(d.meshes[i]),
                             {.background = kGreen, .text = kRed, .spoken = QString()});
        // Worded as on the circuit screens.
        nameWrittenLabel(m_mesh[i], QStringLiteral("LI%1").arg(i + 1), QStringLiteral("current of mesh %1").arg(i + 1),
                         kResultNotWorkedOut.toString());
    }
    // Must run after the marks and branch labels exist, since it moves the marks and names the
    // branch labels. roleOf decides the roles from whatever m_view holds at this point.
    nameByRoles();
    if (d.arrowPictures)
        addArrowPictures(drawing);
    // The results are in the keyboard's reach after the value boxes: the mesh currents, then
    // each branch's current and voltage.
    for (int i = 0; i < 7; ++i)
        QWidget::setTabOrder(m_box[i], m_box[i + 1]);
    makeReadouts(m_box[7], {m_mesh[0], m_mesh[1], m_mesh[2], m_branch[0], m_branch[1], m_branch[2], m_branch[3],
                            m_branch[4], m_branch[5], m_branch[6]});

    // The buttons go on the client, not the drawing panel, so the panel's drawing stays clear of
    // them.
    QPushButton* print = addButton(client, QStringLiteral("Command2"), QStringLiteral("&Print"), twipsPlace(d.print),
                                   {.points = 8.25, .widen = ButtonLook::Widen::FromLeft});
    // Print goes straight to the print job; Save Values checks what the window shows first.
    connect(print, &QPushButton::clicked, this, &VoltCurDiagram::printImage);
    QPushButton* save = addButton(client, QStringLiteral("Command1"), QStringLiteral("&Save Values"),
                                  twipsPlace(d.save), {.points = 8.25, .widen = ButtonLook::Widen::KeepRight});
    connect(save, &QPushButton::clicked, this, &VoltCurDiagram::saveValues);
}

void VoltCurDiagram::addArrowPictures(QWidget* drawing)
{
    struct ArrowShape {
        Place place;
        QPoint shaftFrom, bend, tip, headA, headB;
    };
    // Each shape gives its place, then its points in twips inside the picture, in ArrowPicture's
    // argument order.
    const ArrowShape arrows[6] = {
        {{1320, 3960, 615, 1215}, {120, 1080}, {120, 480}, {480, 120}, {120, 120}, {480, 480}},
        {{3960, 2040, 855, 1215}, {480, 1080}, {480, 480}, {120, 240}, {480, 240}, {120, 600}},
        {{5520, 2880, 615, 1215}, {120, 1080}, {120, 480}, {480, 120}, {120, 120}, {480, 480}},
        {{8280, 4560, 855, 1215}, {480, 1080}, {480, 480}, {120, 240}, {480, 240}, {120, 600}},
        {{3120, 720, 615, 855}, {240, 0}, {240, 360}, {480, 720}, {120, 600}, {480, 360}},
        {{8640, 720, 615, 1095}, {360, 120}, {360, 720}, {120, 960}, {480, 960}, {120, 600}},
    };
    for (int i = 0; i < 6; ++i) {
        const ArrowShape& a = arrows[i];
        m_arrow[i] = new ArrowPicture(drawing, a.shaftFrom, a.bend, a.tip, a.headA, a.headB);
        // Pictures come in pairs per mesh through i / 2 + 1: PIC1 and PIC2 are mesh 1, PIC3 and
        // PIC4 are mesh 2, and PIC5 and PIC6 are mesh 3.
        nameControl(m_arrow[i], QStringLiteral("PIC%1").arg(i + 1),
                    QStringLiteral("current direction in mesh %1").arg(i / 2 + 1));
        placeInTwips(m_arrow[i], a.place.left, a.place.top, a.place.width, a.place.height);
        // Hidden until showArrowPictures. They are made only for the build-up design, so on the
        // step-down window m_arrow stays all null.
        m_arrow[i]->hide();
    }
}

VoltCurDiagram* VoltCurDiagram::reference(const QString& windowName)
{
    // The lambda captures the name by value, so the window it builds, whenever lifecycle calls it,
    // gets the name that was asked for.
    return static_cast<VoltCurDiagram*>(
        lifecycle::reference(windowName, [windowName] { return new VoltCurDiagram(windowName); }));
}

VoltCurDiagram* VoltCurDiagram::loaded(const QString& windowName)
{
    return static_cast<VoltCurDiagram*>(lifecycle::loaded(windowName));
}

VoltCurDiagram* VoltCurDiagram::display(const QString& windowName, const DiagramView& view, bool showArrows)
{
    auto* window = static_cast<VoltCurDiagram*>(
        lifecycle::open(windowName, [windowName] { return new VoltCurDiagram(windowName); }));
    // showArrowPictures does nothing on a window without pictures or with them already showing, so
    // asking every time is harmless.
    if (showArrows)
        window->showArrowPictures();
    window->showView(view);
    return window;
}

void VoltCurDiagram::showView(const DiagramView& view)
{
    // Only what changes is written and renamed: F4 and F5 hand the diagram the whole view each time.
    const bool rolesChanged = !m_view.values.known() || !view.values.known()
                              || m_view.values.row->boxRoles != view.values.row->boxRoles;
    // m_view takes the new view before anything is rewritten, because roleOf, nameByRoles and
    // writeLabels read m_view. The old view is kept in before for comparison.
    const DiagramView before = std::exchange(m_view, view);
    for (int i = 0; i < 8; ++i) {
        // Boxes whose text already matches are left untouched.
        if (m_box[i]->text() != view.values.texts[std::size_t(i)])
            setWholeBoxText(m_box[i], view.values.texts[std::size_t(i)]);
    }
    if (rolesChanged)
        nameByRoles();
    // After a renaming every label is written again, since nameByRoles has just named the branch
    // labels anew; otherwise only captions that differ from before are written.
    writeLabels(rolesChanged ? nullptr : &before);
}

void VoltCurDiagram::writeLabels(const DiagramView* shown)
{
    for (std::size_t k = 0; k < 3; ++k) {
        const QString& caption = m_view.meshCaptions[k];
        // With shown null every mesh label is written; with a previous view, an unchanged caption
        // is skipped.
        if (shown && shown->meshCaptions[k] == caption)
            continue;
        // Heard as on the other windows, "current of mesh 1: 4.39 Amps": the prefix the step-down
        // diagram shows ("I1 = ") names what the label's topic names already.
        const QString prefix = m_view.values.known() ? m_view.values.row->diagramMeshPrefix[k] : QString();
        // For example, prefix "I2 = " and caption "I2 = 1.20 Amps" give the spoken text "1.20
        // Amps". An empty prefix, or a caption that does not start with it, gives an empty spoken
        // text.
        const bool prefixed = !prefix.isEmpty() && caption.startsWith(prefix);
        setWrittenCaption(m_mesh[k], caption, prefixed ? caption.mid(prefix.size()).trimmed() : QString());
    }
    for (std::size_t k = 0; k < 7; ++k) {
        if (!shown || shown->branchCaptions[k] != m_view.branchCaptions[k])
            setWrittenCaption(m_branch[k], m_view.branchCaptions[k]);
    }
}

BoxRole VoltCurDiagram::roleOf(int box) const
{
    // box is 1-based, so TXT1 reads boxRoles[0].
    if (m_view.values.known())
        return m_view.values.row->boxRoles[std::size_t(box - 1)];
    return box == 1 ? BoxRole::SourceVoltage : BoxRole::Resistance;
}

void VoltCurDiagram::nameByRoles()
{
    for (int box = 1; box <= 8; ++box) {
        const BoxRole role = roleOf(box);
        renameWholeBox(m_box[box - 1], boxSpokenName(box, role));
        // A second source aids the mesh current: its "+" where the current leaves it, which is
        // where a resistor in its place has its "-", as circuit screen 3 draws it.
        const bool swapped = box > 1 && role == BoxRole::SourceVoltage;
        QLabel* plus = m_marks[box - 1][0];
        QLabel* minus = m_marks[box - 1][1];
        // Marks move from the stored designed places, not their current ones, so a box that turns
        // back into a resistance puts its marks back where they were designed.
        plus->move(m_markPlaces[box - 1][swapped ? 1 : 0]);
        minus->move(m_markPlaces[box - 1][swapped ? 0 : 1]);
        nameMarks(plus, minus, boxCaption(box, role));
        // Box 1 has no branch label; box b's label is m_branch[b - 2].
        if (box > 1) {
            nameWrittenLabel(m_branch[box - 2], m_branch[box - 2]->objectName(),
                             QStringLiteral("current and voltage of %1").arg(boxCaption(box, role)),
                             kResultNotWorkedOut.toString());
        }
    }
}

void VoltCurDiagram::showArrowPictures()
{
    // Returns when there are no pictures (the step-down window) or they already show. The first
    // picture stands for all six, since they are always shown together.
    if (!m_arrow[0] || !m_arrow[0]->isHidden())
        return;
    for (QWidget* arrow : m_arrow)
        arrow->show();
    // A long caption may have widened over a picture while it was hidden: fitted again around it.
    writeLabels(nullptr);
}

QString VoltCurDiagram::missingFromRecord() const
{
    // A caption of only spaces counts as empty.
    const auto empty = [](const QString& caption) { return caption.trimmed().isEmpty(); };
    const auto& meshes = m_view.meshCaptions;
    const auto& branches = m_view.branchCaptions;
    // Nothing solved: a record of the values alone.
    if (std::all_of(meshes.begin(), meshes.end(), empty) && std::all_of(branches.begin(), branches.end(), empty))
        return {};
    const QString runAgain = QStringLiteral(" on the circuit screen for these values, then save again.");
    QStringList missing;
    // Missing mesh currents are reported alone and end the check, so gaps among the branches are
    // named only once every mesh current shows.
    for (int k = 1; k <= 3; ++k) {
        if (empty(meshes[std::size_t(k - 1)]))
            missing.append(QStringLiteral("mesh %1").arg(k));
    }
    if (!missing.isEmpty()) {
        // Missing meshes are joined by namesInASentence with "and"; the advice is to run both F4
        // and F5, since the branch results come after the mesh currents.
        return QStringLiteral("the current of %1. Run Solve Circuit Completely (F4) and Individual Voltage And "
                              "Current (F5)")
                   .arg(namesInASentence(missing, u"and"))
            + runAgain;
    }
    for (int box = 2; box <= 8; ++box) {
        // Box b's caption is branches[b - 2]. Each missing one is named by its caption for its
        // current role, so a second source is named as a source.
        if (empty(branches[std::size_t(box - 2)]))
            missing.append(boxCaption(box, roleOf(box)));
    }
    // Every mesh and branch shows a result, so nothing is lacking.
    if (missing.isEmpty())
        return {};
    const QString what = QStringLiteral("the current and voltage of %1. ").arg(namesInASentence(missing, u"and"));
    // F5 again would stop where it stopped: the advice is other values, not the same command.
    if (m_view.derivationStopped)
        return what + QStringLiteral("Individual Voltage And Current (F5) Stopped On These Values: Change The Values.");
    return what + QStringLiteral("Run Individual Voltage And Current (F5)") + runAgain;
}

void VoltCurDiagram::saveValues()
{
    // Heard by what it did, as every command is: the record added, or why not.
    const SpokenCommand command(this, QStringLiteral("Save Values"));
    // Each refusal both shows a warning and is told through tellFound, so the spoken command
    // reports why nothing was saved.
    const auto refuse = [this](const QString& why) {
        platform::messages().warn(QStringLiteral("Values Not Saved"), why);
        tellFound(this, why);
    };
    // The check comes before anything is gathered, so a refused save reads no widgets and writes
    // nothing.
    if (const QString missing = missingFromRecord(); !missing.isEmpty()) {
        refuse(QStringLiteral("The values were not saved: the diagram does not show ") + missing);
        return;
    }
    DiagramValues values;
    // Entry i is box i + 2, so the record notes which of the seven branch positions holds a second
    // source.
    for (std::size_t i = 0; i < values.branchIsSource.size(); ++i)
        values.branchIsSource[i] = roleOf(int(i) + 2) == BoxRole::SourceVoltage;
    for (std::size_t i = 0; i < values.boxTexts.size(); ++i)
        values.boxTexts[i] = m_box[i]->text();
    for (std::size_t i = 0; i < values.branchCaptions.size(); ++i)
        values.branchCaptions[i] = m_branch[i]->text();
    for (std::size_t i = 0; i < values.meshCaptions.size(); ++i)
        values.meshCaptions[i] = m_mesh[i]->text();
    QString problem;
    // On failure, problem holds the message to show, and nothing is told as added.
    if (!saveDiagramRecord(*m_record, values, &problem)) {
        refuse(problem);
        return;
    }
    // missingFromRecord has passed, so any mesh caption means the whole solve is shown and
    // recorded, and none means the values alone.
    const bool solved = std::any_of(values.meshCaptions.begin(), values.meshCaptions.end(),
                                    [](const QString& caption) { return !caption.trimmed().isEmpty(); });
    tellFound(this, solved ? QStringLiteral("A record of the values and every current and voltage of their solve is "
                                            "added to Values.dat in the Data folder")
                           : QStringLiteral("A record of the values alone, nothing solved for them, is added to "
                                            "Values.dat in the Data folder"));
}

void VoltCurDiagram::printImage()
{
    // grab renders the whole window, buttons included, into one image, and the shared job is ended
    // right after it is added.
    PrintJob::shared().addImage(grab().toImage());
    PrintJob::shared().end();
}

} // namespace meshora
