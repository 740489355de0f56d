#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <array>

namespace app {

// The file types the program declares: plain text, and the JPEG pictures the
// photo well takes when they are dropped on it.
struct FileType {
    const char* name;
    const char* extensions; // "; "-separated, with the dot
    const char* macType;
    const char* macCreator;

    QStringList extensionList() const
    {
        return QString::fromLatin1(extensions).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    }
    // The extensions without their dots ("jpg", "jpeg"), as file suffixes.
    QStringList suffixList() const
    {
        QStringList suffixes = extensionList();
        for (QString& s : suffixes)
            s.remove(0, 1);
        return suffixes;
    }
    // Whether a file's name ends in one of the type's extensions (any case).
    bool matches(const QString& path) const
    {
        const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix();
        return extensionList().contains(suffix, Qt::CaseInsensitive);
    }
};

namespace FileTypes {
inline constexpr FileType pText{"text", ".txt", "TEXT", "????"};
inline constexpr FileType pImageJPEG{"Image/JPEG", ".jpg; .jpeg", "JPEG", ""};
inline constexpr std::array<FileType, 2> all{pText, pImageJPEG};
} // namespace FileTypes

} // namespace app
