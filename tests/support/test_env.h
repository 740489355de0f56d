#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace data {
class Database;
}

namespace testing {

// A temporary Documents (and application) folder for one test, the message
// and beep recorders in place of real message boxes, and the shared state
// reset. Restores everything on destruction.
class TestEnv {
public:
    TestEnv();
    ~TestEnv();

    QString documents() const;
    QString applicationFolder() const;

    // What the program said since the last take.
    QStringList messages;
    int beeps = 0;
    QStringList takeMessages();

private:
    QTemporaryDir m_dir;
};

// Creates the database file with the nine tables through the project's own
// code; returns false when that failed.
bool createDatabase();

// The members of a test class that works on a new database file through the
// program's shared connection: derive from it after QObject, call
// QVERIFY(openDatabase()) first in init() and closeDatabase() last in
// cleanup().
class SharedConnectionFixture {
protected:
    std::unique_ptr<TestEnv> env;

    // The program's shared connection, Module1::db().
    static data::Database& db();
    // A new TestEnv, the database file made with the nine tables and db()
    // connected to it; false when the file could not be made or opened.
    bool openDatabase();
    // Closes db() and removes the temporary folders.
    void closeDatabase();
};

// The same for a test class that works through a connection of its own,
// `db`, leaving the program's shared connection closed.
class OwnConnectionFixture {
protected:
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<data::Database> db;

    // A new TestEnv, the database file made with the nine tables and `db`
    // connected to it; false when the file could not be made or opened.
    bool openDatabase();
    // Closes `db` and removes the temporary folders.
    void closeDatabase();
};

// Adds a team the way Team Setup stores one: its MainSetup row, one Player
// row per name and the nineteen PositionSelected rows (the first `used`
// codes marked used). Returns the player rowids.
QList<qint64> addTeam(data::Database& db, const QString& team, int innings, const QStringList& players,
                      int usedPositions = 19);

} // namespace testing
