#pragma once
// The rules' constants: how many cells each level uncovers, the verdicts,
// the blink colour.

#include "../window/design.h"

#include <QColor>
#include <QString>
#include <array>

namespace rules {

// Cells uncovered by level index 0 ("Lebel 1") to 4 ("Lebel Sp").
constexpr std::array<int, design::board::levels> cellsUncovered{3, 5, 7, 9, 12};

inline const QColor blinkColour{0xFF, 0xFF, 0x80};

struct Verdict {
    QString right;
    QString wrong;
    // The two as they are read aloud, in kana.
    QString rightReading;
    QString wrongReading;
};

// By level index; the first two levels share their verdicts.
inline const std::array<Verdict, design::board::levels> verdicts{{
    {QStringLiteral("当りです。次のレベルをプレイできます"),
     QStringLiteral("はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
     QStringLiteral("あたりです。つぎのレベルをプレイできます"),
     QStringLiteral("はずれです。さいプレイはリトライをおしてください。めざせ Level Sp")},
    {QStringLiteral("当りです。次のレベルをプレイできます"),
     QStringLiteral("はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
     QStringLiteral("あたりです。つぎのレベルをプレイできます"),
     QStringLiteral("はずれです。さいプレイはリトライをおしてください。めざせ Level Sp")},
    {QStringLiteral("当りです。いい流れで次も当てましょう"),
     QStringLiteral("はずれです。このレベルはやはり厳しいか"),
     QStringLiteral("あたりです。いいながれで つぎもあてましょう"),
     QStringLiteral("はずれです。このレベルはやはり きびしいか")},
    {QStringLiteral("当りです。いよいよ★Lebel Sp★です"),
     QStringLiteral("はずれです。よくここまで気持ち集中しました"),
     QStringLiteral("あたりです。いよいよ Lebel Sp です"),
     QStringLiteral("はずれです。よくここまで きもちしゅうちゅうしました")},
    {QStringLiteral("まさかここまでたどり着くとは思いませんでした"),
     QStringLiteral("はずれです。制覇目前です。がんばれ!"),
     QStringLiteral("まさかここまで たどりつくとは おもいませんでした"),
     QStringLiteral("はずれです。せいはもくぜんです。がんばれ!")},
}};

}  // namespace rules
