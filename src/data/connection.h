#pragma once

namespace data {

class Database;

// Connects a database for the length of one handler and closes it on every
// way out, early returns included:
//
//     data::Connection connection(Module1::db());
//     if (!connection) { ui::MsgBox(...); return; }
//
// A database that was already open when the guard was made is left open, so a
// guard inside a caller's guard does not close the caller's connection.
class Connection {
public:
    // Existing: the file must exist (Database::connect()); CreateFile: a
    // missing file is created (Database::create()).
    enum class Open { Existing, CreateFile };

    explicit Connection(Database& db, Open open = Open::Existing);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    Database& db() const { return m_db; }

    // The connection outlives the guard: start-up leaves it open.
    void leaveOpen() { m_owns = false; }

private:
    Database& m_db;
    bool m_ok = false;
    bool m_owns = false;
};

} // namespace data
