/*
 * Qt Test cases for the add-player and delete-player windows: the names, texts, fonts and places
 * of their controls, the message the add window shows for each refused name, and how both windows
 * hide, show again and get built anew. Before each test, init opens the shared test database,
 * stores team "Bears" with player "Ann" in one committed transaction, closes the connection and
 * makes Bears the current team. After each test, cleanup deletes both windows and the main window
 * and closes the database. Messages the windows raise collect on env, and the tests read them from
 * there.
 */
#include "app/module1.h"
#include "data/database.h"
#include "players/add_player_window.h"
#include "players/delete_player_window.h"
#include "support/fixtures.h"
#include "support/test_env.h"
#include "ui/form.h"
#include "ui/main_window/main_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Counts stored Player rows whose PlayerName equals name exactly. The name goes in through the ?
// placeholder, so a quote as in "Bo O'Hara" needs no escaping.
qint64 playerCount(const QString& name)
{
    return testing::countRows(QStringLiteral("select count(*) from Player where PlayerName = ?"), {name});
}

} // namespace

// Each test reaches the windows only through players::addPlayerWindow() and
// players::deletePlayerWindow(), never through pointers kept between tests.
class PlayerWindowsTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    QLineEdit* nameField()
    {
        // Looks the field up by object name on every call, so it finds the field of whatever add
        // window currently exists, including one rebuilt after a close.
        return ui::control<QLineEdit>(players::addPlayerWindow(), QStringLiteral("NameEditField"));
    }
    // Finds a push button of w by its object name. The name is Latin-1 text such as
    // "AddPushButton".
    QPushButton* button(QWidget* w, const char* name)
    {
        return ui::control<QPushButton>(w, QString::fromLatin1(name));
    }

