/*
 * Shared test fixtures on a connected data::Database: a printer for write results in failed
 * QCOMPAREs, helpers that add games and attendance or replay another program's statements with
 * bound ids, and readers of counts, whole tables and stored player order. Some helpers go through
 * the games model's own functions (loadGame, findGame, saveAttendance, deleteGame) so the rows
 * match what the program writes; the others run SQL directly. Failures come back as -1, false or a
 * one-item "cannot read <table>" list rather than stopping the test.
 */
#include "support/fixtures.h"

#include "data/connection.h"
#include "data/database.h"
#include "data/result.h"
#include "games/attendance_model.h"
#include "games/games_model.h"

#include <QRegularExpression>
#include <QtTest>

namespace data {

namespace {

// Fixed English names for each refusal reason; a value outside the listed cases falls through the
// switch to "?".
const char* reasonName(Result::Reason reason)
{
    switch (reason) {
    case Result::Reason::Other:
        return "other";
    case Result::Reason::GameChanged:
        return "game changed";
    case Result::Reason::TeamGone:
        return "team gone";
    case Result::Reason::PlayerChanged:
        return "player changed";
    case Result::Reason::PlayerGone:
        return "player gone";
    case Result::Reason::RowsChanged:
        return "rows changed";
    case Result::Reason::LineChanged:
        return "line changed";
    case Result::Reason::LineGone:
        return "line gone";
    }
    return "?";
}

} // namespace

// Only Refused carries detail: reason TeamGone with message "x" prints "refused (team gone): x".
// Every branch returns a heap string made by qstrdup or QTest::toString, as QTest expects of a
// toString overload.
char* toString(const Result& result)
{
    switch (result.kind()) {
    case Result::Kind::Done:
        return qstrdup("done");
    case Result::Kind::NotFound:
        return qstrdup("not found");
    case Result::Kind::Refused:
        return QTest::toString(
            QStringLiteral("refused (%1): ").arg(QLatin1String(reasonName(result.reason())))
            + result.message());
    case Result::Kind::Failed:
        return qstrdup("failed");
    }
    return qstrdup("?");
}

} // namespace data

