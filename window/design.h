#pragma once
// The window's design: geometry in twips (15 per pixel), colours, fonts and
// the captions' places, as the controls are laid out at start. The captions
// themselves, with their readings, are the game's (play/captions.h); the
// window's title is marked for translation here (context "design").

#include "../play/board.h"
#include "../play/captions.h"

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
inline const QString gothicFamily = QStringLiteral("Vorlane Gothic");  // cut from IPAPGothic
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
// The finale's characters on the covers, blinking between the two.
inline const QColor finaleMagenta{0xFF, 0x00, 0xFF};
inline const QColor finaleGreen{0x00, 0xFF, 0x00};
constexpr int clientWidth = 12210;
constexpr int clientHeight = 9945;

// The board's shape is play/board.h's (board::), as the geometry below is
// laid out by it.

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

// A label of the design: its caption (play/captions.h), colour and place.
struct LabelDesign {
    const captions::Caption& caption;
    QColor colour;
    int left, top, width, height;

    // The caption and its reading in the language spoken.
    QString text() const { return caption.shown(); }
    QString spoken() const { return caption.spoken(); }
};

// Level labels, index 0 ("Lebel 1") to 4 ("Lebel Sp").
inline const std::array<LabelDesign, board::levels> levels{{
    {captions::levels[0], {0xFF, 0xFF, 0x00}, 10140, 4800, 1095, 315},
    {captions::levels[1], {0x00, 0xFF, 0x00}, 10170, 4155, 1095, 315},
    {captions::levels[2], {0x00, 0xFF, 0xFF}, 10140, 3510, 1095, 315},
    {captions::levels[3], {0xFF, 0x00, 0xFF}, 10140, 2865, 1095, 315},
    {captions::levels[4], {0xFF, 0x00, 0x00}, 10140, 2220, 1275, 315},
}};
constexpr double linkPoints = 15.75;

inline const LabelDesign title{captions::title, {0x80, 0xFF, 0x80}, 4853, 30, 2505, 720};
constexpr double titlePoints = 36;
inline const LabelDesign prompt{captions::prompt, {0xFF, 0xFF, 0x00}, 2798, 5610, 6615, 315};
constexpr double promptPoints = 15.75;
inline const LabelDesign readMe{captions::readMe, {0xFF, 0x80, 0x00}, 840, 240, 2055, 315};
inline const LabelDesign retry{captions::retry, {0x00, 0xFF, 0x00}, 9675, 720, 1365, 315};
inline const LabelDesign homePage{captions::homePage, {0xFF, 0xFF, 0x00}, 9405, 240, 1905, 315};

// Disc cursor: drawn at 32 x 32, its hot spot at the centre of the disc.
constexpr int cursorSize = 32;
constexpr int cursorHotSpot = 16;

}  // namespace design
