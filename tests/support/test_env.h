#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace data { class Database; }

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

// Adds a team the way Team Setup stores one: its MainSetup row, one Player
// row per name and the nineteen PositionSelected rows (the first `used`
// codes marked used). Returns the player rowids.
QList<qint64> addTeam(data::Database& db, const QString& team, int innings,
                      const QStringList& players, int usedPositions = 19);

} // namespace testing
