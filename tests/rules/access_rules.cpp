// The rules of what assistive technology is told and where the focus goes,
// as tables: what the game told had happened at a press and the player's
// view after it, written by hand as the game holds it at that moment, in;
// the words said and the focus's next stop out, written out as a listener hears them. What only a window shows
// (the verdict it draws, where Qt puts the focus, the relations its
// accessible interfaces give) is read from a window playing the same
// moment.

#include "access/focus_mover.h"
#include "access/happenings.h"
#include "access/next_step.h"
#include "access/readings.h"
#include "access/what_changed.h"
#include "access/subjects.h"
#include "desktop/language.h"
#include "finale/texts.h"
#include "game.h"
#include "play/rules.h"
#include "services/cues.h"
#include "window/design.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

Q_DECLARE_METATYPE(PlayerView)
Q_DECLARE_METATYPE(readings::Happened)
Q_DECLARE_METATYPE(std::vector<Happening>)

namespace {

using Kind = ControlId::Kind;

// "Lebel 1" dealt with these pictures (candidate indices) in cells 0 to 11,
// and these cells uncovered, the first the target.
void deal(Game& game, const std::array<int, 12>& pictures, std::initializer_list<int> uncovered)
{
    for (int picture : pictures)
        game.random.pick(picture, board::candidates);
    for (int cell : uncovered)
        game.random.pick(cell, board::cells);
}

// Cells 0 and 1 hold エアコン, cell 2 でんきゅう, cell 6 ねつ; 0, 1 and 2
// uncovered, 0 the target.
const std::array<int, 12> firstRowPictures{5, 5, 9, 0, 1, 2, 7, 4, 6, 3, 8, 10};
void dealFirstRow(Game& game)
{
    deal(game, firstRowPictures, {0, 1, 2});
}

// Pictures 0 to 11 in order; cells 6, 0 and 11 uncovered, 6 the target.
const std::array<int, 12> threeRowsPictures{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
void dealThreeRows(Game& game)
{
    deal(game, threeRowsPictures, {6, 0, 11});
}

void winLevelsBefore(Game& game, int level)
{
    for (int k = 0; k < level; ++k)
        game.winLevel(k);
}

QAccessibleInterface* read(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object)
{
    return read(object)->text(QAccessible::Name);
}

QString description(QObject* object)
{
    return read(object)->text(QAccessible::Description);
}

QObject* controlOf(Game& game, ControlId id)
{
    const Control* control = game.access().controls().find(id);
    return control ? control->object : nullptr;
}

QString said(const std::optional<ControlId>& id)
{
    if (!id)
        return QStringLiteral("nowhere");
    static const char* const kinds[] = {"link", "title", "cell", "level", "prompt", "candidate", "showcase",
                                        "announcer"};
    return QStringLiteral("%1 %2").arg(QLatin1String(kinds[int(id->kind)])).arg(id->index);
}

// The player's views the tables read, written by hand as the game holds
// them at each script's moment.
using Phase = PlayerView::Phase;
using Cover = PlayerView::Cover;

// A fresh game: every cell covered, nothing dealt, "Lebel 1" open.
PlayerView freshView()
{
    PlayerView v;
    v.covered.fill(true);
    v.picture.fill(PlayerView::none);
    v.showcase.fill(PlayerView::none);
    v.open[0] = true;
    return v;
}

// The level being memorized, with these pictures and these cells uncovered
// (the first the target), the levels before it won.
PlayerView memorizeView(int level, const std::array<int, 12>& pictures, std::initializer_list<int> uncovered)
{
    PlayerView v = freshView();
    v.phase = Phase::Memorize;
    v.open.fill(false);
    v.level = level;
    v.picture = pictures;
    for (int cell : uncovered)
        v.covered[cell] = false;
    return v;
}

// Its question: every cell covered, the target blinking.
PlayerView questionView(PlayerView v, int target)
{
    v.phase = Phase::Question;
    v.covered.fill(true);
    v.blinking = target;
    return v;
}

// The verdict on the pick: the target uncovered, the next level open when
// it was right.
PlayerView verdictView(PlayerView v, bool right, int picked)
{
    v.phase = right ? Phase::Right : Phase::Wrong;
    v.covered[v.blinking] = false;
    v.blinking = PlayerView::none;
    v.picked = picked;
    if (right && v.level + 1 < board::levels)
        v.open[v.level + 1] = true;
    return v;
}

// The finale's message, so many covers written; once all twelve, its text.
PlayerView messageView(int written)
{
    PlayerView v = freshView();
    v.phase = Phase::Message;
    v.open.fill(false);
    for (int i = 0; i < written; ++i)
        v.character[i] = Cover::Message;
    if (written == board::cells)
        v.coverText = Cover::Message;
    return v;
}

PlayerView sloganView()
{
    PlayerView v = messageView(0);
    v.phase = Phase::Slogan;
    v.character.fill(Cover::Slogan);
    v.coverText = Cover::Slogan;
    v.showcase = {3, 7, 12};
    return v;
}

// The view just before a script's last press, and after it.
// What the game's last press told had happened, and the view it left.
struct Moment {
    readings::Happened what;
    PlayerView now;
};

using Happened = readings::Happened;

Moment memorizeFirstRow()
{
    return {Happened::LevelStarted, memorizeView(0, firstRowPictures, {0, 1, 2})};
}

Moment memorizeThreeRows()
{
    return {Happened::LevelStarted, memorizeView(0, threeRowsPictures, {6, 0, 11})};
}

Moment askFirstRow()
{
    return {Happened::QuestionOpened, questionView(memorizeFirstRow().now, 0)};
}

Moment askThreeRows()
{
    return {Happened::QuestionOpened, questionView(memorizeThreeRows().now, 6)};
}

// A verdict at the level, its deal of the first row's kind (the target at
// cell 0, holding エアコン), エアコン picked when right, else でんきゅう.
Moment verdictAt(int level, bool right)
{
    const PlayerView asked = questionView(memorizeView(level, firstRowPictures, {0, 1, 2}), 0);
    return {Happened::Answered, verdictView(asked, right, right ? 5 : 9)};
}

// A game played to where a row of a table looks at it; the last press is
// the one the table's announcement follows.
struct Script {
    const char* name;
    void (*before)(Game&);  // up to the last press
    void (*last)(Game&);    // the last press
    Moment (*views)();      // the views there, written by hand
};

const Script scripts[] = {
    {"fresh window", [](Game&) {}, [](Game&) {},
     [] { return Moment{Happened::Nothing, freshView()}; }},
    {"Lebel 1 starts, one row", dealFirstRow, [](Game& g) { g.startLevel(0); },
     memorizeFirstRow},
    {"Lebel 1 starts, three rows", dealThreeRows, [](Game& g) { g.startLevel(0); },
     memorizeThreeRows},
    {"question, first row", [](Game& g) { dealFirstRow(g), g.startLevel(0); }, [](Game& g) { g.toQuestion(); },
     askFirstRow},
    {"question, three rows", [](Game& g) { dealThreeRows(g), g.startLevel(0); }, [](Game& g) { g.toQuestion(); },
     askThreeRows},
    {"a blink", [](Game& g) { dealFirstRow(g), g.startLevel(0), g.toQuestion(); },
     [](Game& g) { g.clock.advance(GameModel::blinkInterval); },
     [] { return Moment{Happened::Blinked, askFirstRow().now}; }},
    {"right at Lebel 1, picked エアコン", [](Game& g) { dealFirstRow(g), g.startLevel(0), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[5]); },
     [] { return verdictAt(0, true); }},
    {"wrong at Lebel 1, picked でんきゅう", [](Game& g) { dealFirstRow(g), g.startLevel(0), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[9]); },
     [] { return verdictAt(0, false); }},
    {"right at Lebel 2", [](Game& g) { winLevelsBefore(g, 1), g.startLevel(1), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.answer()]); },
     [] { return verdictAt(1, true); }},
    {"right at Lebel 3", [](Game& g) { winLevelsBefore(g, 2), g.startLevel(2), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.answer()]); },
     [] { return verdictAt(2, true); }},
    {"right at Lebel 4", [](Game& g) { winLevelsBefore(g, 3), g.startLevel(3), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.answer()]); },
     [] { return verdictAt(3, true); }},
    {"right at Lebel Sp", [](Game& g) { winLevelsBefore(g, 4), g.startLevel(4), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.answer()]); },
     [] { return verdictAt(4, true); }},
    {"wrong at Lebel 2", [](Game& g) { winLevelsBefore(g, 1), g.startLevel(1), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.wrongAnswer()]); },
     [] { return verdictAt(1, false); }},
    {"wrong at Lebel 3", [](Game& g) { winLevelsBefore(g, 2), g.startLevel(2), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.wrongAnswer()]); },
     [] { return verdictAt(2, false); }},
    {"wrong at Lebel 4", [](Game& g) { winLevelsBefore(g, 3), g.startLevel(3), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.wrongAnswer()]); },
     [] { return verdictAt(3, false); }},
    {"wrong at Lebel Sp", [](Game& g) { winLevelsBefore(g, 4), g.startLevel(4), g.toQuestion(); },
     [](Game& g) { g.click(g.controls().mas2[g.wrongAnswer()]); },
     [] { return verdictAt(4, false); }},
    {"the message's sixth character", [](Game& g) { g.winAllLevels(), g.clock.advance(2000 + 850 * 5); },
     [](Game& g) { g.clock.advance(850); },
     [] { return Moment{Happened::CoverWritten, messageView(6)}; }},
    {"the message complete", [](Game& g) { g.winAllLevels(), g.clock.advance(2000 + 850 * 11); },
     [](Game& g) { g.clock.advance(850); },
     [] { return Moment{Happened::CoverWritten, messageView(12)}; }},
    {"the slogan complete", [](Game& g) { g.winAllLevels(), g.clock.advance(2000 + 850 * 12); },
     [](Game& g) { g.clock.advance(850); },
     [] { return Moment{Happened::SloganShown, sloganView()}; }},
    {"the slogan blinks", [](Game& g) { g.winAllLevels(), g.clock.advance(2000 + 850 * 13); },
     [](Game& g) { g.clock.advance(GameModel::colourBlinkInterval); },
     [] { return Moment{Happened::Coloured, sloganView()}; }},
};

