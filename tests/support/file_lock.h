#pragma once

#include <QString>

#include <memory>

namespace data { class Database; }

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

} // namespace testing
