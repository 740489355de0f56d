#include "app/module1.h"
#include "data/database.h"
#include "data/paths.h"
#include "stats/season_summary_model.h"
#include "stats/positions/stats_window.h"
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
#include <QtTest>

#include <memory>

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
    // window's right edge; "Close" hides it and it comes back as it was.
    void viewAndClose()
    {
        MainWindow* main = mainWindow();
        main->show();
        main->move(20, 10);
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

    void connectionFailure()
    {
        stats::StatsWindow* w = stats::statsWindow();
        click(w, "BOStatsPushButton");
        QVERIFY(QFile::remove(data::Paths::databaseFile()));
        report(w)->setListIndex(1);
        click(w, "BOStatsPushButton");
        QCOMPARE(env->messages, QStringList{"Could not connect to Baseball file"});
        QCOMPARE(list(w)->headerItem()->text(1), QString("BA"));
        QCOMPARE(list(w)->rowCount(), 4);
    }
};

QTEST_MAIN(StatsWindowTest)
#include "stats_window_test.moc"
