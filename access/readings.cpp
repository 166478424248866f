#include "readings.h"
#include "../finale/texts.h"
#include "../play/rules.h"
#include "../window/design.h"
#include "subjects.h"

#include <QHash>

namespace readings {

namespace {

// Every text the game shows that is not read as written, from where the
// text is defined with its reading.
const QHash<QString, QString>& table()
{
    static const QHash<QString, QString> readings = [] {
        QHash<QString, QString> table;
        for (const design::LabelDesign* label : {&design::title, &design::prompt, &design::readMe, &design::retry,
                                                 &design::homePage})
            if (label->reading)
                table.insert(QString::fromUtf8(label->caption), QString::fromUtf8(label->reading));
        for (const rules::Verdict& verdict : rules::verdicts) {
            table.insert(verdict.right, verdict.rightReading);
            table.insert(verdict.wrong, verdict.wrongReading);
        }
        for (const finale::CoverText* text : {&finale::message, &finale::slogan})
            for (const finale::Character& character : *text)
                table.insert(character.shown, character.reading);
        table.insert(finale::whole(finale::message), finale::messageReading);
        table.insert(finale::whole(finale::slogan), finale::sloganReading);
        return table;
    }();
    return readings;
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
