#include "bundled_fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <algorithm>

namespace bundled_fonts {

const std::vector<Face>& faces()
{
    static const std::vector<Face> all{
        {{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")}, QStringLiteral("IPAPGothic"), QStringLiteral("ipagp.ttf")},
        {{QStringLiteral("HG創英角ﾎﾟｯﾌﾟ体"), QStringLiteral("HGSoeiKakupoptai")}, QStringLiteral("RocknRoll One"), QStringLiteral("RocknRollOne-Regular.ttf")},
    };
    return all;
}

std::vector<Choice> choose(const QStringList& installed)
{
    std::vector<Choice> choices;
    for (const Face& face : faces()) {
        const auto found = std::find_if(face.design.begin(), face.design.end(), [&](const QString& name) {
            return installed.contains(name, Qt::CaseInsensitive);
        });
        if (found != face.design.end())
            choices.push_back({face.substitute, *found, QString()});
        else
            choices.push_back({face.substitute, QString(), face.file});
    }
    return choices;
}

QStringList apply(const QString& fontsFolder)
{
    QStringList standing;
    for (const Choice& choice : choose(QFontDatabase::families())) {
        if (!choice.useFamily.isEmpty()) {
            QFont::insertSubstitution(choice.substitute, choice.useFamily);
            standing << choice.useFamily;
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(QDir(fontsFolder).filePath(choice.loadFile));
        const QStringList loaded = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        standing << (loaded.isEmpty() ? QString() : loaded.first());
    }
    return standing;
}

}  // namespace bundled_fonts
