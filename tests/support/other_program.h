#pragma once

#include "data/connection.h"
#include "data/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace testing {

// Another copy of the program, or sqlite3, on the program's database file:
// a connection of its own that connects for each write or read and closes
// again, as the program does.
class OtherProgram {
public:
    void setFile(const QString& file) { m_db.setFile(file); }

    // Runs `statements` in order, each with %1, %2, ... standing for ids[0],
    // ids[1], ... and each name of `names` (such as "%g1") for its number;
    // the first statement that fails (or "no file"), "" when all ran.
    QString run(const QStringList& statements, const QList<qint64>& ids,
                const QList<QPair<QString, qint64>>& names = {});
    // Every row of the file (testing::everyRow).
    QStringList everyRow();
    // The column named "v" of each row `sql` gives with `values` bound, as
    // text ("-" for NULL); {"no file"} when the file cannot be opened.
    QStringList column(const QString& sql, const QVariantList& values);
    // What `read(db)` gives on a connection of its own; `failed` when the
    // file cannot be opened.
    template <class T, class Read> T read(Read read, T failed)
    {
        data::Connection connection(m_db);
        return connection ? read(m_db) : failed;
    }

private:
    data::Database m_db;
};

} // namespace testing
