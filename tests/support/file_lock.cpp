/*
 * Test helpers that reach the database file from outside the program: a second connection holding
 * an exclusive SQLite lock until released, a writer of non-database bytes, and a raw file reader.
 */
#include "support/file_lock.h"

#include "data/database.h"
#include "data/paths.h"

#include <QDir>
#include <QFile>

namespace testing {

FileLock::FileLock(const QString& file)
    : m_db(std::make_unique<data::Database>(file))
{
    // Exclusive locking mode keeps the lock once taken and BEGIN EXCLUSIVE takes it at once, so
    // m_locked is true only when connecting and both statements succeed.
    m_locked = m_db->connect() && m_db->exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))
        && m_db->exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

FileLock::~FileLock() { release(); }

void FileLock::release()
{
    if (!m_db->isOpen())
        return;
    m_db->exec(QStringLiteral("ROLLBACK"));
    m_db->close();
    m_locked = false;
}

bool writeDamagedDatabase()
{
    QDir().mkpath(data::Paths::dataFolder());
    QFile f(data::Paths::databaseFile());
    return f.open(QIODevice::WriteOnly) && f.write(QByteArray(4096, 'x')) == 4096;
}

QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing
