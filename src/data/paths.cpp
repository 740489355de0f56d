#include "data/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace data {

namespace {
QString& documentsOverride()
{
    static QString folder;
    return folder;
}
QString& applicationOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString Paths::documentsFolder()
{
    if (!documentsOverride().isEmpty())
        return documentsOverride();
    // The platform's answer does not change while the program runs; asking
    // means reading and matching the user's folder settings, and start-up
    // asks several times.
    static const QString platform = [] {
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (docs.isEmpty())
            docs = QDir::home().filePath(QStringLiteral("Documents"));
        return docs;
    }();
    return platform;
}

void Paths::setDocumentsFolder(const QString& folder) { documentsOverride() = folder; }

QString Paths::applicationFolder()
{
    if (!applicationOverride().isEmpty())
        return applicationOverride();
    return QCoreApplication::applicationDirPath();
}

void Paths::setApplicationFolder(const QString& folder) { applicationOverride() = folder; }

QString Paths::dataFolder() { return QDir(documentsFolder()).filePath(QString::fromLatin1(kDataFolderName)); }

QString Paths::databaseFile() { return QDir(dataFolder()).filePath(QString::fromLatin1(kDatabaseFileName)); }

} // namespace data
