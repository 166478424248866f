#pragma once
// How the texts the game shows are read aloud, in kana for speech engines
// and braille (a Japanese voice that lacks a dictionary spells each kanji
// out as "Chinese letter"). Each text's reading is written beside the text
// (the window's design, the rules' verdicts, the finale's texts); the words
// for the board's cells are here.

#include <QString>

namespace readings {

// The reading of a text the game shows; one without a reading of its own is
// read as written.
QString of(const QString& shown);

// "2ぎょう3れつ": the cell's row and column, counted from 1.
QString position(int cell);
// "2ぎょう": a row of cells, counted from 1.
QString row(int row);
// The short name of a picture (a candidate index), or えなし for none.
QString picture(int illustration);

inline const QString covered = QStringLiteral("ふせてある");
inline const QString uncovered = QStringLiteral("ひらいている");
inline const QString blinks = QStringLiteral("てんめつちゅう");
inline const QString noPicture = QStringLiteral("えなし");
inline const QString unavailable = QStringLiteral("つかえません");
inline const QString memorize = QStringLiteral("おぼえてください。");
inline const QString blinkingIs = QStringLiteral("てんめつしているのは ");

}  // namespace readings
