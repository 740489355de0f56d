#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "stats/positions/position_messages.h"
#include "stats/positions/stats_window.h"
#include "stats/positions/summary_placement.h"
#include "stats/season_summary_model.h"
#include "support/file_lock.h"
#include "support/other_program.h"
#include "support/position_fixture.h"
#include "support/test_env.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

using Pairs = QList<QStringList>;

QList<QWidget*> summaryWindows()
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("StatsWindow"))
            found << w;
    return found;
}

} // namespace

class StatsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestEnv> env;

    static ui::ListBox* list(QWidget* w) { return w->findChild<ui::ListBox*>("StatsDrawerListBox"); }
    static ui::PopupMenu* report(QWidget* w) { return w->findChild<ui::PopupMenu*>("SelStatsPopupMenu"); }
    static void click(QWidget* w, const char* name)
    {
        w->findChild<QPushButton*>(QLatin1String(name))->click();
    }
    static Pairs rows(QWidget* w)
    {
        Pairs out;
        for (int r = 0; r < list(w)->rowCount(); ++r)
            out << list(w)->rowCells(r);
        return out;
    }
    static QStringList names(QWidget* w)
    {
        QStringList out;
        for (int r = 0; r < list(w)->rowCount(); ++r)
            out << list(w)->cell(r, 0);
        return out;
    }
    static void clickHeading(QWidget* w, int column)
    {
        QHeaderView* header = list(w)->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

private slots:
    void init()
    {
        env = std::make_unique<testing::TestEnv>();
        QVERIFY(fixture::makeSeasonFile());
        Module1::setCurrentTeam("Tigers");
    }
    void cleanup()
    {
        for (QWidget* w : summaryWindows())
            delete w;
        delete mainWindow();
        env.reset();
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "StaticText3"
                               << "QLabel" << QRect(19, 32, 200, 20) << 14 << "Season Stats Summary";
        QTest::newRow("choice label")
            << "StaticText2"
            << "QLabel" << QRect(30, 77, 170, 20) << 11 << "Select Type of Information";
        QTest::newRow("choice") << "SelStatsPopupMenu"
                                << "ui::PopupMenu" << QRect(41, 98, 150, 20) << 11 << "Batting Order";
        QTest::newRow("stats label") << "StaticText1"
                                     << "QLabel" << QRect(37, 140, 150, 20) << 11 << "Press to Display Stats";
        QTest::newRow("stats") << "BOStatsPushButton"
                               << "QPushButton" << QRect(78, 159, 69, 20) << 12 << "Stats";
        QTest::newRow("list") << "StatsDrawerListBox"
                              << "ui::ListBox" << QRect(17, 205, 210, 337) << 10 << "";
        QTest::newRow("close") << "closePushButton"
                               << "QPushButton" << QRect(90, 556, 69, 20) << 12 << "Close";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, textSize);
        QFETCH(QString, text);
        stats::StatsWindow* w = stats::statsWindow();
        QWidget* c = ui::findControl(w, name);
        QVERIFY(c);
        QTEST(QString::fromLatin1(c->metaObject()->className()), "kind");
        QCOMPARE(c->geometry(), rect);
        QCOMPARE(c->font().pixelSize(), textSize);
        if (auto* label = qobject_cast<QLabel*>(c))
            QCOMPARE(label->text(), text);
        else if (auto* button = qobject_cast<QPushButton*>(c))
            QCOMPARE(button->text(), text);
        else if (auto* popup = qobject_cast<ui::PopupMenu*>(c))
            QCOMPARE(popup->text(), text);
    }

    // Made hidden on first use, one instance, the report choice and the empty
    // list of its design.
    void asCreated()
    {
        QVERIFY(summaryWindows().isEmpty());
        stats::StatsWindow* w = stats::statsWindow();
        QCOMPARE(stats::statsWindow(), w);
        QCOMPARE(summaryWindows().size(), 1);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Stats Window"));
        QCOMPARE(w->content()->size(), QSize(244, 611));
        QVERIFY(w->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(w->minimumSize(), QSize(64, 64));
        QCOMPARE(report(w)->listCount(), 2);
        QCOMPARE(report(w)->list(0), stats::summaryReportItems().at(0));
        QCOMPARE(report(w)->list(1), stats::summaryReportItems().at(1));
        QCOMPARE(list(w)->headerItem()->text(0), QString("Player Name"));
        QCOMPARE(list(w)->headerItem()->text(1), QString("BA"));
        QCOMPARE(list(w)->rowCount(), 0);
        QCOMPARE(list(w)->headingIndex(), -1);
        QCOMPARE(list(w)->columnWidthsText(), QString("60%,40%"));
    }

    // Both View buttons toggle the one window, shown beside the main
    // window's right edge where the screen has room; "Close" hides it and it
    // comes back as it was.
    void viewAndClose()
    {
        MainWindow* main = mainWindow();
        main->show();
        main->move(20, 0);
        main->resize(400, 500); // room beside it on the screen
        QVERIFY(summaryWindows().isEmpty());

        click(main, "ViewPushButton");
        QCOMPARE(summaryWindows().size(), 1);
        QPointer<QWidget> w = summaryWindows().first();
        QVERIFY(w->isVisible());
        QCOMPARE(w->frameGeometry().left(), main->frameGeometry().right() + 1);
        QCOMPARE(w->frameGeometry().top(), main->frameGeometry().top());

        click(main, "ViewPushButton2");
        QVERIFY(!w->isVisible());
        click(main, "ViewPushButton2");
        QVERIFY(w->isVisible());
        click(w, "BOStatsPushButton");
        clickHeading(w, 1);
        click(main, "ViewPushButton");
        QVERIFY(!w->isVisible());

        click(main, "ViewPushButton");
        QVERIFY(w->isVisible());
        click(w, "closePushButton");
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        click(main, "ViewPushButton2");
        QVERIFY(w->isVisible());
        QCOMPARE(summaryWindows().size(), 1);
        QCOMPARE(list(w)->rowCount(), 4);
        QCOMPARE(list(w)->headingIndex(), 1);
        QCOMPARE(env->messages, QStringList());
    }

    // "Stats" fills the list for the chosen report; choosing alone changes
    // nothing; column 1 sorts by value (innings 0, 4, 9, 10; as text 10
    // would come second).
    void reports()
    {
        stats::StatsWindow* w = stats::statsWindow();
        click(w, "BOStatsPushButton");
        QCOMPARE(env->messages, QStringList());
        QVERIFY(!Module1::db().isOpen());
        const Pairs averages{{"Ann", ".375"}, {"Bob", ".333"}, {"Cal", ".000"}, {"Dee", ".000"}};
        QCOMPARE(rows(w), averages);
        QCOMPARE(list(w)->headerItem()->text(1), QString("BA"));

        report(w)->setListIndex(1);
        QCOMPARE(rows(w), averages);
        QCOMPARE(list(w)->headerItem()->text(1), QString("BA"));

        click(w, "BOStatsPushButton");
        QCOMPARE(list(w)->headerItem()->text(1), QString("Ings Played"));
        QCOMPARE(rows(w), (Pairs{{"Ann", "9"}, {"Bob", "10"}, {"Cal", "0"}, {"Dee", "4"}}));
        QCOMPARE(list(w)->topLevelItem(0)->textAlignment(1) & Qt::AlignHorizontal_Mask,
                 int(Qt::AlignHCenter));

        clickHeading(w, 1);
        QCOMPARE(names(w), (QStringList{"Cal", "Dee", "Ann", "Bob"}));
        clickHeading(w, 0);
        clickHeading(w, 0);
        QCOMPARE(names(w), (QStringList{"Dee", "Cal", "Bob", "Ann"}));

        // Pressed again: rows in the order the players were added, once each.
        click(w, "BOStatsPushButton");
        QCOMPARE(names(w), (QStringList{"Ann", "Bob", "Cal", "Dee"}));

        report(w)->setListIndex(0);
        click(w, "BOStatsPushButton");
        QCOMPARE(list(w)->headerItem()->text(1), QString("BA"));
        QCOMPARE(rows(w), averages);
    }

    // "Stats" while the file cannot be read: held by another program, gone,
    // or the report's table unreadable. The list is emptied first, under the
    // chosen report's heading, and the failure said once: no figure of the
    // press before stays on show. Pressed once the file reads, it lists the
    // report again.
    void failedReadEmptiesTheList_data()
    {
        QTest::addColumn<int>("chosen");    // the report: 0 batting averages, 1 innings played
        QTest::addColumn<QString>("cause"); // "locked", "gone", or the table made unreadable
        QTest::addColumn<QString>("message");
        const QString noConnection = QStringLiteral("Could not connect to Baseball file");
        const QString notRead = stats::msg::statisticsReadFailed();
        QTest::newRow("batting averages, file held") << 0 << "locked" << noConnection;
        QTest::newRow("batting averages, BattingStats unreadable") << 0 << "BattingStats" << notRead;
        QTest::newRow("innings played, file held") << 1 << "locked" << noConnection;
        QTest::newRow("innings played, Position unreadable") << 1 << "Position" << notRead;
        QTest::newRow("innings played, file gone") << 1 << "gone" << noConnection;
    }
    void failedReadEmptiesTheList()
    {
        QFETCH(int, chosen);
        QFETCH(QString, cause);
        QFETCH(QString, message);
        const QString file = data::Paths::databaseFile();
        testing::OtherProgram other;
        other.setFile(file);
        stats::StatsWindow* w = stats::statsWindow();
        report(w)->setListIndex(1 - chosen); // the other report shown first
        click(w, "BOStatsPushButton");
        QCOMPARE(list(w)->rowCount(), 4);
        report(w)->setListIndex(chosen);
        click(w, "BOStatsPushButton");
        const Pairs read = rows(w);
        QCOMPARE(read.size(), 4);
        clickHeading(w, 1);
        QCOMPARE(env->takeMessages(), QStringList());

        {
            std::optional<testing::FileLock> lock;
            if (cause == "locked") {
                lock.emplace(file);
                QVERIFY(lock->locked());
            } else if (cause == "gone") {
                QVERIFY(QFile::rename(file, file + ".away"));
            } else {
                QCOMPARE(other.run({QStringLiteral("alter table %1 rename to Unread").arg(cause)}, {}),
                         QString());
            }
            click(w, "BOStatsPushButton");
            QCOMPARE(env->takeMessages(), QStringList{message});
            QCOMPARE(list(w)->rowCount(), 0);
            QCOMPARE(list(w)->headerItem()->text(1),
                     stats::summaryHeadings(stats::SummaryReport(chosen)).at(1));
            QVERIFY(!Module1::db().isOpen());
        }
        if (cause == "gone")
            QVERIFY(QFile::rename(file + ".away", file));
        else if (cause != "locked")
            QCOMPARE(other.run({QStringLiteral("alter table Unread rename to %1").arg(cause)}, {}),
                     QString());

        click(w, "BOStatsPushButton");
        QCOMPARE(env->takeMessages(), QStringList());
        QCOMPARE(rows(w), read);
        QCOMPARE(list(w)->headingIndex(), -1);
    }

    // Where the summary opens, for the main window's frame, the window's
    // designed size, the frame around it and the screen's area for windows:
    // beside the main window where there is room for the framed window
    // (right, else left, top edges level), otherwise over it against its
    // right edge; always within the screen, frame included, and smaller
    // than designed only as far as the screen forces.
    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("expected"); // the frame's rectangle
        const QSize drawer(244, 611);
        const QRect wide(0, 0, 1920, 1080);
        const QRect svga(0, 0, 800, 600);
        const QMargins none;
        const QMargins framed(4, 30, 4, 4); // a 30 px title bar, 4 px borders: 252 x 645 in all
        QTest::newRow("room on the right")
            << QRect(100, 50, 740, 662) << drawer << none << wide << QRect(840, 50, 244, 611);
        QTest::newRow("just room on the right")
            << QRect(0, 0, 1676, 662) << drawer << none << wide << QRect(1676, 0, 244, 611);
        QTest::newRow("no room on the right, room on the left")
            << QRect(1100, 50, 740, 662) << drawer << none << wide << QRect(856, 50, 244, 611);
        QTest::newRow("just room on the left")
            << QRect(244, 0, 1677, 662) << drawer << none << wide << QRect(0, 0, 244, 611);
        QTest::newRow("wide main window: over it, at its right edge")
            << QRect(20, 10, 1800, 900) << drawer << none << wide << QRect(1576, 10, 244, 611);
        QTest::newRow("main window past the screen's right edge, no room on the left")
            << QRect(100, 10, 2000, 900) << drawer << none << wide << QRect(1676, 10, 244, 611);
        QTest::newRow("main window past the screen's left edge")
            << QRect(-500, 10, 600, 500) << drawer << none << wide << QRect(100, 10, 244, 611);
        QTest::newRow("main window low on the screen: moved up")
            << QRect(100, 700, 400, 300) << drawer << none << wide << QRect(500, 469, 244, 611);
        QTest::newRow("main window above the screen's top")
            << QRect(100, -40, 400, 300) << drawer << none << wide << QRect(500, 0, 244, 611);
        QTest::newRow("small screen: over, no taller than the screen")
            << QRect(20, 10, 740, 700) << drawer << none << svga << QRect(516, 0, 244, 600);
        QTest::newRow("screen narrower than the drawer")
            << QRect(0, 0, 150, 100) << drawer << none << QRect(0, 0, 200, 500) << QRect(0, 0, 200, 500);
        QTest::newRow("second screen with a panel, over")
            << QRect(2000, 40, 1100, 800) << drawer << none << QRect(1920, 30, 1280, 994)
            << QRect(2856, 40, 244, 611);
        QTest::newRow("second screen with a panel, left")
            << QRect(2300, 20, 800, 600) << drawer << none << QRect(1920, 30, 1280, 994)
            << QRect(2056, 30, 244, 611);

        // Framed: the title bar and borders count wherever the window goes.
        QTest::newRow("framed, room on the right")
            << QRect(100, 50, 740, 662) << drawer << framed << wide << QRect(840, 50, 252, 645);
        QTest::newRow("framed, room on the right for the window but not its frame: left")
            << QRect(300, 0, 1370, 662) << drawer << framed << wide << QRect(48, 0, 252, 645);
        QTest::newRow("framed, low on the screen: moved up, bottom border on it")
            << QRect(100, 700, 400, 300) << drawer << framed << wide << QRect(500, 435, 252, 645);
        QTest::newRow("framed, 800x600: title bar on the screen, 34 px less window")
            << QRect(20, 10, 740, 700) << drawer << framed << svga << QRect(508, 0, 252, 600);
        QTest::newRow("framed, 800x600 under a panel, main window filling it")
            << QRect(0, 27, 800, 573) << drawer << framed << QRect(0, 27, 800, 573)
            << QRect(548, 27, 252, 573);
        QTest::newRow("framed, screen narrower than the drawer")
            << QRect(0, 0, 150, 100) << drawer << framed << QRect(0, 0, 200, 500) << QRect(0, 0, 200, 500);
    }
    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, size);
        QFETCH(QMargins, frame);
        QFETCH(QRect, screen);
        const QRect placed = stats::summaryPlacement(anchor, size, frame, screen);
        QTEST(placed, "expected");
        QVERIFY(screen.contains(placed));
    }

    // Placed for a svga screen and then for a larger one, the summary keeps
    // its frame on each, title bar included, with the window inside made
    // smaller only by what that screen lacks; on the larger one it takes its
    // designed size back. Before it is first shown its frame is not known
    // and the main window's stands in for it.
    void fitsEachScreen()
    {
        MainWindow* main = mainWindow();
        main->show();
        main->move(20, 10);
        const QRect mainFrame = main->frameGeometry();
        const QRect mainInside = main->geometry();
        const QMargins frame(mainInside.left() - mainFrame.left(), mainInside.top() - mainFrame.top(),
                             mainFrame.right() - mainInside.right(),
                             mainFrame.bottom() - mainInside.bottom());
        QVERIFY2(!frame.isNull(), "the platform draws no frame: nothing to count");
        const QRect svga(0, 0, 800, 600);
        const QRect large(0, 0, 1920, 1080);
        stats::StatsWindow* w = stats::statsWindow();
        const QSize designed = w->designedSize();
        QCOMPARE(designed.width(), 244);
        QVERIFY(designed.height() + frame.top() + frame.bottom() > svga.height());

        w->placeBeside(main, svga); // before it is shown: its frame not known yet
        w->show();
        QVERIFY(svga.contains(w->frameGeometry()));
        QCOMPARE(w->frameGeometry().height(), svga.height());
        const int menuBar = designed.height() - 611;
        QCOMPARE(w->content()->size(), QSize(244, svga.height() - frame.top() - frame.bottom() - menuBar));

        w->placeBeside(main, large);
        QCOMPARE(w->content()->size(), QSize(244, 611));
        QVERIFY(large.contains(w->frameGeometry()));
        QCOMPARE(w->frameGeometry().top(), mainFrame.top());

        w->placeBeside(main, svga);
        QVERIFY(svga.contains(w->frameGeometry()));
        QCOMPARE(w->frameGeometry().height(), svga.height());
    }

    // The window manager frames the summary only once it is shown, and the
    // main window's frame, which stands in for its own until then, may be
    // thinner (a maximized main window's has no borders; here the main
    // window has no frame at all). Once on the screen the summary is placed
    // again with its own frame, within the screen, over the main window at
    // its right edge; hidden, moved and shown again without View, it stays
    // where it was put.
    void placedAgainWithItsOwnFrame()
    {
        const QRect svga(0, 0, 800, 600);
        QWidget anchor(nullptr, Qt::FramelessWindowHint);
        anchor.setGeometry(svga);
        anchor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&anchor));
        QCOMPARE(anchor.frameGeometry(), anchor.geometry());

        stats::StatsWindow* w = stats::statsWindow();
        w->placeBeside(&anchor, svga); // its own frame not known yet
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect frame = w->frameGeometry();
        QVERIFY2(frame != w->geometry(), "the platform draws no frame: nothing to count");
        QVERIFY2(svga.contains(frame),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())));
        QCOMPARE(frame.right(), svga.right());
        QCOMPARE(frame.height(), svga.height());

        w->hide();
        w->move(100, 50);
        const QRect moved = w->geometry();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->geometry(), moved);
    }

    // The main window as built leaves no room beside it on the screen (the
    // offscreen screen is smaller than it): View opens the summary over it,
    // wholly within the screen's area for windows, no taller than that.
    void opensWithinTheScreen()
    {
        MainWindow* main = mainWindow();
        main->show();
        main->move(20, 10);
        const QRect room = main->screen()->availableGeometry();
        QVERIFY(main->frameGeometry().right() + 244 > room.right());
        QVERIFY(main->frameGeometry().left() - 244 < room.left());

        click(main, "ViewPushButton");
        QCOMPARE(summaryWindows().size(), 1);
        QWidget* w = summaryWindows().first();
        QVERIFY(w->isVisible());
        QVERIFY2(room.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        QCOMPARE(w->frameGeometry().right(), main->frameGeometry().right());
        QVERIFY(main->frameGeometry().intersects(w->frameGeometry()));
        // Its list and buttons are all there to use.
        QVERIFY(w->findChild<QPushButton*>("closePushButton")->isVisibleTo(w));
        click(w, "closePushButton");
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