namespace testing {

qint64 addGame(data::Database& db, const QString& team, const QString& dateText, const QString& opponent,
               const QString& location, const QString& homeVisitor)
{
    // Both inserts run inside one data::Transaction; either insert failing returns -1 before any
    // commit is tried.
    data::Transaction tx(db);
    if (!db.exec(QStringLiteral("insert into Games(TeamName, GameDate, Location, Opponent, HomeVisitor) "
                                "values(?, ?, ?, ?, ?)"),
                 {team, dateText, location, opponent, homeVisitor}))
        return -1;
    // Read before the Results insert, which would otherwise become the last inserted row.
    const qint64 id = db.lastInsertId();
    if (!db.exec(QStringLiteral("insert into Results(Gameid, TeamName) values(?, ?)"), {id, team}))
        return -1;
    if (tx.active() && !tx.commit())
        return -1;
    return id;
}

bool setAttendance(data::Database& db, qint64 gameId, const QList<qint64>& players)
{
    // The game is looked up as a page finds it and the players named as the lists show them, so
    // saveAttendance writes the same rows the program does; an unknown game id gives an empty
    // GameRef.
    return games::saveAttendance(db, gameRef(db, gameId), shownPlayers(db, players)).ok();
}

QList<games::PlayerEntry> shownPlayers(data::Database& db, const QList<qint64>& players)
{
    QList<games::PlayerEntry> shown;
    for (qint64 id : players) {
        // A rowid with no Player row still gets an entry with an empty name, so the list keeps the
        // input's order and length.
        const auto row = db.selectOne(QStringLiteral("select PlayerName from Player where rowid = ?"), {id});
        shown.append({id, row ? row->text(QStringLiteral("PlayerName")) : QString()});
    }
    return shown;
}

games::GameRef gameRef(data::Database& db, qint64 id)
{
    // loadGame supplies the team and date that findGame needs; if either lookup finds nothing, the
    // result is a default GameRef.
    const auto game = games::loadGame(db, id);
    if (!game)
        return {};
    return games::findGame(db, game->team, game->dateText, id).value_or(games::GameRef{});
}

qint64 replaceGame(data::Database& db, qint64 id, const QString& dateText, const QString& opponent)
{
    const auto game = games::loadGame(db, id);
    // The old game's team is read before deleting; a missing game or a refused delete returns -1
    // without adding anything.
    if (!game || !games::deleteGame(db, gameRef(db, id)))
        return -1;
    return addGame(db, game->team, dateText, opponent);
}

bool execFor(data::Database& db, const QString& statement, qint64 game, qint64 player)
{
    // Matches :game or :player as whole words; each occurrence, in order, becomes a positional "?"
    // with its value, so "where Gameid = :game and Playerid = :player" binds {game, player} and a
    // repeated :game is bound twice.
    static const QRegularExpression name(QStringLiteral(":(game|player)\\b"));
    QVariantList values;
    for (auto it = name.globalMatch(statement); it.hasNext();)
        values << (it.next().captured(1) == QLatin1String("game") ? game : player);
    if (!db.exec(QString(statement).replace(name, QStringLiteral("?")), values)) {
        qWarning("%s: %s", qPrintable(statement), qPrintable(db.lastError()));
        return false;
    }
    return true;
}

qint64 countRows(data::Database& db, const QString& sql, const QVariantList& values)
{
    // The query's first value, as a scalar subquery names it.
    const auto row = db.selectOne(QStringLiteral("select (%1) as n").arg(sql), values);
    if (!row || row->isNull(QStringLiteral("n")))
        return -1;
    return row->integer(QStringLiteral("n"));
}

qint64 countRows(const QString& sql, const QVariantList& values)
{
    // The Connection lasts only for this call and tests false when the file could not be opened.
    data::Database db;
    data::Connection connection(db);
    return connection ? countRows(db, sql, values) : -1;
}

bool hasTable(data::Database& db, const QString& table)
{
    // Any count but 1, including -1 from a failed query, reads as no such table.
    return countRows(db,
                     QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ?"),
                     {table})
        == 1;
}

// Every row of the nine tables, in table and rowid order.
QStringList everyRow(data::Database& db)
{
    QStringList out;
    for (const char* table : {"MainSetup", "Games", "Attendance", "Results", "Player", "BattingOrder",
                              "Position", "PositionSelected", "BattingStats"}) {
        const auto columns =
            db.select(QStringLiteral("select name from pragma_table_info(?)"), {QString::fromLatin1(table)});
        const auto rows =
            db.select(QStringLiteral("select rowid, * from %1 order by rowid").arg(QLatin1String(table)));
        if (!columns || columns->isEmpty() || !rows)
            return {QStringLiteral("cannot read ") + QLatin1String(table)};
        for (const data::Row& r : *rows) {
            // Each row becomes table|rowid|first column|second column…, with columns in table
            // order.
            QStringList cells{QLatin1String(table), r.text(QStringLiteral("rowid"))};
            for (const data::Row& column : *columns)
                cells << r.text(column.text(QStringLiteral("name")));
            out << cells.join(u'|');
        }
    }
    return out;
}

QString withIds(QString statement, const QList<qint64>& ids)
{
    // Only the first nine ids are used; each %n is replaced wherever it occurs, so ids {5, 8} turn
    // "rowid in (%1, %2)" into "rowid in (5, 8)".
    for (qsizetype i = 0; i < ids.size() && i < 9; ++i)
        statement.replace(QStringLiteral("%") + QString::number(i + 1), QString::number(ids.at(i)));
    return statement;
}

QStringList storedOrder(data::Database& db, const QString& table, const QString& column, qint64 game)
{
    // Only the tests' own table and column names are put into the statement.
    const auto rows = db.select(QStringLiteral("select p.PlayerName as n from %1 t join Player p on p.rowid ="
                                               " t.Playerid where t.Gameid = ? order by t.%2 is null, t.%2,"
                                               " t.rowid")
                                    .arg(table, column),
                                {game});
    if (!rows)
        return {QStringLiteral("cannot read ") + table};
    QStringList out;
    for (const data::Row& r : *rows)
        out << r.text(QStringLiteral("n"));
    return out;
}

} // namespace testing
