/*
 * Builds the names of print jobs and the suggested PDF file names from a printout's title, adding
 * a game's date, and optionally its time, when the game is valid.
 */
#include "print/printout_titles.h"

#include "print/text_room.h"

#include <QDateTime>

namespace print {

namespace {

constexpr qsizetype kMaxFileNameBytes = 250; // ".pdf" still fits the usual 255

} // namespace

QString gameJobTitle(const QString& title, const QDateTime& game, bool withTime)
{
    if (!game.isValid())
        return title;
    return title + u' '
        + game.toString(withTime ? QStringLiteral("yyyy-MM-dd HH.mm") : QStringLiteral("yyyy-MM-dd"));
}

QString jobName(const QString& title) { return printableText(title); }

QString jobFileName(const QString& title)
{
    QString name = jobName(title).replace(u'/', u'-').trimmed();
    // Leading dots are removed after the first trim, and the name is trimmed again, because ". x"
    // would otherwise keep the blank after its dot.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.trimmed();
    // Drops one UTF-16 unit per pass, or two when the last is a low surrogate so a pair goes
    // whole, until the UTF-8 form is within 250 bytes.
    while (name.toUtf8().size() > kMaxFileNameBytes) {
        // Never split a pair of surrogates.
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    }
    // Chopping can leave a trailing blank; a name made only of dots or blanks ends empty here and
    // becomes "print.pdf".
    name = name.trimmed();
    return (name.isEmpty() ? QStringLiteral("print") : name) + QStringLiteral(".pdf");
}

} // namespace print
