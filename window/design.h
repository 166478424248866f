#pragma once
// The window's design: geometry in twips (15 per pixel), colours, fonts and
// captions, as the controls are laid out at start.

#include <QColor>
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

inline const QString windowCaption = QStringLiteral("vorlane");
inline const QColor windowColour{0x80, 0x80, 0xFF};
constexpr int clientWidth = 12210;
constexpr int clientHeight = 9945;

// The board's shape, the one place it is written: twelve cells in three
// rows of four, numbered row by row from 0; under it the 21 candidates in
// three rows of seven; three showcase pictures; five levels.
namespace board {
constexpr int columns = 4;
constexpr int rows = 3;
constexpr int cells = columns * rows;
constexpr int candidateColumns = 7;
constexpr int candidateRows = 3;
constexpr int candidates = candidateColumns * candidateRows;
constexpr int showcases = 3;
constexpr int levels = 5;
constexpr int row(int cell) { return cell / columns; }
constexpr int column(int cell) { return cell % columns; }
}  // namespace board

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
    const char* caption;  // UTF-8
    QColor colour;
    int left, top, width, height;
    // How the caption is read aloud, in kana, where it is not read as
    // written (UTF-8; none when it is).
    const char* reading = nullptr;
};

// Level labels, index 0 ("Lebel 1") to 4 ("Lebel Sp").
inline const std::array<LabelDesign, board::levels> levels{{
    {"Lebel 1", {0xFF, 0xFF, 0x00}, 10140, 4800, 1095, 315},
    {"Lebel 2", {0x00, 0xFF, 0x00}, 10170, 4155, 1095, 315},
    {"Lebel 3", {0x00, 0xFF, 0xFF}, 10140, 3510, 1095, 315},
    {"Lebel 4", {0xFF, 0x00, 0xFF}, 10140, 2865, 1095, 315},
    {"Lebel Sp", {0xFF, 0x00, 0x00}, 10140, 2220, 1275, 315},
}};
constexpr double linkPoints = 15.75;

inline const LabelDesign title{"Vorlane", {0x80, 0xFF, 0x80}, 4853, 30, 2505, 720};
constexpr double titlePoints = 36;
inline const LabelDesign prompt{"点滅している環境イラストを当ててください", {0xFF, 0xFF, 0x00}, 2798, 5610, 6615, 315,
                                "てんめつしている かんきょうイラストを あててください"};
constexpr double promptPoints = 15.75;
inline const LabelDesign readMe{"お読みください", {0xFF, 0x80, 0x00}, 840, 240, 2055, 315, "およみください"};
inline const LabelDesign retry{"リ ト ラ イ", {0x00, 0xFF, 0x00}, 9675, 720, 1365, 315, "リトライ"};
inline const LabelDesign homePage{"ホームページ", {0xFF, 0xFF, 0x00}, 9405, 240, 1905, 315};

// Timer intervals in milliseconds.
constexpr int maskInterval = 5000;
constexpr int blinkInterval = 500;
constexpr int finaleStartInterval = 2000;
constexpr int messageInterval = 850;
constexpr int showcaseInterval = 3000;
constexpr int colourBlinkInterval = 1000;

// Disc cursor: drawn at 32 x 32, its hot spot at the centre of the disc.
constexpr int cursorSize = 32;
constexpr int cursorHotSpot = 16;

}  // namespace design
