#pragma once
// The design's two faces where the system has them, else the two
// substitutes shipped in the program's fonts/ folder (Windows has no
// IPAPGothic or RocknRoll One of its own). The window asks for the
// substitutes by name (window/design.h, whose names these are); where the
// design's face is installed,
// the substitute's name is made to stand for it, and its file is not loaded.

#include <QString>
#include <QStringList>
#include <vector>

namespace bundled_fonts {

struct Face {
    QStringList design;  // the design's face: its Japanese name, then its English one
    QString substitute;  // the family the window asks for
    QString file;        // the substitute's file in fonts/
};

// "ＭＳ Ｐゴシック" (MS PGothic) for IPAPGothic, "HG創英角ﾎﾟｯﾌﾟ体"
// (HGSoeiKakupoptai) for RocknRoll One.
const std::vector<Face>& faces();

struct Choice {
    QString substitute;
    QString useFamily;  // the design's face to stand in for it, if installed
    QString loadFile;   // else the file to load
};

// For each face: the design's where installed holds it, else the file.
std::vector<Choice> choose(const QStringList& installed);

// Carries the choice out for the system's families and the fonts/ folder
// beside the program; returns the families now standing for each substitute.
QStringList apply(const QString& fontsFolder);

}  // namespace bundled_fonts
