#include "readings.h"
#include "../finale/texts.h"
#include "../play/captions.h"
#include "../play/rules.h"
#include "subjects.h"

#include <QCoreApplication>

namespace readings {

namespace {

// The finale's text on a cover, or the whole of it, as read aloud.
QString coverReading(PlayerView::Cover text, int cell)
{
    const finale::CoverText& covers = text == PlayerView::Cover::Message ? finale::message : finale::slogan;
    return covers[cell].reading();
}

QString wholeReading(PlayerView::Cover text)
{
    return text == PlayerView::Cover::Message ? finale::messageReading.translated()
                                              : finale::sloganReading.translated();
}

QString verdictReading(int level, bool right)
{
    const rules::Verdict& verdict = rules::verdicts[level];
    return right ? verdict.right.read() : verdict.wrong.read();
}

// The uncovered cells row by row, each by its column and the short name of
// its picture: "1ぎょう 2れつ しろくま 4れつ ペンギン 3ぎょう 1れつ くも". Twelve
// are said within 20 s at a screen reader's default rate. No punctuation
// mark: Debian's Speech Dispatcher says 。 as "マル" at Orca's levels Some
// and Most, and 、 as "テン" at Most; the words ぎょう and れつ keep a row's
// number, a column's and the names apart instead.
QString uncoveredCells(const PlayerView& v)
{
    QString rows;
    for (int row = 0; row < board::rows; ++row) {
        QString cells;
        for (int column = 0; column < board::columns; ++column) {
            const int i = row * board::columns + column;
            if (v.covered[i])
                continue;
            if (!cells.isEmpty())
                //: Between two uncovered cells of one row in the announcement when a level starts. A comma's pause is too short to keep a number from running into the next name ("Hands at 2, Penguins at 4" is heard "two penguins"): end a sentence where the language can without a mark a screen reader says as a word (in English a full stop; Debian's speech settings say ":" "colon" and "-" "dash").
                cells += QCoreApplication::translate("readings", " ");
            //: An uncovered cell in the announcement when a level starts: its column (%1, from 1) and the short name of its picture (%2). No number just before a name, where it would be heard as a count.
            cells += QCoreApplication::translate("readings", "%1れつ %2", "column and picture").arg(column + 1).arg(picture(v.picture[i]));
        }
        if (!cells.isEmpty())
            //: A row of the board in the announcement when a level starts: the row (%1, from 1) and its uncovered cells (%2). Rows are said one after the other: end it with a space. No mark a screen reader says as a word (as ":").
            rows += QCoreApplication::translate("readings", "%1ぎょう %2 ").arg(row + 1).arg(cells);
    }
    // Each row ends with a space.
    return rows.trimmed();
}

}  // namespace

QString position(int cell)
{
    //: A cell of the board by its row (%1) and column (%2), counted from 1.
    return QCoreApplication::translate("readings", "%1ぎょう%2れつ")
        .arg(board::row(cell) + 1)
        .arg(board::column(cell) + 1);
}

QString picture(int illustration)
{
    //: The name of a picture box that shows no picture.
    return illustration < 0 ? QCoreApplication::translate("readings", "えなし") : subjects::name(illustration);
}

QString pictureDescription(int illustration)
{
    return illustration < 0 ? QString() : subjects::description(illustration);
}

QString cellName(const PlayerView& v, int cell)
{
    if (!v.covered[cell])
        //: The name of an uncovered cell: its position (%1, as "%1ぎょう%2れつ") and the short name of its picture (%2), apart without a mark a screen reader says as a word (in English a comma, not ":").
        return QCoreApplication::translate("readings", "%1 %2", "position and picture")
            .arg(position(cell), picture(v.picture[cell]));
    if (v.character[cell] != PlayerView::Cover::Plain)
        return coverReading(v.character[cell], cell);
    if (v.blinking == cell)
        //: The name and the description of the covered cell that blinks, the one the player must recall: its position (%1). Separated by pauses a screen reader does not say as words (in English commas).
        return QCoreApplication::translate("readings", "%1 ふせてある てんめつちゅう").arg(position(cell));
    //: The name and the description of a covered cell: its position (%1).
    return QCoreApplication::translate("readings", "%1 ふせてある").arg(position(cell));
}

QString cellDescription(const PlayerView& v, int cell)
{
    if (v.blinking == cell)
        return QCoreApplication::translate("readings", "%1 ふせてある てんめつちゅう").arg(position(cell));
    if (v.covered[cell])
        return QCoreApplication::translate("readings", "%1 ふせてある").arg(position(cell));
    //: The description of an uncovered cell: its position (%1).
    return QCoreApplication::translate("readings", "%1 ひらいている").arg(position(cell));
}

QString levelName(const PlayerView& v, int level)
{
    const QString caption = captions::levels[level].spoken();
    if (v.open[level])
        return caption;
    //: A level label that a press would not start yet: its caption (%1, such as "Lebel 2").
    return QCoreApplication::translate("readings", "%1 つかえません").arg(caption);
}

QString caption(const GameModel& game)
{
    switch (game.caption()) {
    case GameModel::Caption::Prompt: return captions::prompt.spoken();
    case GameModel::Caption::Right: return verdictReading(game.Text2(), true);
    case GameModel::Caption::Wrong: return verdictReading(game.Text2(), false);
    }
    return {};
}

Announcement announcement(Happened what, const PlayerView& now)
{
    switch (what) {
    case Happened::LevelStarted:
        //: Said when a level starts: remember the uncovered cells (%1, row by row). End the sentence without a mark a screen reader says as a word (Debian's speech settings say 。 as "マル"; in English a full stop is silent).
        return {QCoreApplication::translate("readings", "おぼえてください %1").arg(uncoveredCells(now)), true};
    case Happened::QuestionOpened:
        //: Said when the question opens: which cell blinks (%1, its position). No mark a screen reader says as a word (as ":").
        return {QCoreApplication::translate("readings", "てんめつしているのは %1").arg(position(now.blinking)), false};
    case Happened::Answered: return {verdictReading(now.level, now.phase == PlayerView::Phase::Right), true};
    case Happened::CoverWritten:
        if (now.coverText == PlayerView::Cover::Message)
            return {wholeReading(now.coverText), false};
        break;
    case Happened::SloganShown: return {wholeReading(now.coverText), false};
    case Happened::Nothing:
    case Happened::Blinked:
    case Happened::FinaleStarted:
    case Happened::ShowcaseChanged:
    case Happened::Coloured: break;
    }
    return {};
}

}  // namespace readings
