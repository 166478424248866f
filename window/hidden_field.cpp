/*
 * Reads a number from the front of the held text.
 */
#include "hidden_field.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

int HiddenField::number() const
{
    static const QRegularExpression leading(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)))"));
    const QRegularExpressionMatch match = leading.match(text_);
    if (!match.hasMatch())
        return 0;
    // Under the default rounding mode halves go to the even neighbour: "2.5" gives 2, "3.5" gives
    // 4.
    const double value = std::nearbyint(match.captured(1).toDouble());
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::clamp(value, lowest, highest));
}
