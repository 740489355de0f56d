/*
 * Opens a Database for the life of a guard and closes it afterward, but only when the guard was
 * the one that opened it.
 */
#include "data/connection.h"

#include "data/database.h"

#include <QtGlobal>

namespace data {

Connection::Connection(Database& db, Open open)
    : m_db(db)
{
    const bool wasOpen = m_db.isOpen();
    m_ok = open == Open::CreateFile ? m_db.create() : m_db.connect();
    // An already open database, or a failed open, leaves m_owns false, so the destructor never
    // closes it.
    m_owns = m_ok && !wasOpen;
    if (!m_ok)
        qWarning("database: cannot connect to %s: %s", qUtf8Printable(m_db.file()),
                 qUtf8Printable(m_db.lastError()));
}

Connection::~Connection()
{
    if (m_owns)
        m_db.close();
}

} // namespace data
