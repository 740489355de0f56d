#pragma once

#include "data/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

namespace data {
class Database;
}

// The players of a team: a player's card, adding and deleting a player.
// Every function needs the database connected; the caller connects and
// closes.
namespace players {

inline constexpr int kCardFieldCount = 19;

// The Player columns of the card's nineteen text fields, in the order of the
// card (jersey number, the player's contacts, then both parents').
const std::array<QString, kCardFieldCount>& cardColumns();

// One player's card: his row, his name, the nineteen texts and the stored
// photo bytes (empty for none). Two cards are equal when every field holds
// the same text (a null text is the empty one) and the photos the same bytes.
struct PlayerCard {
    qint64 rowid = 0;
    QString teamName;
    QString name;
    std::array<QString, kCardFieldCount> fields;
    QByteArray photo;

    bool operator==(const PlayerCard&) const = default;
};

// The players of a team as the player selector "CNTPopupMenu" shows them, in
// table order: each item's text is the name, its tag the player's rowid.
struct PlayerListing {
    QStringList names;
    QVariantList ids;
};

// Reads the players of `team` for the selector; nullopt when the query failed.
std::optional<PlayerListing> listPlayers(data::Database& db, const QString& team);

// The outcome of a read of a card: done with the card, notFound when there is
// no such row, failed when the query failed.
struct LoadResult {
    data::Result result = data::Result::notFound();
    PlayerCard card;
};

// Reads the card of the player whose Player row is `rowid`. NULL reads as "".
LoadResult loadCard(data::Database& db, qint64 rowid);

// A player as a page loaded him: his rowid, team and name.
struct PlayerRef {
    qint64 rowid = 0;
    QString team;
    QString name;

