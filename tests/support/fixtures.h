#pragma once

#include "games/attendance_model.h"
#include "games/games_model.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace data {
class Database;
class Result;
// How QCOMPARE shows a write's result when two differ: "done", "not found",
// "refused: <text>" or "failed".
char* toString(const Result& result);
} // namespace data

namespace testing {

// A Games row of `team` (and its Results row, as adding a game stores one);
// returns its rowid, -1 when the insert failed.
qint64 addGame(data::Database& db, const QString& team, const QString& dateText,
               const QString& opponent = QStringLiteral("Bears"),
               const QString& location = QStringLiteral("Field 1"),
               const QString& homeVisitor = QStringLiteral("Home"));

// Stores the players of a game as the attendance save does (a row per player
// in Attendance, BattingOrder, Position and BattingStats, in list order).
bool setAttendance(data::Database& db, qint64 gameId, const QList<qint64>& players);

// Players as the attendance lists show them now: each rowid with its
// player's name, "" for a rowid that names no player.
QList<games::PlayerEntry> shownPlayers(data::Database& db, const QList<qint64>& players);

// Game `id` as a page finds it (its rowid, team and stored fields); id 0
// when there is no such game.
games::GameRef gameRef(data::Database& db, qint64 id);

// What another copy of the program may do to game `id`: delete it and add a
// game of the same team at `dateText` against `opponent` (at "Field 1",
// "Home"), which SQLite gives the freed rowid when `id` was the highest.
// Returns the new game's rowid, -1 on failure.
qint64 replaceGame(data::Database& db, qint64 id, const QString& dateText,
                   const QString& opponent = QStringLiteral("Bears"));

// Runs `statement`, what another program writes, with each ":game" bound
// to `game` and each ":player" to `player`; false when it failed.
bool execFor(data::Database& db, const QString& statement, qint64 game, qint64 player);

// The single number a query gives ("select count(*) ..."), -1 when it failed.
qint64 countRows(data::Database& db, const QString& sql, const QVariantList& values = {});
// The same on the program's database file, through a connection of its own:
// the shared connection (Module1::db()) is left as it is.
qint64 countRows(const QString& sql, const QVariantList& values = {});

// Whether the file holds a table of that name (exactly so spelt).
bool hasTable(data::Database& db, const QString& table);

// The names of game `game`'s players in the order of `column` of their rows
// in `table` (rows without a value last, then in table order).
QStringList storedOrder(data::Database& db, const QString& table, const QString& column, qint64 game);

// `statement` with %1, %2, ... replaced by ids[0], ids[1], ... (up to %9):
// what another program writes to rows of known players.
QString withIds(QString statement, const QList<qint64>& ids);

// Every row of the nine tables, in table and rowid order, each as its table,
// rowid and every column's text: what a write that stores nothing leaves.
QStringList everyRow(data::Database& db);

} // namespace testing
