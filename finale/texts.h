#pragma once
// What the finale writes on the twelve covers, one character each, with
// their readings in kana, and the two colours the slogan blinks between.

#include <QColor>
#include <QString>
#include <array>

namespace finale {

inline const std::array<QString, 12> message{
    QStringLiteral("お"), QStringLiteral("め"), QStringLiteral("で"), QStringLiteral("と"),
    QStringLiteral("完"), QStringLiteral("全"), QStringLiteral("制"), QStringLiteral("覇"),
    QStringLiteral("で"), QStringLiteral("す"), QStringLiteral("！"), QStringLiteral("！")};
inline const std::array<QString, 12> messageReadings{
    QStringLiteral("お"), QStringLiteral("め"), QStringLiteral("で"), QStringLiteral("と"),
    QStringLiteral("かん"), QStringLiteral("ぜん"), QStringLiteral("せい"), QStringLiteral("は"),
    QStringLiteral("で"), QStringLiteral("す"), QStringLiteral("！"), QStringLiteral("！")};
// The whole message, read as words.
inline const QString messageReading = QStringLiteral("おめでと かんぜんせいはです！！");

inline const std::array<QString, 12> slogan{
    QStringLiteral("地"), QStringLiteral("球"), QStringLiteral("環"), QStringLiteral("境"),
    QStringLiteral("の"), QStringLiteral("こ"), QStringLiteral("と"), QStringLiteral("を"),
    QStringLiteral("考"), QStringLiteral("え"), QStringLiteral("よ"), QStringLiteral("う")};
inline const std::array<QString, 12> sloganReadings{
    QStringLiteral("ち"), QStringLiteral("きゅう"), QStringLiteral("かん"), QStringLiteral("きょう"),
    QStringLiteral("の"), QStringLiteral("こ"), QStringLiteral("と"), QStringLiteral("を"),
    QStringLiteral("かんが"), QStringLiteral("え"), QStringLiteral("よ"), QStringLiteral("う")};
inline const QString sloganReading = QStringLiteral("ちきゅうかんきょうのことを かんがえよう");

inline const QColor magenta{0xFF, 0x00, 0xFF};
inline const QColor green{0x00, 0xFF, 0x00};

}  // namespace finale
