#include "print/printout_titles.h"

namespace print {

namespace {

constexpr qsizetype kMaxFileNameBytes = 250; // ".pdf" still fits the usual 255

bool isControl(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

QString jobName(const QString& title)
{
    QString name = title;
    for (QChar& c : name) {
        if (isControl(c))
            c = u' ';
    }
    return name;
}

QString jobFileName(const QString& title)
{
    QString name = jobName(title).replace(u'/', u'-').trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    name = name.trimmed();
    while (name.toUtf8().size() > kMaxFileNameBytes) {
        // Never split a pair of surrogates.
        name.chop(name.size() >= 2 && name.back().isLowSurrogate() ? 2 : 1);
    }
    name = name.trimmed();
    return (name.isEmpty() ? QStringLiteral("print") : name) + QStringLiteral(".pdf");
}

} // namespace print
