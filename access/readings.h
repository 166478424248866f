#pragma once
// What is said to assistive technology, worked out from the player's view
// (the line under the board from what the game says it holds): the names
// and descriptions of the cells, the level labels and the pictures, and
// what is announced when something has happened. Written as it is
// read aloud, in kana for speech engines and braille (a Japanese voice that
// lacks a dictionary spells each kanji out as "Chinese letter"). Each text
// the game shows is defined with its reading (the window's design, the
// rules' verdicts, the finale's texts), and the game tells which it shows;
// the words and sentences said beside them are here, translated as they are
// said (context "readings").

#include "../play/player_view.h"

#include <QString>

namespace readings {

// "2ぎょう3れつ": the cell's row and column, counted from 1.
QString position(int cell);
// The short name of a picture (a candidate index), or えなし for none.
QString picture(int illustration);
// Its description, or nothing for none.
QString pictureDescription(int illustration);

// A cell: by its position and whether it is covered, with its picture once
// uncovered, saying that it blinks; in the finale, the character on its
// cover.
QString cellName(const PlayerView& view, int cell);
QString cellDescription(const PlayerView& view, int cell);
// A level label; one a press would not start says so.
QString levelName(const PlayerView& view, int level);
// What the line under the board holds (the prompt or a verdict).
QString caption(const GameModel& game);

struct Announcement {
    QString text;  // empty: nothing to say
    // Said at once, over what is being said (it follows the player's own
    // press), rather than after it.
    bool assertive = false;
};

// What the game has just told has happened, by its signals
// (play/game_model.h): a level started, the question opened, a blink, a
// pick judged, the finale started, a cover written, the slogan shown, the
// showcase changed, the finale's colour turned; nothing, before any.
enum class Happened {
    Nothing, LevelStarted, QuestionOpened, Blinked, Answered, FinaleStarted, CoverWritten, SloganShown,
    ShowcaseChanged, Coloured,
};

// What is worth saying of its own accord when that has happened and the
// player faces the view now: the uncovered cells when a level starts, the
// blinking cell when the question opens, the verdict, and the finale's
// message once its last cover is written and the slogan once shown.
Announcement announcement(Happened what, const PlayerView& now);

}  // namespace readings
