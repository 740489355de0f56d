#include "games/games_model.h"

#include "data/database.h"
#include "data/game_date.h"
#include "data/team_guard.h"

namespace games {

namespace {

const QString kGameColumns = QStringLiteral(
    "select rowid, TeamName, GameDate, Location, Opponent, HomeVisitor from Games ");

Game gameFrom(const data::Row& row)
{
    Game g;
    g.id = row.integer(QStringLiteral("rowid"));
    g.team = row.text(QStringLiteral("TeamName"));
    g.dateText = row.text(QStringLiteral("GameDate"));
    g.homeVisitor = row.text(QStringLiteral("HomeVisitor"));
    g.opponent = row.text(QStringLiteral("Opponent"));
    g.location = row.text(QStringLiteral("Location"));
    return g;
}

} // namespace

Status addGame(data::Database& db, const QString& team, const GameInput& input, qint64* newId)
{
    const auto date = data::gameDateText(input.year, input.month, input.day, input.hour,
                                         input.minute);
    if (!date)
        return Status::InvalidDate;

    data::Transaction tx(db);
    if (!tx.active())
        return Status::Failed;
    const data::Result stored = data::requireTeam(db, team);
    if (!stored)
        return stored.kind() == data::Result::Kind::Refused ? Status::TeamGone : Status::Failed;
    if (!db.exec(QStringLiteral("insert into Games(GameDate, Location, Opponent, HomeVisitor, TeamName) "
                                "values(?, ?, ?, ?, ?)"),
                 {*date, input.location, input.opponent, input.homeVisitor, team}))
        return Status::Failed;
    const qint64 id = db.lastInsertId();
    if (id <= 0)
        return Status::Failed;
    if (!db.exec(QStringLiteral("insert into Results(Gameid, TeamName) values(?, ?)"), {id, team}))
        return Status::Failed;
    if (!tx.commit())
        return Status::Failed;
    if (newId)
        *newId = id;
    return Status::Ok;
}

Status updateGame(data::Database& db, const QString& team, qint64 id, const GameInput& input)
{
    const auto date = data::gameDateText(input.year, input.month, input.day, input.hour,
                                         input.minute);
    if (!date)
        return Status::InvalidDate;

    data::Transaction tx(db);
    if (!tx.active())
        return Status::Failed;
    const auto rows = db.select(QStringLiteral("select rowid from Games where rowid = ? and TeamName = ?"),
                                {id, team});
    if (!rows)
        return Status::Failed;
    if (rows->isEmpty())
        return Status::NotFound;
    if (!db.exec(QStringLiteral("update Games set GameDate = ?, Location = ?, Opponent = ?, "
                                "HomeVisitor = ? where rowid = ? and TeamName = ?"),
                 {*date, input.location, input.opponent, input.homeVisitor, id, team}))
        return Status::Failed;
    return tx.commit() ? Status::Ok : Status::Failed;
}

Status deleteGame(data::Database& db, qint64 id)
{
    data::Transaction tx(db);
    if (!tx.active())
        return Status::Failed;
    static const char* const statements[] = {
        "delete from Games where rowid = ?",
        "delete from Attendance where Gameid = ?",
        "delete from BattingOrder where Gameid = ?",
        "delete from Position where Gameid = ?",
        "delete from BattingStats where Gameid = ?",
        "delete from Results where Gameid = ?",
    };
    for (const char* statement : statements) {
        if (!db.exec(QString::fromLatin1(statement), {id}))
            return Status::Failed;
    }
    return tx.commit() ? Status::Ok : Status::Failed;
}

std::optional<Game> loadGame(data::Database& db, qint64 id)
{
    const auto row = db.selectOne(kGameColumns + QStringLiteral("where rowid = ?"), {id});
    if (!row)
        return std::nullopt;
    return gameFrom(*row);
}

std::optional<qint64> FindGameId(data::Database& db, const QString& team, const QString& dateText,
                                 const QVariant& tag)
{
    if (tag.isValid() && !tag.isNull()) {
        bool ok = false;
        const qint64 id = tag.toLongLong(&ok);
        if (ok && id > 0) {
            const auto row = db.selectOne(
                QStringLiteral("select rowid from Games where rowid = ? and TeamName = ?"), {id, team});
            return row ? std::optional<qint64>(row->integer(QStringLiteral("rowid"))) : std::nullopt;
        }
    }
    const auto when = data::parseGameDateText(dateText);
    if (!when)
        return std::nullopt;
    const auto row = db.selectOne(QStringLiteral("select rowid from Games where GameDate = ? and "
                                                 "TeamName = ? order by rowid limit 1"),
                                  {data::gameDateText(*when), team});
    if (!row)
        return std::nullopt;
    return row->integer(QStringLiteral("rowid"));
}

std::optional<qint64> rowIdFromText(const QString& text)
{
    bool ok = false;
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

} // namespace games