private slots:
    void init()
    {
        // Every test needs "Bears" with one player "Ann" on file: the refusal rows and the count
        // checks rely on Ann being stored exactly once.
        QVERIFY(openDatabase());
        // Team and player are written in one transaction, and the commit must succeed or the test
        // stops here.
        data::Transaction tx(db());
        testing::addTeam(db(), QStringLiteral("Bears"), 6, {QStringLiteral("Ann")});
        QVERIFY(tx.commit());
        // The fixture's connection is closed again so the windows under test open and close the
        // database themselves. returnAddsAndCancelKeepsTheName later checks that it is closed
        // after an add.
        db().close();
        // The add window checks names against this current team. addRefusals overrides it per row.
        Module1::setCurrentTeam(QStringLiteral("Bears"));
    }
    void cleanup()
    {
        // Deleting the windows makes the next test's accessor calls build new ones, the same as
        // closing them does in closedWindowsAreMadeAnew.
        delete players::addPlayerWindow();
        delete players::deletePlayerWindow();
        delete mainWindow();
        closeDatabase();
    }

    // Each row gives a control's object name, its expected text and its rectangle in the
    // coordinates of the window's content widget.
    void addWindowControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("label") << "StaticText1"
                               << "Enter Player's Name" << QRect(36, 31, 120, 20);
        QTest::newRow("field") << "NameEditField"
                               << "" << QRect(168, 30, 172, 22);
        QTest::newRow("add") << "AddPushButton"
                             << "Add" << QRect(237, 75, 69, 20);
        QTest::newRow("cancel") << "CancelPushButton"
                                << "Cancel" << QRect(87, 75, 69, 20);
    }
    void addWindowControls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        players::AddPlayerWindow* w = players::addPlayerWindow();
        QCOMPARE(w->objectName(), QStringLiteral("AddPlayerWindow"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Add Player"));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->content()->size(), QSize(387, 115));
        QWidget* c = ui::findControl(w, name);
        QVERIFY(c);
        // The position is mapped into the content widget, so any frame or title bar around the
        // content does not shift the expected point.
        QCOMPARE(c->mapTo(w->content(), QPoint(0, 0)), geometry.topLeft());
        if (qobject_cast<QLabel*>(c)) {
            // The platform's font may need a little more width: the label
            // takes it toward its field, never into it.
            QCOMPARE(c->height(), geometry.height());
            QVERIFY(c->width() >= geometry.width());
            // 168 is the field's left x from the "field" row, so the widened label must still end
            // left of the field.
            QVERIFY(c->geometry().right() < 168);
        } else {
            QCOMPARE(c->size(), geometry.size());
        }
        // All four controls use a 12-pixel font, whatever kind of control they are.
        QCOMPARE(c->font().pixelSize(), 12);
        // The text is read according to the control's type. Anything that is neither a label nor a
        // line edit is taken to be a push button.
        if (auto* l = qobject_cast<QLabel*>(c))
            QCOMPARE(l->text(), text);
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            QCOMPARE(e->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton*>(c)->text(), text);
    }

    // Unlike the add window, the delete window is visible and modal as soon as the accessor
    // returns it.
    void deleteWindowControls()
    {
        players::DeletePlayerWindow* w = players::deletePlayerWindow();
        QCOMPARE(w->objectName(), QStringLiteral("DeleteWindow"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Warning"));
        QVERIFY(w->isVisible());
        QVERIFY(w->isModal());
        QCOMPARE(w->size(), QSize(370, 123));
        auto* warning = ui::control<QLabel>(w, QStringLiteral("StaticText1"));
        QCOMPARE(
            warning->text(),
            QStringLiteral("Deleting a Player will Permanently remove all Information about his Player! "));
        // The length of 76 pins the trailing blank at the end of the warning text.
        QCOMPARE(warning->text().size(), 76);
        QCOMPARE(warning->geometry(), QRect(20, 6, 330, 70));
        QVERIFY(warning->font().bold());
        QCOMPARE(warning->font().pixelSize(), 18);
        QVERIFY(warning->wordWrap());
        // The alignment is tested with a mask because it may also carry vertical flags.
        QVERIFY(warning->alignment() & Qt::AlignHCenter);
        // The warning is drawn in pure red.
        QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(button(w, "DeletePushButton")->geometry(), QRect(71, 88, 69, 20));
        QCOMPARE(button(w, "DeletePushButton")->text(), QStringLiteral("Delete"));
        QCOMPARE(button(w, "CancelPushButton")->geometry(), QRect(232, 88, 69, 20));
        QCOMPARE(button(w, "CancelPushButton")->text(), QStringLiteral("Cancel"));
        // While the window lives, the accessor hands back the same object rather than building
        // another one.
        QCOMPARE(players::deletePlayerWindow(), w);

        // Return answers "Cancel": the window hides and nothing is deleted.
        QTest::keyClick(w, Qt::Key_Return);
        // After Return the window is hidden, Ann is still stored once and no message was raised.
        QVERIFY(!w->isVisible());
        QCOMPARE(playerCount(QStringLiteral("Ann")), 1);
        QVERIFY(env->messages.isEmpty());
    }

    // Each row gives the current team, whether the database file exists, what is typed and the one
    // message expected.
    void addRefusals_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "Bears" << true << ""
                                    << "Enter Player's Name";
        QTest::newRow("no open team") << "" << true << "Kim"
                                      << "Open a Team before adding a Player";
        QTest::newRow("name on the team") << "Bears" << true << "Ann"
                                          << "A Player of this Name is already on the Team";
        QTest::newRow("no database file") << "Bears" << false << "Kim"
                                          << "Could not connet to Baseball file";
        // "Lions" was never stored by init, so it stands for a current team that is missing from
        // the file.
        QTest::newRow("team deleted meanwhile") << "Lions" << true << "Kim"
                                                << "This Team no longer exists. Nothing was saved.";
        QTest::newRow("blanks only") << "Bears" << true << "   "
                                     << "Enter Player's Name";
        // The surrounding blanks are ignored when the name is compared with Ann, so this row is
        // refused like the plain "Ann" row.
        QTest::newRow("name on the team but for blanks") << "Bears" << true << " Ann "
                                                         << "A Player of this Name is already on the Team";
        QTest::newRow("line break") << "Bears" << true << "Kim\nLee"
                                    << "A name cannot contain a line break.";
    }
    void addRefusals()
    {
        QFETCH(QString, team);
        QFETCH(bool, withFile);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // An empty string leaves no open team, as in the "no open team" row.
        Module1::setCurrentTeam(team);
        if (!withFile)
            QVERIFY(QFile::remove(Module1::db().file()));
        players::AddPlayerWindow* w = players::addPlayerWindow();
        w->show();
        nameField()->setText(typed);
        button(w, "AddPushButton")->click();
        // Exactly one message is expected, the one given in the row.
        QCOMPARE(env->takeMessages(), QStringList{message});
        // The window stays with what was typed.
        QVERIFY(w->isVisible());
        QCOMPARE(nameField()->text(), typed);
        // Nothing is stored on a refusal: Ann keeps her single row from init, and every other
        // typed text still counts zero.
        if (withFile)
            QCOMPARE(playerCount(typed), typed == QLatin1String("Ann") ? 1 : 0);
    }

    // Cancel and Add both hide the window, but only a successful add clears the field.
    void returnAddsAndCancelKeepsTheName()
    {
        players::AddPlayerWindow* w = players::addPlayerWindow();
        w->show();
        // Cancel: hidden, the name still typed, nothing stored.
        nameField()->setText(QStringLiteral("Bo O'Hara"));
        button(w, "CancelPushButton")->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(playerCount(QStringLiteral("Bo O'Hara")), 0);
        // The page's "Add" shows the window again, with the name.
        mainWindow()->AddPlayerPushButton_Action();
        QVERIFY(w->isVisible());
        QCOMPARE(nameField()->text(), QStringLiteral("Bo O'Hara"));
        // Any key but Return only edits; Return adds.
        QTest::keyClick(nameField(), Qt::Key_X);
        QTest::keyClick(nameField(), Qt::Key_Backspace);
        QCOMPARE(playerCount(QStringLiteral("Bo O'Hara")), 0);
        QTest::keyClick(nameField(), Qt::Key_Return);
        QVERIFY(env->messages.isEmpty());
        QCOMPARE(playerCount(QStringLiteral("Bo O'Hara")), 1);
        QVERIFY(!w->isVisible());
        // After a successful add the field is emptied for the next name.
        QCOMPARE(nameField()->text(), QString());
        // The window closes the connection again once the player is stored.
        QVERIFY(!Module1::db().isOpen());
        // The page's "Add" toggles the window.
        mainWindow()->AddPlayerPushButton_Action();
        QVERIFY(w->isVisible());
        mainWindow()->AddPlayerPushButton_Action();
        QVERIFY(!w->isVisible());
    }

    // Closing a window destroys it once deferred deletes run. The next accessor call then builds a
    // fresh window in its initial state.
    void closedWindowsAreMadeAnew()
    {
        QPointer<players::AddPlayerWindow> add = players::addPlayerWindow();
        add->show();
        nameField()->setText(QStringLiteral("Zed"));
        // The close only queues the deletion. Sending the posted DeferredDelete events runs it
        // now, and the QPointer drops to null.
        add->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(add.isNull());
        // The new add window starts hidden, and "Zed" typed in the old window is gone.
        QVERIFY(!players::addPlayerWindow()->isVisible());
        QCOMPARE(nameField()->text(), QString());

        QPointer<players::DeletePlayerWindow> del = players::deletePlayerWindow();
        del->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(del.isNull());
        // A freshly built delete window is visible straight away, as in deleteWindowControls.
        QVERIFY(players::deletePlayerWindow()->isVisible());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(PlayerWindowsTest)
#include "player_windows_test.moc"
