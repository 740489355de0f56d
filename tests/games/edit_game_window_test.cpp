/*
 * Tests the Edit Game window returned by games::editGameWindow(), which gives back one shared
 * instance until that instance is deleted. The tests check each named control's place, font and
 * text, the popups' rows and the focus order, and what loadGame puts into the popups and fields
 * and how input() reads them back. They also check tool tips for long text, and that keys and
 * resizing leave the window as it was. Each test gets a fresh TestEnv in init, and cleanup deletes
 * whatever window the getter returns, so no loaded game or selection carries into the next test.
 */
#include "games/edit_game_window.h"
#include "support/controls.h"
#include "support/test_env.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

using games::EditGameWindow;

namespace {

// Finds a popup by its object name. Callers use the result without a null check, so the name must
// match a child of the window.
ui::PopupMenu* popup(const QWidget* w, const char* name)
{
    return w->findChild<ui::PopupMenu*>(QLatin1String(name));
}

} // namespace

class EditGameWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<testing::TestEnv> env;
    // The expected year rows run from six years before this value to three after, so a current
    // year of 2026 gives 2020 to 2029.
    const int year = QDate::currentDate().year();

private slots:
    void init() { env = std::make_unique<testing::TestEnv>(); }
    // If a test closed the window, the getter makes a fresh one here only so it can be deleted.
    void cleanup()
    {
        delete games::editGameWindow();
        env.reset();
    }

    // Each row names a child by object name and gives its geometry relative to the window, its
    // font pixel size and the text it shows. For a popup, that text is the selected row, so the
    // year popup starts on last year.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("text"); // caption, or the popup's selected row
        QTest::newRow("month") << "MonthPopupMenu" << QRect(77, 47, 60, 20) << 11 << "01";
        QTest::newRow("day") << "DayPopupMenu" << QRect(148, 47, 60, 20) << 11 << "01";
        QTest::newRow("year") << "YearPopupMenu" << QRect(223, 47, 89, 20) << 11
                              << QString::number(QDate::currentDate().year() - 1);
        QTest::newRow("hour") << "HourPopupMenu" << QRect(114, 74, 60, 20) << 11 << "00";
        QTest::newRow("minute") << "MinutePopupMenu" << QRect(186, 74, 60, 20) << 11 << "00";
        QTest::newRow("h/v") << "HVPopupMenu" << QRect(144, 101, 80, 20) << 11 << "Home";
        QTest::newRow("opponent") << "OpponentEditField" << QRect(144, 125, 180, 22) << 12 << "";
        QTest::newRow("location") << "LocationEditField" << QRect(144, 150, 180, 22) << 12 << "";
        QTest::newRow("save") << "GamePushButton" << QRect(148, 184, 69, 20) << 12 << "Save";
        QTest::newRow("opponent label") << "StaticText3" << QRect(69, 126, 100, 20) << 12 << "Opponent";
        QTest::newRow("location label") << "StaticText12" << QRect(77, 152, 100, 20) << 12 << "Location";
        QTest::newRow("h/v label") << "StaticText13" << QRect(49, 101, 100, 20) << 12 << "Home/Visitor";
        QTest::newRow("time label") << "StaticText14" << QRect(66, 74, 60, 20) << 12 << "Time";
        QTest::newRow("colon") << "StaticText15" << QRect(178, 74, 10, 20) << 12 << ":";
        QTest::newRow("slash 1") << "StaticText16" << QRect(140, 47, 10, 20) << 12 << "/";
        QTest::newRow("slash 2") << "StaticText19" << QRect(213, 47, 10, 20) << 12 << "/";
        QTest::newRow("date label") << "StaticText21" << QRect(35, 47, 50, 20) << 12 << "Date";
        QTest::newRow("heading") << "StaticText1" << QRect(90, 14, 212, 20) << 14 << "Edit Game Information";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, textSize);
        QFETCH(QString, text);
        EditGameWindow* w = games::editGameWindow();
        auto* c = w->findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), static_cast<QWidget*>(w));
        QCOMPARE(c->geometry(), rect);
        QCOMPARE(c->font().pixelSize(), textSize);
        QVERIFY(c->isEnabled());
        QString shown;
        if (auto* p = qobject_cast<ui::PopupMenu*>(c))
            shown = p->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            shown = e->text();
        else if (auto* b = qobject_cast<QPushButton*>(c))
            shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(c))
            shown = l->text();
        QCOMPARE(shown, text);
        auto* label = qobject_cast<QLabel*>(c);
        // Only the colon and slash labels are bold.
        QCOMPARE(c->font().bold(), label && (text == ":" || text == "/"));
        QCOMPARE(c->font().underline(), name == "StaticText1");
        // A default or auto-default button would be pressed by Return in a line edit.
        // keysPressNoButtonAndResizeMovesNothing relies on neither being set.
        if (auto* b = qobject_cast<QPushButton*>(c))
            QVERIFY(!b->isDefault() && !b->autoDefault());
    }

    void windowAndRows()
    {
        EditGameWindow* w = games::editGameWindow();
        // While the window lives, the getter returns the same instance.
        QCOMPARE(games::editGameWindow(), w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("EditGameWindow"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Edit Game Information"));
        QCOMPARE(w->size(), QSize(348, 225));
        QVERIFY(w->isModal());

        QCOMPARE(testing::popupRows(popup(w, "MonthPopupMenu")).size(), 12);
        QCOMPARE(testing::popupRows(popup(w, "DayPopupMenu")).last(), QStringLiteral("31"));
        QCOMPARE(testing::popupRows(popup(w, "HourPopupMenu")).last(), QStringLiteral("23"));
        // Minutes come in steps of five, giving twelve rows.
        QCOMPARE(testing::popupRows(popup(w, "MinutePopupMenu")),
                 QString("00 05 10 15 20 25 30 35 40 45 50 55").split(' '));
        QStringList years;
        for (int y = year - 6; y <= year + 3; ++y)
            years << QString::number(y);
        QCOMPARE(testing::popupRows(popup(w, "YearPopupMenu")), years);
        QCOMPARE(testing::popupRows(popup(w, "HVPopupMenu")), (QStringList{"Home", "Visitor"}));

        // Focus runs through the inputs in order; the labels take none.
        const QStringList order = {"MonthPopupMenu",    "DayPopupMenu",      "YearPopupMenu",
                                   "HourPopupMenu",     "MinutePopupMenu",   "HVPopupMenu",
                                   "OpponentEditField", "LocationEditField", "GamePushButton"};
        // Each input's next focus is the one listed after it, so the labels between them never
        // take focus.
        for (int i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(w->findChild<QWidget*>(order[i])->nextInFocusChain()->objectName(), order[i + 1]);

        // The close box discards the window; the getter then makes a new one.
        QPointer<EditGameWindow> first = w;
        w->show();
        w->close();
        // QTRY_VERIFY polls, because the window may be deleted only after close() returns.
        QTRY_VERIFY(!first);
        QVERIFY(games::editGameWindow());
    }

    void load_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("homeVisitor");
        // These are zero-based list indices. In "last rows", October 31 gives 9 and 30, year y+3
        // gives 9 because y-6 is row 0, 21:55 gives 21 and 11, and Visitor gives 1.
        QTest::addColumn<QList<int>>("rows"); // month, day, year, hour, minute, h/v
        const int y = QDate::currentDate().year();
        QTest::newRow("last rows") << QStringLiteral("%1-10-31 21:55:00").arg(y + 3) << "Visitor"
                                   << QList<int>{9, 30, 9, 21, 11, 1};
        QTest::newRow("first rows") << QStringLiteral("%1-01-01 00:00:00").arg(y - 6) << "Home"
                                    << QList<int>{0, 0, 0, 0, 0, 0};
        // An empty home/visitor text selects row 1, Visitor. Minute 30 is row 6.
        QTest::newRow("other h/v text")
            << QStringLiteral("%1-06-15 12:30:00").arg(y) << "" << QList<int>{5, 14, 6, 12, 6, 1};
        // An older game's year and an odd minute get rows of their own.
        QTest::newRow("year before the rows") << "2010-05-07 18:32:00"
                                              << "Home" << QList<int>{4, 6, 0, 18, 7, 0};
    }
    void load()
    {
        QFETCH(QString, date);
        QFETCH(QString, homeVisitor);
        QFETCH(QList<int>, rows);
        EditGameWindow* w = games::editGameWindow();
        // An earlier edit must not show through.
        w->loadGame({7, "Eagles", "2010-02-03 04:05:00", "Visitor", "Old", "Old"});
        w->loadGame({42, "Eagles", date, homeVisitor, "St. Mary's", ""});
        QCOMPARE(w->gameId(), qint64(42));
        const char* names[] = {"MonthPopupMenu", "DayPopupMenu",    "YearPopupMenu",
                               "HourPopupMenu",  "MinutePopupMenu", "HVPopupMenu"};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(popup(w, names[i])->listIndex(), rows[i]);
        // The year popup normally has ten rows. The added 2010 row makes eleven.
        QCOMPARE(popup(w, "YearPopupMenu")->count(), date.startsWith("2010") ? 11 : 10);
        const games::GameInput in = w->input();
        // input() must rebuild exactly the loaded date text, with the same zero padding, so each
        // popup's row must map back to its value.
        QCOMPARE(QStringLiteral("%1-%2-%3 %4:%5:00")
                     .arg(in.year)
                     .arg(in.month, 2, 10, QChar('0'))
                     .arg(in.day, 2, 10, QChar('0'))
                     .arg(in.hour, 2, 10, QChar('0'))
                     .arg(in.minute, 2, 10, QChar('0')),
                 date);
        // Any home/visitor text other than "Home" reads back as Visitor.
        QCOMPARE(in.homeVisitor, homeVisitor == "Home" ? QStringLiteral("Home") : QStringLiteral("Visitor"));
        QCOMPARE(in.opponent, QStringLiteral("St. Mary's"));
        QCOMPARE(in.location, QString());
    }

    // An opponent or a location of ordinary length shows whole in its field;
    // a longer one shows whole as the field's tool tip.
    void longNamesShowWhole()
    {
        EditGameWindow* w = games::editGameWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->loadGame(
            {42, "Eagles", "2011-05-07 18:30:00", "Home", "Riverside Rockets", "Memorial Park Field 1"});
        for (const char* name : {"OpponentEditField", "LocationEditField"}) {
            auto* field = w->findChild<QLineEdit*>(name);
            // The 10 pixels leave room for the field's frame and margins, so the text fits with
            // nothing cut off.
            QVERIFY2(QFontMetrics(field->font()).horizontalAdvance(field->text()) + 10 <= field->width(),
                     name);
        }
        auto* location = w->findChild<QLineEdit*>("LocationEditField");
        const QString longName = QStringLiteral("Memorial Park Field 1, ").repeated(6);
        location->setText(longName);
        // A ToolTip help event sent to the field stands in for hovering over it. The tip must show
        // the whole text, not a shortened one.
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), location->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(location, &help);
        QCOMPARE(QToolTip::text(), longName);
        QToolTip::hideText();
        w->hide();
    }

    void keysPressNoButtonAndResizeMovesNothing()
    {
        EditGameWindow* w = games::editGameWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Return, Enter and Escape in the opponent field must neither close the window nor post
        // any message to the test environment.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter})
            QTest::keyClick(w->findChild<QWidget*>("OpponentEditField"), key);
        QVERIFY(w->isVisible());
        QVERIFY(env->messages.isEmpty());
        const QRect save = w->findChild<QWidget*>("GamePushButton")->geometry();
        // Controls keep fixed positions, so resizing the window moves none of them.
        w->resize(600, 500);
        QCOMPARE(w->findChild<QWidget*>("GamePushButton")->geometry(), save);
        w->hide();
    }
};

QTEST_MAIN(EditGameWindowTest)
#include "edit_game_window_test.moc"
