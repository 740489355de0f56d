#include "data/database.h"
#include "players/photo_codec.h"
#include "players/player_messages.h"
#include "players/player_model.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QtTest>

#include <limits>

using data::Result;

namespace {

QImage testPicture(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
    return img;
}

std::array<QString, players::kCardFieldCount> numberedFields(const QString& stem)
{
    std::array<QString, players::kCardFieldCount> f;
    for (int i = 0; i < players::kCardFieldCount; ++i)
        f[i] = stem + QString::number(i);
    return f;
}

} // namespace

class PlayerModelTest : public QObject, testing::SharedConnectionFixture {
    Q_OBJECT

    QList<qint64> ids;

private slots:
    void init()
    {
        QVERIFY(openDatabase());
        data::Transaction tx(db());
        ids = testing::addTeam(db(), QStringLiteral("O'Brien's Bears"), 6,
                               {QStringLiteral("Sam"), QStringLiteral("Ann"), QStringLiteral("Sam")});
        testing::addTeam(db(), QStringLiteral("Tigers"), 6, {QStringLiteral("Tom")});
        QVERIFY(tx.commit());
    }
    void cleanup() { closeDatabase(); }

    void cardRoundTrips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("withPhoto");
        const auto all = numberedFields(QStringLiteral("it's "));
        QTest::newRow("apostrophes everywhere")
            << QStringLiteral("D'Angelo") << QStringList(all.begin(), all.end()) << true;
        QStringList someEmpty(all.begin(), all.end());
        for (int i = 0; i < someEmpty.size(); i += 2)
            someEmpty[i] = QString();
        QTest::newRow("every other field empty") << QStringLiteral("Sam") << someEmpty << false;
        QTest::newRow("all empty, no photo")
            << QStringLiteral("Sam") << QStringList(players::kCardFieldCount, QString()) << false;
        QStringList quoted(all.begin(), all.end());
        quoted[8] = QStringLiteral("x'); delete from Player; --");
        QTest::newRow("SQL in a field") << QStringLiteral("Sam") << quoted << true;
    }
    void cardRoundTrips()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, fields);
        QFETCH(bool, withPhoto);

        // The card as loaded for a player of that name.
        QVERIFY(
            db().exec(QStringLiteral("update Player set PlayerName = ? where rowid = ?"), {name, ids[1]}));
        const players::PlayerCard loaded = players::loadCard(db(), ids[1]).card;
        players::PlayerCard card = loaded;
        for (int i = 0; i < players::kCardFieldCount; ++i)
            card.fields[i] = fields[i];
        if (withPhoto)
            card.photo = players::encodePhoto(testPicture({120, 90}));
        QCOMPARE(players::saveCard(db(), loaded, card), Result::done());

        const players::LoadResult back = players::loadCard(db(), ids[1]);
        QCOMPARE(back.result, Result::done());
        QCOMPARE(back.card.name, name);
        QCOMPARE(back.card.teamName, QStringLiteral("O'Brien's Bears"));
        for (int i = 0; i < players::kCardFieldCount; ++i)
            QCOMPARE(back.card.fields[i], fields[i]);
        QCOMPARE(back.card.photo, card.photo);

        // Empty fields are stored as empty texts, never NULL; no photo is NULL.
        QCOMPARE(testing::countRows(
                     db(),
                     QStringLiteral("select count(*) from Player where rowid = ? and (PlayerNumber is null "
                                    "or EMail is null or Parent2EMail is null)"),
                     {ids[1]}),
                 0);
        QCOMPARE(testing::countRows(
                     db(), QStringLiteral("select PlayerPic is null from Player where rowid = ?"), {ids[1]}),
                 withPhoto ? 0 : 1);
        // No other row changed.
        QCOMPARE(testing::countRows(
                     db(), QStringLiteral("select count(*) from Player where PlayerNumber is not null")),
                 1);
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) from Player")), 4);
    }

    void newPlayerLoadsEmpty()
    {
        const players::LoadResult r = players::loadCard(db(), ids[0]);
        QCOMPARE(r.result, Result::done());
        QCOMPARE(r.card.name, QStringLiteral("Sam"));
        for (const QString& f : r.card.fields)
            QVERIFY(f.isEmpty());
        QVERIFY(r.card.photo.isEmpty());
        QCOMPARE(players::loadCard(db(), 9999).result, Result::notFound());
    }

    void photoHeldAsTextReadsAsBytes()
    {
        // An older file may hold the JPEG bytes in a text value.
        const QByteArray jpeg = players::encodePhoto(testPicture({40, 30}));
        QVERIFY(jpeg.size() > 100);
        QVERIFY(db().exec(QStringLiteral("update Player set PlayerPic = CAST(? AS TEXT) where rowid = ?"),
                          {jpeg, ids[1]}));
        auto type = db().selectOne(
            QStringLiteral("select typeof(PlayerPic) as t from Player where rowid = ?"), {ids[1]});
        QCOMPARE(type->text(QStringLiteral("t")), QStringLiteral("text"));

        const players::LoadResult r = players::loadCard(db(), ids[1]);
        QCOMPARE(r.card.photo, jpeg);
        QCOMPARE(players::decodePhoto(r.card.photo).size(), QSize(40, 30));
        // The save finds the row as the card loaded it.
        QCOMPARE(players::saveCard(db(), r.card, r.card), Result::done());
    }

    void saveWritesOnlyItsOwnRow()
    {
        // Two players of one name: the second one's card goes to the second row.
        const players::PlayerCard loaded = players::loadCard(db(), ids[2]).card;
        players::PlayerCard card = loaded;
        card.fields = numberedFields(QStringLiteral("second "));
        QCOMPARE(players::saveCard(db(), loaded, card), Result::done());
        QCOMPARE(players::loadCard(db(), ids[2]).card.fields[0], QStringLiteral("second 0"));
        QVERIFY(players::loadCard(db(), ids[0]).card.fields[0].isEmpty());
    }

    // Another copy of the program changed the row after the card was loaded:
    // deleted the player (his rowid perhaps going to a new player, of this
    // team or another), renamed him, or changed any other field of his. The
    // save writes nothing anywhere, and says whether his row is gone.
    void saveWritesOnlyThePlayerLoaded_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("gone");
        QTest::newRow("deleted") << "delete from Player where rowid = ?" << true;
        QTest::newRow("rowid to a new player of the team")
            << "delete from Player where rowid = ?; insert into Player(rowid, TeamName, PlayerName) "
               "values(?, 'O''Brien''s Bears', 'Newcomer')"
            << false;
        QTest::newRow("rowid to another team's player of that name")
            << "delete from Player where rowid = ?; insert into Player(rowid, TeamName, PlayerName) "
               "values(?, 'Tigers', 'Ann')"
            << false;
        QTest::newRow("renamed") << "update Player set PlayerName = 'Anna' where rowid = ?" << false;
        QTest::newRow("cell phone") << "update Player set CellPhone = '555-0101' where rowid = ?" << false;
        QTest::newRow("photo") << "update Player set PlayerPic = x'FFD8FFD9' where rowid = ?" << false;
    }
    void saveWritesOnlyThePlayerLoaded()
    {
        QFETCH(QString, change);
        QFETCH(bool, gone);
        const players::PlayerCard loaded = players::loadCard(db(), ids[1]).card;
        QCOMPARE(loaded.name, QStringLiteral("Ann"));
        for (const QString& statement : change.split(QStringLiteral("; ")))
            QVERIFY(db().exec(statement, {ids[1]}));
        players::PlayerCard card = loaded;
        card.fields = numberedFields(QStringLiteral("ghost "));
        QCOMPARE(
            players::saveCard(db(), loaded, card),
            gone ? Result::refused(players::msg::playerDeletedElsewhere(), data::Result::Reason::PlayerGone)
                 : Result::refused(players::playerChangedMessage(), data::Result::Reason::PlayerChanged));
        QCOMPARE(testing::countRows(
                     db(), QStringLiteral("select count(*) from Player where PlayerNumber = 'ghost 0'")),
                 0);
    }

    // A player's row as an older file may hold it (`stored`), chosen in the
    // player popup, then changed by another program or not (`change`):
    // chosen again as listed, his card is read while he is the player
    // listed (the name as the popup shows it); "Save Changes" of his card
    // and "Delete" of him (the two Sams alike, one saved, the other deleted)
    // are done while nothing they read has changed. Each statement's
    // placeholder is the player.
    void oddPlayersCompareAsRead_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("listed");    // still the player the popup lists
        QTest::addColumn<bool>("unchanged"); // his card as read: saved, or deleted
        const QString set = QStringLiteral("update Player set %1 where rowid = ?");
        // clang-format off
        QTest::newRow("as the program stores him") << "" << "" << true << true;
        QTest::newRow("name NULL") << set.arg("PlayerName = NULL") << "" << true << true;
        QTest::newRow("name empty") << set.arg("PlayerName = ''") << "" << true << true;
        QTest::newRow("name as bytes") << set.arg("PlayerName = x'53616d'") << "" << true << true;
        QTest::newRow("fields NULL, empty, numbers, bytes")
            << set.arg("PlayerNumber = 12, Zip = 2010.5, City = '', EMail = x'41', Address = NULL") << ""
            << true << true;
        QTest::newRow("photo a number") << set.arg("PlayerPic = 12345") << "" << true << true;
        QTest::newRow("name NULL, named since")
            << set.arg("PlayerName = NULL") << set.arg("PlayerName = 'Bo'") << false << false;
        QTest::newRow("name empty, deleted since")
            << set.arg("PlayerName = ''") << "delete from Player where rowid = ?" << false << false;
        QTest::newRow("field NULL, set since")
            << "" << set.arg("CellPhone = '555-0101'") << true << false;
        QTest::newRow("field a number, changed since")
            << set.arg("PlayerNumber = 12") << set.arg("PlayerNumber = 13") << true << false;
        // clang-format on
    }
    void oddPlayersCompareAsRead()
    {
        QFETCH(QString, stored);
        QFETCH(QString, change);
        QFETCH(bool, listed);
        QFETCH(bool, unchanged);
        const QString team = QStringLiteral("O'Brien's Bears");
        const qint64 saved = ids[0], doomed = ids[2];
        for (qint64 id : {saved, doomed})
            if (!stored.isEmpty())
                QVERIFY(db().exec(stored, {id}));
        // Both listed, chosen, their cards loaded.
        const auto players = players::listPlayers(db(), team);
        QVERIFY(players);
        QCOMPARE(players->ids, (QVariantList{saved, ids[1], doomed}));
        const players::PlayerCard savedCard = players::loadCard(db(), saved).card;
        const players::PlayerCard doomedCard = players::loadCard(db(), doomed).card;
        QCOMPARE(savedCard.name, players->names.first());

        for (qint64 id : {saved, doomed})
            if (!change.isEmpty())
                QVERIFY(db().exec(change, {id}));
        players::PlayerCard typed = savedCard;
        typed.fields[5] = QStringLiteral("555-0199");
        // Chosen again, each as listed: still the player listed, or gone, or
        // holding another name.
        const bool gone = change.startsWith(QStringLiteral("delete"));
        const Result deletedElsewhere =
            Result::refused(players::msg::playerDeletedElsewhere(), data::Result::Reason::PlayerGone);
        const Result notListed = gone
            ? deletedElsewhere
            : Result::refused(players::msg::playerChangedElsewhere(), data::Result::Reason::PlayerChanged);
        for (const int i : {0, 2}) {
            const players::LoadResult read =
                players::loadListedCard(db(), {players->ids[i].toLongLong(), team, players->names[i]});
            QCOMPARE(read.result, listed ? Result::done() : notListed);
            QCOMPARE(read.card,
                     listed ? players::loadCard(db(), players->ids[i].toLongLong()).card
                            : players::PlayerCard{});
        }
        // A row gone is told apart from a row changed; each refusal says
        // what was not done.
        const auto refused = [&](const QString& changed) {
            return gone ? deletedElsewhere : Result::refused(changed, data::Result::Reason::PlayerChanged);
        };
        QCOMPARE(players::saveCard(db(), savedCard, typed),
                 unchanged ? Result::done() : refused(players::playerChangedMessage()));
        QCOMPARE(players::loadCard(db(), saved).card.fields[5] == typed.fields[5], unchanged);
        QCOMPARE(players::deletePlayer(db(), doomedCard),
                 unchanged ? Result::done() : refused(players::playerChangedNotDeletedMessage()));
        QCOMPARE(players::loadCard(db(), doomed).result.kind() == Result::Kind::NotFound, unchanged || gone);
    }

    void saveFailureChangesNothing()
    {
        const players::PlayerCard loaded = players::loadCard(db(), ids[1]).card;
        players::PlayerCard first = loaded;
        first.fields = numberedFields(QStringLiteral("first "));
        QCOMPARE(players::saveCard(db(), loaded, first), Result::done());
        // A statement that the engine refuses: the save fails as a whole.
        QVERIFY(db().exec(QStringLiteral("create temp trigger refuse before update on Player "
                                         "begin select raise(abort, 'refused'); end")));
        players::PlayerCard second = first;
        second.fields = numberedFields(QStringLiteral("second "));
        second.photo = players::encodePhoto(testPicture({10, 10}));
        QCOMPARE(players::saveCard(db(), first, second).kind(), Result::Kind::Failed);
        QVERIFY(db().exec(QStringLiteral("drop trigger refuse")));
        QVERIFY(players::loadCard(db(), ids[1]).card.photo.isEmpty());
        QCOMPARE(players::loadCard(db(), ids[1]).card.fields[5], QStringLiteral("first 5"));
        // The row still holds what the first save stored: saved again over it.
        QCOMPARE(players::saveCard(db(), first, second), Result::done());
        QCOMPARE(players::loadCard(db(), ids[1]).card, second);
    }

    void addPlayer_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("refusal"); // empty: added
        QTest::addColumn<QString>("stored");
        const QString bears = QStringLiteral("O'Brien's Bears");
        QTest::newRow("empty name") << bears << QString() << players::msg::enterName() << "";
        QTest::newRow("no open team") << QString() << QStringLiteral("Kim") << players::msg::noTeam() << "";
        QTest::newRow("name on the team")
            << bears << QStringLiteral("Ann") << players::msg::nameTaken() << "";
        QTest::newRow("name on another team") << bears << QStringLiteral("Tom") << QString() << "Tom";
        QTest::newRow("apostrophe") << bears << QStringLiteral("O'Neil") << QString() << "O'Neil";
        QTest::newRow("name on the team but for blanks")
            << bears << QStringLiteral(" Ann ") << players::msg::nameTaken() << "";
        QTest::newRow("blanks only") << bears << QStringLiteral("   ") << players::msg::enterName() << "";
        QTest::newRow("blanks around") << bears << QStringLiteral("  Kim Lee ") << QString() << "Kim Lee";
        QTest::newRow("line break") << bears << QStringLiteral("Kim\nLee") << players::msg::nameHasLineBreak()
                                    << "";
    }
    void addPlayer()
    {
        QFETCH(QString, team);
        QFETCH(QString, name);
        QFETCH(QString, refusal);
        QFETCH(QString, stored);
        const qint64 before = testing::countRows(db(), QStringLiteral("select count(*) from Player"));
        qint64 rowid = 0;
        const Result r = players::addPlayer(db(), team, name, &rowid);
        if (!refusal.isEmpty()) {
            QCOMPARE(r, Result::refused(refusal));
            QCOMPARE(rowid, 0);
            QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) from Player")), before);
            return;
        }
        QCOMPARE(r, Result::done());
        const players::LoadResult back = players::loadCard(db(), rowid);
        QCOMPARE(back.card.name, stored);
        QCOMPARE(back.card.teamName, team);
        // Only the two names are set.
        QCOMPARE(testing::countRows(
                     db(),
                     QStringLiteral("select count(*) from Player where rowid = ? and PlayerNumber is null "
                                    "and Parent2EMail is null and PlayerPic is null"),
                     {rowid}),
                 1);
    }

    // The number above which a new player is numbered: the Player rowids and
    // the numbers the Playerids name, and the whole numbers below the largest
    // integer that Playerids naming nobody begin with ('45x'); never what a
    // CAST makes of a value past the 64-bit range.
    void highestPlayerNumberCountsNoValuePastTheRange()
    {
        QCOMPARE(ids, (QList<qint64>{1, 2, 3})); // and Tom 4
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), qint64(4));
        for (const char* value : {"1e20", "x'3939393939393939393939393939393939393939'", "'1e20x'", "-1e20",
                                  "9223372036854775808.0", "'99999999999999999999x'", "NULL", "x'3230'"}) {
            QVERIFY(db().exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(1, %1)")
                                  .arg(QLatin1String(value))));
        }
        // The blob x'3230' ('20') names nobody but counts as earlier versions counted it.
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), qint64(20));
        QVERIFY(db().exec(QStringLiteral("insert into BattingStats(Gameid, Playerid) values(1, '45x')")));
        QVERIFY(db().exec(QStringLiteral("insert into Position(Gameid, Playerid) values(1, 30.5)")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), qint64(45));
        QVERIFY(db().exec(QStringLiteral("insert into BattingOrder(Gameid, Playerid) values(1, 46.0)")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), qint64(46));
        qint64 added = 0;
        QCOMPARE(players::addPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Kim"), &added),
                 Result::done());
        QCOMPARE(added, qint64(47));
        // The largest integer named (in a text too) or a Player rowid.
        QVERIFY(db().exec(
            QStringLiteral("insert into BattingStats(Gameid, Playerid) values(1, '9223372036854775807')")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), std::numeric_limits<qint64>::max());
        QVERIFY(db().exec(QStringLiteral("delete from BattingStats")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), qint64(47));
        QVERIFY(db().exec(QStringLiteral(
            "insert into Player(rowid, TeamName, PlayerName) values(9223372036854775807, 'Tigers', 'Max')")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), std::numeric_limits<qint64>::max());
    }

    // When the largest integer is taken, a new player gets the smallest
    // number from 1 up that no Player row has and no Playerid names; a value
    // naming nobody ('8x', 8.5, a blob, 1e20) leaves its number free.
    void freePlayerNumberWhenTheLargestIntegerIsTaken()
    {
        QCOMPARE(ids, (QList<qint64>{1, 2, 3})); // and Tom 4
        QVERIFY(db().exec(
            QStringLiteral("insert into Attendance(Gameid, Playerid) values(1, 9223372036854775807)")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), std::numeric_limits<qint64>::max());
        QCOMPARE(players::freePlayerNumber(db()).value_or(-1), qint64(5));
        for (const char* row :
             {"Attendance(Gameid, Playerid) values(1, 5)", "BattingOrder(Gameid, Playerid) values(1, '6')",
              "Position(Gameid, Playerid) values(1, 7.0)", "BattingStats(Gameid, Playerid) values(1, ' 9 ')",
              "BattingStats(Gameid, Playerid) values(1, '8x')", "Position(Gameid, Playerid) values(1, 8.5)",
              "BattingOrder(Gameid, Playerid) values(1, x'38')",
              "Attendance(Gameid, Playerid) values(1, 1e20)", "Attendance(Gameid, Playerid) values(1, -3)",
              "Attendance(Gameid, Playerid) values(1, NULL)"}) {
            QVERIFY(db().exec(QStringLiteral("insert into %1").arg(QLatin1String(row))));
        }
        QCOMPARE(players::freePlayerNumber(db()).value_or(-1), qint64(8));

        // Each player added takes the next free number, past the ones taken.
        qint64 added = 0;
        QCOMPARE(players::addPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Kim"), &added),
                 Result::done());
        QCOMPARE(added, qint64(8));
        QCOMPARE(players::addPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Lee"), &added),
                 Result::done());
        QCOMPARE(added, qint64(10));
        QCOMPARE(players::loadCard(db(), 10).card.name, QStringLiteral("Lee"));
        // insertPlayer, as a new team numbers its players: distinct free numbers.
        {
            data::Transaction tx(db());
            qint64 highest = std::numeric_limits<qint64>::max();
            QCOMPARE(players::insertPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Mo"), highest),
                     11);
            QCOMPARE(players::insertPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Ned"), highest),
                     12);
            QCOMPARE(highest, std::numeric_limits<qint64>::max());
            QVERIFY(tx.commit());
        }

        // A number below every one in use is found too; the Player rowid of
        // the largest integer takes it as a Playerid does.
        QVERIFY(db().exec(QStringLiteral("delete from Player where rowid = 1")));
        QVERIFY(db().exec(QStringLiteral("delete from Attendance where Playerid = 9223372036854775807")));
        QVERIFY(db().exec(QStringLiteral(
            "insert into Player(rowid, TeamName, PlayerName) values(9223372036854775807, 'Tigers', 'Max')")));
        QCOMPARE(players::freePlayerNumber(db()).value_or(-1), qint64(1));
        QCOMPARE(players::addPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Oz"), &added),
                 Result::done());
        QCOMPARE(added, qint64(1));
        QCOMPARE(players::freePlayerNumber(db()).value_or(-1), qint64(13));
    }

    // An older file's table without declared types keeps a Playerid's text
    // as typed: a text past the 64-bit range names nobody and does not
    // count; the text of the largest integer names it, so a free number is
    // found, which a text naming a player ('5') takes as well.
    void newPlayerNumberInTablesWithoutDeclaredTypes()
    {
        QVERIFY(db().exec(QStringLiteral("drop table Attendance")));
        QVERIFY(db().exec(QStringLiteral("create table Attendance(Gameid, Playerid)")));
        for (const char* value : {"'99999999999999999999'", "'1e20'", "' 6.0 '", "'5'", "'7x'"})
            QVERIFY(db().exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(1, %1)")
                                  .arg(QLatin1String(value))));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), qint64(7));
        QVERIFY(db().exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(1, "
                                         "'9223372036854775807')")));
        QCOMPARE(players::highestPlayerNumber(db()).value_or(-1), std::numeric_limits<qint64>::max());
        qint64 added = 0;
        QCOMPARE(players::addPlayer(db(), QStringLiteral("Tigers"), QStringLiteral("Kim"), &added),
                 Result::done());
        QCOMPARE(added, qint64(7));
    }

    void deleteRemovesEveryRowOfHisAndNothingElse()
    {
        const QString team = QStringLiteral("O'Brien's Bears");
        const qint64 sam = ids[0], ann = ids[1], sam2 = ids[2];
        const qint64 tom =
            testing::countRows(db(), QStringLiteral("select rowid from Player where PlayerName = 'Tom'"));
        // Three games; Sam, Ann and the second Sam play all three.
        for (int g = 1; g <= 3; ++g) {
            const qint64 game = testing::addGame(db(), team, QStringLiteral("2010-05-0%1 18:30:00").arg(g));
            QVERIFY(game > 0);
            QVERIFY(testing::setAttendance(db(), game, {sam, ann, sam2}));
        }
        auto snapshot = [&](qint64 player) {
            QList<qint64> n;
            for (const char* t : {"Attendance", "BattingOrder", "Position", "BattingStats"})
                n << testing::countRows(
                    db(), QStringLiteral("select count(*) from %1 where Playerid = ?").arg(QLatin1String(t)),
                    {player});
            return n;
        };
        const QList<qint64> three{3, 3, 3, 3}, none{0, 0, 0, 0};

        // A card that is not his row as stored (of another team, another
        // name, another field): nothing at all is deleted.
        const players::PlayerCard doomed = players::loadCard(db(), sam).card;
        QCOMPARE(doomed.name, QStringLiteral("Sam"));
        const Result changed =
            Result::refused(players::playerChangedNotDeletedMessage(), data::Result::Reason::PlayerChanged);
        for (auto edit : {&players::PlayerCard::teamName, &players::PlayerCard::name}) {
            players::PlayerCard other = doomed;
            other.*edit = QStringLiteral("Tigers");
            QCOMPARE(players::deletePlayer(db(), other), changed);
        }
        players::PlayerCard typedOver = doomed;
        typedOver.fields[2] = QStringLiteral("Oak");
        QCOMPARE(players::deletePlayer(db(), typedOver), changed);
        QCOMPARE(snapshot(sam), three);

        // A failing statement rolls the whole deletion back.
        QVERIFY(db().exec(QStringLiteral("alter table BattingStats rename to BattingStatsAway")));
        QCOMPARE(players::deletePlayer(db(), doomed).kind(), Result::Kind::Failed);
        QVERIFY(db().exec(QStringLiteral("alter table BattingStatsAway rename to BattingStats")));
        QCOMPARE(snapshot(sam), three);
        QCOMPARE(players::loadCard(db(), sam).result, Result::done());

        QCOMPARE(players::deletePlayer(db(), doomed), Result::done());
        QCOMPARE(snapshot(sam), none);
        QCOMPARE(players::loadCard(db(), sam).result, Result::notFound());
        // The other Sam of the same name, Ann, Tom, the games and results stay.
        QCOMPARE(snapshot(sam2), three);
        QCOMPARE(snapshot(ann), three);
        QCOMPARE(players::loadCard(db(), sam2).card.name, QStringLiteral("Sam"));
        QCOMPARE(players::loadCard(db(), tom).result, Result::done());
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) from Games")), 3);
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) from Results")), 3);
        QCOMPARE(testing::countRows(db(), QStringLiteral("select count(*) from Player")), 3);
    }
};

QTEST_GUILESS_MAIN(PlayerModelTest)
#include "player_model_test.moc"
