/*
 * Reads the number at the start of a text with a pattern, and orders list cells by those numbers.
 */
#include "data/numeric_text.h"

#include <QRegularExpression>

namespace data {

double val(const QString& text)
{
    // A digit must stand before or after any point, so "." or "-" alone matches nothing and gives
    // 0, while "1e5x" reads as 100000.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return 0.0;
    bool ok = false;
    const double d = m.captured(1).toDouble(&ok);
    return ok ? d : 0.0;
}

int CompareRowsNumeric(const QString& a, const QString& b)
{
    const double x = val(a);
    const double y = val(b);
    if (x < y)
        return -1;
    if (x > y)
        return 1;
    return 0;
}

} // namespace data