int scriptIndex(const char* name)
{
    for (int i = 0; i < int(std::size(scripts)); ++i)
        if (qstrcmp(scripts[i].name, name) == 0)
            return i;
    qFatal("no script %s", name);
}

// Plays the script; the view just before its last press.
PlayerView play(Game& game, const Script& script)
{
    script.before(game);
    const PlayerView before = playerView(game.w().model());
    script.last(game);
    return before;
}

// Kanji, which Debian's Japanese voice spells out as "Chinese letter".
bool hasKanji(const QString& text)
{
    for (QChar c : text)
        if ((c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0x3400 && c.unicode() <= 0x4DBF))
            return true;
    return false;
}

// Any character of Japanese writing: kana, kanji, Japanese punctuation and
// the fullwidth forms, which an English voice reads as "Japanese letter"
// or not at all.
bool hasJapanese(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) || (u >= 0x3400 && u <= 0x4DBF)
            || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The rows of a table in a language: the game speaks it while the row runs.
struct Speaking {
    explicit Speaking(const QString& language) { QVERIFY(language::use(language)); }
    ~Speaking() { language::use(language::source); }
};

// The rows of the announcements' table; or only those after which the
// prompt shows a verdict.
void announcementRows(bool verdictsOnly)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("script");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<bool>("assertive");
    QTest::addColumn<QString>("shown");  // the prompt's caption, when it shows a verdict
    QString language = QStringLiteral("ja");
    const auto row = [&](const char* script, const char* announced, bool assertive, const char* shown = "") {
        if (verdictsOnly && !*shown)
            return;
        QTest::addRow("%s %s", qPrintable(language), script)
            << language << scriptIndex(script) << QString::fromUtf8(announced) << assertive
            << QString::fromUtf8(shown);
    };
    row("fresh window", "", false);
    row("Lebel 1 starts, one row", "おぼえてください 1ぎょう 1れつ エアコン 2れつ エアコン 3れつ でんきゅう", true);
    row("Lebel 1 starts, three rows", "おぼえてください 1ぎょう 1れつ しろくま 2ぎょう 3れつ くも 3ぎょう 4れつ こうじょう", true);
    row("question, first row", "てんめつしているのは 1ぎょう1れつ", false);
    row("question, three rows", "てんめつしているのは 2ぎょう3れつ", false);
    row("a blink", "", false);
    row("right at Lebel 1, picked エアコン", "あたりです つぎのレベルをプレイできます", true,
        "当りです。次のレベルをプレイできます");
    row("wrong at Lebel 1, picked でんきゅう", "はずれです さいプレイはリトライをおしてください めざせ Level Sp", true,
        "はずれです。再プレイはリトライを押してください。めざせ Level Sp");
    row("right at Lebel 2", "あたりです つぎのレベルをプレイできます", true, "当りです。次のレベルをプレイできます");
    row("right at Lebel 3", "あたりです いいながれで つぎもあてましょう", true, "当りです。いい流れで次も当てましょう");
    row("right at Lebel 4", "あたりです いよいよ Lebel Sp です", true, "当りです。いよいよ★Lebel Sp★です");
    row("right at Lebel Sp", "まさかここまで たどりつくとは おもいませんでした", true,
        "まさかここまでたどり着くとは思いませんでした");
    row("wrong at Lebel 2", "はずれです さいプレイはリトライをおしてください めざせ Level Sp", true,
        "はずれです。再プレイはリトライを押してください。めざせ Level Sp");
    row("wrong at Lebel 3", "はずれです このレベルはやはり きびしいか", true, "はずれです。このレベルはやはり厳しいか");
    row("wrong at Lebel 4", "はずれです よくここまで きもちしゅうちゅうしました", true,
        "はずれです。よくここまで気持ち集中しました");
    row("wrong at Lebel Sp", "はずれです せいはもくぜんです がんばれ", true, "はずれです。制覇目前です。がんばれ!");
    row("the message's sixth character", "", false);
    row("the message complete", "おめでと かんぜんせいはです", false);
    row("the slogan complete", "ちきゅうかんきょうのことを かんがえよう", false);
    row("the slogan blinks", "", false);

    language = QStringLiteral("en");
    row("fresh window", "", false);
    row("Lebel 1 starts, one row", "Remember. Row 1. Air conditioner at 1. Air conditioner at 2. Bulb at 3.", true);
    row("Lebel 1 starts, three rows", "Remember. Row 1. Polar bear at 1. Row 2. Dark cloud at 3. Row 3. Factory at 4.", true);
    row("question, first row", "The blinking cell is row 1 column 1.", false);
    row("question, three rows", "The blinking cell is row 2 column 3.", false);
    row("a blink", "", false);
    row("right at Lebel 1, picked エアコン", "Right! You can play the next level.", true,
        "Right! You can play the next level.");
    row("wrong at Lebel 1, picked でんきゅう", "Not quite. Press Retry to play again. Aim for Level Special!", true,
        "Not quite. Press Retry to play again. Aim for Level Sp!");
    row("right at Lebel 3", "Right! Keep it up and get the next one too.", true,
        "Right! Keep it up and get the next one too.");
    row("right at Lebel 4", "Right! At last, Level Special!", true, "Right! At last, ★Level Sp★!");
    row("right at Lebel Sp", "I never thought you would make it this far!", true,
        "I never thought you would make it this far!");
    row("wrong at Lebel 3", "Not quite. This level is a tough one after all.", true,
        "Not quite. This level is a tough one after all.");
    row("wrong at Lebel 4", "Not quite. You kept your focus well to get this far.", true,
        "Not quite. You kept your focus well to get this far.");
    row("wrong at Lebel Sp", "Not quite. You were one step from winning it all. Don't give up!", true,
        "Not quite. You were one step from winning it all. Don't give up!");
    row("the message's sixth character", "", false);
    row("the message complete", "You did it!", false);
    row("the slogan complete", "Save our home!", false);
}

