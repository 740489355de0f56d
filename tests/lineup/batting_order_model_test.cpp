#include "data/database.h"
#include "games/games_model.h"
#include "lineup/batting_order_model.h"
#include "lineup/lineup_messages.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QtTest>

using lineup::kInnings;
using Lists = std::array<QList<qint64>, kInnings>;

namespace {

// Rows written as "rowid/player", separated by blanks.
QList<lineup::ListedRow> listedRows(const QString& text)
{
    QList<lineup::ListedRow> out;
    for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.append({token.section(QLatin1Char('/'), 0, 0).toLongLong(),
                    token.section(QLatin1Char('/'), 1, 1).toLongLong()});
    return out;
}

QString rowsText(const QList<lineup::LineupPlayer>& rows)
{
    QStringList out;
    for (const lineup::LineupPlayer& p : rows)
        out << QStringLiteral("%1/%2").arg(p.rowId).arg(p.playerId);
    return out.join(QLatin1Char(' '));
}

} // namespace

class BattingOrderModelTest : public QObject, testing::OwnConnectionFixture {
    Q_OBJECT

    QList<qint64> ids; // Ann, Bob, Cy, Ann (a second player of that name), Dee
    qint64 game = 0;   // the first four play, in that order

    QList<qint64> order(const lineup::GameBattingOrder& o, int inning) const
    {
        QList<qint64> out;
        for (const lineup::LineupPlayer& p : o.innings[inning])
            out << p.playerId;
        return out;
    }
    games::GameRef ref() const { return testing::gameRef(*db, game); }
    // A player's BattingOrder row of the game as it is now.
    qint64 rowOf(qint64 player) const
    {
        return testing::countRows(
            *db, "select min(rowid) from BattingOrder where Gameid = ? and Playerid = ?", {game, player});
    }
    // The lists as the page holds them, each row with its player's row.
    std::array<QList<lineup::ListedRow>, kInnings> listed(const Lists& lists) const
    {
        std::array<QList<lineup::ListedRow>, kInnings> out;
        for (int k = 0; k < kInnings; ++k)
            for (qint64 p : lists[k])
                out[k].append({rowOf(p), p});
        return out;
    }
    // The game's rows as a page that reads them now holds them.
    lineup::StoredOrder readNow() const
    {
        const auto order = lineup::loadBattingOrder(*db, game);
        return order ? order->rows : lineup::StoredOrder{};
    }
    // A save of lists read now.
    data::Result save(const std::array<QList<lineup::ListedRow>, kInnings>& lists,
                      lineup::StoredOrder* stored = nullptr) const
    {
        return lineup::saveBattingOrder(*db, ref(), readNow(), lists, stored);
    }
    // BOk of each playing player, in attendance order; -1 for NULL.
    QList<qint64> stored(int inning, const QList<qint64>& players) const
    {
        QList<qint64> out;
        for (qint64 p : players) {
            const auto row = db->selectOne(QStringLiteral("select BO%1 as v from BattingOrder"
                                                          " where Gameid = ? and Playerid = ?")
                                               .arg(inning),
                                           {game, p});
            out << (!row ? -2 : row->isNull("v") ? -1 : row->integer("v"));
        }
        return out;
    }

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        ids = testing::addTeam(*db, "Tigers", 4, {"Ann", "Bob", "Cy", "Ann", "Dee"});
        game = testing::addGame(*db, "Tigers", "2010-05-01 18:30:00");
        QVERIFY(testing::setAttendance(*db, game, ids.mid(0, 4)));
    }
    void cleanup() { closeDatabase(); }

    // Each inning in the order of its own column: numbers as numbers, rows
    // never given a place after the others, equal places in table order.
    void loadOrdersByPlace_data()
    {
        QTest::addColumn<int>("inning");
        QTest::addColumn<QList<int>>("places");   // per attendance row; -1 for NULL
        QTest::addColumn<QList<int>>("expected"); // attendance row indexes in list order

        QTest::newRow("never saved: table order")
            << 0 << QList<int>{-1, -1, -1, -1} << QList<int>{0, 1, 2, 3};
        QTest::newRow("saved order") << 0 << QList<int>{2, 0, 3, 1} << QList<int>{1, 3, 0, 2};
        QTest::newRow("new player after the stored places")
            << 4 << QList<int>{-1, 0, 2, 1} << QList<int>{1, 3, 2, 0};
        QTest::newRow("10 after 9, equal places in table order")
            << 8 << QList<int>{10, 9, 2, 2} << QList<int>{2, 3, 1, 0};
    }
    void loadOrdersByPlace()
    {
        QFETCH(int, inning);
        QFETCH(QList<int>, places);
        QFETCH(QList<int>, expected);
        for (int i = 0; i < places.size(); ++i)
            QVERIFY(
                db->exec(QStringLiteral("update BattingOrder set BO%1 = ? where Gameid = ? and Playerid = ?")
                             .arg(inning),
                         {places[i] < 0 ? QVariant() : QVariant(places[i]), game, ids[i]}));
        const auto loaded = lineup::loadBattingOrder(*db, game);
        QVERIFY(loaded);
        QList<qint64> want;
        for (int i : expected)
            want << ids[i];
        QCOMPARE(order(*loaded, inning), want);
        // The other innings, never saved, keep table order.
        QCOMPARE(order(*loaded, (inning + 1) % kInnings), ids.mid(0, 4));
    }

    // A game without rows lists nobody; a player whose Player row is gone
    // keeps his place with an empty name.
    void emptyGameAndMissingPlayer()
    {
        const qint64 empty = testing::addGame(*db, "Tigers", "2010-05-02 18:30:00");
        const auto none = lineup::loadBattingOrder(*db, empty);
        QVERIFY(none);
        for (const auto& inning : none->innings)
            QVERIFY(inning.isEmpty());

        QVERIFY(db->exec("update Player set PlayerNumber = '7' where rowid = ?", {ids[1]}));
        QVERIFY(db->exec("delete from Player where rowid = ?", {ids[2]}));
        const auto loaded = lineup::loadBattingOrder(*db, game);
        QVERIFY(loaded);
        const QList<lineup::LineupPlayer> expected{{ids[0], "Ann", "", rowOf(ids[0])},
                                                   {ids[1], "Bob", "7", rowOf(ids[1])},
                                                   {ids[2], "", "", rowOf(ids[2])},
                                                   {ids[3], "Ann", "", rowOf(ids[3])}};
        QCOMPARE(loaded->innings[0], expected);
    }

    // All nine columns are written from the lists, by Playerid: the two
    // players named Ann keep their own places, and the page shows it again.
    void saveWritesEveryInningByPlayerId()
    {
        Lists lists;
        for (int k = 0; k < kInnings; ++k) {
            lists[k] = ids.mid(0, 4);
            std::rotate(lists[k].begin(), lists[k].begin() + k % 4, lists[k].end());
        }
        QVERIFY(save(listed(lists)));
        QCOMPARE(stored(0, ids.mid(0, 4)), (QList<qint64>{0, 1, 2, 3}));
        QCOMPARE(stored(3, ids.mid(0, 4)), (QList<qint64>{1, 2, 3, 0}));
        QCOMPARE(stored(6, ids.mid(0, 4)), (QList<qint64>{2, 3, 0, 1}));
        const auto loaded = lineup::loadBattingOrder(*db, game);
        QVERIFY(loaded);
        for (int k = 0; k < kInnings; ++k)
            QCOMPARE(order(*loaded, k), lists[k]);
        // Other games are not touched.
        const qint64 other = testing::addGame(*db, "Tigers", "2010-05-03 18:30:00");
        QVERIFY(testing::setAttendance(*db, other, ids.mid(0, 2)));
        QVERIFY(save(listed(lists)));
        QCOMPARE(testing::countRows(
                     *db, "select count(*) from BattingOrder where Gameid = ? and BO0 is not null", {other}),
                 0);
    }

    // The attendance saved again with Cy taken off and Dee added: the others
    // keep their order, Dee comes last. Lists loaded before that hold none of
    // the game's rows any more: their save writes nothing and says so.
    void attendanceSavedAgain()
    {
        Lists lists;
        lists.fill({ids[2], ids[3], ids[1], ids[0]});
        const auto page = listed(lists);
        const lineup::StoredOrder before = readNow();
        QVERIFY(save(page));
        QVERIFY(testing::setAttendance(*db, game, {ids[0], ids[1], ids[4], ids[3]}));
        const QList<qint64> players{ids[3], ids[1], ids[0], ids[4]};
        const auto loaded = lineup::loadBattingOrder(*db, game);
        QVERIFY(loaded);
        for (int k = 0; k < kInnings; ++k)
            QCOMPARE(order(*loaded, k), players);

        auto stale = page;
        for (auto& list : stale)
            std::reverse(list.begin(), list.end());
        const data::Result refused = lineup::saveBattingOrder(*db, ref(), before, stale);
        QCOMPARE(refused,
                 data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
        QCOMPARE(stored(0, players), (QList<qint64>{1, 2, 3, -1}));
    }

    // What another program may do to the game's rows and listings between
    // the page's read and its save: any change to a row the save writes
    // (another row's place included, or its player no longer the player
    // read), or to the players the game lists, refuses the whole save; a
    // player deleted with all his rows leaves the others to be saved, and
    // every player deleted so leaves nothing to save, yet no refusal; every
    // row gone while the players stay refuses.
    void saveChecksEveryRowAsRead_data()
    {
        QTest::addColumn<QStringList>("change"); // statements; %1..%5: the players' rowids
        QTest::addColumn<bool>("saves");
        QTest::newRow("another row's place in another inning")
            << QStringList{"update BattingOrder set BO3 = 7 where Playerid = %3"} << false;
        QTest::newRow("a place changed and changed back")
            << QStringList{"update BattingOrder set BO0 = 5 where Playerid = %1",
                           "update BattingOrder set BO0 = 0 where Playerid = %1"}
            << true;
        QTest::newRow("a row rewritten with a new rowid")
            << QStringList{"insert into BattingOrder select * from BattingOrder where Playerid = %2",
                           "delete from BattingOrder where rowid = (select min(rowid) from BattingOrder"
                           " where Playerid = %2)"}
            << false;
        QTest::newRow("a player renamed")
            << QStringList{"update Player set PlayerName = 'Bo' where rowid = %2"} << false;
        QTest::newRow("a player deleted, his rowid given to a new one")
            << QStringList{"delete from Player where rowid = %2",
                           "insert into Player(rowid, TeamName, PlayerName) values(%2, 'Tigers', 'Zed')"}
            << false;
        QTest::newRow("a player deleted with his rows")
            << QStringList{"delete from Player where rowid = %3",
                           "delete from BattingOrder where Playerid = %3"}
            << true;
        const QString listing =
            QStringLiteral("insert into Attendance(Gameid, Playerid) select Gameid, %1 from Attendance"
                           " where Playerid = %2");
        QTest::newRow("a player put into the game with his row")
            << QStringList{listing.arg("%5", "%1"),
                           "insert into BattingOrder(Gameid, Playerid) select Gameid, %5 from BattingOrder"
                           " where Playerid = %1"}
            << false;
        QTest::newRow("a player listed once more") << QStringList{listing.arg("%2", "%1")} << false;
        QTest::newRow("a listing naming another player")
            << QStringList{"update Attendance set Playerid = %5 where Playerid = %2"} << false;
        QTest::newRow("a listing's player id made a fraction")
            << QStringList{"update Attendance set Playerid = Playerid + 0.5 where Playerid = %2"} << false;
        QTest::newRow("a player taken out of the game with his rows")
            << QStringList{"delete from Attendance where Playerid = %3",
                           "delete from BattingOrder where Playerid = %3"}
            << false;
        QTest::newRow("a player deleted with his listing and rows")
            << QStringList{"delete from Player where rowid = %3", "delete from Attendance where Playerid = %3",
                           "delete from BattingOrder where Playerid = %3"}
            << true;
        QStringList everyPlayer{"delete from Attendance where Playerid in (%1, %2, %3, %4)",
                                "delete from BattingOrder where Playerid in (%1, %2, %3, %4)"};
        QTest::newRow("every row gone, the players kept") << everyPlayer.mid(1) << false;
        QTest::newRow("every player deleted with his listing and rows")
            << (everyPlayer << "delete from Player where rowid in (%1, %2, %3, %4)") << true;
    }
    void saveChecksEveryRowAsRead()
    {
        QFETCH(QStringList, change);
        QFETCH(bool, saves);
        // Saved once, and read as the page then holds it.
        Lists lists;
        lists.fill(ids.mid(0, 4));
        QVERIFY(save(listed(lists)));
        auto listings = lineup::readPageListings(*db, game);
        QVERIFY(listings);
        const lineup::StoredOrder page = readNow();
        for (const QString& statement : change)
            QVERIFY(db->exec(testing::withIds(statement, ids)));
        const QStringList before = testing::everyRow(*db);

        std::array<QList<lineup::ListedRow>, kInnings> reversed;
        for (int k = 0; k < kInnings; ++k)
            for (const lineup::StoredOrderRow& row : page)
                reversed[k].prepend({row.rowId, row.playerId});
        lineup::StoredOrder renewed;
        const data::Result result =
            lineup::saveBattingOrder(*db, ref(), page, reversed, &renewed, &*listings);
        if (!saves) {
            QCOMPARE(result,
                     data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
            QCOMPARE(testing::everyRow(*db), before);
            return;
        }
        QCOMPARE(result, data::Result::done());
        const auto now = lineup::loadBattingOrder(*db, game);
        QVERIFY(now);
        QList<qint64> expected{ids[3], ids[2], ids[1], ids[0]};
        if (QByteArray(QTest::currentDataTag()).startsWith("every player"))
            expected.clear();
        else if (QByteArray(QTest::currentDataTag()).contains("deleted with his"))
            expected.removeAll(ids[2]);
        QCOMPARE(order(*now, 0), expected);
        QCOMPARE(order(*now, 8), expected);
        // What the save hands back is what a new read gives (the rows and
        // listings of a player deleted gone): a second save of the lists
        // as the page then shows them checks against it.
        QCOMPARE(renewed, now->rows);
        QCOMPARE(listings, lineup::readPageListings(*db, game));
        for (auto& inning : reversed)
            inning.removeIf([&](const lineup::ListedRow& row) { return !expected.contains(row.playerId); });
        QVERIFY(lineup::saveBattingOrder(*db, ref(), renewed, reversed, nullptr, &*listings));
    }

    // A file kept for seasons: rows whose player is gone, players without a
    // name, a player listed twice, odd values in the compared columns. A save
    // of what was read stores, and keeps every value it does not write; a
    // change by another program since refuses.
    void oddRowsAreCheckedAsRead_data()
    {
        // Statements; %1..%4: the four players' rowids; %g: the game.
        QTest::addColumn<QStringList>("file");   // the file as the page reads it
        QTest::addColumn<QStringList>("change"); // another program, after the read
        QTest::addColumn<bool>("saves");
        const QString gone = "delete from Player where rowid = %2";
        const QString noName = "update Player set PlayerName = NULL where rowid = %2";
        const QString twice = "insert into BattingOrder(Gameid, Playerid, BO3) values(%g, %2, 1)";
        const QString odd = "update BattingOrder set BO1 = '3x', BO2 = 2.5, BO3 = x'00ff', BO4 = '',"
                            " BO5 = 99999999999 where Playerid = %1";

        QTest::newRow("a player's row gone") << QStringList{gone} << QStringList{} << true;
        QTest::newRow("a name NULL") << QStringList{noName} << QStringList{} << true;
        QTest::newRow("a name empty")
            << QStringList{"update Player set PlayerName = '' where rowid = %2"} << QStringList{} << true;
        QTest::newRow("a name stored as bytes")
            << QStringList{"update Player set PlayerName = x'426f62' where rowid = %2"} << QStringList{}
            << true;
        QTest::newRow("a player listed twice") << QStringList{twice} << QStringList{} << true;
        QTest::newRow("odd values in every column") << QStringList{odd} << QStringList{} << true;
        QTest::newRow("a player id that is no whole number")
            << QStringList{"update BattingOrder set Playerid = %2 + 0.5 where Playerid = %2"} << QStringList{}
            << true;

        QTest::newRow("a new player given a missing player's id")
            << QStringList{gone} << QStringList{"insert into Player(rowid, TeamName) values(%2, 'Tigers')"}
            << false;
        QTest::newRow("a missing name given")
            << QStringList{noName} << QStringList{"update Player set PlayerName = 'Bob' where rowid = %2"}
            << false;
        QTest::newRow("an empty name made NULL")
            << QStringList{"update Player set PlayerName = '' where rowid = %2"} << QStringList{noName}
            << false;
        QTest::newRow("the second row of a player listed twice changed")
            << QStringList{twice}
            << QStringList{"update BattingOrder set BO3 = 2 where rowid = (select max(rowid) from "
                           "BattingOrder)"}
            << false;
        QTest::newRow("a row that names nobody changed")
            << QStringList{"update BattingOrder set Playerid = %2 + 0.5 where Playerid = %2"}
            << QStringList{"update BattingOrder set BO3 = 5 where Playerid = %2 + 0.5"} << false;
        QTest::newRow("an odd value changed")
            << QStringList{odd} << QStringList{"update BattingOrder set BO1 = '3y' where Playerid = %1"}
            << false;
    }
    void oddRowsAreCheckedAsRead()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, change);
        QFETCH(bool, saves);
        const auto run = [this](const QStringList& statements) {
            for (QString statement : statements)
                QVERIFY2(db->exec(testing::withIds(statement.replace("%g", QString::number(game)), ids)),
                         qPrintable(statement));
        };
        run(file);
        const auto loaded = lineup::loadBattingOrder(*db, game);
        QVERIFY(loaded);
        // Inning 1 turned round; the others left out, so they keep their values.
        std::array<QList<lineup::ListedRow>, kInnings> lists;
        for (const lineup::LineupPlayer& p : loaded->innings[0])
            lists[0].prepend({p.rowId, p.playerId});
        run(change);
        const QStringList before = testing::everyRow(*db);

        lineup::StoredOrder renewed;
        const data::Result result = lineup::saveBattingOrder(*db, ref(), loaded->rows, lists, &renewed);
        if (!saves) {
            QCOMPARE(result,
                     data::Result::refused(lineup::msg::rowsChanged(), data::Result::Reason::RowsChanged));
            QCOMPARE(testing::everyRow(*db), before);
            return;
        }
        QCOMPARE(result, data::Result::done());
        QCOMPARE(renewed, readNow()); // every other column kept as it was read
        const auto now = lineup::loadBattingOrder(*db, game);
        QVERIFY(now);
        QCOMPARE(now->innings[0].size(), lists[0].size());
        // Every row is stored in its place, one that names nobody (its
        // Playerid no whole number) too.
        for (qsizetype i = 0; i < lists[0].size(); ++i)
            QCOMPARE(now->innings[0].at(i).rowId, lists[0].at(i).rowId);
        // Saved again from what the save handed back: never refused.
        QVERIFY(lineup::saveBattingOrder(*db, ref(), renewed, lists));
    }

    // Each row is written by its rowid: two rows of one player (a file
    // from an older installation) each get their own place.
    void saveWritesEachRow()
    {
        QVERIFY(db->exec("insert into BattingOrder(Gameid, Playerid) values(?, ?)", {game, ids[1]}));
        const auto loaded = lineup::loadBattingOrder(*db, game);
        QVERIFY(loaded);
        std::array<QList<lineup::ListedRow>, kInnings> lists;
        for (int k = 0; k < kInnings; ++k)
            for (const lineup::LineupPlayer& p : loaded->innings[k])
                lists[k].prepend({p.rowId, p.playerId}); // the order turned round
        QVERIFY(lineup::saveBattingOrder(*db, ref(), loaded->rows, lists));
        const auto bob =
            db->select("select BO0 from BattingOrder where Playerid = ? order by rowid", {ids[1]});
        QVERIFY(bob && bob->size() == 2);
        QCOMPARE(bob->at(0).integer("BO0"), 3);
        QCOMPARE(bob->at(1).integer("BO0"), 0);
    }

    // An inning the user reordered and has not saved keeps his order over a
    // new read, each row followed by its rowid (through where an attendance
    // save moved it, when it did); one left as it was filled takes the
    // stored order.
    void keepArrangedOrder_data()
    {
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("moved"); // "old/new" rowids; "" for rowids left as they were
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("want");
        // clang-format off
        //                                     filled           shown            moved             stored             kept
        QTest::newRow("not arranged")       << "1/1 2/2 3/3" << "1/1 2/2 3/3" << ""            << "13/3 11/1 14/4" << "13/3 11/1 14/4";
        QTest::newRow("attendance saved")   << "1/1 2/2 3/3" << "2/2 3/3 1/1" << "1/11 2/12"   << "11/1 12/2 14/4" << "12/2 11/1 14/4";
        QTest::newRow("player deleted")     << "1/1 2/2 3/3" << "3/3 1/1 2/2" << ""            << "1/1 3/3"        << "3/3 1/1";
        QTest::newRow("two rows of one player, each its own")
                                            << "5/5 6/5 1/1" << "6/5 1/1 5/5" << ""            << "5/5 6/5 1/1"    << "6/5 1/1 5/5";
        QTest::newRow("one listing of a player listed twice taken out")
                                            << "5/5 6/5 1/1" << "5/5 1/1 6/5" << "6/16 1/11"   << "16/5 11/1"      << "11/1 16/5";
        QTest::newRow("a new row with an old rowid is not the row shown")
                                            << "1/1 2/2 3/3" << "3/3 2/2 1/1" << "2/12 3/13"   << "1/1 12/2 13/3"  << "13/3 12/2 1/1";
        // clang-format on
    }
    void keepArrangedOrder()
    {
        QFETCH(QString, filled);
        QFETCH(QString, shown);
        QFETCH(QString, moved);
        QFETCH(QString, stored);
        QFETCH(QString, want);
        // Inning 1 as the case says; inning 2 left as it was filled.
        lineup::GameBattingOrder now;
        lineup::ListedOrder filledLists;
        lineup::ListedOrder shownLists;
        for (const lineup::ListedRow& r : listedRows(stored)) {
            now.innings[0].append({r.playerId, QStringLiteral("P%1").arg(r.playerId), {}, r.rowId});
            now.innings[1].prepend(now.innings[0].last());
        }
        filledLists[0] = listedRows(filled);
        shownLists[0] = listedRows(shown);
        filledLists[1] = shownLists[1] = listedRows(shown);
        QHash<qint64, qint64> rowsNow;
        for (const lineup::ListedRow& r : listedRows(moved))
            rowsNow.insert(r.rowId, r.playerId);
        const lineup::GameBattingOrder kept =
            lineup::keepArrangedOrder(now, filledLists, shownLists, moved.isEmpty() ? nullptr : &rowsNow);
        QCOMPARE(rowsText(kept.innings[0]), want);
        QCOMPARE(rowsText(kept.innings[1]), rowsText(now.innings[1]));
    }

    // A statement that fails half way leaves every column as it was.
    void failedSaveChangesNothing()
    {
        QVERIFY(db->exec(QStringLiteral("create trigger refuse before update of BO5 on BattingOrder"
                                        " when new.Playerid = %1 begin select raise(abort, 'refused'); end")
                             .arg(ids[2])));
        Lists lists;
        lists.fill(ids.mid(0, 4));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("batting order: update failed"));
        QCOMPARE(save(listed(lists)).kind(), data::Result::Kind::Failed);
        QCOMPARE(testing::countRows(
                     *db, "select count(*) from BattingOrder where BO0 is not null or BO4 is not null"),
                 0);
    }

    void numInnings_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("stored") << "Tigers" << 4 << 4;
        QTest::newRow("no such team") << "Lions" << 4 << 0;
        QTest::newRow("beyond nine") << "Tigers" << 12 << 9;
    }
    void numInnings()
    {
        QFETCH(QString, team);
        QFETCH(int, stored);
        QFETCH(int, expected);
        QVERIFY(db->exec("update MainSetup set NumInnings = ?", {stored}));
        QCOMPARE(lineup::readNumInnings(*db, team), std::optional<int>(expected));
    }
};

QTEST_MAIN(BattingOrderModelTest)
#include "batting_order_model_test.moc"
