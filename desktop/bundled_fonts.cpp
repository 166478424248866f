/*
 * Settles, for each face in the table, which font stands behind the family name the window asks
 * for. choose() only decides, from a list of family names, and touches no font database; apply()
 * feeds it the system's families, then inserts a substitution or loads a file for each choice.
 */
#include "bundled_fonts.h"

#include <QDir>
#include <QFont>
#include <QFile>
#include <QFontDatabase>
#include <algorithm>

namespace bundled_fonts {

const std::vector<Face>& faces()
{
    static const std::vector<Face> all{
        {{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")},
         QStringLiteral("Vorlane Gothic"),
         QStringLiteral("vorlane-gothic.ttf"),
         QStringLiteral("IPAPGothic")},
        {{QStringLiteral("HG創英角ﾎﾟｯﾌﾟ体"), QStringLiteral("HGSoeiKakupoptai")},
         QStringLiteral("RocknRoll One"),
         QStringLiteral("RocknRollOne-Regular.ttf"),
         QString()},
    };
    return all;
}

std::vector<Choice> choose(const QStringList& installed)
{
    std::vector<Choice> choices;
    for (const Face& face : faces()) {
        // The first name that matches wins, so the Japanese spelling is used where both are
        // listed.
        const auto found = std::find_if(face.design.begin(), face.design.end(), [&](const QString& name) {
            return installed.contains(name, Qt::CaseInsensitive);
        });
        const QString orElse = !face.whole.isEmpty() && installed.contains(face.whole, Qt::CaseInsensitive)
                                   ? face.whole
                                   : QString();
        if (found != face.design.end())
            choices.push_back({face.substitute, *found, QString(), QString()});
        else
            choices.push_back({face.substitute, QString(), face.file, orElse});
    }
    return choices;
}

QStringList apply(const QString& fontsFolder)
{
    // Every path through the loop adds exactly one entry, so a position in the result belongs to
    // the same position in faces().
    QStringList standing;
    const QStringList installed = QFontDatabase::families();
    for (const Choice& choice : choose(installed)) {
        if (!choice.useFamily.isEmpty()) {
            QFont::insertSubstitution(choice.substitute, choice.useFamily);
            standing << choice.useFamily;
            continue;
        }
        const QString file = QDir(fontsFolder).filePath(choice.loadFile);
        // A missing file gets -1, the id addApplicationFont also gives on failure, so both cases
        // fall through to the same branches below.
        const int id = QFile::exists(file) ? QFontDatabase::addApplicationFont(file) : -1;
        const QStringList loaded = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (!loaded.isEmpty()) {
            standing << loaded.first();
        } else if (!choice.orElse.isEmpty()) {
            QFont::insertSubstitution(choice.substitute, choice.orElse);
            standing << choice.orElse;
        } else {
            // The system may itself hold a family of the substitute's name, which then needs no
            // substitution.
            standing << (installed.contains(choice.substitute, Qt::CaseInsensitive) ? choice.substitute : QString());
        }
    }
    return standing;
}

}  // namespace bundled_fonts
