/*
 * Tests the splash window, the about box and the system information launcher the about box
 * reaches. The splash tests check its fixed layout and captions, what clicks and keys on each item
 * do, and the order in which Tab visits its items. The about box tests follow its description
 * label, which gains a pair of contact lines each time the box is activated from inside the
 * program but not when it is reactivated from another program or a message box. Those tests also
 * check the label stays readable in a scroll area at its designed place. startSysInfoBranches
 * fills the fake registry, file probe and launcher in test::TestServices, then calls startSysInfo
 * and checks what started and which messages were shown.
 */
#include "shell/aboutbox.h"
#include "shell/mainwindow.h"
#include "shell/splashwindow.h"
#include "shell/systeminfo.h"
#include "support/testsupport.h"
#include "widgets/controls.h"
#include "widgets/lifecycle.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace meshora;

namespace {

// Registry keys the launcher reads: the value "PATH" under the first, "MSINFO" under the second;
// setValue writes fake values into them.
const QString kPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
// One pair of contact lines; the expected description is the design text followed by this pair
// once per counted activation.
const QString kContactLines = QStringLiteral("\nPhone Number : xxxxxxxxxx\nFax Number : xxxxxxxxxxxx");

// The Window palette role is the one a widget's background colour is set through.
QColor background(QWidget* widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace

class SplashAboutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { services = std::make_unique<test::TestServices>(); }
    void cleanup() { services.reset(); }

    void aboutUsOpensTheSplash()
    {
        auto* main = lifecycle::open<MainWindow>();
        // F11 opens the splash; the About Us menu item then brings back the same loaded splash
        // instead of creating a second one.
        test::pressShortcut(main, QKeySequence(Qt::Key_F11));
        auto* splash = lifecycle::loaded<SplashWindow>();
        QVERIFY(splash && splash->isVisible());
        test::menuItem(main, QStringLiteral("mnuaboutus"))->trigger();
        QCOMPARE(lifecycle::loaded<SplashWindow>(), splash);
    }

    void splashLaysOutItsFrameAndCaptions()
    {
        auto* splash = lifecycle::open<SplashWindow>();
        QCOMPARE(splash->size(), QSize(twips(7380), twips(4245)));
        // Equal minimum and maximum sizes mean the splash cannot be resized.
        QCOMPARE(splash->minimumSize(), splash->maximumSize());
        QCOMPARE(background(splash), QColor(255, 0, 0));
        QVERIFY(!(splash->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(splash->windowFlags() & Qt::WindowSystemMenuHint));
        QVERIFY(!(splash->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // The window type is Tool, and none of the close, system menu or minimise/maximise hints
        // are set.
        QCOMPARE(splash->windowFlags() & Qt::WindowType_Mask, Qt::Tool);

        auto* frame = test::control<QFrame>(splash, "Frame1");
        QCOMPARE(frame->geometry(), twipsRect(150, 60, 7080, 4050));
        QCOMPARE(background(frame), QColor(0, 0, 255));
        auto* picture = test::control<QLabel>(splash, "Image1");
        QCOMPARE(picture->geometry(), twipsRect(195, 780, 1815, 2385));
        QVERIFY(picture->hasScaledContents());
        // The picture has a pixmap loaded and scales it to its own fixed rectangle.
        QVERIFY(!picture->pixmap().isNull());
    }

    void splashCaptions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("points");
        QTest::addColumn<QPoint>("topLeftTwips");
        // Each row gives the caption's text, point size and designed top-left corner in the
        // design's units.
        QTest::newRow("product name") << "lblProductName" << "MESHORA" << 27.75 << QPoint(2400, 1140);
        QTest::newRow("language") << "lblPlatform" << "English Version" << 15.75 << QPoint(4500, 2640);
        QTest::newRow("version") << "lblVersion" << "Version 1.0.1" << 12.0 << QPoint(5385, 3000);
    }
    void splashCaptions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(double, points);
        QFETCH(QPoint, topLeftTwips);
        auto* splash = lifecycle::open<SplashWindow>();
        auto* label = test::control<QLabel>(splash, name);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(background(label), QColor(0, 255, 0));
        // A zero-sized twipsRect converts only the corner, e.g. (2400, 1140) for the product name,
        // in the same units as the window geometry.
        const QPoint designed = twipsRect(topLeftTwips.x(), topLeftTwips.y(), 0, 0).topLeft();
        QCOMPARE(label->y(), designed.y());
        // A right-aligned line moves left only as far as a wider desktop face needs.
        if (label->alignment() & Qt::AlignRight)
            QVERIFY(label->x() <= designed.x());
        else
            QCOMPARE(label->x(), designed.x());
        // Whatever its alignment, the label must end inside its parent and be at least as wide as
        // its text needs.
        QVERIFY(label->geometry().right() < label->parentWidget()->width());
        QVERIFY(label->width() >= label->sizeHint().width());
    }

    // A click, or Enter or Space on an item the keyboard reaches, does the item's one thing.
    void splashClicks_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key"); // 0 for a click
        QTest::addColumn<bool>("splashStaysLoaded");
        QTest::addColumn<bool>("aboutOpens");
        // Enter and Space on the picture act like a click, but on the product name only Enter (the
        // keypad key) does; other keys and the two fixed lines do nothing.
        QTest::newRow("picture opens the about box") << "Image1" << 0 << true << true;
        QTest::newRow("Enter on the picture opens the about box") << "Image1" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Space on the picture opens the about box") << "Image1" << int(Qt::Key_Space) << true << true;
        QTest::newRow("product name unloads the splash") << "lblProductName" << 0 << false << false;
        QTest::newRow("Enter on the product name unloads the splash")
            << "lblProductName" << int(Qt::Key_Enter) << false << false;
        QTest::newRow("another key on the product name does nothing") << "lblProductName" << int(Qt::Key_A) << true
                                                                      << false;
        QTest::newRow("language line does nothing") << "lblPlatform" << 0 << true << false;
        QTest::newRow("version line does nothing") << "lblVersion" << 0 << true << false;
    }
    void splashClicks()
    {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(bool, splashStaysLoaded);
        QFETCH(bool, aboutOpens);
        auto* splash = lifecycle::open<SplashWindow>();
        auto* label = test::control<QLabel>(splash, item);
        // Key 0 means a mouse click. Otherwise the window is activated and the label given the
        // focus first, because a label receives keys only while it holds the focus.
        if (key == 0) {
            QTest::mouseClick(label, Qt::LeftButton);
        } else {
            splash->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(splash));
            label->setFocus();
            QVERIFY(label->hasFocus());
            QTest::keyClick(label, Qt::Key(key));
        }
        test::flushDeletions();
        // The splash stays only if both hold: the same instance is loaded and visible, and the
        // lookup by its form name finds it.
        QCOMPARE(lifecycle::loaded<SplashWindow>() == splash && splash->isVisible(), splashStaysLoaded);
        QCOMPARE(lifecycle::loaded(QStringLiteral("frmSplash")) != nullptr, splashStaysLoaded);
        auto* about = lifecycle::loaded<AboutBox>();
        QCOMPARE(about && about->isVisible(), aboutOpens);
        // No row may raise a message box, whichever way the item acts.
        QVERIFY(services->messages.shown.isEmpty());
    }

