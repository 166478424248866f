#pragma once
// How the texts the game shows are read aloud: each caption, verdict and
// finale text with kanji in it, written in kana for speech engines and
// braille (a Japanese voice that lacks a dictionary spells each kanji out as
// "Chinese letter"). Words for the board's cells are here too.

#include <QString>

namespace readings {

// The reading of a text the game shows; a text without kanji reads as it
// is written, less the decorations that are not read (spaces that spread a
// link's letters, stars).
QString of(const QString& shown);

// "2ぎょう3れつ": the cell's row and column, counted from 1.
QString position(int cell);

inline const QString covered = QStringLiteral("ふせてある");
inline const QString uncovered = QStringLiteral("ひらいている");
inline const QString blinks = QStringLiteral("てんめつちゅう");
inline const QString noPicture = QStringLiteral("えなし");
inline const QString unavailable = QStringLiteral("つかえません");
inline const QString memorize = QStringLiteral("おぼえてください。");
inline const QString blinkingIs = QStringLiteral("てんめつしているのは ");

}  // namespace readings