    bool operator==(const PlayerRef&) const = default;
};

// Reads the card of the player `listed` names as the player selector listed
// him: his rowid, the team the list was read for and the name it shows (a
// NULL name reads as "" in both reads). Done with his card while Player row
// `listed.rowid` still is a player of `listed.team` named `listed.name`.
// Otherwise no card is given, and he is to be listed anew: refused with
// msg::playerDeletedElsewhere() and reason PlayerGone when the row is gone
// (another copy of the program deleted him); with
// msg::playerChangedElsewhere() and reason PlayerChanged when it now holds
// another name or team (he was renamed, or deleted and his rowid given to a
// new player of any team: the file cannot tell the two apart). Failed when
// the query failed.
LoadResult loadListedCard(data::Database& db, const PlayerRef& listed);

// Whether Player row `player.rowid` still is that player: a player of
// `player.team` named `player.name`. done when it is, refused with `refusal`
// when the row is gone or now holds another player (another copy of the
// program deleted or renamed him, perhaps giving his rowid to a new player of
// any team), failed when the query failed. A save that writes for a player
// it lists by name (the batting line) calls it inside its transaction,
// before it writes; the card's save checks every field (requireCard).
data::Result requirePlayer(data::Database& db, const PlayerRef& player, const QString& refusal);

// Whether Player row `loaded.rowid` still holds the card `loaded` as
// loadCard read it: the team, the name, every one of the nineteen texts and
// the photo's bytes (a NULL column reads as "", or as no bytes, both times).
// Done when it does; refused with msg::playerDeletedElsewhere() and reason
// PlayerGone when the row is gone; refused with `changed` (the text saying
// what was not done) and reason PlayerChanged when anything of it differs
// (another copy of the program changed the player, or deleted him and gave
// his rowid to a new player of any team); failed when the query failed. The
// card's save and a player's deletion call it inside their transaction,
// before they write.
data::Result requireCard(data::Database& db, const PlayerCard& loaded, const QString& changed);

// Stores the name, the nineteen texts and the photo of `card` into the
// Player row `loaded.rowid`, by one statement in one transaction, while that
// row still holds the card `loaded` as it was read (requireCard): refused
// as requireCard refuses, nothing written, when it does not. Empty
// texts are stored as empty texts, an empty photo as NULL, so that the row
// afterwards reads back as `card` with `loaded`'s rowid and team. Nothing
// changes unless done.
data::Result saveCard(data::Database& db, const PlayerCard& loaded, const PlayerCard& card);

// What the user is told when the player of a save, or of a deletion, is no
// longer the card as it was read: nothing was saved, or nothing deleted.
QString playerChangedMessage();
QString playerChangedNotDeletedMessage();

// A player's number is his Player rowid, the file's id of him (not his
// jersey number); the rows of Attendance, BattingOrder, Position and
// BattingStats name him by their Playerid (games::wholePlayerId, one rule
// with TM_NAMED_PLAYER_SQL). A new player gets a number that no row of the
// file names and no Player row has, so that the rows an older program left
// of a player it deleted never become his: highestPlayerNumber, then
// insertPlayer for each player, inside the caller's transaction.

// The highest number a new player is numbered above: the largest of every
// Player rowid, every number a Playerid of Attendance, BattingOrder,
// Position and BattingStats names, and, as earlier versions numbered, the
// whole number below the largest 64-bit integer that a Playerid naming
// nobody begins with or is the whole part of ('45x' counts as 45, 5.5 as 5:
// harmless, a new player is numbered above them too); 0 for none. A value
// that names nobody and lies past the 64-bit range (the real 1e20, a blob
// of twenty digits) never counts as the largest integer a CAST makes of it
// (the text '1e20x' counts as the 1 it begins with). It is the largest
// 64-bit integer only when a row names that number or a Player row has it.
// nullopt when the query failed.
std::optional<qint64> highestPlayerNumber(data::Database& db);

// The smallest number from 1 up that no Playerid of Attendance,
// BattingOrder, Position and BattingStats names and no Player row has (a
// Playerid naming nobody, such as '45x' or 1e20, leaves every number free),
// by one query over the distinct numbers in use, however many: the number a
// new player gets when no number is left above highestPlayerNumber. nullopt
// when the query failed, or when every number up to the largest 64-bit
// integer is taken.
std::optional<qint64> freePlayerNumber(data::Database& db);

// Inserts a Player row with only `team` and `name`, numbered `highest` + 1,
// or, when `highest` is already the largest 64-bit integer, by
// freePlayerNumber; then raises `highest` to that number, for the next
// player (each player of a new team gets a distinct number). `highest`
// starts as highestPlayerNumber, read in the same transaction. Gives the
// new rowid, 0 when no number was found or the insert failed. The caller
// holds the transaction.
qint64 insertPlayer(data::Database& db, const QString& team, const QString& name, qint64& highest);

// Adds a player of that name, without the blanks around it, to `team`: a
// Player row with only the team's and the player's name; `newId` gets its row
// when done. His number (the row's rowid, the file's id of him) is one
// that no row of the file names and no Player row has (insertPlayer): one
// above highestPlayerNumber, or, when that is the largest 64-bit integer,
// the smallest free one (freePlayerNumber); so the rows an older program
// left of a player it deleted never become his. Refused, with the text to
// show, for a name that is empty once trimmed (msg::enterName()) or holds a
// line break (msg::nameHasLineBreak()), an empty team (msg::noTeam()), a
// team whose MainSetup row no longer exists (data::teamGoneMessage()), and
// a name that a player of the team already bears, blanks around either
// aside (msg::nameTaken()).
data::Result addPlayer(data::Database& db, const QString& team, const QString& typed,
                       qint64* newId = nullptr);

// Deletes the player whose card `loaded` is, as loadCard read it: his
// Player row and his rows in Attendance, BattingOrder, Position and
// BattingStats (each whose Playerid names him, games::wholePlayerId, in any
// form), in one transaction, while that row still holds the card as read
// (requireCard, every field); nothing is deleted otherwise: refused with
// msg::playerDeletedElsewhere() and reason PlayerGone when the row is gone
// (another copy of the program deleted him), with
// playerChangedNotDeletedMessage() and reason PlayerChanged when anything of
// it changed (he was renamed or edited, or his rowid given to a new player
// of any team).
data::Result deletePlayer(data::Database& db, const PlayerCard& loaded);

} // namespace players
