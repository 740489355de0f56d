#pragma once

#include "data/names.h"
#include "data/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace data {
class Database;
}

// Team management without widgets: the list of teams, the checks of the
// Team Setup steps, and creating and deleting a team, each write in one
// transaction.
namespace app {

inline constexpr int kMaxPlayers = 20;
inline constexpr int kPositionCount = 19;

// The messages of team set-up.
namespace msg {
inline const QString FillInAllBoxes = QStringLiteral("Fill in values for each box!");
inline const QString TooManyPlayers = QStringLiteral("Number of Players cannot exceed 20");
inline const QString TooManyInnings = QStringLiteral("Number of Innings cannot exceed 9");
inline const QString PlayersNotANumber =
    QStringLiteral("Number of Players must be a whole number from 0 to 20");
inline const QString InningsOutOfRange = QStringLiteral("Number of Innings must be a number from 1 to 9");
inline const QString TeamExists = QStringLiteral("A Team with this name already exists!");
inline const QString FillInPlayerNames = QStringLiteral("Please fill in all Players Names");
inline const QString DuplicatePlayer = QStringLiteral("Two Players cannot have the same name: ");
inline const QString FileUnreadable =
    QStringLiteral("Could not read the Baseball file Diamondly2: it is damaged or in use by another program. "
                   "Nothing in it was changed.");
inline const QString NameHasLineBreak = data::nameLineBreakMessage();
inline const QString TeamNotSaved = QStringLiteral("Could not save the new Team!");
inline const QString TeamNotDeleted = QStringLiteral("Could not delete the Team! Nothing was removed.");
} // namespace msg

// Every team name in table order (two teams of one name are listed twice);
// nullopt when the file holds no team table or the query failed.
std::optional<QStringList> listTeams(data::Database& db);

// Whether a team of this name is stored, blanks around either name aside;
// nullopt when the query failed.
std::optional<bool> teamExists(data::Database& db, const QString& name);

// The values of Team Setup's first step, once checked.
struct TeamBasics {
    QString name;
    int players = 0; // 0..20
    int innings = 0; // 1..9
};

// Checks the three texts of the first step. Returns the message to show, or
// an empty text and the values in `out`. The name is checked, and taken,
// without the blanks around it; a line break in it is refused. Counts must be plain digits, so a
// pasted "-3" or "4a" is refused like a count out of range.
QString checkTeamBasics(const QString& name, const QString& players, const QString& innings, TeamBasics& out);

// Checks the player names of the second step, each without the blanks
// around it: none empty, none holding a line break, no two alike. Returns
// the message to show, or an empty text and the trimmed names in `out`.
QString checkPlayerNames(const QStringList& names, QStringList& out);

// The key filter of the two number fields: true refuses the typed key.
// Backspace, tab and return always pass; otherwise a digit passes while the
// field holds fewer than two characters.
bool numberKeyRefused(const QString& key, const QString& fieldText);

struct NewTeam {
    QString name;
    int innings = 0;
    QStringList players;                     // in the order they were typed
    std::array<bool, kPositionCount> used{}; // by position code index
};

// Writes the team's MainSetup row, one Player row per player and the nineteen
// PositionSelected rows in one transaction; a team of the same name already
// stored refuses it (msg::TeamExists). Nothing is written unless everything is.
// Each player's number (his Player rowid) is a distinct one that no row of
// the file names (players::highestPlayerNumber, players::insertPlayer).
data::Result createTeam(data::Database& db, const NewTeam& team);

// Removes every row of the named team from all nine tables in one
// transaction: the per-game rows of its games, its games, results, players,
// positions in use and its MainSetup row(s). On failure nothing is removed.
data::Result deleteTeam(data::Database& db, const QString& name);

// What "Add New Team" does to the database file: creates it with the nine
// tables when it is missing, and creates the tables that an existing file
// lacks (an empty file left by a failed run, or a file of an older
// installation). A file that holds the tables is not changed. Refused with
// msg::FileUnreadable, and nothing written, when the file exists but cannot
// be opened as a database; failed when the file or tables could not be
// made. Leaves the connection closed.
data::Result prepareDatabaseFile(data::Database& db);

} // namespace app
