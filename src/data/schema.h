#pragma once

#include <QStringList>

namespace data {

class Database;

// The nine tables of the database file, created word for word as older
// installations made them: no keys, indexes or constraints.
const QStringList& createStatements();

// Creates the nine tables in one transaction. The caller has created or
// connected the file.
bool createSchema(Database& db);

// A file that has a MainSetup table holds the schema.
bool hasSchema(Database& db);

} // namespace data
