/*
 * Reads and writes a team's Games rows, and checks that a game a page found is still the stored
 * row. listGames turns each row into a GameRef plus the popup text, rowid tag and list cells the
 * Game Setup page shows. findGame and FindGameId map a popup item back to a row. addGame,
 * updateGame and deleteGame each run inside a data::Transaction and re-read the row before
 * writing: updateGame does it directly, and deleteGame and loadListedGame do it through
 * requireGame. A row changed by another copy of the program is refused with Reason::GameChanged,
 * and a failed query becomes a failed Result carrying db.lastError().
 */
#include "games/games_model.h"

#include "data/database.h"
#include "data/game_date.h"
#include "data/team_guard.h"
#include "games/game_messages.h"

namespace games {

namespace {

// Column list shared by the reads that fill a Game or a GameRef; the trailing space lets callers
// append a where clause directly.
const QString kGameColumns =
    QStringLiteral("select rowid, TeamName, GameDate, Location, Opponent, HomeVisitor from Games ");

Game gameFrom(const data::Row& row)
{
    // Copies every column of kGameColumns as stored, GameDate unparsed, so that == against a Game
    // loaded earlier detects a change to any of them.
    Game g;
    g.id = row.integer(QStringLiteral("rowid"));
    g.team = row.text(QStringLiteral("TeamName"));
    g.dateText = row.text(QStringLiteral("GameDate"));
    g.homeVisitor = row.text(QStringLiteral("HomeVisitor"));
    g.opponent = row.text(QStringLiteral("Opponent"));
    g.location = row.text(QStringLiteral("Location"));
    return g;
}

// A GameDate as a popup shows it: the date text when it can be read, the
// stored text otherwise.
QString shownDateText(const QString& stored)
{
    const auto when = data::parseGameDateText(stored);
    // A readable date is re-formatted by gameDateText, so the popup shows the formatted form; an
    // unreadable one is shown as stored, so its row is still listed.
    return when ? data::gameDateText(*when) : stored;
}

GameRef gameRefFrom(const data::Row& row, const QString& team)
{
    // Fields follow GameRef's declaration order (id, team, dateText, location, opponent,
    // homeVisitor). The team comes from the caller, and every query calling this filters on
    // TeamName. dateText is the shown form, so requireGame compares shown texts.
    return GameRef{row.integer(QStringLiteral("rowid")),
                   team,
                   shownDateText(row.text(QStringLiteral("GameDate"))),
                   row.text(QStringLiteral("Location")),
                   row.text(QStringLiteral("Opponent")),
                   row.text(QStringLiteral("HomeVisitor"))};
}

// The GameDate text an entry names; nullopt when its parts name no real date
// or time.
std::optional<QString> entryDateText(const GameInput& input)
{
    return data::gameDateText(input.year, input.month, input.day, input.hour, input.minute);
}

// A failed statement: its cause is logged here, where it happened.
data::Result failed(data::Database& db, const char* what)
{
    // Prefixes the context with "games: " and attaches db.lastError(), so it is called right after
    // the failing statement.
    return data::Result::failed(QStringLiteral("games: ") + QLatin1String(what), db.lastError());
}

} // namespace

std::optional<GameListing> listGames(data::Database& db, const QString& team)
{
    // Ordering by GameDate, then rowid, keeps games with the same stored date in rowid order.
    const auto rows =
        db.select(QStringLiteral("select rowid, GameDate, HomeVisitor, Opponent, Location from Games "
                                 "where TeamName = ? order by GameDate, rowid"),
                  {team});
    // A failed query gives nullopt; no rows give an empty listing.
    if (!rows)
        return std::nullopt;
    GameListing games;
    // The four lists get one entry per row, in step, so index i in each names the same game.
    games.popupTexts.reserve(rows->size());
    games.ids.reserve(rows->size());
    games.rows.reserve(rows->size());
    games.games.reserve(rows->size());
    for (const data::Row& row : *rows) {
        const QString stored = row.text(QStringLiteral("GameDate"));
        const auto when = data::parseGameDateText(stored);
        const GameRef game = gameRefFrom(row, team);
        games.games << game;
        games.popupTexts << game.dateText;
        games.ids << game.id;
        QStringList cells(gamesList::kColumnCount);
        // An unreadable date shows its stored text, gets the sort key "0" and shows no time.
        cells[gamesList::kDate] = when ? data::shortDate(when->date()) : stored;
        cells[gamesList::kSortKey] = when ? QString::number(data::sortSeconds(*when)) : QStringLiteral("0");
        cells[gamesList::kTime] = when ? data::shortTime(when->time()) : QString();
        // The rowid is kept as text in a hidden column; rowIdFromText reads it back.
        cells[gamesList::kGameId] = row.text(QStringLiteral("rowid"));
        cells[gamesList::kHomeVisitor] = row.text(QStringLiteral("HomeVisitor"));
        cells[gamesList::kOpponent] = row.text(QStringLiteral("Opponent"));
        cells[gamesList::kLocation] = row.text(QStringLiteral("Location"));
        games.rows << cells;
    }
    return games;
}

data::Result addGame(data::Database& db, const QString& team, const GameInput& input, qint64* newId)
{
    // Validated before any transaction opens, so an impossible date such as 31 February is refused
    // without touching the file.
    const auto date = entryDateText(input);
    if (!date)
        return data::Result::refused(msg::invalidDate());

    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "adding a game: no transaction");
    // The team is checked inside the transaction, before the insert, and its Result (refused or
    // failed) is passed back unchanged.
    if (const data::Result stored = data::requireTeam(db, team); !stored)
        return stored;
    if (!db.exec(QStringLiteral("insert into Games(GameDate, Location, Opponent, HomeVisitor, TeamName) "
                                "values(?, ?, ?, ?, ?)"),
                 {*date, input.location, input.opponent, input.homeVisitor, team}))
        return failed(db, "adding a game");
    // A non-positive id means no row id came back, and the Results row could not be linked to it,
    // so the add stops without committing.
    const qint64 id = db.lastInsertId();
    if (id <= 0)
        return failed(db, "adding a game: no new row id");
    // Every game gets a Results row keyed by its Gameid, with no score yet.
    if (!db.exec(QStringLiteral("insert into Results(Gameid, TeamName) values(?, ?)"), {id, team}))
        return failed(db, "adding a game's results row");
    if (!tx.commit())
        return failed(db, "adding a game: commit");
    // newId is written only after the commit succeeds, so a caller never receives the id of an
    // uncommitted row.
    if (newId)
        *newId = id;
    return data::Result::done();
}

