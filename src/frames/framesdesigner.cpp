#include "frames/framesdesigner.h"

#include "frames/designersheets.h"
#include "frames/framepictures.h"
#include "frames/gridsheetfile.h"
#include "frames/gridsheetview.h"
#include "frames/savequestion.h"
#include "frames/tworowtabs.h"
#include "platform/messages.h"
#include "platform/messagetext.h"
#include "widgets/builders.h"
#include "widgets/colours.h"
#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/programtitle.h"
#include "widgets/spokencommand.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

namespace meshora {

namespace {

const QColor kDarkBlue(0, 0, 0x40);

// A caption label and its yellow box on one line. The box is heard by its caption without the
// colon ("Distance Unit"), or by its own name where the caption is another box's too ("B. Side
// of P1"), and so is the label that names it; a maximum of 0 gives the box the length of any box
// (kLongestBoxText).
QLineEdit* addLabelledBox(QWidget* parent, const QString& caption, int labelWidth, const QString& name,
                          const QString& designText, int maxLength, int left, int top, int boxWidth,
                          const QString& spokenName = {})
{
    QString spoken = spokenName.isEmpty() ? caption.trimmed() : spokenName;
    if (spoken.endsWith(u':'))
        spoken = spoken.chopped(1).trimmed();
    QLineEdit* box = addBox(parent, name, spoken, QRect(left + labelWidth + 60, top, boxWidth, 315),
                            {.text = designText, .points = 0, .background = kYellow, .maxLength = maxLength});
    addCaption(parent, QString(), caption, QRect(left, top, labelWidth, 315),
               {.background = kGreen, .text = Qt::black, .points = 0, .border = true,
                .alignment = Qt::AlignLeft | Qt::AlignVCenter},
               box);
    return box;
}

// A centred heading over a sheet: yellow with blue text.
QLabel* addSheetHeading(QWidget* parent, const QString& caption, int left, int top, int width)
{
    return addLabel(parent, QString(), caption, QRect(left, top, width, 315),
                    {.background = kYellow, .text = kBlue, .points = 0, .alignment = Qt::AlignCenter,
                     .spoken = QString()});
}

QGroupBox* addFrame(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(caption, parent);
    // Without a name of its own a frame inside another frame is heard by the outer one's caption.
    frame->setAccessibleName(caption);
    placeInTwips(frame, left, top, width, height);
    return frame;
}

// An option button standing alone: choosing it sets it, and only the program clears it
// (clearOption). It is the one button of an exclusive group of its own, so that every way of
// choosing it does the same: a click, Space, and the action assistive technology offers, which
// toggles the button where a click would set it.
class LoneOption : public QRadioButton {
public:
    LoneOption(const QString& caption, QWidget* parent) : QRadioButton(caption, parent)
    {
        (new QButtonGroup(this))->addButton(this);
    }
};

void clearOption(QAbstractButton* option)
{
    QButtonGroup* group = option->group();
    group->setExclusive(false);
    option->setChecked(false);
    group->setExclusive(true);
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

} // namespace

FramesDesigner::FramesDesigner()
{
    nameControl(this, QStringLiteral("FrmCirSetups"), QStringLiteral("frames and forces designer"));
    setWindowTitle(QStringLiteral("Circuits And Body Designs:"));
    setWindowIcon(pictures::programIcon());

    auto* client = new QWidget(this);
    setBackground(client, kDarkBlue);
    client->setFont(screenFont(8.25, false));

    m_values = new QPlainTextEdit(client);
    nameControl(m_values, QStringLiteral("TVAL"), QStringLiteral("frame notes"));
    m_values->setReadOnly(true);
    m_values->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_values->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_values->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_values->setFont(screenFont(9.75, true));
    placeInTwips(m_values, 60, 60, 8055, 10575);

    buildTools(client);
    m_tabs->setCurrentIndex(0);
    setCentralWidget(client);
    buildMenus();

    enableFrameCommands(false);
    resize(twips(14970), twips(9675));
    setWindowState(Qt::WindowMaximized);
}

// The frame around the six tabs.
void FramesDesigner::buildTools(QWidget* client)
{
    auto* tools = addFrame(client, QStringLiteral("[Frame Tools]:"), 8175, 0, 7160, 10860);
    setBackground(tools, Qt::black);
    QPalette toolsPalette = tools->palette();
    toolsPalette.setColor(QPalette::WindowText, kRed);
    tools->setPalette(toolsPalette);

    m_tabs = new TwoRowTabs(tools);
    nameControl(m_tabs, QStringLiteral("SSTab1"), QStringLiteral("frame tools tabs"));
    placeInTwips(m_tabs, 120, 300, 6920, 10455);
    // The tabs keep the desktop's own colours, not the black and red of the frame around them.
    QPalette tabsPalette = m_tabs->palette();
    // Every colour group is copied, so that a disabled command still looks disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
            tabsPalette.setColor(group, role, QApplication::palette().color(group, role));
    }
    m_tabs->setPalette(tabsPalette);
    m_tabs->setAutoFillBackground(true);

