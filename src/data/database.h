#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSqlQuery;

namespace data {

class Statement;

// One row of a query, read by column name (names match without regard to
// case, as the engine matches them). NULL reads as "" or 0.
class Row {
public:
    // The columns of one result, shared by all its rows: the fields (names
    // and types), and each column's name as the query spells it (empty for
    // a column named like an earlier one, which that one shadows).
    struct Columns {
        QSqlRecord fields;
        QStringList names;
    };

    Row() = default;
    Row(std::shared_ptr<const Columns> columns, QVariantList values)
        : m_columns(std::move(columns))
        , m_values(std::move(values))
    {
    }

    QVariant value(const QString& column) const;
    QString text(const QString& column) const;
    qint64 integer(const QString& column) const; // lenient: "", NULL, junk -> 0
    double number(const QString& column) const;
    QByteArray bytes(const QString& column) const;
    bool isNull(const QString& column) const;
    // The value as stored, to be bound again in a statement that checks a
    // row still holds it: invalid for NULL, so that two NULLs compare equal.
    QVariant stored(const QString& column) const;

    // The columns of a record, to share among the rows of its result.
    static std::shared_ptr<const Columns> columnsOf(const QSqlRecord& record);

private:
    int indexOf(const QString& column) const;

    std::shared_ptr<const Columns> m_columns;
    QVariantList m_values;
};

using Rows = QList<Row>;

// The one way into the database file. connect() opens an existing file
// read-write and never creates one; create() makes the file. Every statement
// takes its values as bound parameters (? placeholders) and reports whether
// it worked.
class Database {
public:
    explicit Database(QString file = {}); // empty: the program's database file
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString file() const { return m_file; }
    void setFile(const QString& file); // closes an open connection first

    bool connect(); // existing file only; true when already open
    bool create();  // creates the file (and its folder must exist) and opens it
    bool isOpen() const;
    void close();

    bool exec(const QString& sql, const QVariantList& values = {});
    std::optional<Rows> select(const QString& sql, const QVariantList& values = {});
    // First row of a query; nullopt when the query failed or gave no row.
    std::optional<Row> selectOne(const QString& sql, const QVariantList& values = {});
    // A statement prepared once, to be run with new values for many rows of
    // one write; nullopt when it could not be prepared (see lastError()).
    std::optional<Statement> prepare(const QString& sql);

    qint64 lastInsertId() const { return m_lastInsertId; }
    QString lastError() const { return m_lastError; }

    bool beginTransaction();
    bool commit();
    bool rollback();

private:
    bool open(bool mayCreate);
    bool run(QSqlQuery& query, const QString& sql, const QVariantList& values);

    QString m_file;
    QString m_connectionName;
    qint64 m_lastInsertId = -1;
    QString m_lastError;
};

// A prepared statement of an open database: run it again and again with new
// bound values. It must not outlive the connection it was prepared on.
class Statement {
public:
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;

    // Runs the statement with these values; false when it failed.
    bool exec(const QVariantList& values);
    // Rows changed by the last run of an update or delete.
    int rowsAffected() const;
    // The rowid of the row the last run of an insert added; -1 when none.
    qint64 lastInsertId() const { return m_lastInsertId; }
    QString lastError() const;

private:
    friend class Database;
    explicit Statement(std::unique_ptr<QSqlQuery> query);
    std::unique_ptr<QSqlQuery> m_query;
    int m_rowsAffected = -1;
    qint64 m_lastInsertId = -1;
};

// Runs the statements of one write together: rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool active() const { return m_active; }
    bool commit();

private:
    Database& m_db;
    bool m_active = false;
};

} // namespace data