data::Result updateGame(data::Database& db, const QString& team, const Game& loaded, const GameInput& input)
{
    const auto date = entryDateText(input);
    if (!date)
        return data::Result::refused(msg::invalidDate());

    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "changing a game: no transaction");
    // The row is written only while it still is the game the window loaded:
    // another copy of the program may have changed it, or deleted it and
    // given its rowid to a new game.
    const auto rows = db.select(kGameColumns + QStringLiteral("where rowid = ?"), {loaded.id});
    if (!rows)
        return failed(db, "changing a game: looking for it");
    // Refused when the row is gone, when `team` differs from the loaded game's team, or when any
    // stored column differs from what was loaded. For example, if another copy changed Opponent,
    // gameFrom(...) != loaded.
    if (rows->isEmpty() || loaded.team != team || gameFrom(rows->first()) != loaded)
        return data::Result::refused(gameChangedMessage(), data::Result::Reason::GameChanged);
    // TeamName and the rowid are left as they are, so the Results, Attendance and other rows keyed
    // by Gameid stay with the game.
    if (!db.exec(QStringLiteral("update Games set GameDate = ?, Location = ?, Opponent = ?, "
                                "HomeVisitor = ? where rowid = ?"),
                 {*date, input.location, input.opponent, input.homeVisitor, loaded.id}))
        return failed(db, "changing a game");
    return tx.commit() ? data::Result::done() : failed(db, "changing a game: commit");
}

data::Result deleteGame(data::Database& db, const GameRef& game)
{
    data::Transaction tx(db);
    if (!tx.active())
        return failed(db, "deleting a game: no transaction");
    // Another copy of the program may have deleted the game and given its
    // rowid to a new one, of any team.
    if (const data::Result same = requireGame(db, game); !same)
        return same;
    // Games goes first, then every table keyed by Gameid, all in the one transaction, so a
    // statement that fails leaves the commit unreached.
    static const char* const statements[] = {
        "delete from Games where rowid = ?",         "delete from Attendance where Gameid = ?",
        "delete from BattingOrder where Gameid = ?", "delete from Position where Gameid = ?",
        "delete from BattingStats where Gameid = ?", "delete from Results where Gameid = ?",
    };
    for (const char* statement : statements) {
        if (!db.exec(QString::fromLatin1(statement), {game.id}))
            return failed(db, statement);
    }
    return tx.commit() ? data::Result::done() : failed(db, "deleting a game: commit");
}

std::optional<Game> loadGame(data::Database& db, qint64 id)
{
    // There is no team filter: any Games row with that rowid is returned, and nullopt when
    // selectOne gives none.
    const auto row = db.selectOne(kGameColumns + QStringLiteral("where rowid = ?"), {id});
    if (!row)
        return std::nullopt;
    return gameFrom(*row);
}

