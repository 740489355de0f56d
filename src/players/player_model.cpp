#include "players/player_model.h"

#include "data/database.h"
#include "data/names.h"
#include "data/team_guard.h"
#include "games/listing_pairing.h"
#include "players/player_messages.h"

#include <QStringList>

#include <limits>

namespace players {

namespace {

// A text as stored: never NULL, an empty field is an empty text.
QVariant storedText(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant storedPhoto(const QByteArray& photo)
{
    return photo.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(photo);
}

// A failed statement: its cause is logged here, where it happened.
data::Result failed(data::Database& db, const char* what)
{
    return data::Result::failed(QStringLiteral("players: ") + QLatin1String(what), db.lastError());
}

} // namespace

const std::array<QString, kCardFieldCount>& cardColumns()
{
    static const std::array<QString, kCardFieldCount> columns = {
        QStringLiteral("PlayerNumber"),
        QStringLiteral("Address"),
        QStringLiteral("City"),
        QStringLiteral("State"),
        QStringLiteral("Zip"),
        QStringLiteral("HomePhone"),
        QStringLiteral("CellPhone"),
        QStringLiteral("WorkPhone"),
        QStringLiteral("EMail"),
        QStringLiteral("Parent1Name"),
        QStringLiteral("Parent1HomePhone"),
        QStringLiteral("Parent1WorkPhone"),
        QStringLiteral("Parent1CellPhone"),
        QStringLiteral("Parent1EMail"),
        QStringLiteral("Parent2Name"),
        QStringLiteral("Parent2HomePhone"),
        QStringLiteral("Parent2WorkPhone"),
        QStringLiteral("Parent2CellPhone"),
        QStringLiteral("Parent2EMail"),
    };
    return columns;
}

std::optional<PlayerListing> listPlayers(data::Database& db, const QString& team)
{
    const auto rows = db.select(
        QStringLiteral("select PlayerName, rowid from Player where TeamName = ? order by rowid"), {team});
    if (!rows)
        return std::nullopt;
    PlayerListing players;
    players.names.reserve(rows->size());
    players.ids.reserve(rows->size());
    for (const data::Row& row : *rows) {
        players.names << row.text(QStringLiteral("PlayerName"));
        players.ids << row.integer(QStringLiteral("rowid"));
    }
    return players;
}

LoadResult loadCard(data::Database& db, qint64 rowid)
{
    LoadResult result;
    // An older file may hold the photo as text: the cast gives its bytes.
    auto rows = db.select(
        QStringLiteral("select TeamName, PlayerName, PlayerNumber, Address, City, State, Zip, HomePhone, "
                       "CellPhone, WorkPhone, EMail, Parent1Name, Parent1HomePhone, Parent1WorkPhone, "
                       "Parent1CellPhone, Parent1EMail, Parent2Name, Parent2HomePhone, Parent2WorkPhone, "
                       "Parent2CellPhone, Parent2EMail, CAST(PlayerPic AS BLOB) as PlayerPic "
                       "from Player where rowid = ?"),
        {rowid});
    if (!rows) {
        result.result = failed(db, "reading a player's card");
        return result;
    }
    if (rows->isEmpty())
        return result;
    const data::Row& row = rows->first();
    result.card.rowid = rowid;
    result.card.teamName = row.text(QStringLiteral("TeamName"));
    result.card.name = row.text(QStringLiteral("PlayerName"));
    for (int i = 0; i < kCardFieldCount; ++i)
        result.card.fields[i] = row.text(cardColumns()[i]);
    result.card.photo = row.bytes(QStringLiteral("PlayerPic"));
    result.result = data::Result::done();
    return result;
}

namespace {

// Whether Player row `player.rowid` still is a player of `player.team`
// named `player.name`; false too when the row is gone. nullopt when the
// query failed.
std::optional<bool> stillThePlayer(data::Database& db, const PlayerRef& player)
{
    const auto rows =
        db.select(QStringLiteral("select TeamName, PlayerName from Player where rowid = ?"), {player.rowid});
    if (!rows)
        return std::nullopt;
    return !rows->isEmpty() && rows->first().text(QStringLiteral("TeamName")) == player.team
        && rows->first().text(QStringLiteral("PlayerName")) == player.name;
}

// The refusal of the card's save or of a player's deletion whose Player row
// is gone.
data::Result playerGone()
{
    return data::Result::refused(msg::playerDeletedElsewhere(), data::Result::Reason::PlayerGone);
}

} // namespace

LoadResult loadListedCard(data::Database& db, const PlayerRef& listed)
{
    LoadResult loaded = loadCard(db, listed.rowid);
    if (loaded.result.kind() == data::Result::Kind::Failed)
        return loaded;
    if (loaded.result.kind() == data::Result::Kind::NotFound)
        return {playerGone(), {}};
    // Renamed, or deleted and his rowid given to a new player (the file
    // gives a new row the rowid after the highest): either way not the
    // player listed.
    if (loaded.card.teamName != listed.team || loaded.card.name != listed.name)
        return {data::Result::refused(msg::playerChangedElsewhere(), data::Result::Reason::PlayerChanged),
                {}};
    return loaded;
}

data::Result requirePlayer(data::Database& db, const PlayerRef& player, const QString& refusal)
{
    const std::optional<bool> same = stillThePlayer(db, player);
    if (!same)
        return failed(db, "looking for a player");
    if (!*same)
        return data::Result::refused(refusal, data::Result::Reason::PlayerChanged);
    return data::Result::done();
}

data::Result requireCard(data::Database& db, const PlayerCard& loaded, const QString& changed)
{
    const LoadResult stored = loadCard(db, loaded.rowid);
    if (stored.result.kind() == data::Result::Kind::Failed)
        return stored.result;
    if (stored.result.kind() == data::Result::Kind::NotFound)
        return playerGone();
    if (stored.card != loaded)
        return data::Result::refused(changed, data::Result::Reason::PlayerChanged);
    return data::Result::done();
}

data::Result saveCard(data::Database& db, const PlayerCard& loaded, const PlayerCard& card)
{
    // The values follow the order of the card's columns.
    QVariantList values{storedText(card.name)};
    for (int i = 0; i < kCardFieldCount; ++i)
        values << storedText(card.fields[i]);
    values << storedPhoto(card.photo) << loaded.rowid;

    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "saving a card: no transaction");
    if (const data::Result same = requireCard(db, loaded, playerChangedMessage()); !same)
        return same;
    if (!db.exec(
            QStringLiteral("update Player set PlayerName = ?, PlayerNumber = ?, Address = ?, City = ?, "
                           "State = ?, Zip = ?, HomePhone = ?, CellPhone = ?, WorkPhone = ?, EMail = ?, "
                           "Parent1Name = ?, Parent1HomePhone = ?, Parent1WorkPhone = ?, "
                           "Parent1CellPhone = ?, Parent1EMail = ?, Parent2Name = ?, Parent2HomePhone = ?, "
                           "Parent2WorkPhone = ?, Parent2CellPhone = ?, Parent2EMail = ?, PlayerPic = ? "
                           "where rowid = ?"),
            values))
        return failed(db, "saving a card");
    return tx.commit() ? data::Result::done() : failed(db, "saving a card: commit");
}

QString playerChangedMessage()
{
    return QStringLiteral("This Player was changed or deleted by another program. Choose the Player again; "
                          "nothing was saved.");
}

QString playerChangedNotDeletedMessage()
{
    return QStringLiteral("This Player was changed or deleted by another program. Choose the Player again; "
                          "nothing was deleted.");
}

namespace {

// The tables whose rows name a player by their Playerid.
constexpr const char* kPlayerTables[] = {"Attendance", "BattingOrder", "Position", "BattingStats"};

// The largest 64-bit integer, as SQL text: also what a CAST to integer gives
// for any number past the range (1e20, '99999999999999999999', a blob of
// such digits).
QString largestIntegerSql() { return QString::number(std::numeric_limits<qint64>::max()); }

// The number a row's Playerid pushes a new player's number above: the
// player it names (the one rule, games::namedPlayerSql), or else the whole
// number below the largest integer that it begins with or is the whole part
// of ('45x' as 45, 5.5 as 5, '1e3x' as 1000), as earlier versions numbered,
// never the largest integer a CAST makes of a value past the range; -1 for
// none.
QString pushedUpSql()
{
    const QString belowLargest =
        QStringLiteral("case when %1 < ") + largestIntegerSql() + QStringLiteral(" then %1 else -1 end");
    return QStringLiteral("max(coalesce(%1, -1), %2, %3)")
        .arg(games::namedPlayerSql("Playerid"), belowLargest.arg(QStringLiteral("cast(Playerid as integer)")),
             belowLargest.arg(QStringLiteral("cast(cast(Playerid as numeric) as integer)")));
}

QString highestNumberSql()
{
    QString sql = QStringLiteral("select max(n) as n from (select max(rowid) as n from Player");
    for (const char* table : kPlayerTables)
        sql += QStringLiteral(" union all select max(%1) from %2").arg(pushedUpSql(), QLatin1String(table));
    return sql + QLatin1Char(')');
}

// Every number in use, 0 among them: each Player rowid and each player a
// Playerid names (NULL for the rows that name nobody).
QString numbersInUseSql()
{
    QString sql = QStringLiteral("select 0 as n union select rowid from Player");
    for (const char* table : kPlayerTables)
        sql += QStringLiteral(" union select %1 from %2")
                   .arg(games::namedPlayerSql("Playerid"), QLatin1String(table));
    return sql;
}

// The smallest number from 1 up that numbersInUseSql leaves out: the
// numbers in use from 0 up in order, each with the next one in use; the
// first one the next does not follow leaves the one above it free. One sort
// of the distinct numbers, however many there are.
QString freeNumberSql()
{
    return QStringLiteral("with used(n) as (%1) "
                          "select min(n) + 1 as n from (select n, lead(n) over (order by n) as next "
                          "from used where n >= 0) "
                          "where n < %2 and (next is null or next > n + 1)")
        .arg(numbersInUseSql(), largestIntegerSql());
}

} // namespace

std::optional<qint64> highestPlayerNumber(data::Database& db)
{
    static const QString sql = highestNumberSql();
    const auto highest = db.selectOne(sql);
    if (!highest)
        return std::nullopt;
    return std::max<qint64>(highest->integer(QStringLiteral("n")), 0);
}

std::optional<qint64> freePlayerNumber(data::Database& db)
{
    static const QString sql = freeNumberSql();
    const auto found = db.selectOne(sql);
    if (!found || found->isNull(QStringLiteral("n")))
        return std::nullopt;
    return found->integer(QStringLiteral("n"));
}

qint64 insertPlayer(data::Database& db, const QString& team, const QString& name, qint64& highest)
{
    qint64 number = 0;
    if (highest < std::numeric_limits<qint64>::max()) {
        number = highest + 1;
    } else if (const std::optional<qint64> found = freePlayerNumber(db)) {
        number = *found;
    } else {
        return 0;
    }
    if (!db.exec(QStringLiteral("insert into Player(rowid, TeamName, PlayerName) values(?, ?, ?)"),
                 {number, team, name}))
        return 0;
    highest = std::max(highest, number);
    return number;
}

data::Result addPlayer(data::Database& db, const QString& team, const QString& typed, qint64* newId)
{
    const QString name = typed.trimmed();
    if (name.isEmpty())
        return data::Result::refused(msg::enterName());
    if (data::holdsLineBreak(name))
        return data::Result::refused(msg::nameHasLineBreak());
    if (team.isEmpty())
        return data::Result::refused(msg::noTeam());
    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "adding a player: no transaction");
    if (const data::Result stored = data::requireTeam(db, team); !stored)
        return stored;
    // A name stored with blanks around it by an older version is the same name.
    auto names = db.select(QStringLiteral("select PlayerName from Player where TeamName = ?"), {team});
    if (!names)
        return failed(db, "adding a player: looking for the name");
    for (const data::Row& row : *names) {
        if (row.text(QStringLiteral("PlayerName")).trimmed() == name)
            return data::Result::refused(msg::nameTaken());
    }
    std::optional<qint64> highest = highestPlayerNumber(db);
    if (!highest)
        return failed(db, "adding a player: looking for a free number");
    const qint64 rowid = insertPlayer(db, team, name, *highest);
    if (rowid == 0)
        return failed(db, "adding a player");
    if (!tx.commit())
        return failed(db, "adding a player: commit");
    if (newId)
        *newId = rowid;
    return data::Result::done();
}

data::Result deletePlayer(data::Database& db, const PlayerCard& loaded)
{
    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "deleting a player: no transaction");
    if (const data::Result same = requireCard(db, loaded, playerChangedNotDeletedMessage()); !same)
        return same;
    // His rows go whatever form his number is stored in.
    static const char* const statements[] = {
        "delete from BattingOrder where " TM_NAMED_PLAYER_SQL("Playerid") " = ?",
        "delete from Position where " TM_NAMED_PLAYER_SQL("Playerid") " = ?",
        "delete from BattingStats where " TM_NAMED_PLAYER_SQL("Playerid") " = ?",
        "delete from Attendance where " TM_NAMED_PLAYER_SQL("Playerid") " = ?",
        "delete from Player where rowid = ?",
    };
    for (const char* statement : statements) {
        if (!db.exec(QString::fromLatin1(statement), {loaded.rowid}))
            return failed(db, statement);
    }
    return tx.commit() ? data::Result::done() : failed(db, "deleting a player: commit");
}

} // namespace players
