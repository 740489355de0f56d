/*
 * Checks the `data::Database` wrapper against a real SQLite file made inside a `testing::TestEnv`.
 * It covers opening without creating a file, the schema a new file gets, bound values and how NULL
 * reads, column lookup by name, rollback of uncommitted `data::Transaction`s, refusing a file that
 * is not a database, and the `data::Connection` guard that closes only a connection it opened.
 * Each test builds its own environment first, so no file or connection is carried from one test to
 * the next.
 */
#include "data/connection.h"
#include "data/database.h"
#include "data/paths.h"
#include "data/schema.h"
#include "support/test_env.h"

#include <QFileInfo>
#include <QtTest>

class DatabaseTest : public QObject {
    Q_OBJECT
private slots:
    void connectNeverCreatesAFile()
    {
        testing::TestEnv env;
        QDir().mkpath(data::Paths::dataFolder());
        data::Database db;
        // The data folder exists but the file does not, so this failure comes from the missing
        // file alone; connect must not create it as a side effect.
        QVERIFY(!db.connect());
        QVERIFY(!QFileInfo::exists(data::Paths::databaseFile()));
    }

    void freshFileHasTheNineTablesAndNoRows()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        // Ordering by rowid lines the rows up with `createStatements()` in creation order, so row
        // i is compared with statement i.
        auto tables = db.select(QStringLiteral("select name, sql from sqlite_master order by rowid"));
        QVERIFY(tables);
        QCOMPARE(tables->size(), 9);
        for (int i = 0; i < 9; ++i) {
            // SQLite keeps the statement as written but for the leading keywords.
            QCOMPARE(tables->at(i).text(QStringLiteral("sql")).mid(12),
                     data::createStatements().at(i).mid(12));
            // The table name is read from sqlite_master itself, so concatenating it into the
            // statement reaches every table the schema made, and each must be empty.
            auto n = db.selectOne(QStringLiteral("select count(*) from ")
                                  + tables->at(i).text(QStringLiteral("name")));
            QVERIFY(n);
            QCOMPARE(n->integer(QStringLiteral("count(*)")), 0);
        }
    }

    void boundValuesKeepQuotesAndNullsReadEmpty()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        // The apostrophe would end an inline SQL literal; as a bound value it is stored exactly
        // and then matched again through a bound parameter.
        QVERIFY(db.exec(QStringLiteral("insert into Results(Gameid, TeamName) values(?, ?)"),
                        {7, QStringLiteral("O'Neil Tigers")}));
        auto row = db.selectOne(QStringLiteral("select *, rowid from Results where TeamName = ?"),
                                {QStringLiteral("O'Neil Tigers")});
        QVERIFY(row);
        // OurScore was never set, so it is NULL: text gives an empty QString and integer gives 0.
        QCOMPARE(row->text(QStringLiteral("OurScore")), QString());
        QCOMPARE(row->integer(QStringLiteral("ThemScore")), 0);
        QCOMPARE(row->text(QStringLiteral("winloss")), QString()); // any case of a column name
        QCOMPARE(row->integer(QStringLiteral("Gameid")), 7);
        // rowid is selected next to `*` so the row carries it, and it must equal what
        // `lastInsertId()` reports for the insert above.
        QCOMPARE(row->integer(QStringLiteral("rowid")), db.lastInsertId());
    }

    // Column names match in any case; of two alike, the first wins.
    void columnsByName()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        const auto row = db.selectOne(QStringLiteral("select 1 as n, 2 as N, 'x' as Name"));
        QVERIFY(row);
        QCOMPARE(row->integer(QStringLiteral("n")), 1);
        // "N" finds the first of the two columns named alike and reads 1, not the 2 stored under
        // N.
        QCOMPARE(row->integer(QStringLiteral("N")), 1);
        QCOMPARE(row->text(QStringLiteral("NAME")), QStringLiteral("x"));
        // A column the row lacks reads as NULL would.
        QVERIFY(row->isNull(QStringLiteral("missing")));
        QCOMPARE(row->text(QStringLiteral("missing")), QString());
    }

    void transactionRollsBackUnlessCommitted()
    {
        testing::TestEnv env;
        QVERIFY(testing::createDatabase());
        data::Database db;
        QVERIFY(db.connect());
        {
            // This guard is never committed: leaving the block rolls back the insert of "A", even
            // though the failed statement after it is the only error seen.
            data::Transaction tx(db);
            QVERIFY(tx.active());
            QVERIFY(
                db.exec(QStringLiteral("insert into MainSetup(TeamName) values(?)"), {QStringLiteral("A")}));
            QVERIFY(!db.exec(QStringLiteral("insert into NoSuchTable values(1)")));
        }
        {
            data::Transaction tx(db);
            QVERIFY(
                db.exec(QStringLiteral("insert into MainSetup(TeamName) values(?)"), {QStringLiteral("B")}));
            // Only a committed guard keeps its work, so "B" is the single row the select below
            // finds.
            QVERIFY(tx.commit());
        }
        auto rows = db.select(QStringLiteral("select TeamName from MainSetup order by rowid"));
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().text(QStringLiteral("TeamName")), QStringLiteral("B"));
    }

    void aFileThatIsNotADatabaseDoesNotConnect()
    {
        testing::TestEnv env;
        QDir().mkpath(data::Paths::dataFolder());
        QFile f(data::Paths::databaseFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists and has content, so connect has to check what the file holds, not just
        // that it is there.
        f.write("this is not a database file at all, just some text that is long enough");
        f.close();
        data::Database db;
        QVERIFY(!db.connect());
    }

    void connectionGuardClosesOnlyWhatItOpened()
    {
        testing::TestEnv env;
        QDir().mkpath(data::Paths::dataFolder());
        data::Database db;
        {
            // A missing file: no connection, and no file made by trying.
            data::Connection missing(db);
            QVERIFY(!missing);
            QVERIFY(!QFileInfo::exists(data::Paths::databaseFile()));
        }
        {
            // With `CreateFile` the guard may make the missing file; it still closes on leaving
            // the block, as checked next.
            data::Connection created(db, data::Connection::Open::CreateFile);
            QVERIFY(created);
            QVERIFY(QFileInfo::exists(data::Paths::databaseFile()));
        }
        QVERIFY(!db.isOpen());
        {
            data::Connection outer(db);
            QVERIFY(outer && db.isOpen());
            {
                // The database is already open here, so the inner guard does not own the
                // connection and must leave it open when it goes.
                data::Connection inner(db);
                QVERIFY(inner);
            }
            QVERIFY(db.isOpen()); // the inner guard left the outer's connection alone
        }
        QVERIFY(!db.isOpen());
        {
            data::Connection kept(db);
            // `leaveOpen` hands the connection on past the guard's scope; the test then closes it
            // itself.
            kept.leaveOpen();
        }
        QVERIFY(db.isOpen());
        db.close();
    }
};

// Runs the tests under a core application object, with no GUI.
QTEST_GUILESS_MAIN(DatabaseTest)
#include "database_test.moc"
