#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace data { class Database; }

// The players of a team: a player's card, adding and deleting a player.
// Every function needs the database connected; the caller connects and
// closes.
namespace players {

inline constexpr int kCardFieldCount = 19;

// The Player columns of the card's nineteen text fields, in the order of the
// card (jersey number, the player's contacts, then both parents').
const std::array<QString, kCardFieldCount>& cardColumns();

// One player's card: his row, his name, the nineteen texts and the stored
// photo bytes (empty for none).
struct PlayerCard {
    qint64 rowid = 0;
    QString teamName;
    QString name;
    std::array<QString, kCardFieldCount> fields;
    QByteArray photo;
};

enum class Outcome {
    Done,
    NotFound,     // no such player (row gone, or not of the team)
    Refused,      // the input is not acceptable (see the function)
    Failed,       // a statement failed; nothing was changed
};

struct LoadResult {
    Outcome outcome = Outcome::Failed;
    PlayerCard card;
};

// Reads the card of the player whose Player row is `rowid`. NULL reads as "".
LoadResult loadCard(data::Database& db, qint64 rowid);

// Stores the name, the nineteen texts and the photo of `card` into the
// Player row `card.rowid`, by one statement in one transaction. Empty texts
// are stored as empty texts, an empty photo as NULL. NotFound when the row is
// gone; nothing changes unless Done.
Outcome saveCard(data::Database& db, const PlayerCard& card);

enum class AddRefusal { None, EmptyName, NoTeam, NameTaken, LineBreak, TeamGone };

struct AddResult {
    Outcome outcome = Outcome::Failed;
    AddRefusal refusal = AddRefusal::None;
    qint64 rowid = 0;   // the new player's row when Done
};

// Adds a player of that name, without the blanks around it, to `team`: a
// Player row with only the team's and the player's name. Refused for a name
// that is empty once trimmed or holds a line break, an empty team, a team
// whose MainSetup row no longer exists, and a name that a player of the team
// already bears (blanks around either aside).
AddResult addPlayer(data::Database& db, const QString& team, const QString& typed);

// Deletes the player whose Player row is `rowid` and who plays for `team`:
// his Player row and his rows in Attendance, BattingOrder, Position and
// BattingStats, in one transaction. NotFound (and nothing deleted) when no
// such player of that team exists.
Outcome deletePlayer(data::Database& db, const QString& team, qint64 rowid);

} // namespace players
