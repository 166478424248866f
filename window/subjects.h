#pragma once
// What each of the 21 illustrations shows, in a short Japanese phrase, by
// candidate index: the name a screen reader gives a candidate, and a cell or
// showcase picture that holds the same illustration.

#include <QString>
#include <array>

namespace subjects {

inline const std::array<QString, 21> illustration{
    QStringLiteral("溶ける氷の上のシロクマ"),
    QStringLiteral("雨の中に立つペンギン"),
    QStringLiteral("氷の上で溶ける地球と温度計"),
    QStringLiteral("三つのごみ箱に分別する人"),
    QStringLiteral("太陽の下のソーラーパネルの家"),
    QStringLiteral("エアコンを消す家族"),
    QStringLiteral("小さな地球の上の灰色のCO2の雲"),
    QStringLiteral("体温計と氷のうで熱を冷ます地球"),
    QStringLiteral("地球を包む両手"),
    QStringLiteral("葉と蝶に囲まれた緑の電球"),
    QStringLiteral("充電中の電気自動車"),
    QStringLiteral("CO2の煙の下の工場の煙突"),
    QStringLiteral("暑さでほてった街のビル"),
    QStringLiteral("水没した街のビル"),
    QStringLiteral("地球を持ち上げる人たち"),
    QStringLiteral("ポイ捨て禁止の看板と捨てられた缶"),
    QStringLiteral("工場のそばでCO2のコインを持つ人"),
    QStringLiteral("団地の横に積まれたごみ袋"),
    QStringLiteral("木々の間を走る丸太のトラック"),
    QStringLiteral("並んで植えられた苗木"),
    QStringLiteral("汗をかく暑い地球"),
};

}  // namespace subjects