    // The keyboard reaches the splash's two active items, the picture first, and each shows
    // that it has the focus; the fixed lines take no focus.
    void splashItemsTakeTheFocusByTab()
    {
        auto* splash = lifecycle::open<SplashWindow>();
        splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        auto* picture = test::control<QLabel>(splash, "Image1");
        auto* name = test::control<QLabel>(splash, "lblProductName");
        const QColor nameText = name->palette().color(QPalette::WindowText);
        // QTRY_VERIFY waits because the picture may take the focus only after activation has been
        // processed.
        QTRY_VERIFY(picture->hasFocus());
        // A focused picture draws a box frame, and drops it when the focus moves on.
        QCOMPARE(picture->frameShape(), QFrame::Box);
        QTest::keyClick(picture, Qt::Key_Tab);
        QVERIFY(name->hasFocus());
        QCOMPARE(picture->frameShape(), QFrame::NoFrame);
        // The product name shows focus by taking its former text colour as its background; once it
        // loses focus its text colour is restored.
        QCOMPARE(name->palette().color(QPalette::Window), nameText);
        QTest::keyClick(name, Qt::Key_Tab);
        QVERIFY(picture->hasFocus());
        QCOMPARE(name->palette().color(QPalette::WindowText), nameText);
        // Only the picture and product name take focus, so Tab cycles between just those two.
        for (const char* fixed : {"lblPlatform", "lblVersion"})
            QCOMPARE(test::control<QLabel>(splash, fixed)->focusPolicy(), Qt::NoFocus);
    }

    void aboutBoxSetsCaptionVersionAndTitleAtLoad()
    {
        auto* about = lifecycle::open<AboutBox>();
        QCOMPARE(about->windowTitle(), QStringLiteral("MESHORA : About"));
        QCOMPARE(label(about, "lblVersion")->text(), QStringLiteral("Version 1.0.1"));
        QCOMPARE(label(about, "lblTitle")->text(), QStringLiteral("MESHORA"));
        QCOMPARE(about->size(), QSize(twips(5730), twips(3555)));
        QCOMPARE(background(about), QColor(255, 128, 0));
        QCOMPARE(background(label(about, "lblTitle")), QColor(0, 255, 255));
        // The description's lines show inside the box at its designed place.
        QLabel* description = label(about, "lblDescription");
        // The description is the widget inside a scroll area, so its parent's parent is that area,
        // which sits at the designed rectangle.
        QCOMPARE(description->parentWidget()->parentWidget()->geometry(), twipsRect(960, 960, 4365, 840));
        // On the first activation the label's whole rectangle, mapped into the box, lies within
        // the designed area.
        QVERIFY(twipsRect(960, 960, 4365, 840).contains(QRect(description->mapTo(about, QPoint(0, 0)), description->size())));
        QCOMPARE(button(about, "cmdOK")->text(), QStringLiteral("OK"));
        // OK is the default button, so Enter anywhere in the box presses it.
        QVERIFY(button(about, "cmdOK")->isDefault());
        QCOMPARE(button(about, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
        QCOMPARE(button(about, "cmdSysInfo")->geometry(), twipsRect(4260, 3075, 1245, 345));
    }

    void everyActivationAppendsTheContactLines()
    {
        auto* about = lifecycle::open<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // Worked sequence: the first activation gives one pair, switching to the splash and back
        // gives two, and clicking the splash picture reactivates the same box for three.
        QCOMPARE(label(about, "lblDescription")->text(), AboutBox::kDesignDescription + kContactLines);

        auto* other = lifecycle::open<SplashWindow>();
        QVERIFY(QTest::qWaitForWindowActive(other));
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(label(about, "lblDescription")->text(), AboutBox::kDesignDescription + kContactLines + kContactLines);

        // The splash's picture brings the same box forward, and its activation appends once more.
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other));
        QTest::mouseClick(test::control<QLabel>(other, "Image1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(lifecycle::loaded<AboutBox>(), about);
        QCOMPARE(label(about, "lblDescription")->text(),
                 AboutBox::kDesignDescription + kContactLines + kContactLines + kContactLines);
    }

    void comingBackFromOutsideTheProgramAppendsNothing_data()
    {
        QTest::addColumn<bool>("fromMessageBox");
        QTest::newRow("another program was active") << false;
        QTest::newRow("a message box was active") << true;
    }
    void comingBackFromOutsideTheProgramAppendsNothing()
    {
        QFETCH(bool, fromMessageBox);
        auto* about = lifecycle::open<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // One ActivationChange event is reused for both the mid-step and the final delivery.
        QEvent activation(QEvent::ActivationChange);
        if (fromMessageBox) {
            // The message box is parented to the about box and uses the same title and text the
            // launcher shows on failure.
            QMessageBox box(QMessageBox::NoIcon, kProgramTitle, kSystemInfoUnavailable, QMessageBox::Ok, about);
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            // Hiding the message box hands activation back to the about box; coming from a message
            // box must not add a pair.
            box.hide();
            about->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(about));
        } else {
            // What the desktop reports when the user switches to another program and back.
            emit qApp->focusWindowChanged(nullptr);
            QApplication::sendEvent(about, &activation);
            emit qApp->focusWindowChanged(about->windowHandle());
        }
        // A final ActivationChange on either path must still leave exactly the one pair from
        // opening.
        QApplication::sendEvent(about, &activation);
        QCOMPARE(label(about, "lblDescription")->text(), AboutBox::kDesignDescription + kContactLines);
    }

    void descriptionShowsTheFirstContactLinesWhole()
    {
        auto* about = lifecycle::open<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QLabel* description = label(about, "lblDescription");
        QCOMPARE(description->text(), AboutBox::kDesignDescription + kContactLines);
        // With one pair the whole text fits the label's own height without scrolling.
        QVERIFY(description->heightForWidth(description->width()) <= description->height());
    }

    // Every pair of contact lines the box writes stays readable: the description keeps its
    // designed place and size, shows what fits and scrolls to the rest, however many pile up.
    void descriptionKeepsEveryContactLineReadable_data()
    {
        QTest::addColumn<int>("activations");
        QTest::addColumn<bool>("fitsWithoutScrolling");
        QTest::newRow("first activation fits") << 1 << true;
        QTest::newRow("second pair is reachable") << 2 << false;
        QTest::newRow("a thousand activations keep the box usable") << 1000 << false;
    }
    void descriptionKeepsEveryContactLineReadable()
    {
        QFETCH(int, activations);
        QFETCH(bool, fitsWithoutScrolling);
        auto* about = lifecycle::open<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        auto* other = lifecycle::open<SplashWindow>();
        QVERIFY(QTest::qWaitForWindowActive(other));
        // After this step the box has been activated twice, so it already holds two pairs.
        about->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // What the desktop reports each time the user moves to the splash and back.
        for (int each = 2; each < activations; ++each) {
            emit qApp->focusWindowChanged(other->windowHandle());
            emit qApp->focusWindowChanged(about->windowHandle());
        }
        if (activations == 1) {
            // One pair needs a fresh load: unloading and reopening restarts the text from the
            // design text, and the first activation adds the single pair.
            lifecycle::unload(about);
            test::flushDeletions();
            about = lifecycle::open<AboutBox>();
            QVERIFY(QTest::qWaitForWindowActive(about));
        }
        // Pending events are processed so the label and scroll area settle their sizes before
        // geometry is read.
        QApplication::processEvents();

        QLabel* description = label(about, "lblDescription");
        QString expected = AboutBox::kDesignDescription;
        for (int each = 0; each < activations; ++each)
            expected += kContactLines;
        QCOMPARE(description->text(), expected);
        // The window never grows, however much text piles up.
        QCOMPARE(about->size(), QSize(twips(5730), twips(3555)));

        // The label is tall enough for all its lines, inside a box at the designed place.
        QVERIFY(description->heightForWidth(description->width()) <= description->height());
        auto* box = qobject_cast<QScrollArea*>(description->parentWidget()->parentWidget());
        QVERIFY(box);
        QCOMPARE(box->geometry(), twipsRect(960, 960, 4365, 840));
        QCOMPARE(background(box), QColor(0, 255, 255));
        QWidget* view = box->viewport();
        QScrollBar* bar = box->verticalScrollBar();
        // The scroll bar shows, with a non-zero maximum, exactly when the text is taller than the
        // view.
        QCOMPARE(bar->isVisible(), !fitsWithoutScrolling);
        QCOMPARE(bar->maximum() == 0, fitsWithoutScrolling);
        QVERIFY(bar->geometry().bottom() < box->height());

        // The first line starts below the version line that overlaps the box's top edge.
        const int versionBottom = label(about, "lblVersion")->geometry().bottom();
        // At the top of the scroll range the view starts below the version label's bottom edge,
        // and the label's first line sits at the view's top.
        bar->setValue(bar->minimum());
        QVERIFY(view->mapTo(about, QPoint(0, 0)).y() > versionBottom);
        QCOMPARE(description->mapTo(view, QPoint(0, 0)).y(), 0);
        // The last line is reached at the end of the scroll bar.
        bar->setValue(bar->maximum());
        // At the end of the range the label's bottom edge meets the view's bottom, so the last
        // line is fully reachable.
        QCOMPARE(description->mapTo(view, QPoint(0, description->height())).y(), view->height());
        // The view is wide enough for the longest contact line, so no line is clipped sideways.
        QVERIFY(view->width() >= description->fontMetrics().horizontalAdvance(QStringLiteral("Fax Number : xxxxxxxxxxxx")));

        // The buttons keep their places, and Enter still presses "OK".
        QCOMPARE(button(about, "cmdOK")->geometry(), twipsRect(4245, 2625, 1260, 345));
        QCOMPARE(button(about, "cmdSysInfo")->geometry(), twipsRect(4260, 3075, 1245, 345));
        // Return still unloads the box after scrolling, since OK stays the default button.
        QTest::keyClick(about, Qt::Key_Return);
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded(QStringLiteral("frmAbout")));
    }

