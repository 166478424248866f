#pragma once
// What the finale writes on the twelve covers, one character each, with
// each character's reading in kana, and the two colours the slogan blinks
// between.

#include "../window/design.h"

#include <QColor>
#include <QString>
#include <array>

namespace finale {

struct Character {
    QString shown;    // as written on its cover
    QString reading;  // as read aloud, in kana
};
using CoverText = std::array<Character, design::board::cells>;

// The text the twelve covers show together.
inline QString whole(const CoverText& text)
{
    QString shown;
    for (const Character& character : text)
        shown += character.shown;
    return shown;
}

inline const CoverText message{{
    {QStringLiteral("お"), QStringLiteral("お")}, {QStringLiteral("め"), QStringLiteral("め")},
    {QStringLiteral("で"), QStringLiteral("で")}, {QStringLiteral("と"), QStringLiteral("と")},
    {QStringLiteral("完"), QStringLiteral("かん")}, {QStringLiteral("全"), QStringLiteral("ぜん")},
    {QStringLiteral("制"), QStringLiteral("せい")}, {QStringLiteral("覇"), QStringLiteral("は")},
    {QStringLiteral("で"), QStringLiteral("で")}, {QStringLiteral("す"), QStringLiteral("す")},
    {QStringLiteral("！"), QStringLiteral("！")}, {QStringLiteral("！"), QStringLiteral("！")}}};
// The whole message, read as words.
inline const QString messageReading = QStringLiteral("おめでと かんぜんせいはです！！");

inline const CoverText slogan{{
    {QStringLiteral("地"), QStringLiteral("ち")}, {QStringLiteral("球"), QStringLiteral("きゅう")},
    {QStringLiteral("環"), QStringLiteral("かん")}, {QStringLiteral("境"), QStringLiteral("きょう")},
    {QStringLiteral("の"), QStringLiteral("の")}, {QStringLiteral("こ"), QStringLiteral("こ")},
    {QStringLiteral("と"), QStringLiteral("と")}, {QStringLiteral("を"), QStringLiteral("を")},
    {QStringLiteral("考"), QStringLiteral("かんが")}, {QStringLiteral("え"), QStringLiteral("え")},
    {QStringLiteral("よ"), QStringLiteral("よ")}, {QStringLiteral("う"), QStringLiteral("う")}}};
inline const QString sloganReading = QStringLiteral("ちきゅうかんきょうのことを かんがえよう");

inline const QColor magenta{0xFF, 0x00, 0xFF};
inline const QColor green{0x00, 0xFF, 0x00};

}  // namespace finale
