#include "players/player_model.h"

#include "data/database.h"
#include "data/names.h"
#include "data/team_guard.h"

#include <QStringList>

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

// Rows the last statement of this connection changed.
qint64 changedRows(data::Database& db)
{
    auto row = db.selectOne(QStringLiteral("select changes() as n"));
    return row ? row->integer(QStringLiteral("n")) : -1;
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
    if (!rows)
        return result;
    if (rows->isEmpty()) {
        result.outcome = Outcome::NotFound;
        return result;
    }
    const data::Row& row = rows->first();
    result.card.rowid = rowid;
    result.card.teamName = row.text(QStringLiteral("TeamName"));
    result.card.name = row.text(QStringLiteral("PlayerName"));
    for (int i = 0; i < kCardFieldCount; ++i)
        result.card.fields[i] = row.text(cardColumns()[i]);
    result.card.photo = row.bytes(QStringLiteral("PlayerPic"));
    result.outcome = Outcome::Done;
    return result;
}

Outcome saveCard(data::Database& db, const PlayerCard& card)
{
    // The values follow the order of the card's columns.
    QVariantList values{storedText(card.name)};
    for (int i = 0; i < kCardFieldCount; ++i)
        values << storedText(card.fields[i]);
    values << storedPhoto(card.photo) << card.rowid;

    data::Transaction tx(db);
    if (!tx.active())
        return Outcome::Failed;
    if (!db.exec(QStringLiteral("update Player set PlayerName = ?, PlayerNumber = ?, Address = ?, City = ?, "
                                "State = ?, Zip = ?, HomePhone = ?, CellPhone = ?, WorkPhone = ?, EMail = ?, "
                                "Parent1Name = ?, Parent1HomePhone = ?, Parent1WorkPhone = ?, "
                                "Parent1CellPhone = ?, Parent1EMail = ?, Parent2Name = ?, Parent2HomePhone = ?, "
                                "Parent2WorkPhone = ?, Parent2CellPhone = ?, Parent2EMail = ?, PlayerPic = ? "
                                "where rowid = ?"),
                 values))
        return Outcome::Failed;
    const qint64 changed = changedRows(db);
    if (changed < 0)
        return Outcome::Failed;
    if (changed == 0)
        return Outcome::NotFound;
    return tx.commit() ? Outcome::Done : Outcome::Failed;
}

AddResult addPlayer(data::Database& db, const QString& team, const QString& typed)
{
    AddResult result;
    const QString name = typed.trimmed();
    if (name.isEmpty()) {
        result.outcome = Outcome::Refused;
        result.refusal = AddRefusal::EmptyName;
        return result;
    }
    if (data::holdsLineBreak(name)) {
        result.outcome = Outcome::Refused;
        result.refusal = AddRefusal::LineBreak;
        return result;
    }
    if (team.isEmpty()) {
        result.outcome = Outcome::Refused;
        result.refusal = AddRefusal::NoTeam;
        return result;
    }
    data::Transaction tx(db);
    if (!tx.active())
        return result;
    const data::Result stored = data::requireTeam(db, team);
    if (!stored) {
        if (stored.kind() == data::Result::Kind::Refused) {
            result.outcome = Outcome::Refused;
            result.refusal = AddRefusal::TeamGone;
        }
        return result;
    }
    // A name stored with blanks around it by an older version is the same name.
    auto names = db.select(QStringLiteral("select PlayerName from Player where TeamName = ?"), {team});
    if (!names)
        return result;
    for (const data::Row& row : *names) {
        if (row.text(QStringLiteral("PlayerName")).trimmed() == name) {
            result.outcome = Outcome::Refused;
            result.refusal = AddRefusal::NameTaken;
            return result;
        }
    }
    if (!db.exec(QStringLiteral("insert into Player(TeamName, PlayerName) values(?, ?)"), {team, name}))
        return result;
    const qint64 rowid = db.lastInsertId();
    if (!tx.commit())
        return result;
    result.outcome = Outcome::Done;
    result.rowid = rowid;
    return result;
}

Outcome deletePlayer(data::Database& db, const QString& team, qint64 rowid)
{
    data::Transaction tx(db);
    if (!tx.active())
        return Outcome::Failed;
    auto found = db.selectOne(QStringLiteral("select count(*) as n from Player where rowid = ? and TeamName = ?"),
                              {rowid, team});
    if (!found)
        return Outcome::Failed;
    if (found->integer(QStringLiteral("n")) == 0)
        return Outcome::NotFound;
    static const char* const statements[] = {
        "delete from BattingOrder where Playerid = ?",
        "delete from Position where Playerid = ?",
        "delete from BattingStats where Playerid = ?",
        "delete from Attendance where Playerid = ?",
        "delete from Player where rowid = ?",
    };
    for (const char* statement : statements) {
        if (!db.exec(QString::fromLatin1(statement), {rowid}))
            return Outcome::Failed;
    }
    return tx.commit() ? Outcome::Done : Outcome::Failed;
}

} // namespace players
