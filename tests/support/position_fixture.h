#pragma once

// A small season with hand-counted position statistics and batting lines,
// shared by the tests of the position statistics and the season summary.
//
// "Tigers": 6 innings; positions in use Cat, Pit, SS and Out (in that order).
// Players Ann, Bob, Cal (never played) and Dee. Games G1, G2, G3; innings 1-6:
//   G1  Ann  Cat Cat Pit Out SS  ""   (and Cat Cat stored for innings 7, 8)
//       Bob  SS  SS  SS  SS  SS  SS
//       Dee  Cat ""  Out Pit 1st SS   (1st is not in use)
//   G2  Ann  Pit Pit LF  Out Cat Cat  (LF is not in use)
//       Bob  SS  SS  SS  SS  Out Out
//   G3  Ann, Dee: positions never saved
//
//   season  Games  Cat Pit SS Out  #Ings(table)  innings played
//   Ann       3     4   3  1   2       10              9
//   Bob       2     0   0 10   2       12             10
//   Cal       0     0   0  0   0        0              0
//   Dee       2     1   1  1   1        4              4
//
//   G1      Ann 1: 2 1 1 1 (5), played 4; Bob 1: 0 0 6 0 (6), played 6;
//           Dee 1: 1 1 1 1 (4), played 4
//
// Batting: Ann G1 2 singles, 1 home run, 3 outs, 2 strike-outs, 4 walks
// (H 3, AB 8: .375); Bob G1 and G2 1 single and 2 outs each (.333); Dee G1
// 3 walks only (.000); Cal nothing (.000).
//
// "Lions": 9 innings; positions in use Cat and Pit. Player Leo, game L1:
// Cat x5, Pit x4, batting 3 singles (1.000).

#include "data/database.h"
#include "data/paths.h"
#include "support/fixtures.h"
#include "support/test_env.h"

#include <QStringList>

namespace fixture {

struct Season {
    qint64 ann = 0, bob = 0, cal = 0, dee = 0, leo = 0;
    qint64 g1 = 0, g2 = 0, g3 = 0, l1 = 0;
};

// Stores the inning texts of one player in one game (INGtxt0 ...); a null
// text leaves the entry as it is.
inline bool setPositions(data::Database& db, qint64 game, qint64 player, const QStringList& texts)
{
    for (int k = 0; k < texts.size() && k < 9; ++k) {
        if (texts.at(k).isNull())
            continue;
        if (!db.exec(
                QStringLiteral("update Position set INGtxt%1 = ? where Gameid = ? and Playerid = ?").arg(k),
                {texts.at(k), game, player}))
            return false;
    }
    return true;
}

// Marks exactly these codes of a team as in use.
inline bool usePositions(data::Database& db, const QString& team, const QStringList& codes)
{
    if (!db.exec(QStringLiteral("update PositionSelected set BeingUsed = 'FALSE' where TeamName = ?"),
                 {team}))
        return false;
    for (const QString& code : codes)
        if (!db.exec(
                QStringLiteral(
                    "update PositionSelected set BeingUsed = 'TRUE' where TeamName = ? and AllPosition = ?"),
                {team, code}))
            return false;
    return true;
}

inline bool setBatting(data::Database& db, qint64 game, qint64 player, int singles, int homeRuns, int outs,
                       int strikeOuts, int walks)
{
    return db.exec(QStringLiteral("update BattingStats set OneBstat = ?, HRstat = ?, Outstat = ?, SOstat = ?,"
                                  " BBstat = ? where Gameid = ? and Playerid = ?"),
                   {singles, homeRuns, outs, strikeOuts, walks, game, player});
}

// Adds both teams to a connected database holding the tables.
inline Season addSeason(data::Database& db)
{
    Season s;
    const QList<qint64> tigers = testing::addTeam(db, "Tigers", 6, {"Ann", "Bob", "Cal", "Dee"});
    s.ann = tigers.at(0);
    s.bob = tigers.at(1);
    s.cal = tigers.at(2);
    s.dee = tigers.at(3);
    usePositions(db, "Tigers", {"Cat", "Pit", "SS", "Out"});
    const QList<qint64> lions = testing::addTeam(db, "Lions", 9, {"Leo"}, 2);
    s.leo = lions.at(0);

    s.g1 = testing::addGame(db, "Tigers", "2026-04-01 18:00:00", "Bears", "North Park", "Home");
    s.g2 = testing::addGame(db, "Tigers", "2026-04-08 18:00:00", "Owls", "South Park", "Visitor");
    s.g3 = testing::addGame(db, "Tigers", "2026-04-15 18:00:00", "Hawks", "", "Home");
    s.l1 = testing::addGame(db, "Lions", "2026-04-01 18:00:00", "Bears", "Zoo", "Visitor");
    testing::setAttendance(db, s.g1, {s.ann, s.bob, s.dee});
    testing::setAttendance(db, s.g2, {s.ann, s.bob});
    testing::setAttendance(db, s.g3, {s.ann, s.dee});
    testing::setAttendance(db, s.l1, {s.leo});

    setPositions(db, s.g1, s.ann, {"Cat", "Cat", "Pit", "Out", "SS", "", "Cat", "Cat"});
    setPositions(db, s.g1, s.bob, {"SS", "SS", "SS", "SS", "SS", "SS"});
    setPositions(db, s.g1, s.dee, {"Cat", "", "Out", "Pit", "1st", "SS"});
    setPositions(db, s.g2, s.ann, {"Pit", "Pit", "LF", "Out", "Cat", "Cat"});
    setPositions(db, s.g2, s.bob, {"SS", "SS", "SS", "SS", "Out", "Out"});
    setPositions(db, s.l1, s.leo, {"Cat", "Cat", "Cat", "Cat", "Cat", "Pit", "Pit", "Pit", "Pit"});

    setBatting(db, s.g1, s.ann, 2, 1, 3, 2, 4);
    setBatting(db, s.g1, s.bob, 1, 0, 2, 0, 0);
    setBatting(db, s.g2, s.bob, 1, 0, 2, 0, 0);
    setBatting(db, s.g1, s.dee, 0, 0, 0, 0, 3);
    setBatting(db, s.l1, s.leo, 3, 0, 0, 0, 0);
    return s;
}

// Makes the database file in the current Documents folder and stores the
// season in it, through a connection of its own; false when the file could
// not be made or opened.
inline bool makeSeasonFile(Season* season = nullptr)
{
    if (!testing::createDatabase())
        return false;
    data::Database db(data::Paths::databaseFile());
    if (!db.connect())
        return false;
    const Season s = addSeason(db);
    if (season)
        *season = s;
    return true;
}

// The members of a test class that reads the season through a connection of
// its own: derive from it after QObject, and call QVERIFY(openSeason()) in
// init() and closeDatabase() in cleanup().
class SeasonDatabase : public testing::OwnConnectionFixture {
protected:
    Season season;

    // A new temporary Documents folder whose database file holds the season,
    // `db` connected to it.
    bool openSeason()
    {
        if (!openDatabase())
            return false;
        season = addSeason(*db);
        return true;
    }
};

} // namespace fixture
