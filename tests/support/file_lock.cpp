#include "support/file_lock.h"

#include "data/database.h"

namespace testing {

FileLock::FileLock(const QString& file) : m_db(std::make_unique<data::Database>(file))
{
    m_locked = m_db->connect()
        && m_db->exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"))
        && m_db->exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    if (!m_db->isOpen())
        return;
    m_db->exec(QStringLiteral("ROLLBACK"));
    m_db->close();
    m_locked = false;
}

} // namespace testing
