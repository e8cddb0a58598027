#include "platform/messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace meshora::platform;

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void textIsShownAsTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("inform") << 0 << int(QMessageBox::Information);
        QTest::newRow("warn") << 1 << int(QMessageBox::Warning);
        QTest::newRow("tell has no icon") << 2 << int(QMessageBox::NoIcon);
    }
    void textIsShownAsTyped()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        // A text that carries a typed name which looks like markup.
        const QString text = QStringLiteral("The sheet <b>x</b> & <i>y</i> was not saved.");
        QString shownTitle, shownText;
        int shownFormat = -1, shownIcon = -1;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shownTitle = box->windowTitle();
            shownText = box->text();
            shownFormat = box->textFormat();
            shownIcon = box->icon();
            box->accept();
        });
        MessageBoxes boxes;
        const std::function<void()> show[] = {[&] { boxes.inform("MESHORA", text); },
                                              [&] { boxes.warn("MESHORA", text); },
                                              [&] { boxes.tell("MESHORA", text); }};
        show[kind]();
        QCOMPARE(shownTitle, QStringLiteral("MESHORA"));
        QCOMPARE(shownText, text);
        QCOMPARE(shownFormat, int(Qt::PlainText));
        QCOMPARE(shownIcon, icon);
    }

    // The window a message speaks for has the keyboard again once the message is closed, also
    // when it is a tool window (the about box) that a desktop would pass over when it picks the
    // next window to focus.
    void windowGetsTheFocusBackAfterTheMessage_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("normal window") << int(Qt::Window);
        QTest::newRow("tool window") << int(Qt::Tool);
    }
    void windowGetsTheFocusBackAfterTheMessage()
    {
        QFETCH(int, flags);
        QWidget mainWindow;
        mainWindow.setWindowTitle(QStringLiteral("main"));
        mainWindow.resize(400, 300);
        mainWindow.show();
        QWidget spoken(nullptr, Qt::WindowFlags(flags));
        spoken.setWindowTitle(QStringLiteral("spoken for"));
        spoken.resize(200, 100);
        spoken.show();
        spoken.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&spoken));

        QTimer::singleShot(0, [&mainWindow] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                box->accept();
                // A desktop that passes over tool windows hands the focus to the main window.
                mainWindow.activateWindow();
            }
        });
        MessageBoxes boxes;
        boxes.tell(QStringLiteral("MESHORA"), QStringLiteral("System Information Is Unavailable At This Time"));
        QTRY_COMPARE(QApplication::activeWindow(), &spoken);
    }
};

QTEST_MAIN(MessagesTest)
#include "test_messages.moc"
