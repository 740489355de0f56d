#pragma once

#include <QString>

namespace app {

// Creates the data folder "DiamondlyData" in Documents, with any missing
// parent. Returns whether the folder exists afterwards.
bool prepareDataFolder();

// Brings the database file of an older installation into the data folder:
// a "Diamondly2" next to the program, then one directly in Documents. A file
// is moved by one rename, so it leaves its old place only once it has arrived;
// when the data folder already holds "Diamondly2" nothing is moved and the
// older file stays where it is. Returns the path moved from, or "" for none.
QString moveOlderDatabaseFile();

} // namespace app
