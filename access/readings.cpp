#include "readings.h"
#include "../finale/texts.h"
#include "../play/rules.h"
#include "../window/design.h"
#include "../window/language.h"
#include "subjects.h"

#include <QHash>

namespace readings {

namespace {

// Every text the game shows that is not read as written, from where the
// text is defined with its reading, in the language spoken.
QHash<QString, QString> tableNow()
{
    QHash<QString, QString> table;
    for (const design::LabelDesign* label : {&design::title, &design::prompt, &design::readMe, &design::retry,
                                             &design::homePage})
        if (label->reading)
            table.insert(label->text(), label->spoken());
    for (const rules::Verdict& verdict : rules::verdicts) {
        table.insert(verdict.right.shown(), verdict.right.read());
        table.insert(verdict.wrong.shown(), verdict.wrong.read());
    }
    for (const finale::CoverText* text : {&finale::message, &finale::slogan})
        for (const finale::Character& character : *text)
            table.insert(character.shown(), character.reading());
    table.insert(finale::whole(finale::message), finale::messageReading.translated());
    table.insert(finale::whole(finale::slogan), finale::sloganReading.translated());
    return table;
}

// Made once for each language spoken.
const QHash<QString, QString>& table()
{
    static QHash<QString, QHash<QString, QString>> byLanguage;
    const QString spoken = language::current();
    auto found = byLanguage.find(spoken);
    if (found == byLanguage.end())
        found = byLanguage.insert(spoken, tableNow());
    return *found;
}

}  // namespace

QString of(const QString& shown)
{
    return table().value(shown, shown);
}

QString position(int cell)
{
    return QStringLiteral("%1ぎょう%2れつ").arg(design::board::row(cell) + 1).arg(design::board::column(cell) + 1);
}

QString row(int row)
{
    return QStringLiteral("%1ぎょう").arg(row + 1);
}

QString picture(int illustration)
{
    return illustration < 0 ? noPicture : subjects::name[illustration];
}

}  // namespace readings
