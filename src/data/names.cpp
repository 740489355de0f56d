/*
 * Checks a name one character at a time for any of seven line-breaking characters, and supplies
 * the message shown when a typed name holds one.
 */
#include "data/names.h"

namespace data {

bool holdsLineBreak(const QString& name)
{
    for (QChar c : name) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            break;
        }
    }
    return false;
}

QString nameLineBreakMessage() { return QStringLiteral("A name cannot contain a line break."); }

} // namespace data
