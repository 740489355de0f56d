/*
 * Logs why a write failed, adding the database's error text only when one is given, and returns a
 * failure.
 */
#include "data/result.h"

#include <QtGlobal>

namespace data {

Result Result::failed(const QString& cause, const QString& dbError)
{
    if (dbError.isEmpty())
        qWarning("%s", qUtf8Printable(cause));
    else
        qWarning("%s: %s", qUtf8Printable(cause), qUtf8Printable(dbError));
    return Result(Kind::Failed);
}

} // namespace data
