#pragma once
// What each of the 21 illustrations shows, in a short Japanese phrase, by
// candidate index: the name a screen reader gives a candidate, and a cell or
// showcase picture that holds the same illustration. Written in kana, as
// speech engines read it: Debian's Japanese voice spells kanji out as
// "Chinese letter", and Japanese braille is kana-based.

#include <QString>
#include <array>

namespace subjects {

inline const std::array<QString, 21> illustration{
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

}  // namespace subjects
