#pragma once
// The design's two faces where the system has them, else the program's own
// in the fonts/ folder beside it: its cut of IPAPGothic, holding the
// characters of its texts (assets/fonts/cut_gothic.py), on every system, and
// RocknRoll One where the system has not its own (Windows). The window asks
// for them by name (window/design.h, whose names these are); where the
// design's face is installed, the substitute's name is made to stand for it,
// and its file is not loaded; where the file cannot be loaded, the whole face
// it was cut from stands for it, if the system has that.

#include <QString>
#include <QStringList>
#include <vector>

namespace bundled_fonts {

struct Face {
    QStringList design;  // the design's face: its Japanese name, then its English one
    QString substitute;  // the family the window asks for
    QString file;        // the substitute's file in fonts/
    QString whole;       // the face the substitute is cut from, if it is a cut
};

// "ＭＳ Ｐゴシック" (MS PGothic) for the cut of IPAPGothic, "HG創英角ﾎﾟｯﾌﾟ体"
// (HGSoeiKakupoptai) for RocknRoll One.
const std::vector<Face>& faces();

struct Choice {
    QString substitute;
    QString useFamily;  // the design's face to stand in for it, if installed
    QString loadFile;   // else the file to load
    QString orElse;     // and, where that fails, the installed face to stand in for it
};

// For each face: the design's where installed holds it, else the file, and
// for a cut, the whole face where that is installed.
std::vector<Choice> choose(const QStringList& installed);

// Carries the choice out for the system's families and the fonts/ folder
// beside the program; returns the families now standing for each substitute
// (empty for one that Qt's fallback stands for).
QStringList apply(const QString& fontsFolder);

}  // namespace bundled_fonts
