#pragma once

#include <QString>

namespace data {

// Where the program keeps its files. The Documents and application folders
// come from the platform; tests point them at temporary folders.
class Paths {
public:
    static QString documentsFolder();
    static void setDocumentsFolder(const QString& folder); // empty: the platform's

    // The folder that holds the program; an older installation may have left
    // its database file there.
    static QString applicationFolder();
    static void setApplicationFolder(const QString& folder); // empty: the program's own

    static QString dataFolder();   // Documents/DiamondlyData
    static QString databaseFile(); // Documents/DiamondlyData/Diamondly2
};

inline constexpr const char* kDataFolderName = "DiamondlyData";
inline constexpr const char* kDatabaseFileName = "Diamondly2";

} // namespace data
