/*
 * Holds the nine create-table statements of the database file and runs them against a Database
 * inside a Transaction. createSchema runs every statement and stops with false at the first step
 * that fails. createMissingTables first lists the file's tables from sqlite_master and then runs
 * only the statements whose table is absent. It reports each failure through Result::failed, which
 * logs the cause.
 */
#include "data/schema.h"

#include "data/database.h"

namespace data {

// Built on the first call and returned by reference. Both creators run the statements in this
// order: MainSetup, Games, Attendance, Results, Player, BattingOrder, Position, PositionSelected,
// BattingStats.
const QStringList& createStatements()
{
    static const QStringList statements = {
        QStringLiteral("create table MainSetup(NumInnings integer, TeamName varChar, BBVersion Integer)"),
        QStringLiteral("create table Games(TeamName varChar, GameDate TimeStamp, Location varChar, Opponent "
                       "varChar, HomeVisitor varChar)"),
        QStringLiteral("create table Attendance(Gameid integer, Playerid Integer)"),
        QStringLiteral("create table Results(Gameid integer, OurScore integer, ThemScore integer, WinLoss "
                       "varChar, TeamName varChar)"),
        QStringLiteral(
            "create table Player(TeamName varChar, PlayerName varChar, PlayerNumber varChar, Address "
            "varChar, City varChar, State varChar, Zip varChar, HomePhone varChar, CellPhone varChar, "
            "WorkPhone varChar, EMail varChar, Parent1Name varChar, Parent1HomePhone varChar, "
            "Parent1WorkPhone varChar, Parent1CellPhone varChar, Parent1EMail varChar, Parent2Name varChar, "
            "Parent2HomePhone varChar, Parent2WorkPhone varChar, Parent2CellPhone varChar, Parent2EMail "
            "varChar, PlayerPic blob)"),
        QStringLiteral(
            "create table BattingOrder(Gameid integer, Playerid integer, BO0 integer, BO1 integer, BO2 "
            "integer, BO3 integer, BO4 integer, BO5 integer, BO6 integer, BO7 integer, BO8 integer)"),
        QStringLiteral(
            "create table Position(Gameid integer, Playerid integer, ING0 integer, INGtxt0 varChar, ING1 "
            "integer, INGtxt1 varChar, ING2 integer, INGtxt2 varChar, ING3 integer, INGtxt3 varChar, ING4 "
            "integer, INGtxt4 varChar, ING5 integer, INGtxt5 varChar, ING6 integer, INGtxt6 varChar, ING7 "
            "integer, INGtxt7 varChar, ING8 integer, INGtxt8 varChar)"),
        QStringLiteral("create table PositionSelected(TeamName varChar, AllPosition varChar, BeingUsed "
                       "varChar, Gameid integer)"),
        QStringLiteral(
            "create table BattingStats(Gameid integer, Playerid integer, Outstat integer, OneBstat integer, "
            "TwoBstat integer, ThreeBstat integer, HRstat integer, Rstat integer, RBIstat integer, BBstat "
            "integer, HBPstat integer, SFstat integer, SOstat integer, SBstat integer, CSstat integer)"),
    };
    return statements;
}

bool createSchema(Database& db)
{
    Transaction tx(db);
    // When no transaction could begin, no statement is run.
    if (!tx.active())
        return false;
    for (const QString& statement : createStatements()) {
        // A failing statement returns at once, so the commit is never reached.
        if (!db.exec(statement))
            return false;
    }
    // Even when every statement ran, a failed commit still makes the call report false.
    return tx.commit();
}

Result createMissingTables(Database& db)
{
    // The table's name stands between "create table " and "(".
    const auto tableName = [](const QString& statement) {
        // indexOf(' ', 7) skips "create " and finds the space after "table" at 12, so start is 13.
        // For "create table Games(" the bracket is at 18, which gives mid(13, 5), that is "Games".
        const qsizetype start = statement.indexOf(QLatin1Char(' '), 7) + 1;
        return statement.mid(start, statement.indexOf(QLatin1Char('(')) - start);
    };
    Transaction tx(db);
    if (!tx.active())
        return Result::failed(QStringLiteral("cannot begin adding the missing tables"), db.lastError());
    // The tables the file has, read at once (start-up does this before the
    // first window shows).
    const auto tables = db.select(QStringLiteral("select name from sqlite_master where type = 'table'"));
    // If the table list cannot be read, the call fails before any statement runs.
    if (!tables)
        return Result::failed(QStringLiteral("cannot read the tables of the database file"), db.lastError());
    // Names are kept as the file stores them and matched below without regard to case, so an
    // existing "player" table counts as Player.
    QStringList present;
    for (const Row& row : *tables)
        present << row.text(QStringLiteral("name"));
    // Each absent table's statement runs in turn. The first failure returns with that table's name
    // in the logged cause, and no later table is tried.
    for (const QString& statement : createStatements()) {
        // Table names match without regard to case, as the engine matches them.
        if (!present.contains(tableName(statement), Qt::CaseInsensitive) && !db.exec(statement))
            return Result::failed(QStringLiteral("cannot add table %1").arg(tableName(statement)),
                                  db.lastError());
    }
    // Nothing was written when no table was missing: the commit leaves the file as it was.
    if (!tx.commit())
        return Result::failed(QStringLiteral("cannot commit the missing tables"), db.lastError());
    return Result::done();
}

} // namespace data