LoadedGame loadListedGame(data::Database& db, const GameRef& listed)
{
    // result starts as notFound, and every path below overwrites it.
    LoadedGame loaded;
    // Read only: the transaction keeps the check and the read on one state
    // of the file, and rolls back.
    data::Transaction tx(db);
    if (!tx.active()) {
        loaded.result = failed(db, "reading a listed game: no transaction");
        return loaded;
    }
    // requireGame compares every column the listing read; loadGame then fetches the Game with its
    // date text as stored rather than as shown.
    loaded.result = requireGame(db, listed);
    if (!loaded.result)
        return loaded;
    const std::optional<Game> game = loadGame(db, listed.id);
    // The row was just confirmed in this same transaction, so its absence here is reported as a
    // failed read.
    if (!game) {
        loaded.result = failed(db, "reading a listed game");
        return loaded;
    }
    loaded.game = *game;
    return loaded;
}

namespace {

// Row `id` of `team` as a page finds it, read inside the caller's
// transaction; nullopt when there is no such row, and `failed` set when the
// query failed.
std::optional<GameRef> storedGame(data::Database& db, qint64 id, const QString& team, bool& failed)
{
    const auto rows =
        db.select(kGameColumns + QStringLiteral("where rowid = ? and TeamName = ?"), {id, team});
    // failed is set on every call; an empty result leaves it false, so only a failed query sets
    // it.
    failed = !rows;
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return gameRefFrom(rows->first(), team);
}

} // namespace

std::optional<GameRef> findGame(data::Database& db, const QString& team, const QString& dateText,
                                const QVariant& tag, GameNotFound* why)
{
    GameNotFound ignored = GameNotFound::NoGame;
    GameNotFound& notFound = why ? *why : ignored;
    // Only a tag that converts to a positive integer takes the rowid path. A null, non-numeric or
    // zero tag falls through to the date lookup.
    if (tag.isValid() && !tag.isNull()) {
        bool ok = false;
        const qint64 id = tag.toLongLong(&ok);
        if (ok && id > 0) {
            bool failed = false;
            std::optional<GameRef> game = storedGame(db, id, team, failed);
            // The rowid's game is compared with the item's date text in its shown form. A
            // different date means the rowid now holds another game, and no date lookup is then
            // tried.
            if (!game || game->dateText != dateText) {
                notFound = failed ? GameNotFound::Failed : GameNotFound::Changed;
                return std::nullopt;
            }
            return game;
        }
    }
    notFound = GameNotFound::NoGame;
    // An untagged item's text is parsed and re-formatted to match GameDate; unreadable text finds
    // nothing, with reason NoGame.
    const auto when = data::parseGameDateText(dateText);
    if (!when)
        return std::nullopt;
    // With "limit 1" and rowid order, the first stored game of the team at that date is taken when
    // several share it.
    const auto rows = db.select(kGameColumns
                                    + QStringLiteral("where GameDate = ? and TeamName = ? "
                                                     "order by rowid limit 1"),
                                {data::gameDateText(*when), team});
    if (!rows || rows->isEmpty()) {
        // Only a failed query changes the reason to Failed; an empty result stays NoGame.
        if (!rows)
            notFound = GameNotFound::Failed;
        return std::nullopt;
    }
    return gameRefFrom(rows->first(), team);
}

std::optional<qint64> FindGameId(data::Database& db, const QString& team, const QString& dateText,
                                 const QVariant& tag)
{
    const std::optional<GameRef> game = findGame(db, team, dateText, tag);
    // Drops the reason and keeps only the rowid.
    return game ? std::optional<qint64>(game->id) : std::nullopt;
}

QString gameChangedSinceListedMessage()
{
    return QStringLiteral("This Game was changed or deleted by another program. The Games are listed again: "
                          "choose the Game as it is stored now.");
}

data::Result requireGame(data::Database& db, const GameRef& game)
{
    bool failed = false;
    const std::optional<GameRef> stored = storedGame(db, game.id, game.team, failed);
    // A failed lookup is reported with the game's id and the driver error, apart from a refusal.
    if (failed)
        return data::Result::failed(QStringLiteral("cannot look up game %1").arg(game.id), db.lastError());
    // GameRef equality covers the id, team and every shown field, so even a changed location
    // refuses the save.
    if (!stored || *stored != game)
        return data::Result::refused(gameChangedMessage(), data::Result::Reason::GameChanged);
    return data::Result::done();
}

QString gameChangedMessage()
{
    return QStringLiteral("This Game was changed or deleted by another program. Choose the Game again; "
                          "nothing was saved.");
}

QString playerChangedMessage()
{
    return QStringLiteral("A Player of this Game was changed or deleted by another program. Choose the Game "
                          "again; nothing was saved.");
}

std::optional<qint64> rowIdFromText(const QString& text)
{
    bool ok = false;
    // Surrounding whitespace is allowed; for example, " 12 " gives 12. "0", negative numbers and
    // non-numbers give nullopt.
    const qint64 id = text.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        return std::nullopt;
    return id;
}

} // namespace games
