#pragma once
// What each of the 21 illustrations shows, by candidate index: a phrase
// that describes it, and a short name. Written in kana, as speech engines
// read it: Debian's Japanese voice spells kanji out as "Chinese letter", and
// Japanese braille is kana-based.

#include "../window/design.h"

#include <QString>
#include <array>

namespace subjects {

inline const std::array<QString, design::board::candidates> description{
    QStringLiteral("とけるこおりのうえのしろくま"),
    QStringLiteral("あめのなかにたつペンギン"),
    QStringLiteral("こおりのうえでとけるちきゅうとおんどけい"),
    QStringLiteral("みっつのごみばこにぶんべつするひと"),
    QStringLiteral("たいようのしたのソーラーパネルのいえ"),
    QStringLiteral("エアコンをけすかぞく"),
    QStringLiteral("ちいさなちきゅうのうえのはいいろのシーオーツーのくも"),
    QStringLiteral("たいおんけいとひょうのうでねつをさますちきゅう"),
    QStringLiteral("ちきゅうをつつむりょうて"),
    QStringLiteral("はとちょうにかこまれたみどりのでんきゅう"),
    QStringLiteral("じゅうでんちゅうのでんきじどうしゃ"),
    QStringLiteral("シーオーツーのけむりのしたのこうじょうのえんとつ"),
    QStringLiteral("あつさでほてったまちのビル"),
    QStringLiteral("すいぼつしたまちのビル"),
    QStringLiteral("ちきゅうをもちあげるひとたち"),
    QStringLiteral("ポイすてきんしのかんばんとすてられたかん"),
    QStringLiteral("こうじょうのそばでシーオーツーのコインをもつひと"),
    QStringLiteral("だんちのよこにつまれたごみぶくろ"),
    QStringLiteral("きぎのあいだをはしるまるたのトラック"),
    QStringLiteral("ならんでうえられたなえぎ"),
    QStringLiteral("あせをかくあついちきゅう"),
};

// A short name for each illustration, same order: the name a screen reader
// gives a candidate, and a cell or showcase picture that holds it, and
// what the announcement of the uncovered cells says: a few kana, so that a
// player keeps twelve in mind at once, each told apart from every other by
// its first two kana, so that one cutting speech short still knows which it
// is. Kana only, as above, and without りょ or ひょ, which Debian's Japanese
// voice misreads. The phrases above stay as the pictures' descriptions.
inline const std::array<QString, design::board::candidates> name{
    QStringLiteral("しろくま"),  // polar bear on melting ice
    QStringLiteral("ペンギン"),  // penguins in the rain
    QStringLiteral("とけるちきゅう"),  // the earth melting on a block of ice, a thermometer
    QStringLiteral("ぶんべつ"),  // someone sorting rubbish into three bins
    QStringLiteral("ソーラー"),  // a house with solar panels under the sun
    QStringLiteral("エアコン"),  // a family switching the air conditioner off
    QStringLiteral("くも"),  // a grey CO2 cloud over a small earth
    QStringLiteral("ねつ"),  // the earth with a fever: ice bag, thermometer
    QStringLiteral("てのひら"),  // two hands holding the earth
    QStringLiteral("でんきゅう"),  // a green light bulb among butterflies
    QStringLiteral("じゅうでん"),  // an electric car at a charger
    QStringLiteral("こうじょう"),  // factory chimneys under CO2 smoke
    QStringLiteral("もうしょ"),  // town buildings in the heat
    QStringLiteral("すいぼつ"),  // a flooded town
    QStringLiteral("ささえる"),  // people holding the earth up
    QStringLiteral("ポイすて"),  // a no-littering sign, a thrown-away can
    QStringLiteral("コイン"),  // someone holding a CO2 coin by a factory
    QStringLiteral("ごみぶくろ"),  // rubbish bags piled by a block of flats
    QStringLiteral("まるた"),  // a log truck among the trees
    QStringLiteral("なえぎ"),  // saplings planted in rows
    QStringLiteral("あせだく"),  // the hot earth, sweating
};

}  // namespace subjects
