/*
 * Wraps Qt's SQL module around one SQLite file. Each Database owns its own uniquely named
 * QSqlDatabase connection, opens it on demand through a URI that decides whether a missing file
 * may be created, and runs statements with bound values, recording any error text in m_lastError.
 * select copies each result into Row values that share one Columns description per result, and
 * Row's readers turn NULL or unconvertible cells into empty or zero values. Statement keeps one
 * prepared QSqlQuery for repeated runs. Transaction begins a transaction when constructed and
 * rolls it back on destruction unless commit succeeded.
 */
#include "data/database.h"

#include "data/paths.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace data {

// ---- Row -----------------------------------------------------------------

std::shared_ptr<const Row::Columns> Row::columnsOf(const QSqlRecord& record)
{
    auto columns = std::make_shared<Columns>();
    columns->fields = record;
    for (int i = 0; i < record.count(); ++i) {
        // Only names and types are wanted from the record, so the first row's values are cleared
        // from the shared copy.
        columns->fields.setValue(i, QVariant());
        // Names are matched without regard to case, and of two columns of
        // one name the first wins (as QSqlRecord::indexOf has it).
        const QString name = record.fieldName(i);
        // A repeated name gets an empty entry. indexOf then never matches it by exact spelling,
        // and lookups reach the first column of that name.
        columns->names.append(record.indexOf(name) == i ? name : QString());
    }
    return columns;
}

int Row::indexOf(const QString& column) const
{
    if (!m_columns)
        return -1;
    // The name as the query spelled it: a comparison of lengths rules out
    // most columns at once (cheaper than hashing the name for every cell).
    const QStringList& names = m_columns->names;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The isEmpty test keeps an empty column name from matching the empty entries that mark
        // shadowed columns.
        if (names.at(i) == column && !column.isEmpty())
            return int(i);
    }
    // Any other spelling.
    return m_columns->fields.indexOf(column);
}

QVariant Row::value(const QString& column) const
{
    const int i = indexOf(column);
    // An unknown column, or a row with fewer values than columns, reads as an invalid QVariant,
    // which the typed readers turn into empty or zero.
    return i < 0 || i >= m_values.size() ? QVariant() : m_values.at(i);
}