// What the rule of what changed gives, one line a change, as "cell 0
// name", "candidate 20 came"; sorted, as the table writes them.
QStringList saidChanged(const std::vector<ControlChange>& changes)
{
    static const char* const whats[] = {"name", "description", "animated", "came", "left"};
    QStringList lines;
    for (const ControlChange& change : changes)
        lines << said(change.control) + QLatin1Char(' ') + QLatin1String(whats[int(change.what)]);
    lines.sort();
    return lines;
}

// The same change of many controls of a kind, or of one control's many
// things, written once in a table's row.
QStringList each(const char* kind, std::initializer_list<int> indices, std::initializer_list<const char*> whats)
{
    QStringList lines;
    for (int index : indices)
        for (const char* what : whats)
            lines << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(index).arg(QLatin1String(what));
    return lines;
}

QStringList allCandidates(const char* what)
{
    QStringList lines;
    for (int j = 0; j < board::candidates; ++j)
        lines << QStringLiteral("candidate %1 %2").arg(j).arg(QLatin1String(what));
    return lines;
}

// A deal of these pictures, these cells uncovered.
GameModel::Deal dealOf(const std::array<int, 12>& pictures, std::initializer_list<int> uncovered)
{
    GameModel::Deal d{pictures, {}};
    for (int cell : uncovered)
        d.uncovered[cell] = true;
    return d;
}

