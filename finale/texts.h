#pragma once
// What the finale writes on the twelve covers, one character each, with
// each character's reading (in kana in Japanese); the two colours the
// slogan blinks between are the window's (window/design.h). The texts are the design's Japanese, marked for
// translation (context "finale") and translated when used: a translation
// is a phrase of twelve characters (a space leaves its cover blank), each
// large on its own cover, in three rows of four, and each character's
// reading.

#include "../play/board.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace finale {

// A text marked for translation; the same Japanese on two covers is told
// apart by the cover.
struct Text {
    const char* source;
    const char* cover;
    QString translated() const { return QCoreApplication::translate("finale", source, cover); }
};

struct Character {
    Text shownText;    // as written on its cover
    Text readingText;  // as read aloud
    QString shown() const { return shownText.translated(); }
    QString reading() const { return readingText.translated(); }
};
using CoverText = std::array<Character, board::cells>;

// The text the twelve covers show together.
inline QString whole(const CoverText& text)
{
    QString shown;
    for (const Character& character : text)
        shown += character.shown();
    return shown;
}

// The message spelled one cover a time after the last level is won
// (congratulations, complete conquest).
inline const CoverText message{{
    //: Cover 1 of 12 of the finale's message, おめでと|完全制覇|です！！ (congratulations, complete conquest): a phrase of exactly 12 characters, one large on each cover, in three rows of four read row by row (shown here with | between rows), each word ending at a row's end; a space leaves a cover blank. Give this cover's character, then its reading, which a screen reader says for the cover: a word for a blank or a punctuation mark ("blank", "exclamation mark"), as a screen reader may not say a mark alone.
    {QT_TRANSLATE_NOOP3("finale", "お", "message, cover 1 of 12"), QT_TRANSLATE_NOOP3("finale", "お", "message, cover 1 of 12, read")},
    //: Cover 2 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "め", "message, cover 2 of 12"), QT_TRANSLATE_NOOP3("finale", "め", "message, cover 2 of 12, read")},
    //: Cover 3 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "で", "message, cover 3 of 12"), QT_TRANSLATE_NOOP3("finale", "で", "message, cover 3 of 12, read")},
    //: Cover 4 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "と", "message, cover 4 of 12"), QT_TRANSLATE_NOOP3("finale", "と", "message, cover 4 of 12, read")},
    //: Cover 5 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "完", "message, cover 5 of 12"), QT_TRANSLATE_NOOP3("finale", "かん", "message, cover 5 of 12, read")},
    //: Cover 6 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "全", "message, cover 6 of 12"), QT_TRANSLATE_NOOP3("finale", "ぜん", "message, cover 6 of 12, read")},
    //: Cover 7 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "制", "message, cover 7 of 12"), QT_TRANSLATE_NOOP3("finale", "せい", "message, cover 7 of 12, read")},
    //: Cover 8 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "覇", "message, cover 8 of 12"), QT_TRANSLATE_NOOP3("finale", "は", "message, cover 8 of 12, read")},
    //: Cover 9 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "で", "message, cover 9 of 12"), QT_TRANSLATE_NOOP3("finale", "で", "message, cover 9 of 12, read")},
    //: Cover 10 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "す", "message, cover 10 of 12"), QT_TRANSLATE_NOOP3("finale", "す", "message, cover 10 of 12, read")},
    //: Cover 11 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "！", "message, cover 11 of 12"), QT_TRANSLATE_NOOP3("finale", "びっくりマーク", "message, cover 11 of 12, read")},
    //: Cover 12 of 12 of the finale's message, おめでと|完全制覇|です！！: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "！", "message, cover 12 of 12"), QT_TRANSLATE_NOOP3("finale", "びっくりマーク", "message, cover 12 of 12, read")},
}};
// The whole message, read as words.
//: The finale's whole message, as read aloud: its words, without a mark a screen reader would say as a word.
inline const Text messageReading = QT_TRANSLATE_NOOP3("finale", "おめでと かんぜんせいはです", "message, read");

// The slogan that replaces it (let us think about the global environment).
inline const CoverText slogan{{
    //: Cover 1 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう (let us think about the global environment): a phrase of exactly 12 characters laid out as the message is (see cover 1 of 12 of the message); this cover's character, then its reading.
    {QT_TRANSLATE_NOOP3("finale", "地", "slogan, cover 1 of 12"), QT_TRANSLATE_NOOP3("finale", "ち", "slogan, cover 1 of 12, read")},
    //: Cover 2 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "球", "slogan, cover 2 of 12"), QT_TRANSLATE_NOOP3("finale", "きゅう", "slogan, cover 2 of 12, read")},
    //: Cover 3 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "環", "slogan, cover 3 of 12"), QT_TRANSLATE_NOOP3("finale", "かん", "slogan, cover 3 of 12, read")},
    //: Cover 4 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "境", "slogan, cover 4 of 12"), QT_TRANSLATE_NOOP3("finale", "きょう", "slogan, cover 4 of 12, read")},
    //: Cover 5 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "の", "slogan, cover 5 of 12"), QT_TRANSLATE_NOOP3("finale", "の", "slogan, cover 5 of 12, read")},
    //: Cover 6 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "こ", "slogan, cover 6 of 12"), QT_TRANSLATE_NOOP3("finale", "こ", "slogan, cover 6 of 12, read")},
    //: Cover 7 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "と", "slogan, cover 7 of 12"), QT_TRANSLATE_NOOP3("finale", "と", "slogan, cover 7 of 12, read")},
    //: Cover 8 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "を", "slogan, cover 8 of 12"), QT_TRANSLATE_NOOP3("finale", "を", "slogan, cover 8 of 12, read")},
    //: Cover 9 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "考", "slogan, cover 9 of 12"), QT_TRANSLATE_NOOP3("finale", "かんが", "slogan, cover 9 of 12, read")},
    //: Cover 10 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "え", "slogan, cover 10 of 12"), QT_TRANSLATE_NOOP3("finale", "え", "slogan, cover 10 of 12, read")},
    //: Cover 11 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "よ", "slogan, cover 11 of 12"), QT_TRANSLATE_NOOP3("finale", "よ", "slogan, cover 11 of 12, read")},
    //: Cover 12 of 12 of the finale's closing slogan, 地球環境|のことを|考えよう: this cover's character, then its reading, as cover 1 of 12 of the message tells.
    {QT_TRANSLATE_NOOP3("finale", "う", "slogan, cover 12 of 12"), QT_TRANSLATE_NOOP3("finale", "う", "slogan, cover 12 of 12, read")},
}};
//: The finale's whole slogan, as read aloud.
inline const Text sloganReading = QT_TRANSLATE_NOOP3("finale", "ちきゅうかんきょうのことを かんがえよう", "slogan, read");

}  // namespace finale
