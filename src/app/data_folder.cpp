#include "app/data_folder.h"

#include "data/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace app {

bool prepareDataFolder() { return QDir().mkpath(data::Paths::dataFolder()); }

QString moveOlderDatabaseFile()
{
    const QString target = data::Paths::databaseFile();
    const QString name = QString::fromLatin1(data::kDatabaseFileName);
    const QString olderPlaces[] = {
        QDir(data::Paths::applicationFolder()).filePath(name),
        QDir(data::Paths::documentsFolder()).filePath(name),
    };
    for (const QString& older : olderPlaces) {
        if (QFileInfo::exists(target))
            return {};
        if (!QFileInfo(older).isFile())
            continue;
        // QFile::rename never overwrites, and where it has to copy (another
        // disk) it removes the original only after the copy is complete.
        if (QFile::rename(older, target))
            return older;
    }
    return {};
}

} // namespace app
