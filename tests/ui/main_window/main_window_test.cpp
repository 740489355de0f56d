/*
 * Checks that mainWindow() builds the main window hidden on its first page with seven captioned
 * tabs, returns that same window on later calls, and builds a fresh one once the old window is
 * closed and destroyed.
 */
#include "support/test_env.h"
#include "ui/main_window/main_window.h"

#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void getterBuildsHiddenWindowOnFirstPage();
    void getterBuildsAnewAfterClose();
};

void MainWindowTest::getterBuildsHiddenWindowOnFirstPage()
{
    testing::TestEnv env;
    MainWindow* w = mainWindow();
    QVERIFY(w);
    // A second call must hand back the same window, not build another.
    QCOMPARE(mainWindow(), w);
    QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Diamondly"));
    QVERIFY(!w->isVisible());
    QCOMPARE(w->currentPage(), 1);
    QCOMPARE(w->tabBar()->count(), 7);
    const QStringList captions{"Game Setup",    "Player Information", "Batting Order", "Positions",
                               "Batting Stats", "Position Stats",     "Game Results"};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(w->tabBar()->tabText(i), captions.at(i));
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("TabPanel1"))->geometry(), QRect(27, 37, 692, 605));
    QCOMPARE(w->content()->size(), QSize(740, 662));
}

void MainWindowTest::getterBuildsAnewAfterClose()
{
    testing::TestEnv env;
    MainWindow* first = mainWindow();
    first->show();
    // Switching tabs before closing shows the next window does not inherit the old page.
    first->tabBar()->setCurrentIndex(3);
    QPointer<MainWindow> closed(first);
    QVERIFY(first->close());
    // Waits, processing events, until the closed window is destroyed, which nulls the QPointer.
    QTRY_VERIFY(!closed);
    MainWindow* second = mainWindow();
    QVERIFY(!second->isVisible());
    QCOMPARE(second->currentPage(), 1);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
