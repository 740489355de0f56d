#pragma once

#include "data/result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace data {
class Database;
}

namespace games {

// A game as the entry controls give it: date and time parts, "Home" or
// "Visitor", opponent and location.
struct GameInput {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    QString homeVisitor;
    QString opponent;
    QString location;
};

// A stored Games row.
struct Game {
    qint64 id = 0; // rowid, the game's Gameid
    QString team;
    QString dateText; // GameDate as stored
    QString homeVisitor;
    QString opponent;
    QString location;

    bool operator==(const Game&) const = default;
};

// The games list "GamesListBox" of the Game Setup page: one row per game, its
// columns as below. Two are hidden: the sort key, by which "Date" sorts, and
// the game's rowid, by which a chosen row names its game.
namespace gamesList {
inline constexpr int kDate = 0;    // the short date of the user's locale
inline constexpr int kSortKey = 1; // hidden: the date and time as UTC seconds
inline constexpr int kTime = 2;    // the short time of the user's locale
inline constexpr int kGameId = 3;  // hidden: the Games rowid
inline constexpr int kHomeVisitor = 4;
inline constexpr int kOpponent = 5;
inline constexpr int kLocation = 6;
inline constexpr int kColumnCount = 7;
} // namespace gamesList

// A game as a page found it: its rowid, its team, and every stored field
// the page read with it. A save or a delete for a game found earlier checks,
// inside its transaction, that the row still is that game (requireGame).
struct GameRef {
    qint64 id = 0;
    QString team;
    QString dateText; // GameDateText, as the popup shows it
    QString location;
    QString opponent;
    QString homeVisitor;

    bool operator==(const GameRef&) const = default;
};

// The games of a team as the games list and the eight game-date popups show
// them, earliest first (games at the same time in the order they were added).
struct GameListing {
    QStringList popupTexts;  // each game's GameDateText, the popups' items
    QVariantList ids;        // each game's rowid, the popup items' tags
    QList<QStringList> rows; // the games list's rows, columns as gamesList
    QList<GameRef> games;    // each game as listed, for what a chosen row does to it
};

// Reads the games of `team` for the list and the popups; nullopt when the
// query failed. A date that cannot be read shows as stored, sorting first.
std::optional<GameListing> listGames(data::Database& db, const QString& team);

// The writes below are refused with msg::invalidDate() when the parts name
// no real date (31 February) or time, and leave everything as it was unless
// they are done.

// Adds a game of `team`: its Games row and its Results row (Gameid, TeamName,
// no score yet), in one transaction. Refused with data::teamGoneMessage()
// when the team's MainSetup row no longer exists. The new game's id is the id
// of the row just inserted.
data::Result addGame(data::Database& db, const QString& team, const GameInput& input,
                     qint64* newId = nullptr);

// Rewrites the date, time, home or visitor, opponent and location of game
// `loaded.id`, while that row still is the game `loaded` holds as it was
// read (team, date text as stored, location, opponent, home or visitor) and
// a game of `team`: refused with gameChangedMessage(), nothing written,
// when another copy of the program changed or deleted it, or deleted it and
// gave its rowid to a new game. The game keeps its id, and with it its
// score, attendance, lineup and batting lines.
data::Result updateGame(data::Database& db, const QString& team, const Game& loaded, const GameInput& input);

// Deletes game `game.id` and its rows in Attendance, BattingOrder,
// Position, BattingStats and Results, in one transaction, while that row
// still is the game `game` holds (requireGame): refused with
// gameChangedMessage(), nothing deleted, when another copy of the program
// changed or deleted it, or deleted it and added a game, of any team, that
// got its rowid.
data::Result deleteGame(data::Database& db, const GameRef& game);

// The Games row with that rowid, whatever its team.
std::optional<Game> loadGame(data::Database& db, qint64 id);

// The outcome of a read of a game as listed: done with the stored row,
// refused with gameChangedMessage() when the row no longer is the game
// listed, failed when a query failed.
struct LoadedGame {
    data::Result result = data::Result::notFound();
    Game game;
};

// The Games row of `listed`, read only while that row still is the game
// `listed` holds (requireGame), the check and the read in one transaction.
LoadedGame loadListedGame(data::Database& db, const GameRef& listed);

// Why findGame found no game.
enum class GameNotFound {
    NoGame,  // an item without a tag: no game of the team at its date text
    Changed, // a tagged item: its rowid no longer a game of the team at its date text
    Failed,  // a query failed
};

// The game a game-date popup item stands for, within `team`. An item that
// carries its game's rowid (`tag`) is found by that rowid alone, and only
// while that row is a game of `team` at the item's date text (a rowid freed
// by a delete can be given to a new game): a tagged item is never looked up
// by its date text. An item without a tag is found by its date text, the
// first such game of `team` stored. nullopt when no game of `team` matches,
// or a query failed: `why` (when given) then says which.
std::optional<GameRef> findGame(data::Database& db, const QString& team, const QString& dateText,
                                const QVariant& tag = {}, GameNotFound* why = nullptr);

// What the user is told on choosing such a game; the games are then listed
// anew.
QString gameChangedSinceListedMessage();

// findGame's rowid.
std::optional<qint64> FindGameId(data::Database& db, const QString& team, const QString& dateText,
                                 const QVariant& tag = {});

// Whether row `game.id` still is the game `game` holds: a game of
// `game.team` whose date text, location, opponent and home or visitor are
// all as they were read. Done when it is; refused with gameChangedMessage()
// when the row is gone or holds anything else (another copy of the program
// changed the game, deleted it, or deleted it and added one that got the
// same rowid, at any date); failed when the query failed. Saves call it
// inside their transaction, before they write.
data::Result requireGame(data::Database& db, const GameRef& game);

// What the user is told when the game of a save is no longer the one shown.
QString gameChangedMessage();

// What the user is told when a player the attendance lists show is no
// longer that player of the team.
QString playerChangedMessage();

// A row id kept as text in a hidden list column; nullopt unless it is a
// positive decimal number.
std::optional<qint64> rowIdFromText(const QString& text);

} // namespace games
