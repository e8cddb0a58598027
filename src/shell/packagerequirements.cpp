/*
 * A window that lists what the package covers in a worked-text box, with a File menu to print or
 * exit. The constructor lays out the box, the menu and the fixed size, and gives the box only
 * placeholder text. onLoad then adds each entry of pieces() as a worked line. Print takes the
 * box's text as it stands when the item is chosen, so it includes whatever onLoad added.
 */
#include "shell/packagerequirements.h"

#include "widgets/controls.h"
#include "widgets/pictures.h"
#include "widgets/screenhelpers.h"
#include "worked/workedtextbox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace meshora {

const QStringList& PackageRequirementsWindow::pieces()
{
    // Built once, on the first call. Because pieces() is public and static, the text can be read
    // without building a window.
    static const QStringList texts = {
        QStringLiteral(" The package (Software) is designed to meet all requirements of students studying physics:"),
        QStringLiteral("  O.Level physics and ordinary university level physics (Advanced Level and first-years of"),
        QStringLiteral("  physics) for Upper level physics for engineering students. Worked solutions are fully"),
        QStringLiteral("  included to give the best output for the clients/customers. The whole set is"),
        QStringLiteral("  completely designed to intake all duties / topics of the syllabuses for the secondary student"),
        QStringLiteral("  who wish to sit / registered for WAEC, NECO, JAMB, NDA examinations, and also"),
        QStringLiteral("  G.C.E. London. Also, past questions from previous examination bodies like WAEC, the"),
        QStringLiteral("  JAMB, NECO AND NDA are included for students revision before their exams."),
        QStringLiteral("  The package consists of  WAEC Sylabus, JAMB Sylabus, NECO Sylabus and NDA Sylabus, each "
                       "arranged topic by topic, so that every"),
        QStringLiteral("  Because of continuition of Syllabuses, the package is brought up to date whenever an "
                       "examination body changes its own syllabus."),
        QStringLiteral("  It means that the previous version will be taken off the market as soon as the new version "
                       "reaches clients."),
    };
    return texts;
}

// The flags keep the title bar, system menu, minimize and close buttons but leave out maximize, in
// line with the fixed size set below.
PackageRequirementsWindow::PackageRequirementsWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    nameControl(this, QStringLiteral("FrmNotes"), QStringLiteral("package requirements"));
    setWindowTitle(QStringLiteral("Package Requirements:"));
    setWindowIcon(pictures::programIcon());

    auto* client = new QWidget(this);
    m_notes = new WorkedTextBox(client);
    nameControl(m_notes, QStringLiteral("TNOTES"), QStringLiteral("package requirements text"));
    placeInTwips(m_notes, 120, 120, 10215, 5415);
    m_notes->setFont(screenFont(9.75, false));
    // The box starts with this tab and line break. onLoad adds its lines through the model and
    // does not set the text again.
    m_notes->setText(QStringLiteral("\t\r\n"));
    setCentralWidget(client);

    QMenu* file = addTopMenu(menuBar(), QStringLiteral("mnufile"), QStringLiteral("&File"));
    addMenuItem(file, QStringLiteral("mnuprint"), QStringLiteral("Print"), QKeySequence(Qt::CTRL | Qt::Key_P),
                [this] { printTextBox(m_notes->text()); });
    file->addSeparator();
    // Exit closes through lifecycle::closeScreen and not through close().
    addMenuItem(file, QStringLiteral("mnuexit"), QStringLiteral("Exit"), QKeySequence(Qt::CTRL | Qt::Key_E),
                [this] { lifecycle::closeScreen(this); });

    // The height adds the menu bar's size hint to the client's twip height, so the box keeps its
    // designed area below the menu.
    setFixedSize(twips(10500), twips(5745) + menuBar()->sizeHint().height());
    // Centred after the fixed size is set, so the final size is what gets centred.
    centreOnOwner(this);
}

void PackageRequirementsWindow::onLoad()
{
    // One worked line for each piece, in the order pieces() lists them.
    for (const QString& piece : pieces())
        appendWorkedLine(m_notes->model(), piece, 2);
}

} // namespace meshora