QString Row::text(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

qint64 Row::integer(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return 0;
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (ok)
        return n;
    // Covers text that is not a plain integer: "3.7" fails toLongLong, parses as 3.7 here, and the
    // cast gives 3. Text that parses as no number gives 0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? static_cast<qint64>(d) : 0;
}

double Row::number(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return 0.0;
    bool ok = false;
    // Goes through the text form, trimmed, so " 2.5" still reads as 2.5. Text that is not a number
    // reads as 0.0.
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? d : 0.0;
}

QByteArray Row::bytes(const QString& column) const
{
    const QVariant v = value(column);
    if (v.isNull() || !v.isValid())
        return {};
    // The reverse of text(): a TEXT cell comes back as its UTF-8 bytes.
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

QVariant Row::stored(const QString& column) const
{
    const QVariant v = value(column);
    return !v.isValid() || v.isNull() ? QVariant() : v;
}

bool Row::isNull(const QString& column) const
{
    const QVariant v = value(column);
    return !v.isValid() || v.isNull();
}

// ---- Database ------------------------------------------------------------

namespace {
QString nextConnectionName()
{
    // Each Database gets its own connection name, the first "teammanager-1", so two instances
    // never share one QSqlDatabase connection.
    static std::atomic<int> counter{0};
    return QStringLiteral("teammanager-%1").arg(++counter);
}
} // namespace

Database::Database(QString file)
    : m_file(file.isEmpty() ? Paths::databaseFile() : std::move(file))
    , m_connectionName(nextConnectionName())
{
}

Database::~Database()
{
    // The connection must be closed before removeDatabase drops its name from Qt's registry.
    close();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void Database::setFile(const QString& file)
{
    if (file == m_file)
        return;
    // Closing first means the next connect() opens the new file, not the connection still on the
    // old one.
    close();
    m_file = file;
}

bool Database::isOpen() const
{
    if (!QSqlDatabase::contains(m_connectionName))
        return false;
    return QSqlDatabase::database(m_connectionName, false).isOpen();
}

bool Database::open(bool mayCreate)
{
    // An open connection counts as success whatever mayCreate asks for.
    if (isOpen())
        return true;
    m_lastError.clear();
    // Without create permission, a missing file is reported before SQLite is reached at all.
    if (!mayCreate && !QFileInfo(m_file).isFile()) {
        m_lastError = QStringLiteral("no database file at %1").arg(m_file);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(m_connectionName)
        ? QSqlDatabase::database(m_connectionName, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // A URI keeps SQLite from creating a missing file on a plain connect.
    const QString uri = QUrl::fromLocalFile(m_file).toString(QUrl::FullyEncoded)
        + (mayCreate ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw"));
    // The connection options are set on each open, so a reused connection name still gets URI
    // handling.
    db.setDatabaseName(uri);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) {
        m_lastError = db.lastError().text();
        return false;
    }
    // SQLite opens lazily; make sure this really is a database we can read.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        m_lastError = probe.lastError().text();
        // The probe is finished before close so no active statement is left on the connection
        // being closed.
        probe.finish();
        db.close();
        return false;
    }
    return true;
}

// Never creates a missing file; see open().
bool Database::connect() { return open(false); }

bool Database::create() { return open(true); }

void Database::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (db.isOpen())
        db.close();
}

// Values bind in list order to the ? placeholders. Each call clears m_lastError first, so the text
// left afterward belongs to this statement.
bool Database::run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    m_lastError.clear();
    if (!query.prepare(sql)) {
        m_lastError = query.lastError().text();
        return false;
    }
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        m_lastError = query.lastError().text();
        return false;
    }
    return true;
}

bool Database::exec(const QString& sql, const QVariantList& values)
{
    if (!isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return false;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!run(query, sql, values))
        return false;
    const QVariant id = query.lastInsertId();
    // A statement that reports no insert id leaves the previous m_lastInsertId in place.
    if (id.isValid())
        m_lastInsertId = id.toLongLong();
    return true;
}

std::optional<Rows> Database::select(const QString& sql, const QVariantList& values)
{
    if (!isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return std::nullopt;
    }
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    // Forward-only is enough because the rows are read once, in order, into copies.
    query.setForwardOnly(true);
    if (!run(query, sql, values))
        return std::nullopt;
    Rows rows;
    std::shared_ptr<const Row::Columns> columns;
    int count = 0;
    while (query.next()) {
        // Columns are built once, from the first row, and shared by every later row. A query with
        // no rows yields an empty list, not nullopt.
        if (!columns) {
            columns = Row::columnsOf(query.record());
            count = columns->fields.count();
        }
        QVariantList values;
        values.reserve(count);
        for (int i = 0; i < count; ++i)
            values.append(query.value(i));
        rows.append(Row(columns, std::move(values)));
    }
    // An error that ends the row loop early makes the whole result nullopt, so a partial list is
    // never returned.
    if (query.lastError().isValid()) {
        m_lastError = query.lastError().text();
        return std::nullopt;
    }
    return rows;
}

std::optional<Row> Database::selectOne(const QString& sql, const QVariantList& values)
{
    auto rows = select(sql, values);
    // Failure and an empty result both give nullopt, so a caller that must tell them apart uses
    // select().
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return rows->first();
}

std::optional<Statement> Database::prepare(const QString& sql)
{
    m_lastError.clear();
    if (!isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return std::nullopt;
    }
    auto query = std::make_unique<QSqlQuery>(QSqlDatabase::database(m_connectionName, false));
    if (!query->prepare(sql)) {
        m_lastError = query->lastError().text();
        return std::nullopt;
    }
    return Statement(std::move(query));
}

// ---- Statement -----------------------------------------------------------

Statement::Statement(std::unique_ptr<QSqlQuery> query)
    : m_query(std::move(query))
{
}
Statement::~Statement() = default;
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;

bool Statement::exec(const QVariantList& values)
{
    if (!m_query)
        return false;
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values.at(i));
    // Both counters are reset before running, so a failed run reports -1 for each.
    m_rowsAffected = -1;
    m_lastInsertId = -1;
    if (!m_query->exec())
        return false;
    m_rowsAffected = m_query->numRowsAffected();
    if (const QVariant id = m_query->lastInsertId(); id.isValid())
        m_lastInsertId = id.toLongLong();
    // Reset, still prepared: nothing of it stays pending when the write commits.
    m_query->finish();
    return true;
}

int Statement::rowsAffected() const { return m_rowsAffected; }

QString Statement::lastError() const
{
    return m_query ? m_query->lastError().text() : QStringLiteral("not prepared");
}

bool Database::beginTransaction()
{
    if (!isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.transaction()) {
        m_lastError = db.lastError().text();
        return false;
    }
    return true;
}

bool Database::commit()
{
    if (!isOpen()) {
        m_lastError = QStringLiteral("not connected");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.commit()) {
        m_lastError = db.lastError().text();
        return false;
    }
    return true;
}

bool Database::rollback()
{
    if (!isOpen())
        return false;
    return QSqlDatabase::database(m_connectionName, false).rollback();
}

// ---- Transaction ---------------------------------------------------------

Transaction::Transaction(Database& db)
    : m_db(db)
{
    // A failed begin leaves the transaction inactive, so commit() returns false and the destructor
    // does nothing.
    m_active = m_db.beginTransaction();
}

Transaction::~Transaction()
{
    if (m_active)
        m_db.rollback();
}

bool Transaction::commit()
{
    if (!m_active)
        return false;
    // Marked inactive before committing, so the destructor never rolls back a second time, whether
    // the commit worked or not.
    m_active = false;
    if (m_db.commit())
        return true;
    // A failed commit is rolled back here, since the destructor will no longer do it.
    m_db.rollback();
    return false;
}

} // namespace data
