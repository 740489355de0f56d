/*
 * Each of OtherProgram's writes and reads opens a Connection on m_db for the length of that one
 * call, so the file is held only while a run or read is in progress.
 */
#include "support/other_program.h"

#include "support/fixtures.h"

namespace testing {

QString OtherProgram::run(const QStringList& statements, const QList<qint64>& ids,
                          const QList<QPair<QString, qint64>>& names)
{
    data::Connection connection(m_db);
    if (!connection)
        return QStringLiteral("no file");
    for (QString statement : statements) {
        // Names are substituted first, then %1 to %9; a failing statement is returned with its
        // names replaced but its %n placeholders still in it.
        for (const auto& [name, number] : names)
            statement.replace(name, QString::number(number));
        if (!m_db.exec(withIds(statement, ids)))
            return statement;
    }
    return {};
}

QStringList OtherProgram::everyRow()
{
    return read([](data::Database& db) { return testing::everyRow(db); },
                QStringList{QStringLiteral("no file")});
}

QStringList OtherProgram::column(const QString& sql, const QVariantList& values)
{
    return read(
        [&](data::Database& db) {
            QStringList out;
            const auto rows = db.select(sql, values);
            // A failed select reads as no rows, giving an empty list rather than "no file".
            for (const data::Row& row : rows.value_or(data::Rows{}))
                out << (row.isNull(QStringLiteral("v")) ? QStringLiteral("-")
                                                        : row.text(QStringLiteral("v")));
            return out;
        },
        QStringList{QStringLiteral("no file")});
}

} // namespace testing