std::array<bool, board::cells> cellsOf(std::initializer_list<int> cells)
{
    std::array<bool, board::cells> set{};
    for (int cell : cells)
        set[cell] = true;
    return set;
}

}  // namespace

class AccessRules : public QObject {
    Q_OBJECT

private slots:
    // What is said of its own accord after the last press, and whether it
    // is said at once over what is being said; the prompt's caption shows
    // the verdict to the eye.
    void theAnnouncement_data()
    {
        announcementRows(false);
    }
    void theAnnouncement()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QFETCH(int, script);
        QFETCH(QString, announced);
        QFETCH(bool, assertive);
        QFETCH(QString, shown);
        const Moment moment = scripts[script].views();
        const readings::Announcement said = readings::announcement(moment.what, moment.now);
        QCOMPARE(said.text, announced);
        if (!announced.isEmpty())
            QCOMPARE(said.assertive, assertive);
    }

    // What the game's signals tell has happened at the last press of each
    // script, as the rules' table takes it.
    void whatHappenedIsWhatTheGameTells()
    {
        for (const Script& script : scripts) {
            Game game;
            script.before(game);
            Happenings seen(game.w().model(), nullptr);
            script.last(game);
            QVERIFY2(kindOf(seen.take()) == script.views().what, script.name);
            QVERIFY2(seen.take().empty(), script.name);
        }
    }

    // The verdict the window shows in the prompt, and the prompt's name, are
    // what is announced: played in a window, which draws the caption.
    void theVerdictShownIsTheOneSaid_data()
    {
        announcementRows(true);
    }
    void theVerdictShownIsTheOneSaid()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QFETCH(int, script);
        QFETCH(QString, announced);
        QFETCH(QString, shown);
        Game game;
        play(game, scripts[script]);
        QVERIFY(game.controls().ate->isVisible());
        QCOMPARE(game.controls().ate->caption(), shown);
        QCOMPARE(name(game.controls().ate), announced);
    }

    // What the controls are called, and described, as a review of the
    // window reads them.
    void theNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("script");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");  // "-": not looked at
        QString language = QStringLiteral("ja");
        const auto row = [&language](const char* script, Kind kind, int index, const char* name,
                                     const char* description = "-") {
            QTest::addRow("%s %s: %s", qPrintable(language), script, name)
                << language << scriptIndex(script) << int(kind) << index << QString::fromUtf8(name)
                << QString::fromUtf8(description);
        };
        row("fresh window", Kind::Link, ControlId::ReadMe, "およみください");
        row("fresh window", Kind::Link, ControlId::HomePage, "ホームページ");
        row("fresh window", Kind::Link, ControlId::Retry, "リトライ");
        row("fresh window", Kind::Title, 0, "Vorlane");
        row("fresh window", Kind::Prompt, 0, "てんめつしている かんきょうイラストを あててください");
        row("fresh window", Kind::Level, 0, "Lebel 1");
        row("fresh window", Kind::Level, 1, "Lebel 2 つかえません");
        row("fresh window", Kind::Level, 4, "Lebel Sp つかえません");
        row("fresh window", Kind::Cell, 6, "2ぎょう3れつ ふせてある", "2ぎょう3れつ ふせてある");
        row("fresh window", Kind::Candidate, 0, "しろくま", "とけるこおりのうえのしろくま");
        row("fresh window", Kind::Candidate, 20, "あせだく", "あせをかくあついちきゅう");
        row("fresh window", Kind::Showcase, 1, "えなし", "");
        row("Lebel 1 starts, one row", Kind::Cell, 0, "1ぎょう1れつ エアコン", "1ぎょう1れつ ひらいている");
        row("Lebel 1 starts, one row", Kind::Cell, 2, "1ぎょう3れつ でんきゅう");
        row("Lebel 1 starts, one row", Kind::Cell, 3, "1ぎょう4れつ ふせてある", "1ぎょう4れつ ふせてある");
        row("Lebel 1 starts, one row", Kind::Candidate, 5, "エアコン", "エアコンをけすかぞく");
        row("Lebel 1 starts, three rows", Kind::Cell, 11, "3ぎょう4れつ こうじょう");
        row("question, first row", Kind::Cell, 0, "1ぎょう1れつ ふせてある てんめつちゅう",
            "1ぎょう1れつ ふせてある てんめつちゅう");
        row("question, first row", Kind::Cell, 1, "1ぎょう2れつ ふせてある", "1ぎょう2れつ ふせてある");
        row("a blink", Kind::Cell, 0, "1ぎょう1れつ ふせてある てんめつちゅう");
        row("right at Lebel 1, picked エアコン", Kind::Cell, 0, "1ぎょう1れつ エアコン", "1ぎょう1れつ ひらいている");
        row("right at Lebel 1, picked エアコン", Kind::Level, 1, "Lebel 2");
        row("right at Lebel 1, picked エアコン", Kind::Level, 2, "Lebel 3 つかえません");
        row("wrong at Lebel 1, picked でんきゅう", Kind::Level, 1, "Lebel 2 つかえません");
        row("the message's sixth character", Kind::Cell, 5, "ぜん");
        row("the message's sixth character", Kind::Cell, 6, "2ぎょう3れつ ふせてある");
        row("the message complete", Kind::Cell, 0, "お");
        row("the message complete", Kind::Cell, 4, "かん");
        row("the message complete", Kind::Cell, 11, "びっくりマーク");
        row("the slogan complete", Kind::Cell, 0, "ち");
        row("the slogan complete", Kind::Cell, 11, "う");

        language = QStringLiteral("en");
        row("fresh window", Kind::Link, ControlId::ReadMe, "Read me");
        row("fresh window", Kind::Link, ControlId::HomePage, "Home page");
        row("fresh window", Kind::Link, ControlId::Retry, "Retry");
        row("fresh window", Kind::Title, 0, "Vorlane");
        row("fresh window", Kind::Prompt, 0, "Which picture was in the blinking cell?");
        row("fresh window", Kind::Level, 0, "Level 1");
        row("fresh window", Kind::Level, 1, "Level 2 unavailable");
        row("fresh window", Kind::Level, 4, "Level Special unavailable");
        row("fresh window", Kind::Cell, 6, "row 2 column 3, covered", "row 2 column 3, covered");
        row("fresh window", Kind::Candidate, 0, "Polar bear", "a polar bear on melting ice");
        row("fresh window", Kind::Candidate, 20, "Sweat", "the hot earth, sweating");
        row("fresh window", Kind::Candidate, 4, "Sun power", "a house with solar panels under the sun");
        row("fresh window", Kind::Candidate, 6, "Dark cloud", "a big dark cloud of CO2 over a small earth");
        row("fresh window", Kind::Candidate, 17, "Trash bags", "trash bags piled beside an apartment block");
        row("fresh window", Kind::Showcase, 1, "no picture", "");
        row("Lebel 1 starts, one row", Kind::Cell, 0, "row 1 column 1, Air conditioner", "row 1 column 1, uncovered");
        row("Lebel 1 starts, one row", Kind::Cell, 3, "row 1 column 4, covered", "row 1 column 4, covered");
        row("Lebel 1 starts, one row", Kind::Candidate, 5, "Air conditioner", "a family switching the air conditioner off");
        row("Lebel 1 starts, three rows", Kind::Cell, 11, "row 3 column 4, Factory");
        row("Lebel 1 starts, three rows", Kind::Cell, 6, "row 2 column 3, Dark cloud");
        row("question, first row", Kind::Cell, 0, "row 1 column 1, covered, blinking",
            "row 1 column 1, covered, blinking");
        row("right at Lebel 1, picked エアコン", Kind::Level, 1, "Level 2");
        row("right at Lebel 1, picked エアコン", Kind::Level, 2, "Level 3 unavailable");
        row("the message's sixth character", Kind::Cell, 5, "I");
        row("the message's sixth character", Kind::Cell, 6, "row 2 column 3, covered");
        row("the message complete", Kind::Cell, 0, "Y");
        row("the message complete", Kind::Cell, 3, "blank");
        row("the message complete", Kind::Cell, 11, "exclamation mark");
        row("the slogan complete", Kind::Cell, 0, "S");
        row("the slogan complete", Kind::Cell, 11, "E");
    }
    void theNames()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QFETCH(int, script);
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, description);
        const PlayerView view = scripts[script].views().now;
        QString named, described;
        switch (Kind(kind)) {
        case Kind::Cell:
            named = readings::cellName(view, index);
            described = readings::cellDescription(view, index);
            break;
        case Kind::Level: named = readings::levelName(view, index); break;
        case Kind::Showcase:
            named = readings::picture(view.showcase[index]);
            described = readings::pictureDescription(view.showcase[index]);
            break;
        default: {
            // The links, the title, the prompt before any verdict and the
            // candidates are named alike whatever the game holds: read
            // through a fresh window's interfaces.
            Game game;
            QObject* control = controlOf(game, {Kind(kind), index});
            QVERIFY(control);
            named = ::name(control);
            described = ::description(control);
        }
        }
        QCOMPARE(named, name);
        if (description != u"-")
            QCOMPARE(described, description);
    }

    // Where the focus goes after the last press, and the control that names
    // the pressed one as its controller there.
    void theNextStop_data()
    {
        QTest::addColumn<int>("script");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("from");
        const auto row = [](const char* script, const char* stop, const char* from) {
            QTest::newRow(script) << scriptIndex(script) << QString::fromLatin1(stop) << QString::fromLatin1(from);
        };
        row("fresh window", "level 0", "nowhere");
        row("Lebel 1 starts, one row", "nowhere", "nowhere");
        row("question, first row", "candidate 0", "level 0");
        row("a blink", "candidate 0", "level 0");
        row("right at Lebel 1, picked エアコン", "level 1", "candidate 5");
        row("wrong at Lebel 1, picked でんきゅう", "link 2", "candidate 9");
        // The answer, or the miss picked, where the deal is the generator's.
        row("right at Lebel 3", "level 3", "candidate answer");
        row("right at Lebel Sp", "link 2", "candidate answer");
        row("wrong at Lebel Sp", "link 2", "candidate miss");
        row("the message complete", "link 2", "nowhere");
    }
    void theNextStop()
    {
        QFETCH(int, script);
        QFETCH(QString, stop);
        QFETCH(QString, from);
        // The views' deals pick エアコン (5) when right, でんきゅう (9) when not.
        from.replace(QStringLiteral("answer"), QStringLiteral("5")).replace(QStringLiteral("miss"), QStringLiteral("9"));
        const NextStep step = nextStep(scripts[script].views().now);
        QCOMPARE(said(step.stop), stop);
        QCOMPARE(said(step.from), from);
    }

    // Played in a window: the focus is there (no screen reader listens: at
    // once), and the stop names the pressed control as its only controller;
    // no other control names one, but every candidate while the question is
    // open.
    void theFocusGoesToTheNextStop_data()
    {
        theNextStop_data();
    }
    void theFocusGoesToTheNextStop()
    {
        QFETCH(int, script);
        QFETCH(QString, stop);
        QFETCH(QString, from);
        Game game;
        play(game, scripts[script]);
        from.replace(QStringLiteral("answer"), QString::number(game.answer()))
            .replace(QStringLiteral("miss"), QString::number(game.wrongAnswer()));
        QWidget* focused = game.w().focusWidget();
        QCOMPARE(said(focused ? std::optional<ControlId>(*game.access().controls().find(focused)) : std::nullopt),
                 stop);
        const Control* stopped = focused ? game.access().controls().find(focused) : nullptr;
        for (const Control& control : game.access().controls().list()) {
            // Asked for alone, and with all others as AT-SPI asks.
            QStringList controllers, amongAll;
            for (const auto& [other, relation] : read(control.object)->relations(QAccessible::Controller))
                controllers << said(*game.access().controls().find(other->object()));
            for (const auto& [other, relation] : read(control.object)->relations(QAccessible::AllRelations))
                if (relation & QAccessible::Controller)
                    amongAll << said(*game.access().controls().find(other->object()));
            QCOMPARE(amongAll, controllers);
            const bool names = stopped && (control == *stopped || (control.kind == Kind::Candidate && stopped->kind == Kind::Candidate));
            QCOMPARE(controllers, names && from != u"nowhere" ? QStringList{from} : QStringList());
        }
    }

    // The finale's three pictures are named as a candidate that holds the
    // same illustration is.
    void theShowcaseIsNamedAsItsCandidate()
    {
        Game game;
        game.playTo(Game::Phase::Slogan);
        vorlane& w = game.w();
        for (PictureBox* showcase : w.controls().mas3) {
            const Picture* shown = showcase->picture();
            QVERIFY(shown);
            int j = 0;
            while (w.controls().mas2[j]->picture() != shown)
                ++j;
            QCOMPARE(name(showcase), name(w.controls().mas2[j]));
            QCOMPARE(description(showcase), description(w.controls().mas2[j]));
        }
    }

    // Every text the game shows reads aloud without kanji in Japanese, and
    // without any Japanese character in English.
    void everyTextReadsInKana_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("spoken");
        for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
            const Speaking speaking(language);
            const auto add = [&language](const QString& shown, const QString& spoken) {
                QTest::addRow("%s %s", qPrintable(language), qPrintable(shown)) << language << spoken;
            };
            for (const design::LabelDesign* label : {&design::readMe, &design::homePage, &design::retry,
                                                     &design::prompt, &design::title})
                add(label->text(), label->spoken());
            for (const auto& level : design::levels)
                add(level.text(), level.spoken());
            for (const rules::Verdict& verdict : rules::verdicts) {
                add(verdict.right.shown(), verdict.right.read());
                add(verdict.wrong.shown(), verdict.wrong.read());
            }
            for (const finale::CoverText* text : {&finale::message, &finale::slogan})
                for (const finale::Character& character : *text)
                    add(character.shown(), character.reading());
            add(finale::whole(finale::message), finale::messageReading.translated());
            add(finale::whole(finale::slogan), finale::sloganReading.translated());
            for (int j = 0; j < board::candidates; ++j) {
                add(subjects::description(j), subjects::description(j));
                add(subjects::name(j), subjects::name(j));
            }
        }
    }
    void everyTextReadsInKana()
    {
        QFETCH(QString, language);
        QFETCH(QString, spoken);
        QVERIFY2(!hasKanji(spoken), qPrintable(spoken));
        if (language != language::source)
            QVERIFY2(!hasJapanese(spoken), qPrintable(spoken));
        QVERIFY(!spoken.isEmpty());
    }

    // A whole game in English, every phase: a miss and Retry, then the five
    // levels won and the finale to its blinking slogan. After every event,
    // every control's name and description, and what is announced, hold no
    // Japanese character; and the game said something at each step a
    // listener needs (a start, a question, a verdict, the finale's texts).
    void noJapaneseIsHeardInEnglish()
    {
        const Speaking speaking(QStringLiteral("en"));
        Game game;
        QStringList heard;
        int checked = 0;
        const auto look = [&] {
            for (const Control& control : game.access().controls().list()) {
                if (!control.present())
                    continue;
                for (const QString& text : {name(control.object), description(control.object)}) {
                    QVERIFY2(!hasJapanese(text), qPrintable(text));
                    ++checked;
                }
            }
        };
        const auto step = [&](auto press) {
            Happenings seen(game.w().model(), nullptr);
            press();
            const QString said = readings::announcement(kindOf(seen.take()), playerView(game.w().model())).text;
            QVERIFY2(!hasJapanese(said), qPrintable(said));
            if (!said.isEmpty())
                heard << said;
            look();
        };
        look();
        step([&] { game.startLevel(0); });
        step([&] { game.toQuestion(); });
        step([&] { game.click(game.controls().mas2[game.wrongAnswer()]); });
        step([&] { game.click(game.controls().retr); });
        for (int level = 0; level < board::levels; ++level) {
            step([&] { game.startLevel(level); });
            step([&] { game.toQuestion(); });
            for (int blink = 0; blink < 3; ++blink)
                step([&] { game.clock.advance(GameModel::blinkInterval); });
            step([&] { game.click(game.controls().mas2[game.answer()]); });
        }
        step([&] { game.clock.advance(GameModel::finaleStartInterval); });
        for (int tick = 0; tick < 13 + 12; ++tick)
            step([&] { game.clock.advance(GameModel::messageInterval); });
        QVERIFY(playerView(game.w().model()).phase == PlayerView::Phase::Slogan);
        // Miss, then five levels (start, question, verdict), message, slogan.
        QCOMPARE(heard.size(), 3 + 3 * board::levels + 2);
        QCOMPARE(heard.last(), QStringLiteral("Save our home!"));
        QVERIFY(checked > 1000);
    }

    // Presses in one turn of the event loop, as assistive technology may
    // send them, during a question: the second press of Retry, and presses
    // of a candidate and of the two links, reach the window the first
    // replaced, and do nothing there: no cue, nothing opened, no second
    // window.
    void aReplacedWindowIgnoresPresses()
    {
        Game game;
        game.playTo(Game::Phase::Question);
        vorlane* old = game.window();
        const int answer = game.answer();
        game.sound.commands.clear();
        const auto pressAccessibly = [](QWidget* control) {
            read(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        pressAccessibly(old->controls().retr);
        pressAccessibly(old->controls().retr);
        for (QWidget* control :
             {static_cast<QWidget*>(old->controls().mas2[answer]), static_cast<QWidget*>(old->controls().oyo),
              static_cast<QWidget*>(old->controls().hp)}) {
            QVERIFY(!control->isHidden() && control->isEnabled());  // it would act in a live window
            pressAccessibly(control);
        }
        QCOMPARE(game.sound.commands, std::vector<std::string>{cues::closeMusic});
        QCOMPARE(game.shell.opened.size(), size_t(0));
        vorlane* fresh = game.window();
        QVERIFY(fresh != old);
        Game::settle();
        int windows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            windows += qobject_cast<vorlane*>(top) && top->isVisible();
        QCOMPARE(windows, 1);
        QVERIFY(differencesFromFresh(game.w()).isEmpty());
    }

    // The rules alone, read from views written by hand: what is announced
    // when that has happened and the view is now, where the focus goes next
    // and which press that follows from.
    void theRulesReadAHandWrittenView_data()
    {
        using Phase = PlayerView::Phase;
        QTest::addColumn<readings::Happened>("what");
        QTest::addColumn<PlayerView>("now");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<bool>("assertive");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("from");
        PlayerView fresh;
        fresh.covered.fill(true);
        fresh.picture.fill(PlayerView::none);
        fresh.showcase.fill(PlayerView::none);
        fresh.open[0] = true;

        PlayerView memorize = fresh;
        memorize.phase = Phase::Memorize;
        memorize.open[0] = false;
        memorize.level = 0;
        memorize.picture = {5, 5, 9, 0, 1, 2, 7, 4, 6, 3, 8, 10};
        memorize.covered[2] = memorize.covered[9] = false;
        QTest::newRow("memorize") << Happened::LevelStarted << memorize
                                  << QStringLiteral("おぼえてください 1ぎょう 3れつ でんきゅう 3ぎょう 2れつ ぶんべつ") << true
                                  << "nowhere" << "nowhere";

        PlayerView question = memorize;
        question.phase = Phase::Question;
        question.covered.fill(true);
        question.blinking = 2;
        QTest::newRow("question") << Happened::QuestionOpened << question << QStringLiteral("てんめつしているのは 1ぎょう3れつ") << false
                                  << "candidate 0" << "level 0";

        PlayerView right = question;
        right.phase = Phase::Right;
        right.blinking = PlayerView::none;
        right.covered[2] = false;
        right.picked = 9;
        right.open[1] = true;
        QTest::newRow("right") << Happened::Answered << right << QStringLiteral("あたりです つぎのレベルをプレイできます") << true
                               << "level 1" << "candidate 9";

        PlayerView wrong = right;
        wrong.phase = Phase::Wrong;
        wrong.level = 2;
        wrong.picked = 3;
        wrong.open[1] = false;
        QTest::newRow("wrong at Lebel 3") << Happened::Answered << wrong << QStringLiteral("はずれです このレベルはやはり きびしいか")
                                          << true << "link 2" << "candidate 3";

        PlayerView message = fresh;
        message.phase = Phase::Message;
        message.open[0] = false;
        message.character.fill(PlayerView::Cover::Message);
        PlayerView complete = message;
        complete.coverText = PlayerView::Cover::Message;
        QTest::newRow("a cover written, the message not yet complete")
            << Happened::CoverWritten << message << QString() << false << "link 2" << "nowhere";
        QTest::newRow("the message complete") << Happened::CoverWritten << complete << QStringLiteral("おめでと かんぜんせいはです")
                                              << false << "link 2" << "nowhere";
        QTest::newRow("nothing new") << Happened::Coloured << complete << QString() << false << "link 2" << "nowhere";
    }
    void theRulesReadAHandWrittenView()
    {
        QFETCH(readings::Happened, what);
        QFETCH(PlayerView, now);
        QFETCH(QString, announced);
        QFETCH(bool, assertive);
        QFETCH(QString, stop);
        QFETCH(QString, from);
        const readings::Announcement said_ = readings::announcement(what, now);
        QCOMPARE(said_.text, announced);
        QCOMPARE(said_.assertive, assertive);
        const NextStep step = nextStep(now);
        QCOMPARE(said(step.stop), stop);
        QCOMPARE(said(step.from), from);
    }

    // Names read from a view written by hand: a blinking cell, an
    // uncovered one, a cover with the finale's character, a level label
    // that cannot be played yet.
    void namesReadAHandWrittenView()
    {
        PlayerView view;
        view.covered.fill(true);
        view.picture.fill(PlayerView::none);
        view.picture[5] = 9;
        view.covered[5] = false;
        view.blinking = 2;
        view.character[4] = PlayerView::Cover::Message;
        view.covered[4] = true;
        view.open[0] = true;
        QCOMPARE(readings::cellName(view, 2), QStringLiteral("1ぎょう3れつ ふせてある てんめつちゅう"));
        QCOMPARE(readings::cellName(view, 5), QStringLiteral("2ぎょう2れつ でんきゅう"));
        QCOMPARE(readings::cellName(view, 4), QStringLiteral("かん"));
        QCOMPARE(readings::cellName(view, 0), QStringLiteral("1ぎょう1れつ ふせてある"));
        QCOMPARE(readings::levelName(view, 0), QStringLiteral("Lebel 1"));
        QCOMPARE(readings::levelName(view, 1), QStringLiteral("Lebel 2 つかえません"));
    }

    // What assistive technology is told has changed, from what the game's
    // signals told in one handler alone: each control whose name,
    // description or state changed, a control that came or left told only
    // that, nothing for a control that did not change (the candidates
    // enabled or disabled, the focus: the toolkit tells them).
    void whatChangedIsWhatHappened_data()
    {
        namespace h = happened;
        const int none = GameModel::none;
        QTest::addColumn<QString>("language");
        QTest::addColumn<std::vector<Happening>>("told");
        QTest::addColumn<QStringList>("changed");
        const auto row = [](const char* name, std::vector<Happening> told, QStringList changed,
                            const char* language = "ja") {
            changed.sort();
            QTest::newRow(name) << QString::fromLatin1(language) << told << changed;
        };
        std::array<int, 12> nothingDealt;
        nothingDealt.fill(none);
        const GameModel::Deal fresh = dealOf(nothingDealt, {});
        // Lebel 1 right: its answer, cell 0 (エアコン), uncovered.
        const GameModel::Deal answered = dealOf(firstRowPictures, {0});

        row("Lebel 1 starts in a fresh game", {h::LevelStarted{0, dealOf(firstRowPictures, {0, 1, 2}), fresh}},
            each("cell", {0, 1, 2}, {"name", "description"}) + QStringList{"level 0 left"});
        // Cell 0 stays uncovered with another picture (しろくま): its name.
        row("Lebel 2 starts after the verdict", {h::LevelStarted{1, dealOf(threeRowsPictures, {6, 0, 11, 3}), answered}},
            each("cell", {6, 11, 3}, {"name", "description"})
                + QStringList{"cell 0 name", "level 1 left", "prompt 0 left"} + allCandidates("left"));
        row("Lebel 2 starts, the answer's cell covered now",
            {h::LevelStarted{1, dealOf(threeRowsPictures, {6, 11, 3, 4}), answered}},
            each("cell", {0, 6, 11, 3, 4}, {"name", "description"})
                + QStringList{"level 1 left", "prompt 0 left"} + allCandidates("left"));
        row("Lebel 2 starts, the answer's picture uncovered again in its cell",
            {h::LevelStarted{1, dealOf(firstRowPictures, {1, 0, 2, 3}), answered}},
            each("cell", {1, 2, 3}, {"name", "description"})
                + QStringList{"level 1 left", "prompt 0 left"} + allCandidates("left"));
        row("the question opens", {h::QuestionOpened{0, 0, cellsOf({0, 1, 2})}},
            each("cell", {0, 1, 2}, {"name", "description"})
                + QStringList{"cell 0 animated", "prompt 0 came"} + allCandidates("came"));
        row("the question opens, twelve cells", {h::QuestionOpened{4, 7, cellsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})}},
            each("cell", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"name", "description"})
                + QStringList{"cell 7 animated", "prompt 0 came"} + allCandidates("came"));
        row("a blink", {h::Blinked{0, true}}, {});
        row("a blink back", {h::Blinked{6, false}}, {});
        row("right, Lebel 2 unlocked", {h::Answered{0, 5, true, 1, 0}},
            each("cell", {0}, {"name", "description", "animated"}) + QStringList{"prompt 0 name", "level 1 name"});
        row("right at Lebel Sp, nothing unlocked", {h::Answered{4, 3, true, none, 9}},
            each("cell", {9}, {"name", "description", "animated"}) + QStringList{"prompt 0 name"});
        row("wrong at Lebel 3", {h::Answered{2, 9, false, none, 6}},
            each("cell", {6}, {"name", "description", "animated"}) + QStringList{"prompt 0 name"});
        row("the finale starts", {h::FinaleStarted{9}}, each("cell", {9}, {"name", "description"}) + allCandidates("left"));
        row("a cover written", {h::CoverWritten{5}}, {"cell 5 name"});
        row("the last cover written", {h::CoverWritten{11}}, {"cell 11 name"});
        row("the slogan", {h::SloganShown{}},
            each("cell", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {"name"})
                + QStringList{"prompt 0 left", "showcase 0 came", "showcase 1 came", "showcase 2 came"});
        // "blank" on the eighth cover, in the message and in the slogan.
        row("the slogan in English", {h::SloganShown{}},
            each("cell", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}, {"name"})
                + QStringList{"prompt 0 left", "showcase 0 came", "showcase 1 came", "showcase 2 came"},
            "en");
        row("the showcase changes, one picture as it was",
            {h::ShowcaseChanged{0, 3, none}, h::ShowcaseChanged{1, 7, 7}, h::ShowcaseChanged{2, 12, 4}},
            each("showcase", {0, 2}, {"name", "description"}));
        row("the colour turns", {h::Coloured{true}}, {});
        row("nothing", {}, {});
    }
    void whatChangedIsWhatHappened()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        QFETCH(std::vector<Happening>, told);
        QFETCH(QStringList, changed);
        QCOMPARE(saidChanged(whatChanged(told)), changed);
    }

    // The arrow keys move among the candidates along a row or a column,
    // and stop at the grid's edges; other keys do not move.
    void arrowsStopAtTheGridsEdges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        const int none = -1;
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << 7;
        QTest::newRow("left at the left edge") << 7 << int(Qt::Key_Left) << 7;
        QTest::newRow("up at the top") << 3 << int(Qt::Key_Up) << 3;
        QTest::newRow("right at the right edge") << 13 << int(Qt::Key_Right) << 13;
        QTest::newRow("down at the bottom") << 16 << int(Qt::Key_Down) << 16;
        QTest::newRow("up from the bottom row") << 16 << int(Qt::Key_Up) << 9;
        QTest::newRow("left") << 20 << int(Qt::Key_Left) << 19;
        QTest::newRow("not an arrow") << 5 << int(Qt::Key_Return) << none;
    }
    void arrowsStopAtTheGridsEdges()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QCOMPARE(candidateAfter(from, key).value_or(-1), to);
    }
};

QTEST_MAIN(AccessRules)
#include "access_rules.moc"
