/*
 * Tells by its name alone whether a file may be a temporary one; the clean-up on both platforms
 * filters with it.
 */
#include "regular_file.h"

namespace regular_file {

bool isTemporaryName(const QString& fileName, const QString& of)
{
    // The length is tested first, which keeps the dot's index in range. Beside "a.ini", the name
    // "a.ini.x7Kq2Z" passes with 5 + 7 = 12 characters.
    if (fileName.size() != of.size() + 7 || !fileName.startsWith(of) || fileName[of.size()] != QLatin1Char('.'))
        return false;
    for (qsizetype i = of.size() + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName[i].unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

}  // namespace regular_file
