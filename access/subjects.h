#pragma once
// What each of the 21 illustrations shows, by candidate index: a phrase
// that describes it, and a short name. Written in kana, as speech engines
// read it: Debian's Japanese voice spells kanji out as "Chinese letter", and
// Japanese braille is kana-based. Translated where they are said (name()
// and description()), in the context "subjects".

#include "../play/board.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace subjects {

// The pictures' descriptions, as their source texts.
inline constexpr std::array<const char*, board::candidates> descriptions{
    //: Description of a picture (polar bear on melting ice), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "とけるこおりのうえのしろくま"),
    //: Description of a picture (penguins in the rain), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "あめのなかにたつペンギン"),
    //: Description of a picture (the earth melting on a block of ice, a thermometer), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "こおりのうえでとけるちきゅうとおんどけい"),
    //: Description of a picture (someone sorting rubbish into three bins), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "みっつのごみばこにぶんべつするひと"),
    //: Description of a picture (a house with solar panels under the sun), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "たいようのしたのソーラーパネルのいえ"),
    //: Description of a picture (a family switching the air conditioner off), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "エアコンをけすかぞく"),
    //: Description of a picture (a grey CO2 cloud over a small earth), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "ちいさなちきゅうのうえのはいいろのシーオーツーのくも"),
    //: Description of a picture (the earth with a fever: ice pack, thermometer), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "たいおんけいとひょうのうでねつをさますちきゅう"),
    //: Description of a picture (two hands holding the earth), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "ちきゅうをつつむりょうて"),
    //: Description of a picture (a green light bulb among butterflies), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "はとちょうにかこまれたみどりのでんきゅう"),
    //: Description of a picture (an electric car at a charger), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "じゅうでんちゅうのでんきじどうしゃ"),
    //: Description of a picture (factory chimneys under CO2 smoke), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "シーオーツーのけむりのしたのこうじょうのえんとつ"),
    //: Description of a picture (town buildings in the heat), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "あつさでほてったまちのビル"),
    //: Description of a picture (a flooded town), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "すいぼつしたまちのビル"),
    //: Description of a picture (people holding the earth up), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "ちきゅうをもちあげるひとたち"),
    //: Description of a picture (a no-littering sign, a thrown-away can), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "ポイすてきんしのかんばんとすてられたかん"),
    //: Description of a picture (someone holding a CO2 coin by a factory), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "こうじょうのそばでシーオーツーのコインをもつひと"),
    //: Description of a picture (rubbish bags piled by a block of flats), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "だんちのよこにつまれたごみぶくろ"),
    //: Description of a picture (a log truck among the trees), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "きぎのあいだをはしるまるたのトラック"),
    //: Description of a picture (saplings planted in rows), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "ならんでうえられたなえぎ"),
    //: Description of a picture (the hot earth, sweating), said after its short name; a phrase in plain words.
    QT_TRANSLATE_NOOP("subjects", "あせをかくあついちきゅう"),
};

// A short name for each illustration, same order: the name a screen reader
// gives a candidate, and a cell or showcase picture that holds it, and
// what the announcement of the uncovered cells says: a few kana, so that a
// player keeps twelve in mind at once, each told apart from every other by
// its first two kana, so that one cutting speech short still knows which it
// is. Kana only, as above, and without りょ or ひょ, which Debian's Japanese
// voice misreads. The phrases above stay as the pictures' descriptions.
inline constexpr std::array<const char*, board::candidates> names{
    //: Short name of a picture (polar bear on melting ice). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "しろくま"),
    //: Short name of a picture (penguins in the rain). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ペンギン"),
    //: Short name of a picture (the earth melting on a block of ice, a thermometer). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "とけるちきゅう"),
    //: Short name of a picture (someone sorting rubbish into three bins). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ぶんべつ"),
    //: Short name of a picture (a house with solar panels under the sun). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ソーラー"),
    //: Short name of a picture (a family switching the air conditioner off). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "エアコン"),
    //: Short name of a picture (a grey CO2 cloud over a small earth). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "くも"),
    //: Short name of a picture (the earth with a fever: ice pack, thermometer). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ねつ"),
    //: Short name of a picture (two hands holding the earth). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "てのひら"),
    //: Short name of a picture (a green light bulb among butterflies). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "でんきゅう"),
    //: Short name of a picture (an electric car at a charger). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "じゅうでん"),
    //: Short name of a picture (factory chimneys under CO2 smoke). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "こうじょう"),
    //: Short name of a picture (town buildings in the heat). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "もうしょ"),
    //: Short name of a picture (a flooded town). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "すいぼつ"),
    //: Short name of a picture (people holding the earth up). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ささえる"),
    //: Short name of a picture (a no-littering sign, a thrown-away can). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ポイすて"),
    //: Short name of a picture (someone holding a CO2 coin by a factory). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "コイン"),
    //: Short name of a picture (rubbish bags piled by a block of flats). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "ごみぶくろ"),
    //: Short name of a picture (a log truck among the trees). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "まるた"),
    //: Short name of a picture (saplings planted in rows). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "なえぎ"),
    //: Short name of a picture (the hot earth, sweating). A listener must tell the 21 names apart by ear when a level starts, by their first syllables: give each a first syllable of its own, let no two rhyme; keep it a word or two, without a number, which is heard as a count ("CO2 cloud" as "...two cloud").
    QT_TRANSLATE_NOOP("subjects", "あせだく"),
};

// The short name and the description of an illustration (a candidate
// index), in the player's language.
inline QString name(int illustration)
{
    return QCoreApplication::translate("subjects", names[illustration]);
}
inline QString description(int illustration)
{
    return QCoreApplication::translate("subjects", descriptions[illustration]);
}

}  // namespace subjects
