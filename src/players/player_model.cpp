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

data::Result requirePlayer(data::Database& db, const PlayerRef& player, const QString& refusal)
{
    const auto rows =
        db.select(QStringLiteral("select TeamName, PlayerName from Player where rowid = ?"), {player.rowid});
    if (!rows)
        return failed(db, "looking for a player");
    if (rows->isEmpty() || rows->first().text(QStringLiteral("TeamName")) != player.team
        || rows->first().text(QStringLiteral("PlayerName")) != player.name)
        return data::Result::refused(refusal, data::Result::Reason::PlayerChanged);
    return data::Result::done();
}

data::Result requireCard(data::Database& db, const PlayerCard& loaded)
{
    const LoadResult stored = loadCard(db, loaded.rowid);
    if (stored.result.kind() == data::Result::Kind::Failed)
        return stored.result;
    if (!stored.result || stored.card != loaded)
        return data::Result::refused(playerChangedMessage(), data::Result::Reason::PlayerChanged);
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
    if (const data::Result same = requireCard(db, loaded); !same)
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

std::optional<qint64> highestPlayerNumber(data::Database& db)
{
    // A Playerid counts by the larger of the whole numbers it begins with
    // and holds ('5x' as 5, '1e3' as 1000, 5.5 as 5): more than it names.
    const auto highest = db.selectOne(QStringLiteral(
        "select max(n) as n from (select max(rowid) as n from Player"
        " union all select max(max(cast(Playerid as integer), cast(cast(Playerid as numeric) as integer)))"
        " from Attendance"
        " union all select max(max(cast(Playerid as integer), cast(cast(Playerid as numeric) as integer)))"
        " from BattingOrder"
        " union all select max(max(cast(Playerid as integer), cast(cast(Playerid as numeric) as integer)))"
        " from Position"
        " union all select max(max(cast(Playerid as integer), cast(cast(Playerid as numeric) as integer)))"
        " from BattingStats)"));
    if (!highest)
        return std::nullopt;
    return std::max<qint64>(highest->integer(QStringLiteral("n")), 0);
}

qint64 insertPlayer(data::Database& db, const QString& team, const QString& name, qint64& highest)
{
    const bool inserted = highest < std::numeric_limits<qint64>::max()
        ? db.exec(QStringLiteral("insert into Player(rowid, TeamName, PlayerName) values(?, ?, ?)"),
                  {highest + 1, team, name})
        : db.exec(QStringLiteral("insert into Player(TeamName, PlayerName) values(?, ?)"), {team, name});
    if (!inserted)
        return 0;
    const qint64 rowid = db.lastInsertId();
    highest = std::max(highest, rowid);
    return rowid;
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

data::Result deletePlayer(data::Database& db, const PlayerRef& player)
{
    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "deleting a player: no transaction");
    if (const data::Result same = requirePlayer(db, player, playerChangedMessage()); !same)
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
        if (!db.exec(QString::fromLatin1(statement), {player.rowid}))
            return failed(db, statement);
    }
    return tx.commit() ? data::Result::done() : failed(db, "deleting a player: commit");
}

} // namespace players
