/*
 * Checks that the main window's About command opens one About window only on demand. None exists
 * before the first trigger, and the window's Close button only hides it. The next trigger shows
 * that same hidden window instead of building another. A QPointer follows the window so the last
 * step can wait until its own close box has destroyed it.
 */
#include "app/about_window.h"
#include "support/test_env.h"
#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

// Every top-level widget named "AboutWindow", so each step can count how many exist.
QList<QWidget*> aboutWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("AboutWindow"))
            found << w;
    return found;
}

} // namespace

class MainWindowActionsTest : public QObject {
    Q_OBJECT
private slots:
    void aboutShowsTheOneAboutWindow();
};

// The About window comes with the first About command, not before; after
// its "Close" the command shows the same window again.
void MainWindowActionsTest::aboutShowsTheOneAboutWindow()
{
    testing::TestEnv env;
    MainWindow window;
    window.show();
    QVERIFY(aboutWindows().isEmpty());

    QAction* item = window.menuBar()->findChild<QAction*>(QStringLiteral("AppleAboutDiamondly"));
    QVERIFY(item);
    item->trigger();
    QCOMPARE(aboutWindows().size(), 1);
    QPointer<QWidget> about = aboutWindows().first();
    QVERIFY(about->isVisible());

    auto* close = about->findChild<QPushButton*>(QStringLiteral("ClosePushButton"));
    QVERIFY(close);
    close->click();
    QVERIFY(about);
    QVERIFY(!about->isVisible());

    // The handler returns false here, and afterwards the list still holds only the first window,
    // which is visible again.
    QCOMPARE(window._AppleAboutDiamondly_Action(), false);
    QCOMPARE(aboutWindows(), QList<QWidget*>{about.data()});
    QVERIFY(about->isVisible());
    QVERIFY(window.isVisible());

    about->close(); // its close box destroys it
    QTRY_VERIFY(!about);
}

QTEST_MAIN(MainWindowActionsTest)
#include "main_window_actions_test.moc"