    void okEnterAndEscUnloadTheAboutBox_data()
    {
        // Way 0 clicks OK, 1 presses Return on it, 2 sends Esc to the box, and 3 closes it through
        // its close box.
        QTest::addColumn<int>("way");
        QTest::newRow("OK button") << 0;
        QTest::newRow("Enter presses OK") << 1;
        QTest::newRow("Esc presses OK") << 2;
        QTest::newRow("close box") << 3;
    }
    void okEnterAndEscUnloadTheAboutBox()
    {
        QFETCH(int, way);
        auto* about = lifecycle::open<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        switch (way) {
        case 0: QTest::mouseClick(button(about, "cmdOK"), Qt::LeftButton); break;
        case 1: QTest::keyClick(button(about, "cmdOK"), Qt::Key_Return); break;
        case 2: QTest::keyClick(about, Qt::Key_Escape); break;
        case 3: about->close(); break;
        }
        test::flushDeletions();
        QVERIFY(!lifecycle::loaded(QStringLiteral("frmAbout")));
        // None of these ways may start a program.
        QVERIFY(services->launcher.started.isEmpty());

        // A new opening starts again from the design text.
        about = lifecycle::open<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(label(about, "lblDescription")->text(), AboutBox::kDesignDescription + kContactLines);
        QCOMPARE(about->windowTitle(), QStringLiteral("MESHORA : About"));
    }

