/*
 * Qt Test cases for the team model. They cover checks on typed team details and player names, key
 * filtering in number fields, writing and removing a team's rows in an SQLite database, listing
 * teams, and preparing the database file and its tables. They also cover moving an older file into
 * the data folder, matching JPEG paths and loading the default picture. Each database case first
 * builds a testing::TestEnv, then sets up a file through the testing helpers and connects a
 * data::Database before calling the app functions under test. A slot ending in _data supplies the
 * rows that the slot of the same name reads with QFETCH.
 */
#include "app/data_folder.h"
#include "app/default_picture.h"
#include "app/file_types.h"
#include "app/team_model.h"
#include "data/database.h"
#include "data/paths.h"
#include "data/position_codes.h"
#include "data/schema.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QFileInfo>
#include <QtTest>

namespace {

// The nine tables of a full database. missingTablesAreAddedAndNoneIsChanged uses a name's index
// here as the index into data::createStatements(), so this order must match the order of those
// statements.
const QStringList kAllTables = {QStringLiteral("MainSetup"),   QStringLiteral("Games"),
                                QStringLiteral("Attendance"),  QStringLiteral("Results"),
                                QStringLiteral("Player"),      QStringLiteral("BattingOrder"),
                                QStringLiteral("Position"),    QStringLiteral("PositionSelected"),
                                QStringLiteral("BattingStats")};

// Adds a game of the team with its results row and one row per player in
// each of the four per-game tables.
void addGame(data::Database& db, const QString& team, const QList<qint64>& players)
{
    // The date, opponent and place are fixed because no test reads them. QVERIFY in this void
    // helper only returns from the helper: a failure marks the test failed, but the calling test
    // goes on.
    const qint64 game = testing::addGame(db, team, QStringLiteral("2010-05-01 18:30:00"),
                                         QStringLiteral("Owls"), QStringLiteral("Park"));
    QVERIFY(game > 0);
    // Every given player is marked as attending the new game.
    QVERIFY(testing::setAttendance(db, game, players));
}

// Rows of each table that belong to the team, directly or through its games.
QMap<QString, qint64> rowsOf(data::Database& db, const QString& team)
{
    QMap<QString, qint64> counts;
    // Used for tables that carry a TeamName column.
    const QString byName = QStringLiteral("select count(*) as n from %1 where TeamName = ?");
    // The four per-game tables have no TeamName, so their rows are counted through the Games rows
    // that name the team.
    const QString byGame = QStringLiteral(
        "select count(*) as n from %1 where Gameid in (select rowid from Games where TeamName = ?)");
    for (const QString& table : kAllTables) {
        // Results is not in this list, so it is counted by its own TeamName like the other five
        // tables.
        const bool perGame = table == u"Attendance" || table == u"BattingOrder" || table == u"Position"
            || table == u"BattingStats";
        // arg puts the table name into %1; the team name stays a bound parameter.
        counts[table] = testing::countRows(db, (perGame ? byGame : byName).arg(table), {team});
    }
    return counts;
}

// Counts a table's rows across all teams, unlike rowsOf.
qint64 count(data::Database& db, const QString& table)
{
    return testing::countRows(db, QStringLiteral("select count(*) from ") + table);
}

} // namespace

