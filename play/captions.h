#pragma once
// The captions the window shows, each with how it is read aloud where it is
// not read as written (in kana in Japanese): the design's Japanese, marked
// for translation (context "design") and translated where they are used; a
// translation gives both, the reading usually the caption itself. On Qt
// Core alone, so that the rules of what is said read them without a window;
// where each stands, its colour and its font are the window's
// (window/design.h).

#include "board.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace captions {

struct Caption {
    const char* text;  // UTF-8, the design's Japanese
    // How it is read aloud (UTF-8; none: read as written), with the
    // disambiguation that tells it from a caption of the same text.
    struct Reading {
        const char* source = nullptr;
        const char* disambiguation = nullptr;
    } reading{};

    // The caption and its reading in the language spoken.
    QString shown() const { return QCoreApplication::translate("design", text); }
    QString spoken() const
    {
        return reading.source ? QCoreApplication::translate("design", reading.source, reading.disambiguation) : shown();
    }
};

// Level labels, index 0 ("Lebel 1") to 4 ("Lebel Sp"). The Japanese keeps
// the design's own spelling.
inline const std::array<Caption, board::levels> levels{{
    //: Level 1 of 5, a link that starts the level. The Japanese keeps the design's spelling, "Lebel". At most about 12 characters: the five labels stand at the right of the board, and a longer one runs off the window.
    {QT_TRANSLATE_NOOP("design", "Lebel 1")},
    //: Level 2 of 5, a link that starts the level. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel 2")},
    //: Level 3 of 5, a link that starts the level. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel 3")},
    //: Level 4 of 5, a link that starts the level. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel 4")},
    //: The last level (Sp for special), a link that starts it. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel Sp"),
     //: The last level's label as a screen reader says it: the word its short form stands for, as a voice spells an abbreviation out letter by letter ("Level S P").
     QT_TRANSLATE_NOOP3("design", "Lebel Sp", "read")},
}};

inline const Caption title{
    //: The game's name, large at the top of the window.
    QT_TRANSLATE_NOOP("design", "Vorlane")};
inline const Caption prompt{
    //: The question under the board, shown while one covered cell blinks: name the picture that was in it (one line, about 40 characters at most).
    QT_TRANSLATE_NOOP("design", "点滅している環境イラストを当ててください"),
    //: The question under the board, as read aloud by a screen reader.
    QT_TRANSLATE_NOOP("design", "てんめつしている かんきょうイラストを あててください")};
inline const Caption readMe{
    //: The link that opens the read-me (please read).
    QT_TRANSLATE_NOOP("design", "お読みください"),
    //: The read-me link, as read aloud by a screen reader.
    QT_TRANSLATE_NOOP("design", "およみください")};
inline const Caption retry{
    //: The link that starts the game over (retry, its letters spaced apart in Japanese).
    QT_TRANSLATE_NOOP("design", "リ ト ラ イ"),
    //: The Retry link, as read aloud by a screen reader.
    QT_TRANSLATE_NOOP("design", "リトライ")};
inline const Caption homePage{
    //: The link that opens the game's home page in the browser.
    QT_TRANSLATE_NOOP("design", "ホームページ")};

}  // namespace captions