    void systemInfoButtonStartsTheProgram()
    {
        // With a PATH value present, the button starts exactly that program and the about box
        // stays loaded.
        services->registry.setText(kPathKey, QStringLiteral("PATH"), QStringLiteral("/usr/bin/hardinfo"));
        auto* about = lifecycle::open<AboutBox>();
        QTest::mouseClick(button(about, "cmdSysInfo"), Qt::LeftButton);
        QCOMPARE(services->launcher.started, QStringList{"/usr/bin/hardinfo"});
        QVERIFY(services->messages.shown.isEmpty());
        QCOMPARE(lifecycle::loaded<AboutBox>(), about);
    }

    void startSysInfoBranches_data()
    {
        // pathValue and locationValue use setValue's forms: "text:" plus the text, "binary",
        // "empty", "too long", or anything else, such as "none", to leave the value unset.
        QTest::addColumn<QString>("pathValue");
        QTest::addColumn<QString>("locationValue");
        QTest::addColumn<QStringList>("existingFiles");
        QTest::addColumn<bool>("launcherWorks");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<int>("messages");

        const QString sysInfo = QStringLiteral("C:\\Program Files\\Common Files\\MSINFO\\MSINFO32.EXE");
        const QString folder = QStringLiteral("C:\\Program Files\\Common Files\\MSINFO");
        // The expected started list is every launch attempted in order, and the message count is
        // how many failure messages appeared.
        QTest::newRow("PATH read: its program starts")
            << "text:/usr/bin/hardinfo" << "none" << QStringList{} << true << QStringList{"/usr/bin/hardinfo"} << 0;
        QTest::newRow("PATH wins over the location")
            << "text:/usr/bin/hardinfo" << "text:" + folder << QStringList{sysInfo} << true
            << QStringList{"/usr/bin/hardinfo"} << 0;
        QTest::newRow("PATH names a file that does not exist")
            << "text:/nowhere/msinfo" << "none" << QStringList{} << false << QStringList{"/nowhere/msinfo"} << 1;
        // A PATH program that fails to start ends the attempt with one message, even when the
        // location could have supplied a program.
        QTest::newRow("PATH that cannot start is not retried through the location")
            << "text:/nowhere/msinfo" << "text:" + folder << QStringList{sysInfo} << false
            << QStringList{"/nowhere/msinfo"} << 1;
        // A non-text PATH counts as read but yields an empty path, which is still handed to the
        // launcher and fails.
        QTest::newRow("PATH of another type counts as read with an empty path")
            << "binary" << "none" << QStringList{} << false << QStringList{""} << 1;
        // A PATH value with no bytes fails at once: nothing starts, even though the location's
        // program exists.
        QTest::newRow("PATH of no bytes is a failure")
            << "empty" << "text:" + folder << QStringList{sysInfo} << true << QStringList{} << 1;
        QTest::newRow("PATH too long for the buffer: the location is tried")
            << "too long" << "text:" + folder << QStringList{sysInfo} << true << QStringList{sysInfo} << 0;
        // The location names a folder; the program tried is that folder plus "\MSINFO32.EXE", and
        // it starts only if the file probe lists that full path.
        QTest::newRow("no PATH: the location's MSINFO32.EXE starts")
            << "none" << "text:" + folder << QStringList{sysInfo} << true << QStringList{sysInfo} << 0;
        QTest::newRow("location without MSINFO32.EXE")
            << "none" << "text:" + folder << QStringList{} << true << QStringList{} << 1;
        QTest::newRow("location's program cannot start")
            << "none" << "text:" + folder << QStringList{sysInfo} << false << QStringList{sysInfo} << 1;
        QTest::newRow("location value of no bytes is a failure")
            << "none" << "empty" << QStringList{sysInfo} << true << QStringList{} << 1;
        QTest::newRow("neither value") << "none" << "none" << QStringList{} << true << QStringList{} << 1;
    }
    void startSysInfoBranches()
    {
        QFETCH(QString, pathValue);
        QFETCH(QString, locationValue);
        QFETCH(QStringList, existingFiles);
        QFETCH(bool, launcherWorks);
        QFETCH(QStringList, started);
        QFETCH(int, messages);
        setValue(kPathKey, QStringLiteral("PATH"), pathValue);
        setValue(kLocationKey, QStringLiteral("MSINFO"), locationValue);
        services->fileProbe.files = existingFiles;
        services->launcher.result = launcherWorks;

        // startSysInfo runs on its own here, without the about box, against the fake services set
        // up above.
        startSysInfo();

        QCOMPARE(services->launcher.started, started);
        // Every launch attempt asks for a normal window that takes the focus.
        for (platform::WindowStyle style : services->launcher.styles)
            QCOMPARE(style, platform::WindowStyle::NormalWithFocus);
        QCOMPARE(services->messages.shown.size(), messages);
        if (messages) {
            QCOMPARE(services->messages.shown.first(), QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(services->messages.plain, services->messages.shown);
            // Failure messages are titled with the program name.
            QCOMPARE(services->messages.titles.first(), QStringLiteral("MESHORA"));
        }
        // No registry key may stay open on any branch, including those that fail part-way.
        QCOMPARE(services->registry.openKeys, 0);
    }

private:
    // Unrecognised forms write nothing, which is how "none" leaves a value absent.
    void setValue(const QString& key, const QString& name, const QString& value)
    {
        if (value.startsWith(QLatin1String("text:")))
            services->registry.setText(key, name, value.mid(5));
        else if (value == QLatin1String("binary"))
            services->registry.setRaw(key, name, platform::registrytype::kBinary, QByteArray("\x01\x02", 2));
        else if (value == QLatin1String("empty"))
            services->registry.setRaw(key, name, platform::registrytype::kText, QByteArray());
        else if (value == QLatin1String("too long"))
            services->registry.setText(key, name, QString(1100, u'a'));
    }
    // Both helpers take a plain C string name and find the control of that type by object name.
    static QLabel* label(QWidget* window, const char* name) { return test::control<QLabel>(window, QLatin1String(name)); }
    static QPushButton* button(QWidget* window, const char* name)
    {
        return test::control<QPushButton>(window, QLatin1String(name));
    }

    std::unique_ptr<test::TestServices> services;
};

QTEST_MAIN(SplashAboutTest)
#include "test_splashabout.moc"