// QTest runs each private slot as one test case, in declaration order. Each case that touches
// files builds its own testing::TestEnv.
class TeamModelTest : public QObject {
    Q_OBJECT
private slots:
    void teamBasics_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("innings");
        QTest::addColumn<QString>("message");
        // An empty message column means checkTeamBasics accepts the row; any other value is the
        // exact text it must return.
        QTest::newRow("no name") << ""
                                 << "12"
                                 << "7" << app::msg::FillInAllBoxes;
        QTest::newRow("no players") << "Hawks"
                                    << ""
                                    << "7" << app::msg::FillInAllBoxes;
        QTest::newRow("no innings") << "Hawks"
                                    << "12"
                                    << "" << app::msg::FillInAllBoxes;
        // 20 players and 9 innings are the largest values accepted; the rows for 21 and 10 show
        // the messages just past each limit.
        QTest::newRow("largest") << "Hawks"
                                 << "20"
                                 << "9" << QString();
        // 0 players is allowed, but innings start at 1: the "no innings at all" row refuses 0.
        QTest::newRow("smallest") << "Hawks"
                                  << "0"
                                  << "1" << QString();
        QTest::newRow("21 players") << "Hawks"
                                    << "21"
                                    << "7" << QStringLiteral("Number of Players cannot exceed 20");
        // A count too long for an int gets its own message rather than the one for more than 20.
        QTest::newRow("pasted long count") << "Hawks"
                                           << "12345678901234"
                                           << "7" << app::msg::TooManyPlayers;
        // A minus sign makes the field not a number, so negative counts never reach the range
        // check.
        QTest::newRow("negative players") << "Hawks"
                                          << "-3"
                                          << "7" << app::msg::PlayersNotANumber;
        QTest::newRow("letters in players") << "Hawks"
                                            << "1a"
                                            << "7" << app::msg::PlayersNotANumber;
        // Unlike the name, the players field is not trimmed: a leading blank makes it not a
        // number.
        QTest::newRow("blank in players") << "Hawks"
                                          << " 5"
                                          << "7" << app::msg::PlayersNotANumber;
        QTest::newRow("no innings at all") << "Hawks"
                                           << "12"
                                           << "0" << app::msg::InningsOutOfRange;
        QTest::newRow("letter innings") << "Hawks"
                                        << "12"
                                        << "x" << app::msg::InningsOutOfRange;
        QTest::newRow("10 innings") << "Hawks"
                                    << "12"
                                    << "10" << QStringLiteral("Number of Innings cannot exceed 9");
        // A name of blanks only counts as empty, not as a name.
        QTest::newRow("blank name") << "   "
                                    << "12"
                                    << "7" << app::msg::FillInAllBoxes;
        // Blanks and tabs around an otherwise valid name are accepted and removed, as the check in
        // teamBasics shows.
        QTest::newRow("blanks around the name") << " Hawks\t"
                                                << "12"
                                                << "7" << QString();
        // Both \n and \r in a name give the same message.
        QTest::newRow("line break in the name") << "Red\nHawks"
                                                << "12"
                                                << "7" << app::msg::NameHasLineBreak;
        QTest::newRow("carriage return in the name") << "Red\rHawks"
                                                     << "12"
                                                     << "7" << app::msg::NameHasLineBreak;
    }
    void teamBasics()
    {
        QFETCH(QString, name);
        QFETCH(QString, players);
        QFETCH(QString, innings);
        QFETCH(QString, message);
        app::TeamBasics basics;
        // The returned message is compared as a whole; basics is read only when the message is
        // empty.
        QCOMPARE(app::checkTeamBasics(name, players, innings, basics), message);
        if (message.isEmpty()) {
            // The stored name is the trimmed one, so " Hawks\t" is stored as "Hawks".
            QCOMPARE(basics.name, name.trimmed());
            // toInt gives the expected values because every accepted row holds plain digits.
            QCOMPARE(basics.players, players.toInt());
            QCOMPARE(basics.innings, innings.toInt());
        }
    }

    void playerNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("all filled") << QStringList{"Ann", "Bob"} << QString();
        // An empty list is accepted, so a team may be checked with no players.
        QTest::newRow("none") << QStringList{} << QString();
        // A name of blanks only counts as unfilled, the same as an empty one.
        QTest::newRow("blanks only") << QStringList{"Ann", "  "}
                                     << QStringLiteral("Please fill in all Players Names");
        QTest::newRow("one empty") << QStringList{"Ann", ""}
                                   << QStringLiteral("Please fill in all Players Names");
        // The duplicate message is the constant followed by the repeated name, for example
        // DuplicatePlayer + "Ann".
        QTest::newRow("same name twice")
            << QStringList{"Ann", "Bob", "Ann"} << app::msg::DuplicatePlayer + "Ann";
        // Names are compared after trimming, and the message shows the trimmed form.
        QTest::newRow("same name but blanks")
            << QStringList{"Ann", " Ann "} << app::msg::DuplicatePlayer + "Ann";
        // The comparison is case-sensitive: "Ann" and "ann" are two players.
        QTest::newRow("case differs") << QStringList{"Ann", "ann"} << QString();
        QTest::newRow("blanks around") << QStringList{" Ann", "Bob "} << QString();
        // Player names refuse line breaks with the same message as team names.
        QTest::newRow("line break") << QStringList{"Ann", "Bo\nb"} << app::msg::NameHasLineBreak;
    }
    void playerNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QStringList taken;
        // On success, taken receives every name trimmed and in input order.
        QCOMPARE(app::checkPlayerNames(names, taken), message);
        if (message.isEmpty()) {
            QStringList trimmed;
            for (const QString& n : names)
                trimmed.append(n.trimmed());
            QCOMPARE(taken, trimmed);
        }
    }

    void numberKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("refused");
        // The field value is the text before the key; these rows allow at most two digits.
        QTest::newRow("first digit") << "1"
                                     << "" << false;
        QTest::newRow("second digit") << "2"
                                      << "1" << false;
        // A third digit is refused once the field already holds two.
        QTest::newRow("third digit") << "3"
                                     << "12" << true;
        // Letters and the minus sign are refused even in an empty field.
        QTest::newRow("letter") << "a"
                                << "" << true;
        QTest::newRow("minus") << "-"
                               << "" << true;
        // Backspace, tab and return pass even when the field is full, so the user can still edit
        // or leave it.
        QTest::newRow("backspace when full") << "\b"
                                             << "12" << false;
        QTest::newRow("tab when full") << "\t"
                                       << "12" << false;
        QTest::newRow("return when full") << "\r"
                                          << "12" << false;
    }
    void numberKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, field);
        QFETCH(bool, refused);
        QCOMPARE(app::numberKeyRefused(key, field), refused);
    }

    // Checks every column that createTeam writes for a new team: the setup row, one Player row per
    // name and one PositionSelected row per position code.
    void createTeamStoresItsRowsExactly()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        // An existing team makes sure the checks below select only the new team's rows, and that
        // listTeams keeps the order in which teams were stored.
        testing::addTeam(db, QStringLiteral("Hawks"), 5, {QStringLiteral("Zed")});

        app::NewTeam team;
        // The name holds a quote, so it must be stored exactly as written.
        team.name = QStringLiteral("O'Neil Tigers");
        team.innings = 7;
        for (int i = 1; i <= 12; ++i)
            team.players.append(QStringLiteral("Player %1").arg(i));
        // Indexes into team.used, out of the 19 positions checked below; 0 and 18 test both ends.
        const QList<int> used = {0, 1, 3, 6, 11, 18};
        for (int i : used)
            team.used[std::size_t(i)] = true;
        // data::Result compares as a whole, so this checks both the kind and any message.
        QCOMPARE(app::createTeam(db, team), data::Result::done());

        auto setup = db.select(QStringLiteral("select * from MainSetup where TeamName = ?"), {team.name});
        QVERIFY(setup);
        QCOMPARE(setup->size(), 1);
        QCOMPARE(setup->first().integer(QStringLiteral("NumInnings")), 7);
        // The value createTeam writes into BBVersion for every new team.
        QCOMPARE(setup->first().integer(QStringLiteral("BBVersion")), 132);

        auto players =
            db.select(QStringLiteral("select * from Player where TeamName = ? order by rowid"), {team.name});
        QVERIFY(players);
        QCOMPARE(players->size(), 12);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(players->at(i).text(QStringLiteral("PlayerName")), team.players.at(i));
            // createTeam sets only the name; the number and picture stay NULL.
            QVERIFY(players->at(i).isNull(QStringLiteral("PlayerNumber")));
            QVERIFY(players->at(i).isNull(QStringLiteral("PlayerPic")));
        }

        auto positions = db.select(
            QStringLiteral("select * from PositionSelected where TeamName = ? order by rowid"), {team.name});
        QVERIFY(positions);
        // One row for each index from 0 to 18, in order. Each row holds data::positionCode(i) and
        // "TRUE" or "FALSE" by whether the index is in used.
        QCOMPARE(positions->size(), 19);
        for (int i = 0; i < 19; ++i) {
            QCOMPARE(positions->at(i).text(QStringLiteral("AllPosition")), data::positionCode(i));
            QCOMPARE(positions->at(i).text(QStringLiteral("BeingUsed")),
                     used.contains(i) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
            // Team-level position rows have no game, so Gameid stays NULL.
            QVERIFY(positions->at(i).isNull(QStringLiteral("Gameid")));
        }
        QCOMPARE(app::listTeams(db).value(), (QStringList{"Hawks", "O'Neil Tigers"}));
    }

    // Rows an older program left of players it deleted never become those of
    // a new team's players: they are numbered above every stored number.
    void createTeamNumbersItsPlayersAboveEveryStoredRow()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        testing::addTeam(db, QStringLiteral("Hawks"), 5, {QStringLiteral("Zed")});
        // These rows name players 40 and 45 without any Player row for them.
        QVERIFY(db.exec(QStringLiteral("insert into BattingStats(Gameid, Playerid, HRstat) values(1, 40, 3)")));
        // The text '45x' counts here: Ann gets 46, one above 45, and Bo gets 47.
        QVERIFY(db.exec(QStringLiteral("insert into Attendance(Gameid, Playerid) values(1, '45x')")));

        app::NewTeam owls{.name = QStringLiteral("Owls"),
                          .innings = 3,
                          .players = {QStringLiteral("Ann"), QStringLiteral("Bo")}};
        QCOMPARE(app::createTeam(db, owls), data::Result::done());
        auto players =
            db.select(QStringLiteral("select rowid, PlayerName from Player where TeamName = ? order by rowid"),
                      {owls.name});
        QVERIFY(players);
        QCOMPARE(players->size(), 2);
        QCOMPARE(players->at(0).integer(QStringLiteral("rowid")), 46);
        QCOMPARE(players->at(0).text(QStringLiteral("PlayerName")), QStringLiteral("Ann"));
        QCOMPARE(players->at(1).integer(QStringLiteral("rowid")), 47);
    }

    // The largest integer named: no number is left above it, so each of the
    // team's players gets the smallest number no row names and no Player
    // row has, one after the other; a value naming nobody leaves it free.
    void createTeamNumbersItsPlayersByFreeNumbersPastTheLargestInteger()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        // Zed gets rowid 1, which the trace below depends on.
        QCOMPARE(testing::addTeam(db, QStringLiteral("Hawks"), 5, {QStringLiteral("Zed")}), QList<qint64>{1});
        // Traced: 1 is Zed's, and 2 and the text '4' are named, so Ann gets 3 and Bo and Cy get 5
        // and 6. The text '3x' and the real 1e20 leave their numbers free, and the largest integer
        // leaves no number above it.
        for (const char* row :
             {"BattingStats(Gameid, Playerid) values(1, 9223372036854775807)",
              "Attendance(Gameid, Playerid) values(1, 2)", "Position(Gameid, Playerid) values(1, '4')",
              "Attendance(Gameid, Playerid) values(1, '3x')",
              "BattingOrder(Gameid, Playerid) values(1, 1e20)"}) {
            QVERIFY(db.exec(QStringLiteral("insert into %1").arg(QLatin1String(row))));
        }

        app::NewTeam owls{.name = QStringLiteral("Owls"),
                          .innings = 3,
                          .players = {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")}};
        QCOMPARE(app::createTeam(db, owls), data::Result::done());
        auto players =
            db.select(QStringLiteral("select rowid, PlayerName from Player where TeamName = ? order by rowid"),
                      {owls.name});
        QVERIFY(players);
        QCOMPARE(players->size(), 3);
        QCOMPARE(players->at(0).integer(QStringLiteral("rowid")), 3);
        QCOMPARE(players->at(0).text(QStringLiteral("PlayerName")), QStringLiteral("Ann"));
        QCOMPARE(players->at(1).integer(QStringLiteral("rowid")), 5);
        QCOMPARE(players->at(1).text(QStringLiteral("PlayerName")), QStringLiteral("Bo"));
        QCOMPARE(players->at(2).integer(QStringLiteral("rowid")), 6);
    }

    void createTeamWritesNothingUnlessEverything()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        testing::addTeam(db, QStringLiteral("Hawks"), 5, {QStringLiteral("Zed")});

        // A second team with an existing name is refused with TeamExists before anything is
        // written.
        app::NewTeam twin{.name = QStringLiteral("Hawks"), .innings = 3, .players = {QStringLiteral("Ann")}};
        QCOMPARE(app::createTeam(db, twin), data::Result::refused(app::msg::TeamExists));
        // Only the Hawks rows remain: one setup row and one player.
        QCOMPARE(count(db, QStringLiteral("MainSetup")), 1);
        QCOMPARE(count(db, QStringLiteral("Player")), 1);

        // The last table cannot take rows: the rows written before it go too.
        QVERIFY(db.exec(QStringLiteral("drop table PositionSelected")));
        app::NewTeam owls{.name = QStringLiteral("Owls"), .innings = 3, .players = {QStringLiteral("Ann")}};
        // The failure on the last table undoes the setup and player rows already written, so the
        // counts stay at 1.
        QCOMPARE(app::createTeam(db, owls).kind(), data::Result::Kind::Failed);
        QCOMPARE(count(db, QStringLiteral("MainSetup")), 1);
        QCOMPARE(count(db, QStringLiteral("Player")), 1);
    }

    // Two teams share the database, so the delete must remove all rows of one team and leave the
    // other's rows untouched.
    void deleteTeamRemovesEveryRowOfThatTeamOnly()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        const QString tigers = QStringLiteral("O'Neil Tigers");
        const QString hawks = QStringLiteral("Hawks");
        const auto tigerPlayers =
            testing::addTeam(db, tigers, 7, {QStringLiteral("Ann"), QStringLiteral("Bob")});
        const auto hawkPlayers = testing::addTeam(db, hawks, 5, {QStringLiteral("Cy")});
        // The teams' games are interleaved, so rows of the two teams sit between each other in
        // every table.
        addGame(db, tigers, tigerPlayers);
        addGame(db, hawks, hawkPlayers);
        addGame(db, tigers, tigerPlayers);
        // The Hawks rows are taken once, before anything is changed.
        const auto hawksBefore = rowsOf(db, hawks);

        // A table that refuses the delete: nothing of the team goes.
        QVERIFY(db.exec(QStringLiteral("create trigger keep before delete on Player begin "
                                       "select raise(abort, 'kept'); end")));
        // Taken after the trigger exists, so the comparison after the failed delete shows that the
        // whole delete was undone.
        const auto tigersBefore = rowsOf(db, tigers);
        QCOMPARE(app::deleteTeam(db, tigers).kind(), data::Result::Kind::Failed);
        QCOMPARE(rowsOf(db, tigers), tigersBefore);
        QVERIFY(db.exec(QStringLiteral("drop trigger keep")));

        // With the trigger dropped, the same call succeeds.
        QCOMPARE(app::deleteTeam(db, tigers), data::Result::done());
        for (auto [table, n] : rowsOf(db, tigers).asKeyValueRange())
            QVERIFY2(n == 0, qPrintable(table));
        // rowsOf counts per-game rows through Games, so it would read zero once the games are gone
        // even if Attendance rows were left. This query looks them up by player id instead.
        auto orphans =
            db.selectOne(QStringLiteral("select count(*) as n from Attendance where Playerid in (?, ?)"),
                         {tigerPlayers.at(0), tigerPlayers.at(1)});
        QCOMPARE(orphans->integer(QStringLiteral("n")), 0);
        // The other team's row counts match the snapshot taken before either delete.
        QCOMPARE(rowsOf(db, hawks), hawksBefore);
        QCOMPARE(app::listTeams(db).value(), QStringList{hawks});
    }

    void teamsAreListedInTableOrder()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        // A database with no teams gives an empty list, not a failure.
        QCOMPARE(app::listTeams(db).value(), QStringList());
        // Names are listed as stored: the duplicate "Blue" is kept, and the order is insertion
        // order, not sorted.
        for (const char* team : {"Blue", "Red", "Blue"})
            testing::addTeam(db, QString::fromLatin1(team), 5, {});
        QCOMPARE(app::listTeams(db).value(), (QStringList{"Blue", "Red", "Blue"}));
        QVERIFY(db.exec(QStringLiteral("drop table MainSetup")));
        // Without MainSetup the result has no value, so listTeams reads its names from that table.
        QVERIFY(!app::listTeams(db));
    }

    void databaseFileIsMadeOnlyWhenNeeded_data()
    {
        // Which file exists before prepareDatabaseFile runs.
        QTest::addColumn<QString>("before"); // none, empty, tables
        QTest::newRow("missing file") << "none";
        QTest::newRow("empty file of a failed run") << "empty";
        QTest::newRow("file with teams") << "tables";
    }
    void databaseFileIsMadeOnlyWhenNeeded()
    {
        QFETCH(QString, before);
        testing::TestEnv env;
        // The data folder must exist; databaseFileCannotBeMadeWithoutItsFolder shows that the call
        // fails without it.
        QDir().mkpath(data::Paths::dataFolder());
        const QString file = data::Paths::databaseFile();
        if (before == u"empty") {
            // Opening for writing leaves a zero-byte file, which must be treated as missing.
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (before == u"tables") {
            QVERIFY(testing::createDatabase());
            data::Database db;
            QVERIFY(db.connect());
            testing::addTeam(db, QStringLiteral("Hawks"), 5, {QStringLiteral("Ann")});
        }
        // The bytes and modification time are recorded only when a full database already exists.
        QByteArray bytesBefore;
        QDateTime modifiedBefore;
        if (before == u"tables") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            bytesBefore = f.readAll();
            modifiedBefore = QFileInfo(file).lastModified();
        }

        data::Database db;
        // prepareDatabaseFile returns true and leaves the database closed, so the caller connects
        // afterwards.
        QVERIFY(app::prepareDatabaseFile(db));
        QVERIFY(!db.isOpen());
        QVERIFY(db.connect());
        // Whatever the starting state, all nine tables exist afterwards.
        for (const QString& table : kAllTables)
            QVERIFY2(testing::hasTable(db, table), qPrintable(table));
        db.close();
        // A file that already has every table is not written at all: its bytes and modification
        // time are unchanged.
        if (before == u"tables") {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytesBefore);
            QCOMPARE(QFileInfo(file).lastModified(), modifiedBefore);
        }
    }

    // A file of an older installation lacks some tables; the ones it has may
    // differ from ours. The missing ones are made word for word, the others
    // are left as they are.
    void missingTablesAreAddedAndNoneIsChanged()
    {
        testing::TestEnv env;
        QDir().mkpath(data::Paths::dataFolder());
        // An older Games table with fewer columns; it must stay exactly as written.
        const QString olderGames =
            QStringLiteral("CREATE TABLE Games(TeamName varChar, GameDate TimeStamp, Notes varChar)");
        {
            data::Database db;
            QVERIFY(db.create());
            // Index 0 of createStatements() is the MainSetup statement, matching kAllTables.
            QVERIFY(db.exec(data::createStatements().at(0))); // MainSetup
            QVERIFY(db.exec(olderGames));
            testing::addTeam(db, QStringLiteral("Hawks"), 5, {});
            QVERIFY(db.exec(QStringLiteral("insert into Games(TeamName, Notes) values('Hawks', 'rain')")));
        }
        data::Database db;
        QVERIFY(app::prepareDatabaseFile(db));
        QVERIFY(db.connect());
        auto tables = db.select(QStringLiteral("select name, sql from sqlite_master where type = 'table'"));
        QVERIFY(tables);
        // Nine tables: the two already present plus the seven added.
        QCOMPARE(tables->size(), 9);
        for (const data::Row& t : *tables) {
            const QString name = t.text(QStringLiteral("name"));
            const QString sql = t.text(QStringLiteral("sql"));
            if (name == u"Games") {
                QCOMPARE(sql, olderGames);
                continue;
            }
            const int i = kAllTables.indexOf(name);
            QVERIFY2(i >= 0, qPrintable(name));
            // SQLite keeps the statement as written but for the leading keywords.
            QCOMPARE(sql.mid(12), data::createStatements().at(i).mid(12));
        }
        // Rows already in the kept tables survive: the team and the game note are still there.
        QCOMPARE(app::listTeams(db).value(), QStringList{"Hawks"});
        QCOMPARE(db.selectOne(QStringLiteral("select Notes from Games"))->text(QStringLiteral("Notes")),
                 QStringLiteral("rain"));
    }

    // The missing tables come all together or not at all.
    void missingTablesAreAddedInOneTransaction()
    {
        testing::TestEnv env;
        QDir().mkpath(data::Paths::dataFolder());
        {
            data::Database db;
            QVERIFY(db.create());
            QVERIFY(db.exec(data::createStatements().at(0)));
            // A view holds the name of a missing table: that table cannot be made.
            QVERIFY(db.exec(QStringLiteral("create view Results as select 1 as x")));
        }
        data::Database db;
        // The call reports failure because Results cannot be made.
        QVERIFY(!app::prepareDatabaseFile(db));
        QVERIFY(db.connect());
        // Only MainSetup exists afterwards, so the tables made before the failure were undone too.
        QCOMPARE(
            testing::countRows(db, QStringLiteral("select count(*) from sqlite_master where type = 'table'")),
            1);
    }

    void databaseFileCannotBeMadeWithoutItsFolder()
    {
        // No data folder is made here, so prepareDatabaseFile has nowhere to write.
        testing::TestEnv env;
        data::Database db;
        QVERIFY(!app::prepareDatabaseFile(db));
        QVERIFY(!QFileInfo::exists(data::Paths::databaseFile()));
    }

    void olderFileIsMovedIntoTheDataFolder_data()
    {
        QTest::addColumn<bool>("inApplicationFolder");
        QTest::addColumn<bool>("inDocuments");
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<QString>("arrives"); // which file ends in the data folder
        QTest::newRow("next to the program") << true << false << false << "application";
        QTest::newRow("in Documents") << false << true << false << "documents";
        // When both older places hold a file, the one beside the program is moved.
        QTest::newRow("both: the program's first") << true << true << false << "application";
        // An existing file in the data folder is kept, and neither older file is moved.
        QTest::newRow("data folder has one") << true << true << true << "data";
        QTest::newRow("nothing anywhere") << false << false << false << "";
    }
    void olderFileIsMovedIntoTheDataFolder()
    {
        QFETCH(bool, inApplicationFolder);
        QFETCH(bool, inDocuments);
        QFETCH(bool, inDataFolder);
        QFETCH(QString, arrives);
        testing::TestEnv env;
        QDir().mkpath(data::Paths::dataFolder());
        const QString name = QStringLiteral("Diamondly2");
        const QMap<QString, QString> places = {
            {QStringLiteral("application"), QDir(env.applicationFolder()).filePath(name)},
            {QStringLiteral("documents"), QDir(env.documents()).filePath(name)},
            {QStringLiteral("data"), data::Paths::databaseFile()},
        };
        const QMap<QString, bool> present = {{QStringLiteral("application"), inApplicationFolder},
                                             {QStringLiteral("documents"), inDocuments},
                                             {QStringLiteral("data"), inDataFolder}};
        // Each file holds its own place key as its content, so the content of the data folder file
        // shows where it came from.
        for (const QString& where : places.keys()) {
            if (!present[where])
                continue;
            QFile f(places[where]);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(where.toLatin1());
        }

        // The function returns nothing to check; only the files show its effect.
        app::moveOlderDatabaseFile();

        QFile target(data::Paths::databaseFile());
        // With no file anywhere, nothing is created in the data folder.
        if (arrives.isEmpty()) {
            QVERIFY(!target.exists());
            return;
        }
        QVERIFY(target.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLatin1(target.readAll()), arrives);
        for (const QString& where : places.keys()) {
            if (where == u"data")
                continue;
            // The moved file has left its place; every other file stays.
            QCOMPARE(QFileInfo::exists(places[where]), present[where] && where != arrives);
        }
    }

    // Matching goes by the extension only and ignores case.
    void jpegFilesByTheirExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("jpeg");
        QTest::newRow("jpg") << "/photos/ann.jpg" << true;
        QTest::newRow("JPEG in capitals") << "/photos/ann.JPEG" << true;
        QTest::newRow("png") << "/photos/ann.png" << false;
        // A file named jpg without a dot has no extension, so it does not match.
        QTest::newRow("no extension") << "/photos/jpg" << false;
    }
    void jpegFilesByTheirExtension()
    {
        QFETCH(QString, path);
        QFETCH(bool, jpeg);
        QCOMPARE(app::FileTypes::pImageJPEG.matches(path), jpeg);
        // The type also carries this exact name.
        QCOMPARE(app::FileTypes::pImageJPEG.name, "Image/JPEG");
    }

    void defaultPictureIsReadOnce()
    {
        // The picture must load into a non-null image.
        const QImage first = app::DRDP();
        QVERIFY(!first.isNull());
        // Equal cache keys mean both calls return the same shared image data, not two separate
        // loads.
        QCOMPARE(app::DRDP().cacheKey(), first.cacheKey());
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TeamModelTest)
#include "team_model_test.moc"
