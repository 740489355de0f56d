#pragma once

#include <QString>

namespace data {

// The number at the start of a text, 0 when there is none ("007" is 7,
// "12 runs" is 12, "" and "n/a" are 0). Leading blanks are skipped.
double val(const QString& text);

// Orders two list cells by their numeric values: -1 when a's value is the
// smaller, 1 when it is the greater, 0 when they are equal. A strict
// ordering, so equal values keep whatever order the list gives them.
int CompareRowsNumeric(const QString& a, const QString& b);

} // namespace data
