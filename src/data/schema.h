#pragma once

#include "data/result.h"

#include <QStringList>

namespace data {

class Database;

// The nine tables of the database file, created word for word as older
// installations made them: no keys, indexes or constraints.
const QStringList& createStatements();

// Creates the nine tables in one transaction. The caller has created or
// connected the file.
bool createSchema(Database& db);

// Creates, in one transaction, those of the nine tables that the connected
// file lacks (a file of an older installation, or an empty one), each by its
// statement word for word. A table that exists is never changed, whatever
// its columns; on failure no table is created. A file with all nine tables
// is not written to.
Result createMissingTables(Database& db);

} // namespace data
