#include "data/database.h"
#include "games/games_model.h"
#include "lineup/lineup_messages.h"
#include "lineup/positions_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QSet>
#include <QtTest>

#include <algorithm>

using lineup::PositionChoice;

class PositionsModelTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT

    QList<qint64> ids; // Ann, Bob, Cy, Ann (a second player of that name)
    qint64 game = 0;   // played by Cy, Ann, Bob, Ann (the second), in that order

    void setInning(qint64 player, int inning, int entry, const QString& code)
    {
        QVERIFY(db->exec(
            QStringLiteral("update Position set ING%1 = ?, INGtxt%1 = ? where Gameid = ? and Playerid = ?")
                .arg(inning),
            {entry, code, game, player}));
    }

    games::GameRef ref() const { return testing::gameRef(*db, game); }
    // The game's Position rows as a page that reads them now holds them.
    lineup::StoredPositions readNow() const
    {
        return lineup::readPositionRows(*db, game).value_or(lineup::StoredPositions{});
    }
    // The rows of the page as it shows them after a save that handed back
    // `renewed`: a row whose Position rows all went with their player (the
    // save found them gone) is no longer one.
    static void keepStoredRows(QList<PositionChoice>& rows, const lineup::StoredPositions& renewed)
    {
        QSet<qint64> stored;
        for (const lineup::StoredPositionRow& row : renewed)
            stored.insert(row.rowId);
        rows.removeIf([&stored](const PositionChoice& row) {
            return !row.rowIds.isEmpty()
                && std::none_of(row.rowIds.cbegin(), row.rowIds.cend(),
                                [&stored](qint64 id) { return stored.contains(id); });
        });
    }
    // A player's Position rows of the game.
    QList<qint64> rowsOf(qint64 player) const
    {
        QList<qint64> out;
        for (const lineup::StoredPositionRow& row : readNow())
            if (row.playerId == player)
                out << row.rowId;
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        // Positions in use: Cat, Pit, Pit2, 1st; then "Out" marked used as well.
        ids = testing::addTeam(*db, "Tigers", 7, {"Ann", "Bob", "Cy", "Ann"}, 4);
        QVERIFY(db->exec("update PositionSelected set BeingUsed = 'TRUE' where AllPosition = 'Out'"));
        testing::addTeam(*db, "Lions", 9, {"Zed"}, 19);
        game = testing::addGame(*db, "Tigers", "2010-05-01 18:30:00");
        QVERIFY(testing::setAttendance(*db, game, {ids[2], ids[0], ids[1], ids[3]}));
    }
    void cleanup() { closeDatabase(); }

    // The team's innings and positions in use, the game's players in
    // attendance order, each with the positions of his own row: the two
    // players named Ann keep theirs apart.
    void loadMatchesRowsByPlayerId()
    {
        setInning(ids[0], 0, 2, "Pit");
        setInning(ids[3], 0, 1, "Cat");
        setInning(ids[3], 6, 5, "Out");
        QVERIFY(db->exec("delete from Player where rowid = ?", {ids[1]}));

        const auto loaded = lineup::loadPositions(*db, "Tigers", game);
        QVERIFY(loaded);
        QCOMPARE(loaded->innings, 7);
        QCOMPARE(loaded->positionsInUse, (QStringList{"Cat", "Pit", "Pit2", "1st", "Out"}));
        QCOMPARE(loaded->players.size(), 4);
        const QList<qint64> order{ids[2], ids[0], ids[1], ids[3]};
        const QStringList names{"Cy", "Ann", "", "Ann"}; // Bob's Player row is gone
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(loaded->players[i].playerId, order[i]);
            QCOMPARE(loaded->players[i].name, names[i]);
        }
        QCOMPARE(loaded->players[1].innings[0], (lineup::InningPosition{2, "Pit"}));
        QCOMPARE(loaded->players[3].innings[0], (lineup::InningPosition{1, "Cat"}));
        QCOMPARE(loaded->players[3].innings[6], (lineup::InningPosition{5, "Out"}));
        QCOMPARE(loaded->players[0].innings[0], lineup::InningPosition{}); // never saved: NULL
    }

    // A game without attendance lists nobody; a team without positions in
    // use offers none.
    void emptyGameAndNoPositions()
    {
        const qint64 empty = testing::addGame(*db, "Tigers", "2010-05-02 18:30:00");
        QVERIFY(db->exec("update PositionSelected set BeingUsed = 'FALSE'"));
        const auto loaded = lineup::loadPositions(*db, "Tigers", empty);
        QVERIFY(loaded);
        QVERIFY(loaded->players.isEmpty());
        QVERIFY(loaded->positionsInUse.isEmpty());
    }

    // One inning of every row whose popup was changed, in its own columns
    // only; no entry chosen is 0 and empty text; a popup left as shown
    // writes nothing (its NULLs stay); a row without a Position row of the
    // game is reported.
    void saveWritesOneInning()
    {
        setInning(ids[2], 1, 4, "1st"); // another inning, kept
        const QList<PositionChoice> rows{{ids[2], 1, "Cat", rowsOf(ids[2])},
                                         {ids[0], 0, "", rowsOf(ids[0])},
                                         {ids[1], 5, "Out", rowsOf(ids[1])},
                                         {ids[3], 0, "", rowsOf(ids[3]), true},
                                         {999, 3, "Pit2", {}}};
        lineup::SavedInning saved;
        QVERIFY(lineup::savePositions(*db, ref(), 2, readNow(), rows, nullptr, &saved));
        // What the save hands back is what a new read gives.
        QCOMPARE(saved.rows, readNow());
        QCOMPARE(saved.listings, lineup::readPageListings(*db, game).value());

        const auto rowsRead = lineup::readPositionRows(*db, game);
        QVERIFY(rowsRead);
        QHash<qint64, lineup::InningPositions> read; // each player's positions (he has one row)
        for (const lineup::StoredPositionRow& row : *rowsRead)
            read.insert(row.playerId, row.innings);
        QCOMPARE(read.value(ids[2])[2], (lineup::InningPosition{1, "Cat"}));
        QCOMPARE(read.value(ids[2])[1], (lineup::InningPosition{4, "1st"}));
        QCOMPARE(read.value(ids[1])[2], (lineup::InningPosition{5, "Out"}));
        QCOMPARE(read.value(ids[0])[2], lineup::InningPosition{});
        QCOMPARE(
            testing::countRows(*db,
                               "select count(*) from Position where Gameid = ? and typeof(INGtxt2) = 'text'"
                               " and typeof(ING2) = 'integer' and Playerid <> ?",
                               {game, ids[3]}),
            3);
        QCOMPARE(testing::countRows(*db,
                                    "select count(*) from Position where Playerid = ? and ING2 is null"
                                    " and INGtxt2 is null",
                                    {ids[3]}),
                 1);
        QCOMPARE(testing::countRows(
                     *db, "select count(*) from Position where ING3 is not null or INGtxt0 is not null"),
                 0);
        QCOMPARE(testing::countRows(*db, "select count(*) from Position"), 4);
    }

    void saveRefusesOrFails()
    {
        const QList<PositionChoice> rows{{ids[2], 1, "Cat", rowsOf(ids[2])},
                                         {ids[0], 2, "Pit", rowsOf(ids[0])},
                                         {ids[1], 3, "Pit2", rowsOf(ids[1])}};
        const lineup::StoredPositions page = readNow();
        // No inning: nothing written.
        QCOMPARE(lineup::savePositions(*db, ref(), -1, page, rows).kind(), data::Result::Kind::Refused);
        QCOMPARE(lineup::savePositions(*db, ref(), 9, page, rows).kind(), data::Result::Kind::Refused);
        // A statement failing at the third row: the first two are not kept.
        QVERIFY(db->exec(QStringLiteral("create trigger refuse before update on Position"
                                        " when new.Playerid = %1 begin select raise(abort, 'refused'); end")
                             .arg(ids[1])));
        lineup::SavedInning saved;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("positions: update failed"));
        QCOMPARE(lineup::savePositions(*db, ref(), 0, page, rows, nullptr, &saved).kind(),
                 data::Result::Kind::Failed);
        QVERIFY(saved.rows.isEmpty()); // untouched
        QVERIFY(saved.listings.isEmpty());
        QCOMPARE(testing::countRows(*db, "select count(*) from Position where ING0 is not null"), 0);
    }

    // What another program may do to the game's Position rows between the
    // page's read and its save of inning 1: any change to a row of the page
    // (another inning included, of a row written or of one left as shown,
    // or its player no longer the player read) refuses the whole save; a
    // player deleted with all his rows leaves the others to be saved, and
    // every player deleted so leaves nothing to save, yet no refusal; every
    // row gone while the players stay refuses.
    void saveChecksEveryRowAsRead_data()
    {
        QTest::addColumn<QStringList>("change"); // statements; %1..%4: Ann, Bob, Cy, Ann (the second)
        QTest::addColumn<bool>("saves");
        QTest::newRow("nothing") << QStringList{} << true;
        QTest::newRow("a row left as shown changed")
            << QStringList{"update Position set INGtxt5 = 'Cat' where Playerid = %4"} << false;
        QTest::newRow("another player put at Pit2 in inning 1")
            << QStringList{"update Position set ING0 = 3, INGtxt0 = 'Pit2' where Playerid = %2"} << false;
        QTest::newRow("another inning of a row")
            << QStringList{"update Position set INGtxt5 = 'Cat' where Playerid = %1"} << false;
        QTest::newRow("a row rewritten with a new rowid")
            << QStringList{"insert into Position select * from Position where Playerid = %3",
                           "delete from Position where rowid = (select min(rowid) from Position where "
                           "Playerid = %3)"}
            << false;
        QTest::newRow("a player deleted, his rowid given to a new one")
            << QStringList{"delete from Player where rowid = %2",
                           "insert into Player(rowid, TeamName, PlayerName) values(%2, 'Tigers', 'Zed')"}
            << false;
        QTest::newRow("a player deleted with his rows")
            << QStringList{"delete from Player where rowid = %2", "delete from Position where Playerid = %2"}
            << true;
        QTest::newRow("every row gone, the players kept") << QStringList{"delete from Position"} << false;
        QTest::newRow("every player deleted with his rows")
            << QStringList{"delete from Player where TeamName = 'Tigers'", "delete from Position"} << true;
    }
    void saveChecksEveryRowAsRead()
    {
        QFETCH(QStringList, change);
        QFETCH(bool, saves);
        const lineup::StoredPositions page = readNow();
        // Cy chosen at Cat, Ann and Bob at Pit; the second Ann left as shown
        // (no entry, stored NULL).
        QList<PositionChoice> rows;
        for (qint64 player : {ids[2], ids[0], ids[1]})
            rows.append({player, 2, "Pit", rowsOf(player)});
        rows[0] = {ids[2], 1, "Cat", rowsOf(ids[2])};
        rows.append({ids[3], 0, "", rowsOf(ids[3]), true});
        for (const QString& statement : change)
            QVERIFY(db->exec(testing::withIds(statement, ids)));
        const QStringList before = testing::everyRow(*db);

        lineup::SavedInning saved;
        const data::Result result = lineup::savePositions(*db, ref(), 0, page, rows, nullptr, &saved);
        const lineup::StoredPositions& renewed = saved.rows;
        if (!saves) {
            QCOMPARE(result,
                     data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
            QCOMPARE(testing::everyRow(*db), before);
            return;
        }
        QCOMPARE(result, data::Result::done());
        const qint64 left = testing::countRows(*db, "select count(*) from Position");
        QCOMPARE(testing::countRows(*db, "select count(*) from Position where INGtxt0 = 'Pit'"),
                 left == 0 ? 0 : 2 - (change.size() > 0));
        QCOMPARE(
            testing::countRows(*db, "select count(*) from Position where ING0 is null and INGtxt0 is null"),
            left == 0 ? 0 : 1);
        // What the save hands back is what a new read gives (the rows of a
        // player deleted gone): saved again from it, the rows as the page
        // then shows them, never refused.
        QCOMPARE(renewed, readNow());
        keepStoredRows(rows, renewed);
        if (!rows.isEmpty()) {
            rows[1].entry = 4;
            rows[1].code = "1st";
        }
        QVERIFY(lineup::savePositions(*db, ref(), 0, renewed, rows));
    }

    // A file kept for seasons: rows whose player is gone, players without a
    // name, a player listed twice, odd values in the compared columns. A save
    // of what was read stores; a change by another program since refuses;
    // another inning is shown exactly where a save would not be refused for
    // the rows themselves (a changed position is read anew instead).
    void oddRowsAreCheckedAsRead_data()
    {
        // Statements; %1..%4: Ann, Bob, Cy, Ann (the second); %g: the game.
        QTest::addColumn<QStringList>("file");   // the file as the page reads it
        QTest::addColumn<QStringList>("change"); // another program, after the read
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("shown"); // another inning may be shown
        const QString gone = "delete from Player where rowid = %2";
        const QString noName = "update Player set PlayerName = NULL where rowid = %2";
        const QStringList twice{"insert into Attendance(Gameid, Playerid) values(%g, %2)",
                                "insert into Position(Gameid, Playerid, INGtxt3) values(%g, %2, 'Out')"};
        const QString odd = "update Position set ING1 = '3x', INGtxt1 = 5, ING2 = 2.5, INGtxt2 = x'00ff',"
                            " ING3 = '', INGtxt3 = '', ING4 = 99999999999 where Playerid = %1";

        QTest::newRow("a player's row gone") << QStringList{gone} << QStringList{} << true << true;
        QTest::newRow("a name NULL") << QStringList{noName} << QStringList{} << true << true;
        QTest::newRow("a name empty") << QStringList{"update Player set PlayerName = '' where rowid = %2"}
                                      << QStringList{} << true << true;
        QTest::newRow("a name stored as bytes")
            << QStringList{"update Player set PlayerName = x'426f62' where rowid = %2"} << QStringList{}
            << true << true;
        QTest::newRow("a player listed twice") << twice << QStringList{} << true << true;
        QTest::newRow("a player listed twice with one row")
            << QStringList{twice.first()} << QStringList{} << true << true;
        QTest::newRow("odd values in every column") << QStringList{odd} << QStringList{} << true << true;

        QTest::newRow("a new player given a missing player's id")
            << QStringList{gone} << QStringList{"insert into Player(rowid, TeamName) values(%2, 'Tigers')"}
            << false << false;
        QTest::newRow("a missing name given")
            << QStringList{noName} << QStringList{"update Player set PlayerName = 'Bob' where rowid = %2"}
            << false << false;
        QTest::newRow("an empty name made NULL")
            << QStringList{"update Player set PlayerName = '' where rowid = %2"} << QStringList{noName}
            << false << false;
        QTest::newRow("the second row of a player listed twice changed")
            << twice
            << QStringList{"update Position set INGtxt4 = 'Cat' where rowid = (select max(rowid) from "
                           "Position)"}
            << false << true;
        QTest::newRow("a row given to a player listed twice with one row")
            << QStringList{twice.first()} << QStringList{twice.last()} << false << false;
        QTest::newRow("an odd value changed")
            << QStringList{odd} << QStringList{"update Position set ING1 = '3y' where Playerid = %1"} << false
            << true;
        QTest::newRow("a NULL position given a value")
            << QStringList{} << QStringList{"update Position set ING8 = 0 where Playerid = %1"} << false
            << true;
        QTest::newRow("a player deleted with his rows")
            << QStringList{} << QStringList{gone, "delete from Position where Playerid = %2"} << true << true;
        QTest::newRow("a row gone while its player keeps one")
            << twice << QStringList{"delete from Position where rowid = (select max(rowid) from Position)"}
            << false << false;
    }
    void oddRowsAreCheckedAsRead()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, change);
        QFETCH(bool, saves);
        QFETCH(bool, shown);
        const auto run = [this](const QStringList& statements) {
            for (QString statement : statements)
                QVERIFY2(db->exec(testing::withIds(statement.replace("%g", QString::number(game)), ids)),
                         qPrintable(statement));
        };
        run(file);
        lineup::StoredPositions page;
        lineup::PageListings listings;
        const auto players = lineup::readPlayerPositions(*db, game, &page, &listings);
        QVERIFY(players);
        QList<PositionChoice> rows;
        for (const lineup::PlayerPositions& player : *players)
            rows.append({player.playerId, 2, "Pit", player.rowIds, false, player.listing});
        run(change);
        const QStringList before = testing::everyRow(*db);

        const auto read = lineup::readInningAnew(*db, game, page, listings, rows);
        QVERIFY(read);
        QCOMPARE(!read->changed, shown);
        QCOMPARE(testing::everyRow(*db), before);
        lineup::SavedInning saved;
        const data::Result result = lineup::savePositions(*db, ref(), 0, page, rows, &listings, &saved);
        const lineup::StoredPositions& renewed = saved.rows;
        if (!saves) {
            QCOMPARE(result,
                     data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
            QCOMPARE(testing::everyRow(*db), before);
            return;
        }
        QCOMPARE(result, data::Result::done());
        QCOMPARE(testing::countRows(*db, "select count(*) from Position where INGtxt0 is not 'Pit'"), 0);
        QCOMPARE(renewed, readNow()); // every other column kept as it was read, the rows gone left out
        // Saved again from what the save handed back, each row holding its
        // rows as now stored: never refused.
        const auto own = lineup::rowsOfListings(saved.listings, renewed);
        for (PositionChoice& row : rows)
            row.rowIds = own.value(row.listing);
        keepStoredRows(rows, renewed);
        QVERIFY(lineup::savePositions(*db, ref(), 1, renewed, rows, &saved.listings));
    }

    // Bob listed once or twice more than he has rows (an older file): a
    // position chosen for such a listing is stored in a row made for it,
    // and for each earlier one of his without a row in an empty row, so
    // that his k-th row stays his k-th listing's; nothing chosen makes no
    // row. Another program taking him out of the game leaves nothing to
    // make; one listing of his fewer, his listing replaced by another, or a
    // row given to it refuses. Saved again with the rows
    // made given to their listings, the save writes them; with the
    // listings as they were read, it refuses rather than make them twice.
    void listingWithoutARow_data()
    {
        QTest::addColumn<QList<int>>("entries"); // chosen for Bob's listings without a row
        QTest::addColumn<QString>("change");     // by another program after the read; %g: the game
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QStringList>("bob");   // INGtxt0 of Bob's rows in table order ("-": NULL)
        QTest::addColumn<QStringList>("shown"); // inning 1 of each of Bob's listings, as read now
        QTest::newRow("nothing chosen")
            << QList<int>{0} << "" << true << QStringList{"Cat"} << QStringList{"Cat", ""};
        QTest::newRow("chosen") << QList<int>{2} << "" << true << QStringList{"Cat", "Pit"}
                                << QStringList{"Cat", "Pit"};
        QTest::newRow("listed thrice, chosen for the last only")
            << QList<int>{0, 2} << "" << true << QStringList{"Cat", "-", "Pit"}
            << QStringList{"Cat", "", "Pit"};
        QTest::newRow("listed thrice, chosen for both")
            << QList<int>{3, 2} << "" << true << QStringList{"Cat", "Pit2", "Pit"}
            << QStringList{"Cat", "Pit2", "Pit"};
        QTest::newRow("deleted with his listings and rows")
            << QList<int>{2}
            << "delete from Player where rowid = %2;"
               "delete from Attendance where Gameid = %g and Playerid = %2;"
               "delete from Position where Gameid = %g and Playerid = %2"
            << true << QStringList{} << QStringList{};
        // The row made takes the number of the newest row, which went with
        // its deleted player (the second Ann, whose listing stays): it is
        // handed back once, as Bob's.
        QTest::newRow("the newest row gone with its deleted player")
            << QList<int>{2}
            << "delete from Player where rowid = %4; delete from Position where Playerid = %4" << true
            << QStringList{"Cat", "Pit"} << QStringList{"Cat", "Pit"};
        QTest::newRow("taken out of the game with his rows, still a player")
            << QList<int>{2}
            << "delete from Attendance where Gameid = %g and Playerid = %2;"
               "delete from Position where Gameid = %g and Playerid = %2"
            << false << QStringList{} << QStringList{};
        QTest::newRow("listed once fewer")
            << QList<int>{2}
            << "delete from Attendance where rowid = (select max(rowid) from Attendance where Playerid = %2)"
            << false << QStringList{} << QStringList{};
        QTest::newRow("its listing replaced by another of his")
            << QList<int>{2}
            << "insert into Attendance(rowid, Gameid, Playerid) select max(rowid) + 1, %g, %2 from "
               "Attendance;"
               "delete from Attendance where rowid = (select max(rowid) - 1 from Attendance)"
            << false << QStringList{} << QStringList{};
        QTest::newRow("a row given to his listing without one")
            << QList<int>{2} << "insert into Position(Gameid, Playerid) values(%g, %2)" << false
            << QStringList{} << QStringList{};
    }
    void listingWithoutARow()
    {
        QFETCH(QList<int>, entries);
        QFETCH(QString, change);
        QFETCH(bool, saves);
        QFETCH(QStringList, bob);
        QFETCH(QStringList, shown);
        const auto run = [this](const QString& statements) {
            for (QString statement : statements.split(';', Qt::SkipEmptyParts))
                QVERIFY2(db->exec(testing::withIds(statement.replace("%g", QString::number(game)), ids)),
                         qPrintable(statement));
        };
        for (qsizetype k = 0; k < entries.size(); ++k)
            run("insert into Attendance(Gameid, Playerid) values(%g, %2)");
        const QStringList codes{"", "Cat", "Pit", "Pit2"};
        const auto bobsRows = [&] {
            QStringList out;
            const auto rows =
                db->select("select INGtxt0 as v from Position where Playerid = ? order by rowid", {ids[1]});
            for (const data::Row& row : rows.value_or(data::Rows{}))
                out << (row.isNull("v") ? QStringLiteral("-") : row.text("v"));
            return out;
        };
        lineup::StoredPositions page;
        const auto players = lineup::readPlayerPositions(*db, game, &page);
        QVERIFY(players);
        QList<PositionChoice> rows;
        qsizetype rowless = 0;
        for (const lineup::PlayerPositions& player : *players) {
            const int entry = player.rowIds.isEmpty() ? entries.value(rowless++) : 1;
            rows.append({player.playerId, entry, codes.at(entry), player.rowIds, false, player.listing});
        }
        QCOMPARE(rowless, entries.size());
        run(change);
        const QStringList before = testing::everyRow(*db);

        lineup::SavedInning saved;
        const data::Result result = lineup::savePositions(*db, ref(), 0, page, rows, nullptr, &saved);
        const lineup::StoredPositions& renewed = saved.rows;
        if (!saves) {
            QCOMPARE(result,
                     data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
            QCOMPARE(testing::everyRow(*db), before);
            return;
        }
        QCOMPARE(result, data::Result::done());
        QCOMPARE(bobsRows(), bob);
        QCOMPARE(renewed, readNow()); // the rows made as stored, for the next save

        QStringList read;
        const auto now = lineup::readPlayerPositions(*db, game);
        QVERIFY(now);
        for (const lineup::PlayerPositions& player : *now)
            if (player.playerId == ids[1])
                read << player.innings[0].code;
        QCOMPARE(read, shown);

        // Again, with the listings as read: they would be made twice.
        const auto own = lineup::rowsOfListings(saved.listings, renewed);
        bool made = false;
        for (const PositionChoice& row : std::as_const(rows))
            made = made || (row.rowIds.isEmpty() && !own.value(row.listing).isEmpty());
        if (made) {
            QCOMPARE(lineup::savePositions(*db, ref(), 1, renewed, rows),
                     data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
        }
        // Each holding the rows made for it: written there, none made again.
        for (PositionChoice& row : rows)
            row.rowIds = own.value(row.listing);
        keepStoredRows(rows, renewed);
        for (PositionChoice& row : rows) {
            if (row.entry > 0) {
                row.entry = 4;
                row.code = "1st";
            }
        }
        QVERIFY(lineup::savePositions(*db, ref(), 0, renewed, rows));
        QCOMPARE(bobsRows().size(), bob.size());
    }

    // Which popup entry shows a stored pair: the number when it names an
    // entry, else the code.
    void popupShowsStoredPair_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("shown");

        QTest::newRow("number with its code") << 2 << "Pit" << 1;
        QTest::newRow("nothing stored") << 0 << "" << -1;
        QTest::newRow("code in use without number") << 0 << "Pit" << 1;
        QTest::newRow("code not in use without number") << 0 << "LF" << -1;
        QTest::newRow("number past the positions") << 12 << "Cat" << 0;
        QTest::newRow("code not the number's") << 2 << "LF" << 1;
        QTest::newRow("number and code naming two entries") << 2 << "Cat" << 1;
    }
    void popupShowsStoredPair()
    {
        QFETCH(int, entry);
        QFETCH(QString, code);
        QFETCH(int, shown);
        const QStringList inUse{"Cat", "Pit", "Pit2", "1st", "Out"};
        QCOMPARE(lineup::popupIndexFor({entry, code}, inUse), shown);
    }

    // At most one message: the code of the lowest row whose entry another
    // row holds; "Out" and no entry never count.
    void duplicates_data()
    {
        QTest::addColumn<QList<int>>("entries"); // 1-based among Cat, Pit, Pit2, 1st, Out; 0 none
        QTest::addColumn<QString>("expected");   // "" for no duplicate

        QTest::newRow("all different") << QList<int>{1, 2, 3, 4} << "";
        QTest::newRow("several on Out, several without") << QList<int>{5, 5, 0, 0, 1} << "";
        QTest::newRow("two on one position") << QList<int>{1, 3, 2, 3} << "Pit2";
        QTest::newRow("three on one position") << QList<int>{2, 2, 2} << "Pit";
        QTest::newRow("two positions twice: lowest row's") << QList<int>{4, 1, 1, 4} << "1st";
        QTest::newRow("nobody") << QList<int>{} << "";
    }
    void duplicates()
    {
        QFETCH(QList<int>, entries);
        QFETCH(QString, expected);
        const QStringList codes{"", "Cat", "Pit", "Pit2", "1st", "Out"};
        QList<PositionChoice> rows;
        for (int i = 0; i < entries.size(); ++i)
            rows.append({i + 1, entries[i], codes[entries[i]], {}});
        QCOMPARE(lineup::duplicatePosition(rows).value_or(QString()), expected);
    }
};

QTEST_MAIN(PositionsModelTest)
#include "positions_model_test.moc"
