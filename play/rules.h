#pragma once
// The rules' constants: how many cells each level uncovers, the verdicts.

#include "board.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace rules {

// Cells uncovered by level index 0 ("Lebel 1") to 4 ("Lebel Sp").
constexpr std::array<int, board::levels> cellsUncovered{3, 5, 7, 9, 12};

// A verdict as shown under the board and as read aloud (in kana in
// Japanese, without a mark that Debian's speech settings say as a word:
// its sentences end in a space, not 。), both the design's Japanese, marked
// for translation (context "rules") and translated when used.
struct Line {
    const char* text;
    const char* reading;
    QString shown() const { return QCoreApplication::translate("rules", text); }
    QString read() const { return QCoreApplication::translate("rules", reading); }
};

struct Verdict {
    Line right;
    Line wrong;
};

// By level index; the first two levels share their verdicts. Each is one
// line under the board, about 55 characters at most in Latin letters.
inline const std::array<Verdict, board::levels> verdicts{{
    {{//: Right answer at level 1 or 2: the next level can be played. One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "当りです。次のレベルをプレイできます"),
      //: The right answer at level 1 or 2, as read aloud. A verdict's reading ends its sentences with marks a screen reader does not say as words (in English ". ! ?", not ":" or "-"; in Japanese a space, as Debian's speech settings say 。 as "マル").
      QT_TRANSLATE_NOOP("rules", "あたりです つぎのレベルをプレイできます")},
     {//: Wrong answer at level 1 or 2: press Retry to play again; aim for the last level (the Japanese spells it "Level Sp" here). One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
      //: The wrong answer at level 1 or 2, as read aloud.
      QT_TRANSLATE_NOOP("rules", "はずれです さいプレイはリトライをおしてください めざせ Level Sp")}},
    {{QT_TRANSLATE_NOOP("rules", "当りです。次のレベルをプレイできます"),
      QT_TRANSLATE_NOOP("rules", "あたりです つぎのレベルをプレイできます")},
     {QT_TRANSLATE_NOOP("rules", "はずれです。再プレイはリトライを押してください。めざせ Level Sp"),
      QT_TRANSLATE_NOOP("rules", "はずれです さいプレイはリトライをおしてください めざせ Level Sp")}},
    {{//: Right answer at level 3: keep the streak going for the next one. One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "当りです。いい流れで次も当てましょう"),
      //: The right answer at level 3, as read aloud.
      QT_TRANSLATE_NOOP("rules", "あたりです いいながれで つぎもあてましょう")},
     {//: Wrong answer at level 3: this level is tough after all. One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "はずれです。このレベルはやはり厳しいか"),
      //: The wrong answer at level 3, as read aloud.
      QT_TRANSLATE_NOOP("rules", "はずれです このレベルはやはり きびしいか")}},
    {{//: Right answer at level 4: now for the last level, between two stars. One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "当りです。いよいよ★Lebel Sp★です"),
      //: The right answer at level 4, as read aloud: without the stars.
      QT_TRANSLATE_NOOP("rules", "あたりです いよいよ Lebel Sp です")},
     {//: Wrong answer at level 4: you kept your focus well to get this far. One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "はずれです。よくここまで気持ち集中しました"),
      //: The wrong answer at level 4, as read aloud.
      QT_TRANSLATE_NOOP("rules", "はずれです よくここまで きもちしゅうちゅうしました")}},
    {{//: Right answer at the last level, which starts the finale: never thought you would get this far. One line under the board: about 55 characters at most.
      QT_TRANSLATE_NOOP("rules", "まさかここまでたどり着くとは思いませんでした"),
      //: The right answer at the last level, as read aloud.
      QT_TRANSLATE_NOOP("rules", "まさかここまで たどりつくとは おもいませんでした")},
     {//: Wrong answer at the last level: one step from winning it all; do not give up (cheering the player on after a near miss). One line under the board, centred: about 65 characters at most.
      QT_TRANSLATE_NOOP("rules", "はずれです。制覇目前です。がんばれ!"),
      //: The wrong answer at the last level, as read aloud.
      QT_TRANSLATE_NOOP("rules", "はずれです せいはもくぜんです がんばれ")}},
}};

}  // namespace rules