    buildTypesTab();
    buildValuesTab();
    buildSetupsTab();
    buildConvergeTab();
    buildStepsTab();
    buildConventionTab();
}

// Tab 0: the three frame types, each option standing alone in a frame of its own.
void FramesDesigner::buildTypesTab()
{
    QWidget* page = m_tabs->addTab(QStringLiteral("Frame Types :"), 6800, 9600);
    auto* types = addFrame(page, QStringLiteral("Frame-Types And Principles :"), 60, 60, 6700, 9500);
    struct OptionDesign {
        const char* frame;
        const char* name;
        const char* caption;
        const char* picture;
        const char* spokenPicture;
        QPixmap (*draw)(const QSize&);
        QRect place;   // the frame, in twips
        QSize picSize; // in twips
    };
    const OptionDesign options[3] = {
        {"2L-Base Frame", "OPT1", "2LB-Option", "Picture1", "one-storey frame, joints 1 to 4",
         framepictures::oneStoreyFrame, QRect(120, 300, 3120, 3600), QSize(2880, 2700)},
        {"4L-Base Frame", "Opt2", "4LB-Option", "Picture2", "two-storey frame, joints 1 to 8",
         framepictures::twoStoreyFrame, QRect(120, 4020, 3120, 5280), QSize(2880, 4380)},
        {"Converge Frame :", "Opt3", "Co\\Cv-Option", "Picture3", "converge frame of six storeys",
         framepictures::convergeFrame, QRect(3360, 300, 3240, 9000), QSize(3000, 8100)},
    };
    for (int k = 0; k < 3; ++k) {
        const OptionDesign& d = options[k];
        auto* frame = addFrame(types, QString::fromLatin1(d.frame), d.place.x(), d.place.y(), d.place.width(),
                               d.place.height());
        addPicture(frame, QString::fromLatin1(d.picture), QString::fromLatin1(d.spokenPicture), QPoint(120, 240),
                   d.draw(twipsSize(d.picSize.width(), d.picSize.height())));
        m_options[k] = new LoneOption(QString::fromLatin1(d.caption), frame);
        nameControl(m_options[k], QString::fromLatin1(d.name));
        // As wide as its caption: a click beside the caption is no click on the option.
        placeInTwips(m_options[k], 120, 300 + d.picSize.height(), 0, 375);
        m_options[k]->resize(m_options[k]->sizeHint().width(), m_options[k]->height());
    }
    // The commands follow the option's state, however it was set.
    connect(m_options[2], &QRadioButton::toggled, this, [this](bool set) {
        if (set)
            enableFrameCommands(true);
    });
}

// Tab 1: the frame values sheet.
void FramesDesigner::buildValuesTab()
{
    QWidget* page = m_tabs->addTab(QStringLiteral("Frame Values :"), 6800, 9600);
    auto* valuesFrame = addFrame(page, QString(), 30, 0, 6765, 9915);
    addSheet(0, designersheets::frameValuesDesign(), true, valuesFrame, QStringLiteral("frame values sheet"),
             QRect(30, 30, 6705, 9855));
}

// Tab 2: units, the file-name details, the load types and the frame lettering sheet.
void FramesDesigner::buildSetupsTab()
{
    QWidget* page = m_tabs->addTab(QStringLiteral("Frame Setups \\ Style:"), 6800, 9600);
    auto* setups = addFrame(page, QString(), 30, 0, 6765, 9915);
    addLabelledBox(setups, QStringLiteral("Distance Unit :"), 1500, QStringLiteral("TDU"), QStringLiteral("Metre"), 0,
                   90, 180, 1380);
    addLabelledBox(setups, QStringLiteral("Force Unit :"), 1500, QStringLiteral("TFU"), QStringLiteral("Newton"), 0, 90,
                   570, 1380);
    addLabelledBox(setups, QStringLiteral("Load Unit :"), 1500, QStringLiteral("TLU"), QStringLiteral("N / M"), 0, 90,
                   960, 1380);
    auto* preference = addFrame(setups, QStringLiteral("Save Prefrence:"), 3180, 60, 3495, 1260);
    m_detail1 = addLabelledBox(preference, QStringLiteral("Detail 1 :"), 1080, QStringLiteral("PR1"),
                               QStringLiteral("StabFFiles"), 10, 90, 330, 2160);
    addLabelledBox(preference, QStringLiteral("Detail 2 :"), 1080, QStringLiteral("PR2"), QStringLiteral("StabFTypes"),
                   10, 90, 750, 2160);

    buildLoadTypes(setups);

    addSheetHeading(setups, QStringLiteral("Frame Lettering :"), 75, 3150, 6615);
    addSheet(1, designersheets::letteringDesign(), true, setups, QStringLiteral("frame lettering sheet"),
             QRect(75, 3525, 6615, 5895));
}

// The load types of the setups tab: two loads, and the distances the program writes.
void FramesDesigner::buildLoadTypes(QWidget* setups)
{
    auto* loads = addFrame(setups, QStringLiteral("Load Type : [F = Full , Rt = Right , Lf = Left "), 90, 1410, 6585,
                           1620);
    for (int k = 0; k < 2; ++k) {
        const int top = 330 + 420 * k;
        const QString n = QString::number(k + 1);
        addLabelledBox(loads, QStringLiteral("Load (P%1) Length :").arg(n), 1860, QStringLiteral("TPL") + n,
                       k == 0 ? QStringLiteral("9.00") : QStringLiteral("7.00"), 0, 90, top, 645);
        addBox(loads, QStringLiteral("Tsp") + n, QStringLiteral("Load (P%1) span").arg(n), QRect(2715, top, 450, 315),
               {.text = k == 0 ? QStringLiteral("se") : QStringLiteral("es"), .points = 0, .background = kYellow});
        // Each load's row has its own "B. Side" and "Ratio": heard with the load they belong to.
        addLabelledBox(loads, QStringLiteral("B. Side :"), 900, QStringLiteral("Ts") + n,
                       k == 0 ? QStringLiteral("Rt") : QStringLiteral("Lf"), 0, 3225, top, 450,
                       QStringLiteral("B. Side of P%1").arg(n));
        addLabelledBox(loads, k == 0 ? QStringLiteral("Ratio:") : QStringLiteral("Ratio :"), 795, QStringLiteral("Tr") + n,
                       QStringLiteral("Prt"), 0, 4695, top, 600, QStringLiteral("Ratio of P%1").arg(n));
    }
    for (int k = 0; k < 2; ++k) {
        QLineEdit* distance = addLabelledBox(loads, QStringLiteral("Dist %1:").arg(k + 1), 735,
                                             QStringLiteral("TDA%1").arg(k + 1), QString(), 0, 90 + 3240 * k, 1170, 2250);
        distance->setReadOnly(true);
    }
}

// Tab 3: the converged frames sheet, which takes no keys.
void FramesDesigner::buildConvergeTab()
{
    QWidget* page = m_tabs->addTab(QStringLiteral("Frame(s)-Converge"), 6800, 9600);
    addSheetHeading(page, QStringLiteral("Converged Frames Result Display :"), 105, 120, 6615);
    addSheet(2, designersheets::convergedDesign(), false, page, QStringLiteral("converged frames sheet"),
             QRect(105, 495, 6615, 9015));
}

// Tab 4: the sheet size, RESET SCREEN and DISPLAY SCREEN, and the frame maxima.
void FramesDesigner::buildStepsTab()
{
    QWidget* page = m_tabs->addTab(QStringLiteral("Step Options \\ Frames:"), 6800, 9600);
    auto* steps = addFrame(page, QStringLiteral("Save Prefrence:"), 30, 0, 6765, 9915);
    m_columns = addLabelledBox(steps, QStringLiteral("Set Colums :"), 1500, QStringLiteral("TCO"), QStringLiteral("50"),
                               10, 120, 360, 1200);
    m_rows = addLabelledBox(steps, QStringLiteral("Set Rows :"), 1500, QStringLiteral("TRO"), QStringLiteral("50"), 10,
                            120, 780, 1200);
    addLabelledBox(steps, QStringLiteral("Number Of Segements \\ Sections (Frames) :"), 4140, QStringLiteral("TSegNum"),
                   QStringLiteral("10"), 10, 120, 1200, 1200);
    m_reset = addButton(steps, QStringLiteral("Command1"), QStringLiteral("&RESET SCREEN"), QRect(120, 1740, 3120, 615),
                        {.points = 12, .bold = false});
    m_display = addButton(steps, QStringLiteral("Command2"), QStringLiteral("&DISPLAY SCREEN"),
                          QRect(3420, 1740, 3120, 615), {.points = 0});
    connect(m_reset, &QPushButton::clicked, this, [this] {
        const SpokenCommand command(this, QStringLiteral("RESET SCREEN"));
        resetScreen();
    });
    // DISPLAY SCREEN leads only to a screen outside this program: it changes nothing here.

    auto* maxima = addFrame(steps, QStringLiteral("Screen \\ Data Setup For Frames:"), 120, 2580, 6525, 2040);
    addLabelledBox(maxima, QStringLiteral("Maximum Top Force(s) :"), 2880, QStringLiteral("Text1"), QStringLiteral("6"),
                   10, 120, 330, 1200);
    addLabelledBox(maxima, QStringLiteral("Maximum Side Force(s) :"), 2880, QStringLiteral("TSF"), QStringLiteral("7"),
                   10, 120, 750, 1200);
    addLabelledBox(maxima, QStringLiteral("Maximum Top Load(s) :"), 2880, QStringLiteral("Text3"), QStringLiteral("3"),
                   1, 120, 1170, 1200);
    addLabelledBox(maxima, QStringLiteral("Maximum Side Load(s) :"), 2880, QStringLiteral("Text4"), QStringLiteral("3"),
                   1, 120, 1590, 1200);
}

// Tab 5: the moment sign convention.
void FramesDesigner::buildConventionTab()
{
    QWidget* page = m_tabs->addTab(QStringLiteral("Option-2 Open"), 6800, 9600);
    auto* forces = addFrame(page, QStringLiteral("Forces And Directions:"), 30, 0, 6765, 4980);
    addPicture(forces, QStringLiteral("Picture4"), QStringLiteral("moment sign convention table"), QPoint(150, 360),
               framepictures::momentSignTable(twipsSize(6465, 4440)));
}

void FramesDesigner::buildMenus()
{
    QMenu* execute = addTopMenu(menuBar(), QStringLiteral("mnuexecute"), QStringLiteral("&Execute"));
    addMenuItem(execute, QStringLiteral("Nbunewtext"), QStringLiteral("New Texts"), QKeySequence(Qt::CTRL | Qt::Key_N),
                [this] {
                    m_values->clear();
                    tellFound(this, QStringLiteral("The frame notes are emptied"));
                });
    execute->addSeparator();
    // The commands that lead to frame screens outside this program open nothing.
    addMenuItem(execute, QStringLiteral("Mnuloaddata"), QStringLiteral("Load Data"),
                QKeySequence(Qt::CTRL | Qt::Key_L));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("MnuSEtinvalues"), QStringLiteral("Set In Values"),
                QKeySequence(Qt::CTRL | Qt::Key_S), [this] { setInValues(); });
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("Mnuprint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P));
    execute->addSeparator();
    addMenuItem(execute, QStringLiteral("Mnuexitscreen"), QStringLiteral("Exit Screen"),
                QKeySequence(Qt::CTRL | Qt::Key_E), [this] { lifecycle::closeScreen(this); });

    QMenu* tools2 = addTopMenu(menuBar(), QStringLiteral("mnutools"), QStringLiteral("&Tools"));
    addMenuItem(tools2, QStringLiteral("MnuAnalyseBode"), QStringLiteral("Analyse Frame"), QKeySequence(Qt::Key_F5));
    tools2->addSeparator();
    addMenuItem(tools2, QStringLiteral("MnudataExtension"), QStringLiteral("Data Extension [Recursives]"),
                QKeySequence(Qt::CTRL | Qt::Key_X), [this] { extendData(); });
    tools2->addSeparator();
    addMenuItem(tools2, QStringLiteral("Mnurecursivenotes"), QStringLiteral("Recursive Note Analysis [Converge-Frames]"),
                QKeySequence(Qt::Key_F1));
    tools2->addSeparator();
    addMenuItem(tools2, QStringLiteral("Mnurefresh"), QStringLiteral("Refresh Screen"),
                QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { refreshScreen(); });
    tools2->addSeparator();
    addMenuItem(tools2, QStringLiteral("MnufreeOptions"), QStringLiteral("Free Options"), QKeySequence(Qt::Key_F9),
                [this] { freeOptions(); });
    tools2->addSeparator();
    addMenuItem(tools2, QStringLiteral("MnuForceDiagrams"), QStringLiteral("Force Diagram-Entire-Frame Bodies"));
    tools2->addSeparator();
    m_frameDataScreen = addMenuItem(tools2, QStringLiteral("MnuFramedatascreen"), QStringLiteral("Frame Data Screen"));

    // The menu keys work from every box too: Ctrl+X would otherwise cut the box's text, and on
    // desktops with Emacs-style keys Ctrl+E would move to the end of its line.
    QList<QKeySequence> menuKeys;
    for (QMenu* menu : {execute, tools2}) {
        for (QAction* item : menu->actions()) {
            if (!item->shortcut().isEmpty())
                menuKeys.append(item->shortcut());
        }
    }
    giveShortcutPrecedence(this, menuKeys);
}

void FramesDesigner::addSheet(int k, GridSheet design, bool keyEditing, QWidget* parent, const QString& spoken,
                              const QRect& twipsPlace)
{
    m_sheets[k] = new GridSheetModel(std::move(design), this);
    m_views[k] = new GridSheetView(m_sheets[k], keyEditing, parent);
    nameControl(m_views[k], QStringLiteral("Flex%1").arg(k + 1), spoken);
    placeInTwips(m_views[k], twipsPlace.x(), twipsPlace.y(), twipsPlace.width(), twipsPlace.height());
}

void FramesDesigner::onLoad()
{
    m_sheets[0]->rebuild(designersheets::loadFrameValues);
    m_sheets[1]->rebuild(designersheets::loadLettering);
    m_sheets[2]->rebuild(designersheets::loadConverged);
}

void FramesDesigner::enableFrameCommands(bool enabled)
{
    m_frameDataScreen->setEnabled(enabled);
    m_reset->setEnabled(enabled);
    m_display->setEnabled(enabled);
}

void FramesDesigner::freeOptions()
{
    for (QRadioButton* option : m_options)
        clearOption(option);
    enableFrameCommands(false);
    tellFound(this, QStringLiteral("No frame type is chosen: RESET SCREEN and the frame screens wait for one"));
}

namespace {

// "32,767 rows and 32,767 columns", as a screen reader hears a sheet's size.
QString sheetSize(const GridSheet& sheet)
{
    return QStringLiteral("%1 rows and %2 columns").arg(platform::groupedCount(sheet.rowCount()), platform::groupedCount(sheet.columnCount()));
}

} // namespace

void FramesDesigner::resetScreen()
{
    QString problem;
    const auto size = designersheets::resetSize(m_rows->text(), m_columns->text(), &problem);
    if (!size) {
        platform::messages().warn(kProgramTitle, problem);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sheets[0]->setRowCount(size->rows);
    m_sheets[0]->setColumnCount(size->columns);
    QApplication::restoreOverrideCursor();
    tellFound(this, QStringLiteral("The frame values sheet has %1").arg(sheetSize(m_sheets[0]->sheet())));
}

void FramesDesigner::extendData()
{
    // A full sheet stops growing, and says so; the other still grows.
    const bool valuesGrew = m_sheets[0]->setRowCount(m_sheets[0]->sheet().rowCount() + 1);
    const bool letteringGrew = m_sheets[1]->setRowCount(m_sheets[1]->sheet().rowCount() + 1);
    if (valuesGrew || letteringGrew) {
        tellFound(this, QStringLiteral("The frame values sheet has %1; the frame lettering sheet has %2")
                            .arg(sheetSize(m_sheets[0]->sheet()), sheetSize(m_sheets[1]->sheet())));
    }
    if (valuesGrew && letteringGrew)
        return;
    platform::messages().warn(
        kProgramTitle,
        !valuesGrew && !letteringGrew
            ? QStringLiteral("The frame values and frame lettering sheets keep their 32,767 rows, the most they take: "
                             "they get no new row.")
            : QStringLiteral("The %1 sheet keeps its 32,767 rows, the most it takes: it gets no new row.")
                  .arg(valuesGrew ? QStringLiteral("frame lettering") : QStringLiteral("frame values")));
}

void FramesDesigner::refreshScreen()
{
    m_sheets[2]->rebuild(designersheets::refreshConverged);
    tellFound(this, QStringLiteral("The converged frames sheet is written afresh"));
}

void FramesDesigner::setInValues()
{
    const QString detail = m_detail1->text();
    QString problem;
    if (!isPlainSheetDetail(detail, &problem)) {
        platform::messages().warn(kProgramTitle, problem);
        return;
    }
    const QString question = QStringLiteral("Save the frame values sheet as \"%1\" in the StabFiles folder?")
                                 .arg(gridSheetFileName(detail));
    if (!saveQuestion().ask(kProgramTitle, question))
        return;
    // A long save shows its progress and can be stopped. The dialog holds every window until the
    // save ends, and no event is handled before it shows, so the sheet cannot change meanwhile.
    QProgressDialog progress(QStringLiteral("Saving the frame values sheet..."), QStringLiteral("&Stop"), 0,
                             m_sheets[0]->sheet().rowCount(), this);
    progress.setWindowTitle(kProgramTitle);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    const auto showProgress = [&progress](int written, int rows) {
        if (written % 64 == 0 || written == rows)
            progress.setValue(written);
        return !progress.wasCanceled();
    };
    const bool saved = saveGridSheetFile(m_sheets[0]->sheet(), detail, &problem, showProgress);
    progress.reset();
    if (!saved)
        platform::messages().warn(kProgramTitle, problem);
    else
        tellFound(this, QStringLiteral("The frame values sheet is saved as \"%1\" in the StabFiles folder")
                            .arg(gridSheetFileName(detail)));
}

} // namespace meshora
