#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace data {
class Database;
}

namespace testing {

// Another program holding the database file: a second connection with an
// exclusive lock on it, so no other connection can read or write the file
// until the lock is released (or this object goes).
class FileLock {
public:
    explicit FileLock(const QString& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return m_locked; }
    void release();

private:
    std::unique_ptr<data::Database> m_db;
    bool m_locked = false;
};

// Writes a damaged database file where the program looks for it: bytes that
// are no database; false when it could not be written.
bool writeDamagedDatabase();

// The bytes of a file, to see that nothing wrote to it; empty when it cannot
// be read.
QByteArray fileBytes(const QString& file);

} // namespace testing
