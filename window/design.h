#pragma once
// The window's design: geometry in twips (15 per pixel), colours, fonts and
// captions, as the controls are laid out at start. The captions are the
// design's Japanese, marked for translation (context "design") and
// translated where they are used (language.h).

#include "../play/board.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>

namespace design {

constexpr int twipsPerPixel = 15;

// Position and size each round to the nearest pixel.
QRect twips(int left, int top, int width, int height);

// Font sizes are given in points and laid out at 96 dpi.
int pointsToPixels(double points);

// Stand-ins for the design's two faces, with Qt's fallback when absent.
inline const QString gothicFamily = QStringLiteral("IPAPGothic");
inline const QString popFamily = QStringLiteral("RocknRoll One");

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
QFont gothicFont(double points, FontStyle style);
QFont popFont(double points);

//: The window's title, which the desktop and a screen reader name it by.
inline const char* const windowCaption = QT_TRANSLATE_NOOP("design", "vorlane");
QString windowTitle();
inline const QColor windowColour{0x80, 0x80, 0xFF};
// A lit cover: the target's, blinking in the question.
inline const QColor blinkColour{0xFF, 0xFF, 0x80};
constexpr int clientWidth = 12210;
constexpr int clientHeight = 9945;

// The board's shape (play/board.h), as the geometry below is laid out by it.
namespace board = ::board;

// Board: cell picture boxes and their covers, by column and by row.
constexpr int cellSize = 1320;
constexpr int coverSize = 1245;
constexpr std::array<int, board::columns> cellLeft{3045, 4645, 6245, 7845};
constexpr std::array<int, board::columns> coverLeft{3090, 4680, 6270, 7890};
constexpr std::array<int, board::rows> cellTop{840, 2445, 4050};
constexpr std::array<int, board::rows> coverTop{870, 2490, 4080};
inline const QColor coverTextColour{0xFF, 0x00, 0xFF};
constexpr double coverPoints = 60;

// Candidates under the board, seven a row.
constexpr int candidateSize = 945;
constexpr std::array<int, board::candidateRows> candidateTop{6300, 7560, 8820};
constexpr std::array<int, board::candidateColumns> candidateLeft{2408, 3483, 4558, 5633, 6708, 7783, 8858};
constexpr std::array<int, board::candidateColumns> candidateLeftRow0{2408, 3473, 4553, 5633, 6698, 7778, 8858};

// Finale showcase, drawn over the candidates.
constexpr int showcaseSize = 2385;
constexpr int showcaseTop = 6750;
constexpr std::array<int, board::showcases> showcaseLeft{1478, 4913, 8348};

struct LabelDesign {
    const char* caption;  // UTF-8, the design's Japanese
    QColor colour;
    int left, top, width, height;
    // How the caption is read aloud (in kana in Japanese), where it is not
    // read as written (UTF-8; none when it is), with the disambiguation
    // that tells it from a caption of the same text.
    struct Reading {
        const char* source = nullptr;
        const char* disambiguation = nullptr;
    } reading{};

    // The caption and its reading in the language spoken.
    QString text() const;
    QString spoken() const;
};

// Level labels, index 0 ("Lebel 1") to 4 ("Lebel Sp"). The Japanese keeps
// the design's own spelling.
inline const std::array<LabelDesign, board::levels> levels{{
    //: Level 1 of 5, a link that starts the level. The Japanese keeps the design's spelling, "Lebel". At most about 12 characters: the five labels stand at the right of the board, and a longer one runs off the window.
    {QT_TRANSLATE_NOOP("design", "Lebel 1"), {0xFF, 0xFF, 0x00}, 10140, 4800, 1095, 315},
    //: Level 2 of 5, a link that starts the level. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel 2"), {0x00, 0xFF, 0x00}, 10170, 4155, 1095, 315},
    //: Level 3 of 5, a link that starts the level. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel 3"), {0x00, 0xFF, 0xFF}, 10140, 3510, 1095, 315},
    //: Level 4 of 5, a link that starts the level. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel 4"), {0xFF, 0x00, 0xFF}, 10140, 2865, 1095, 315},
    //: The last level (Sp for special), a link that starts it. At most about 12 characters, as "Lebel 1".
    {QT_TRANSLATE_NOOP("design", "Lebel Sp"), {0xFF, 0x00, 0x00}, 10140, 2220, 1275, 315,
     //: The last level's label as a screen reader says it: the word its short form stands for, as a voice spells an abbreviation out letter by letter ("Level S P").
     QT_TRANSLATE_NOOP3("design", "Lebel Sp", "read")},
}};
constexpr double linkPoints = 15.75;

// Each caption is followed by its reading where it has one; a translation
// gives both, the reading usually the caption itself.
inline const LabelDesign title{
    //: The game's name, large at the top of the window.
    QT_TRANSLATE_NOOP("design", "Vorlane"), {0x80, 0xFF, 0x80}, 4853, 30, 2505, 720};
constexpr double titlePoints = 36;
inline const LabelDesign prompt{
    //: The question under the board, shown while one covered cell blinks: name the picture that was in it (one line, about 40 characters at most).
    QT_TRANSLATE_NOOP("design", "点滅している環境イラストを当ててください"), {0xFF, 0xFF, 0x00}, 2798, 5610, 6615, 315,
    //: The question under the board, as read aloud by a screen reader.
    QT_TRANSLATE_NOOP("design", "てんめつしている かんきょうイラストを あててください")};
constexpr double promptPoints = 15.75;
inline const LabelDesign readMe{
    //: The link that opens the read-me (please read).
    QT_TRANSLATE_NOOP("design", "お読みください"), {0xFF, 0x80, 0x00}, 840, 240, 2055, 315,
    //: The read-me link, as read aloud by a screen reader.
    QT_TRANSLATE_NOOP("design", "およみください")};
inline const LabelDesign retry{
    //: The link that starts the game over (retry, its letters spaced apart in Japanese).
    QT_TRANSLATE_NOOP("design", "リ ト ラ イ"), {0x00, 0xFF, 0x00}, 9675, 720, 1365, 315,
    //: The Retry link, as read aloud by a screen reader.
    QT_TRANSLATE_NOOP("design", "リトライ")};
inline const LabelDesign homePage{
    //: The link that opens the game's home page in the browser.
    QT_TRANSLATE_NOOP("design", "ホームページ"), {0xFF, 0xFF, 0x00}, 9405, 240, 1905, 315};

// Disc cursor: drawn at 32 x 32, its hot spot at the centre of the disc.
constexpr int cursorSize = 32;
constexpr int cursorHotSpot = 16;

}  // namespace design
