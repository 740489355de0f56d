#pragma once

// The texts a recording canvas gives for what a printout drew, written out
// for the expected side of a comparison.

#include <QString>
#include <QStringList>

namespace testing {

inline QString drawnText(double x, double y, const QString& s, double size, bool bold = false)
{
    // Numbers as the recording canvas writes them.
    const auto number = [](double value) { return QString::number(value, 'g', 10); };
    return QStringLiteral("text %1,%2 \"%3\" Helvetica %4%5")
        .arg(number(x), number(y), s, number(size), bold ? QStringLiteral(" bold") : QString());
}

inline QString drawnLine(double x1, double y1, double x2, double y2)
{
    return QStringLiteral("line %1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
}

// The described operations between two page breaks ("page 1", "page 2", ...
// as a recording canvas describes them); page 0 is the first.
inline QStringList pageOps(const QStringList& ops, int page)
{
    qsizetype from = 0;
    if (page > 0) {
        from = ops.indexOf(QStringLiteral("page %1").arg(page));
        if (from < 0)
            return {};
        ++from;
    }
    const qsizetype to = ops.indexOf(QStringLiteral("page %1").arg(page + 1));
    return ops.mid(from, to < 0 ? -1 : to - from);
}

} // namespace testing
