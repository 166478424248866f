// What assistive technology is told through a real accessibility bus: the
// window's tree as a screen reader walks it, the announcements as they are
// sent, the focus events, the changes reported, and the press action. The
// words themselves are the rules' tables (access_rules).

#include "game.h"
#include "access/focus_chain.h"
#include "access/focus_mover.h"
#include "access/happenings.h"
#include "access/readings.h"
#include "services/cues.h"
#include "window/design.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaEnum>
#include <QTest>
#include <cstring>

namespace {

QAccessibleInterface* read(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QObject* object)
{
    return read(object)->text(QAccessible::Name);
}

// The window active, as a player's is.
bool activated(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The controls the object names as its controllers.
QObjectList controllers(QObject* object)
{
    QObjectList found;
    for (const auto& [other, relation] : read(object)->relations(QAccessible::Controller))
        found << other->object();
    return found;
}

// The notification that speaks, where the toolkit has no announcements of
// its own; it is among the window's children once it has spoken.
constexpr int announcers = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) ? 0 : 1;

void pressAccessibly(QWidget* widget)
{
    QAccessibleActionInterface* actions = read(widget)->actionInterface();
    QVERIFY(actions);
    QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
             qPrintable(read(widget)->text(QAccessible::Name)));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// Everything the window tells assistive technology while it is installed
// (in a session where assistive technology is on, tests/session/atspi/session.sh):
// the announcements (the announcer shown with its name), and how often each
// control was told to be enabled or disabled in one handler.
struct Listener {
    static inline QStringList announcements;
    static inline QMap<QObject*, int> stateChanges;
    static inline int mostStateChangesOfOneControl = 0;
    // Told that it has the focus (a focus event, or its focused state).
    static inline QObjectList toldFocused;
    static inline QObjectList describedAnew;

    static void handler(QAccessibleEvent* event)
    {
        QObject* object = event->object();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement && qobject_cast<vorlane*>(object))
            announcements << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        if (event->type() == QAccessible::Focus
            || (event->type() == QAccessible::StateChanged
                && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().focused))
            toldFocused << object;
        if (event->type() == QAccessible::DescriptionChanged)
            describedAnew << object;
        auto* window = object ? qobject_cast<vorlane*>(object->parent()) : nullptr;
        if (!window)
            return;
        const WindowAccess* access = WindowAccess::of(window);
        if (event->type() == QAccessible::ObjectShow && access && object == access->announcer())
            announcements << read(object)->text(QAccessible::Name);
        if (event->type() == QAccessible::StateChanged
            && static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled) {
            const int n = ++stateChanges[object];
            mostStateChangesOfOneControl = std::max(mostStateChangesOfOneControl, n);
        }
    }
    Listener()
    {
        announcements.clear();
        stateChanges.clear();
        mostStateChangesOfOneControl = 0;
        toldFocused.clear();
        describedAnew.clear();
        QAccessible::installUpdateHandler(handler);
    }
    ~Listener()
    {
        QAccessible::installUpdateHandler(nullptr);
    }
    // Between handlers.
    static void nextHandler() { stateChanges.clear(); }
};

// Every event the window tells assistive technology, by kind: the event's
// type, and for a change of state each state that changed, as
// "StateChanged focusable"; with the control it is about.
struct Tally {
    static inline QMap<QString, int> kinds;
    static inline int events = 0;

    static QString stateNames(const QAccessible::State& s)
    {
        QStringList names;
#define VORLANE_STATE(field) if (s.field) names << QStringLiteral(#field);
        VORLANE_STATE(disabled) VORLANE_STATE(selected) VORLANE_STATE(focusable) VORLANE_STATE(focused)
        VORLANE_STATE(pressed) VORLANE_STATE(checkable) VORLANE_STATE(checked) VORLANE_STATE(checkStateMixed)
        VORLANE_STATE(readOnly) VORLANE_STATE(hotTracked) VORLANE_STATE(defaultButton) VORLANE_STATE(expanded)
        VORLANE_STATE(collapsed) VORLANE_STATE(busy) VORLANE_STATE(expandable) VORLANE_STATE(marqueed)
        VORLANE_STATE(animated) VORLANE_STATE(invisible) VORLANE_STATE(offscreen) VORLANE_STATE(sizeable)
        VORLANE_STATE(movable) VORLANE_STATE(selfVoicing) VORLANE_STATE(selectable) VORLANE_STATE(linked)
        VORLANE_STATE(traversed) VORLANE_STATE(multiSelectable) VORLANE_STATE(extSelectable)
        VORLANE_STATE(passwordEdit) VORLANE_STATE(hasPopup) VORLANE_STATE(modal) VORLANE_STATE(active)
        VORLANE_STATE(invalid) VORLANE_STATE(editable) VORLANE_STATE(multiLine) VORLANE_STATE(selectableText)
        VORLANE_STATE(supportsAutoCompletion) VORLANE_STATE(searchEdit)
#undef VORLANE_STATE
        return names.join(QLatin1Char(' '));
    }
    static QString typeName(QAccessible::Event type)
    {
        return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(type));
    }
    static void handler(QAccessibleEvent* event)
    {
        QString kind = typeName(event->type());
        if (event->type() == QAccessible::StateChanged)
            kind += QLatin1Char(' ') + stateNames(static_cast<QAccessibleStateChangeEvent*>(event)->changedStates());
        ++kinds[kind];
        ++events;
    }
    Tally()
    {
        clear();
        QAccessible::installUpdateHandler(handler);
    }
    ~Tally() { QAccessible::installUpdateHandler(nullptr); }
    static void clear()
    {
        kinds.clear();
        events = 0;
    }
    static QString said()
    {
        QStringList lines;
        for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind)
            lines << QStringLiteral("%1 x %2").arg(kind.value()).arg(kind.key());
        return lines.join(QStringLiteral("; "));
    }
};


// The oracle for what is told of a change: every control as assistive
// technology reads it around a handler, and every event told meanwhile.
struct Reading {
    bool present = false;
    QString name, description;
    QAccessible::State state;
};

std::vector<Reading> readAll(const WindowAccess& access)
{
    std::vector<Reading> all;
    for (const Control& control : access.controls().list()) {
        QAccessibleInterface* iface = read(control.object);
        Reading r;
        r.present = control.present();
        if (iface) {
            r.name = iface->text(QAccessible::Name);
            r.description = iface->text(QAccessible::Description);
            r.state = iface->state();
        }
        r.state.focused = false;  // the toolkit's, told as the focus moves
        all.push_back(r);
    }
    return all;
}

// The events that tell a change of a control, one entry a change: its
// type, and for a change of state each state, as "StateChanged animated".
QStringList changesTold(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed: return {Tally::typeName(event->type())};
    case QAccessible::StateChanged: {
        QAccessible::State changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        changed.focused = false;
        QStringList each;
        for (const QString& state : Tally::stateNames(changed).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            each << QStringLiteral("StateChanged ") + state;
        return each;
    }
    default: return {};
    }
}

// What the oracle expects told of a control from its readings before and
// after: a control that comes or goes, only that; else each of its name,
// description and states that changed, once (a widget enabled or disabled
// while out of the tree included: the candidates, enabled as the next
// question shows them, come as they are). But for what the toolkit tells
// by itself: the announcer's name as it is set, also as it first comes.
QStringList changesSeen(const Control& control, const Reading& before, const Reading& after)
{
    QStringList seen;
    if (before.present != after.present) {
        seen << (after.present ? QStringLiteral("ObjectCreated") : QStringLiteral("ObjectDestroyed"));
        if (control.kind == Control::Kind::Announcer && before.name != after.name)
            seen << QStringLiteral("NameChanged");
        return seen;
    }
    if (before.name != after.name)
        seen << QStringLiteral("NameChanged");
    if (before.description != after.description)
        seen << QStringLiteral("DescriptionChanged");
    QAccessible::State flipped;
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 a, b;
    std::memcpy(&a, &before.state, sizeof a);
    std::memcpy(&b, &after.state, sizeof b);
    const quint64 x = a ^ b;
    std::memcpy(static_cast<void*>(&flipped), &x, sizeof x);
    for (const QString& state : Tally::stateNames(flipped).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        seen << QStringLiteral("StateChanged ") + state;
    return seen;
}

struct Oracle {
    // Every change told, with the object it is about, in order.
    static inline QList<QPair<QObject*, QString>> told;

    static void handler(QAccessibleEvent* event)
    {
        for (const QString& change : changesTold(event))
            told.append({event->object(), change});
    }
    Oracle() { told.clear(); QAccessible::installUpdateHandler(handler); }
    ~Oracle() { QAccessible::installUpdateHandler(nullptr); }
};

// Names a control for a failure's message.
QString controlName(const Control& control)
{
    static const char* const kinds[] = {"link", "title", "cell", "level", "prompt", "candidate", "showcase",
                                        "announcer"};
    return QStringLiteral("%1 %2").arg(QLatin1String(kinds[int(control.kind)])).arg(control.index);
}
}  // namespace

class AccessibleNames : public QObject {
    Q_OBJECT

private slots:
    // Qt learns that assistive technology is on from the session's
    // accessibility bus a moment after it starts.
    void initTestCase()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 60000);
    }

    void theWindowAndItsControls()
    {
        Game game;
        vorlane& w = game.w();
        QAccessibleInterface* window = read(&w);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("vorlane"));
        // A hidden control is left out: the prompt, the candidates, the
        // showcase and the announcer are not there yet.
        QCOMPARE(window->childCount(), 4 + 12 + 5);
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
            QVERIFY(child->role() != QAccessible::Client && child->role() != QAccessible::NoRole);
            QCOMPARE(child->parent()->object(), &w);
            QCOMPARE(window->indexOfChild(child), i);
        }
        const struct {
            QObject* control;
            QAccessible::Role role;
            QString name;
        } controls[] = {
            {w.controls().oyo, QAccessible::Link, QStringLiteral("およみください")},
            {w.controls().hp, QAccessible::Link, QStringLiteral("ホームページ")},
            {w.controls().retr, QAccessible::Link, QStringLiteral("リトライ")},
            {w.controls().lev[0], QAccessible::Button, QStringLiteral("Lebel 1")},
            {w.controls().lev[4], QAccessible::Button, QStringLiteral("Lebel Sp つかえません")},
            {w.controls().Label1, QAccessible::StaticText, QStringLiteral("Vorlane")},
            {w.controls().ate, QAccessible::StaticText,
             QStringLiteral("てんめつしている かんきょうイラストを あててください")},
            {w.controls().mas2[0], QAccessible::Button, QStringLiteral("しろくま")},
            {game.access().cell(6), QAccessible::Graphic, QStringLiteral("2ぎょう3れつ ふせてある")},
            {w.controls().mas3[1], QAccessible::Graphic, QStringLiteral("えなし")},
        };
        for (const auto& c : controls) {
            QCOMPARE(read(c.control)->role(), c.role);
            QCOMPARE(name(c.control), c.name);
        }
        QSet<QString> subjects;
        for (PictureBox* candidate : w.controls().mas2)
            subjects.insert(name(candidate));
        QCOMPARE(subjects.size(), board::candidates);
        QVERIFY(read(w.controls().lev[0])->state().focusable && !read(w.controls().lev[0])->state().disabled);
        QVERIFY(read(w.controls().lev[1])->state().disabled);
        QVERIFY(read(w.controls().mas2[0])->state().disabled);  // hidden: a click would not act
        game.playTo(Game::Phase::Question);
        // "Lebel 1" is being played; the announcer has spoken.
        QCOMPARE(window->childCount(), 4 + 12 + 4 + 1 + 21 + announcers);
        QCOMPARE(window->indexOfChild(read(w.controls().ate)), 4 + 12 + 4);
        QCOMPARE(window->indexOfChild(read(w.controls().mas2[20])), window->childCount() - 1 - announcers);
        if (QWidget* announcer = game.access().announcer()) {
            QCOMPARE(read(announcer)->role(), QAccessible::Notification);
            QCOMPARE(window->indexOfChild(read(announcer)), window->childCount() - 1);
        }
        QCOMPARE(window->indexOfChild(read(w.controls().mas3[0])), -1);
        // A button is read by its name and role, without a key after it.
        QCOMPARE(read(w.controls().lev[0])
                     ->actionInterface()
                     ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList());
    }

    // The announcement is said through the bus, and a press through the
    // action plays as a click: "Lebel 1" dealt so that cells 0 and 1 hold
    // illustration 5 and cell 2 illustration 9; cells 0 (the target), 1
    // and 2 are uncovered.
    void aLevelReadAloud()
    {
        Listener listener;
        Game game;
        for (int picture : {5, 5, 9, 0, 1, 2, 3, 4, 6, 7, 8, 10})
            game.random.pick(picture, 21);
        for (int cell : {0, 1, 2})
            game.random.pick(cell, 12);
        vorlane& w = game.w();
        pressAccessibly(w.controls().lev[0]);
        QCOMPARE(Listener::announcements, QStringList{QStringLiteral("おぼえてください 1ぎょう 1れつ エアコン 2れつ エアコン 3れつ でんきゅう")});
        game.toQuestion();
        pressAccessibly(w.controls().mas2[5]);
        QCOMPARE(game.sound.commands.back(), std::string(R"(play "atari.mp3")"));
        QCOMPARE(Listener::announcements.last(), QStringLiteral("あたりです つぎのレベルをプレイできます"));
        pressAccessibly(w.controls().mas2[9]);  // disabled: nothing happens
        QCOMPARE(game.sound.commands.size(), size_t(1));
    }

    // What a screen reader hears of its own accord through a whole game is
    // what the rules give for each handler (their words are tested in
    // access_rules): said once, for the levels' starts, questions and
    // verdicts, the finale's message and slogan, nothing for the blinking,
    // the showcase or each character. No handler tells twice that a control
    // is enabled or disabled: with 21 candidates, screen readers take that
    // for a flood of events and drop events, the announcement among them.
    void whatTheAnnouncerSays()
    {
        Listener listener;
        Game game;
        vorlane& w = game.w();
        QStringList expected;
        const auto step = [&](auto press) {
            Listener::nextHandler();
            Happenings seen(game.w().model(), nullptr);
            press();
            const QString said = readings::announcement(kindOf(seen.take()), playerView(game.w().model())).text;
            if (!said.isEmpty())
                expected << said;
            QVERIFY(Listener::mostStateChangesOfOneControl <= 1);
        };
        for (int level = 0; level < board::levels; ++level) {
            step([&] { game.startLevel(level); });
            step([&] { game.toQuestion(); });
            for (int blink = 0; blink < 7; ++blink)
                step([&] { game.clock.advance(GameModel::blinkInterval); });
            step([&] { game.click(w.controls().mas2[game.answer()]); });
        }
        step([&] { game.clock.advance(GameModel::finaleStartInterval); });
        for (int tick = 0; tick < 13 + 12; ++tick)
            step([&] { game.clock.advance(GameModel::messageInterval); });
        QCOMPARE(expected.size(), 3 * board::levels + 2);
        QCOMPARE(Listener::announcements, expected);

        pressAccessibly(w.controls().retr);
        Game::settle();
        game.startLevel(0);
        game.toQuestion();
        game.click(game.controls().mas2[game.wrongAnswer()]);
        QCOMPARE(Listener::announcements.last(), QStringLiteral("はずれです さいプレイはリトライをおしてください めざせ Level Sp"));
    }

    // Ctrl+M told as it switches the sound, Ctrl+H as it switches the
    // contrast, each once, in the game's language.
    void theSwitchesAreTold()
    {
        Listener listener;
        Game game;
        // The keys reach the window the player has active.
        QVERIFY(activated(game.w()));
        for (const int key : {Qt::Key_M, Qt::Key_M, Qt::Key_H, Qt::Key_H})
            QTest::keyClick(game.w().windowHandle(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(Listener::announcements,
                 (QStringList{QStringLiteral("サウンド オフ"), QStringLiteral("サウンド オン"),
                              QStringLiteral("ハイコントラスト オン"), QStringLiteral("ハイコントラスト オフ")}));
    }

    // Played by keys: each control the focus goes to is told so once, and
    // one that keeps the focus while handlers run (the first candidate while
    // the target blinks, Retry through the finale) is told nothing more.
    // The focus goes to the first candidate once the blinking cell has been
    // announced, a moment later.
    void theFocusedControlIsToldOnce()
    {
        Listener listener;
        Game game;
        vorlane& w = game.w();
        QVERIFY(activated(w));
        QVERIFY(game.access().focus().press(w.controls().lev[0]));
        game.toQuestion();
        QTRY_COMPARE(QApplication::focusWidget(), w.controls().mas2[0]);
        QCOMPARE(Listener::toldFocused.count(w.controls().mas2[0]), 1);
        Listener::toldFocused.clear();
        game.clock.advance(500 * 5);  // five blinks: five handlers
        QCOMPARE(QApplication::focusWidget(), w.controls().mas2[0]);
        QCOMPARE(Listener::toldFocused, QObjectList());

        QVERIFY(game.access().focus().press(w.controls().mas2[game.wrongAnswer()]));
        QTRY_COMPARE(QApplication::focusWidget(), w.controls().retr);
        QCOMPARE(Listener::toldFocused.count(w.controls().retr), 1);
        Listener::toldFocused.clear();
        game.clock.advance(60000);
        QCOMPARE(Listener::toldFocused, QObjectList());
    }

    // A press lets the focus go while the handler's announcement is said,
    // and nothing is told focused meanwhile (a screen reader would name the
    // window after every press). The control the focus goes to next names
    // the pressed one as its one controller (a screen reader reads only the
    // first), so that the move is taken as following from the press and the
    // announcement is said on.
    void theNextStopFollowsFromThePress()
    {
        Listener listener;
        Game game;
        vorlane& w = game.w();
        QVERIFY(activated(w));
        QTRY_COMPARE(w.focusWidget(), w.controls().lev[0]);
        for (int level = 0; level < 2; ++level) {
            Listener::toldFocused.clear();
            QVERIFY(game.access().focus().press(w.controls().lev[level]));
            QCOMPARE(w.focusWidget(), nullptr);
            game.toQuestion();
            QTRY_COMPARE(w.focusWidget(), w.controls().mas2[0]);
            QCOMPARE(controllers(w.controls().mas2[0]), QObjectList{w.controls().lev[level]});
            const int answer = game.answer();
            QVERIFY(game.access().focus().press(w.controls().mas2[answer]));
            QTRY_COMPARE(w.focusWidget(), w.controls().lev[level + 1]);
            QCOMPARE(controllers(w.controls().lev[level + 1]), QObjectList{w.controls().mas2[answer]});
            QVERIFY(!Listener::toldFocused.contains(&w));
        }
        QVERIFY(game.access().focus().press(w.controls().lev[2]));
        game.toQuestion();
        const int miss = game.wrongAnswer();
        QVERIFY(game.access().focus().press(w.controls().mas2[miss]));
        QTRY_COMPARE(w.focusWidget(), w.controls().retr);
        QCOMPARE(controllers(w.controls().retr), QObjectList{w.controls().mas2[miss]});
        QVERIFY(!Listener::toldFocused.contains(&w));
    }

    // A key pressed while the focus waits for the announcement to be taken
    // in moves the focus at once, and acts from there as it would have a
    // moment later.
    void aKeyInTheWaitActsFromWhereTheFocusGoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focused");  // a candidate, or -1: pressed
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << 7;
        QTest::newRow("Return") << int(Qt::Key_Return) << -1;
        QTest::newRow("Space") << int(Qt::Key_Space) << -1;
    }
    void aKeyInTheWaitActsFromWhereTheFocusGoes()
    {
        QFETCH(int, key);
        QFETCH(int, focused);
        Game game;
        vorlane& w = game.w();
        QVERIFY(activated(w));
        QVERIFY(game.access().focus().press(w.controls().lev[0]));
        game.toQuestion();
        QCOMPARE(w.focusWidget(), nullptr);  // waiting for the blinking cell to be said
        const bool answerIsFirst = game.answer() == 0;
        QTest::keyClick(w.windowHandle(), Qt::Key(key));
        if (focused >= 0) {
            QCOMPARE(w.focusWidget(), w.controls().mas2[focused]);
            QCOMPARE(playerView(w.model()).phase, Game::Phase::Question);
        } else {
            QCOMPARE(playerView(w.model()).phase, answerIsFirst ? Game::Phase::Right : Game::Phase::Wrong);
        }
    }

    // After Retry (by key or through assistive technology, the same press)
    // the fresh window's first control takes the focus once the window is
    // active, and neither another control nor the window
    // itself before it (Qt would give the focus to the first in the chain):
    // a move within the window, which a screen reader speaks after the
    // window's name, and told once.
    void aFreshWindowsFocusComesOnceItIsActive()
    {
        Listener listener;
        Game game;
        game.playTo(Game::Phase::Wrong);
        vorlane* old = game.window();
        QVERIFY(activated(*old));
        QTRY_COMPARE(old->focusWidget(), old->controls().retr);
        Listener::toldFocused.clear();
        QVERIFY(game.access().focus().press(old->controls().retr));
        vorlane& fresh = game.w();
        QVERIFY(&fresh != old);
        // Nor Retry again (Orca 48 would take that in after the fresh
        // window's name, and say the name once more).
        QVERIFY(!Listener::toldFocused.contains(old->controls().retr));
        QCOMPARE(fresh.focusWidget(), nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&fresh));
        QTRY_COMPARE(fresh.focusWidget(), fresh.controls().lev[0]);
        Game::settle();
        QCOMPARE(Listener::toldFocused.count(fresh.controls().lev[0]), 1);
        QVERIFY(!Listener::toldFocused.contains(&fresh));  // a screen reader would name it again
        for (QWidget* control : WindowAccess::of(&fresh)->focusChain().readingOrder())
            QVERIFY2(control == fresh.controls().lev[0] || !Listener::toldFocused.contains(control),
                     qPrintable(name(control)));
    }

    // A cell's description says whether it is covered and whether it
    // blinks; each change is told, so that a client that keeps
    // descriptions reads the new one.
    void aCellsNewDescriptionIsTold()
    {
        Listener listener;
        Game game;
        game.startLevel(0);
        const QSet<int> uncovered = game.uncoveredCells();
        QCOMPARE(uncovered.size(), 3);
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(Listener::describedAnew.count(game.access().cell(i)), uncovered.contains(i) ? 1 : 0);
        const QString shown = name(game.access().cell(game.target()));
        QVERIFY(read(game.access().cell(game.target()))->text(QAccessible::Description).contains(QStringLiteral("ひらいている")));
        Listener::describedAnew.clear();
        game.toQuestion();
        // All covered again; the target also blinks.
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(Listener::describedAnew.count(game.access().cell(i)), uncovered.contains(i) ? 1 : 0);
        QVERIFY(read(game.access().cell(game.target()))->text(QAccessible::Description).contains(QStringLiteral("てんめつちゅう")));
        QVERIFY(name(game.access().cell(game.target())) != shown);
    }

    // The oracle: a whole game in virtual time (every level, a miss and
    // Retry, the finale to its slogan, the showcase changing and the
    // colour turning), one handler at a time. Around each, every control
    // is read as assistive technology reads it; exactly the controls whose
    // name, description or state changed are told so, each change once,
    // and a control that comes or goes is told only that. Whatever tells
    // it (the toolkit a widget enabled, the report the rest), nothing else
    // is told of any object but the focus.
    void everyChangeToldOnce()
    {
        Oracle oracle;
        Game game;
        int handlers = 0, changes = 0;
        QSet<QString> kinds;
        QStringList faults;
        const auto handler = [&](const char* moment, auto run) {
            const std::vector<Reading> before = readAll(game.access());
            Oracle::told.clear();
            run();
            const std::vector<Reading> after = readAll(game.access());
            const std::vector<Control>& controls = game.access().controls().list();
            QList<QPair<QObject*, QString>> unmatched = Oracle::told;
            for (size_t i = 0; i < controls.size(); ++i) {
                QStringList seen = changesSeen(controls[i], before[i], after[i]), told;
                for (const auto& [object, change] : std::as_const(Oracle::told))
                    if (object == controls[i].object)
                        told << change;
                unmatched.removeIf([&](const auto& entry) { return entry.first == controls[i].object; });
                seen.sort();
                told.sort();
                if (told != seen)
                    faults << QStringLiteral("%1 %2: told %3, changed %4")
                                  .arg(QLatin1String(moment), controlName(controls[i]), told.join(QLatin1Char(',')),
                                       seen.join(QLatin1Char(',')));
                changes += int(seen.size());
                for (const QString& kind : std::as_const(seen))
                    kinds.insert(kind);
            }
            for (const auto& [object, change] : std::as_const(unmatched))
                faults << QStringLiteral("%1: %2 of a %3, not a control")
                              .arg(QLatin1String(moment), change,
                                   QLatin1String(object ? object->metaObject()->className() : "nothing"));
            ++handlers;
        };
        const auto ticks = [&](const char* moment, std::int64_t ms) {
            const std::int64_t until = game.clock.now() + ms;
            for (bool ticked = true; ticked;) {
                handler(moment, [&] { ticked = game.clock.stepUntil(until); });
                handlers -= !ticked;
            }
        };
        const auto level = [&](int k, bool right) {
            handler("level start", [&] { game.startLevel(k); });
            ticks("memorize", GameModel::maskInterval);
            ticks("blinks", GameModel::blinkInterval * 3);
            handler(right ? "right" : "wrong",
                    [&] { game.click(game.controls().mas2[right ? game.answer() : game.wrongAnswer()]); });
        };
        level(0, true);
        level(1, false);
        game.click(game.controls().retr);
        Game::settle();
        for (int k = 0; k < board::levels; ++k)
            level(k, true);
        ticks("finale", GameModel::finaleStartInterval + GameModel::messageInterval * 13 + 7000);
        QCOMPARE(playerView(game.model()).phase, Game::Phase::Slogan);
        for (const QString& fault : std::as_const(faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 changes told otherwise than they were made")
                                                  .arg(faults.size())));
        QVERIFY(handlers > 60);
        // Each kind of change was met.
        for (const char* kind : {"NameChanged", "DescriptionChanged", "ObjectCreated", "ObjectDestroyed",
                                 "StateChanged animated", "StateChanged disabled"})
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        QVERIFY(changes > 300);
    }

    // Each moment of a game tells what changed in it, once, and nothing
    // more: no state flipped and flipped back, no event for a control that
    // did not change (the oracle above finds which changed; here the
    // events are counted, as a screen reader receives them). Counted by
    // every kind of event. Where the toolkit has
    // no announcements of its own, the announcer's name, showing and hiding
    // tell the announcement.
    void eachMomentToldOnce()
    {
        using Kinds = QMap<QString, int>;
        // The first time, the announcer comes into the tree, hidden until
        // then.
        const auto withAnnouncement = [](Kinds kinds, bool first = false) {
            if (announcers) {
                kinds[QStringLiteral("NameChanged")] += 1;
                kinds[QStringLiteral("ObjectShow")] += 1;
                kinds[first ? QStringLiteral("ObjectCreated") : QStringLiteral("ObjectHide")] += 1;
            } else {
                kinds[QStringLiteral("Announcement")] += 1;
            }
            return kinds;
        };
        Game game;
        Tally tally;
        game.startLevel(0);
        QCOMPARE(game.uncoveredCells().size(), 3);
        // A level starts in a fresh game: three cells uncovered (their
        // covers hidden), "Lebel 1" hidden, and so out of the tree.
        QCOMPARE(Tally::kinds, withAnnouncement({{QStringLiteral("DescriptionChanged"), 3},
                                                 {QStringLiteral("NameChanged"), 3},
                                                 {QStringLiteral("ObjectDestroyed"), 1},
                                                 {QStringLiteral("ObjectHide"), 1 + 3}},
                                                true));
        // A question opens: the cells uncovered until then covered again,
        // the target blinking among them; the 21 candidates and the prompt
        // shown, and so in the tree; the target's picture box hidden.
        const auto questionOpening = [&](int covered) {
            return withAnnouncement({{QStringLiteral("DescriptionChanged"), covered},
                                     {QStringLiteral("NameChanged"), covered},
                                     {QStringLiteral("ObjectCreated"), 21 + 1},
                                     {QStringLiteral("ObjectShow"), 21 + 1 + covered},
                                     {QStringLiteral("ObjectHide"), 1},
                                     {QStringLiteral("StateChanged animated"), 1}});
        };
        Tally::clear();
        game.clock.advance(GameModel::maskInterval);
        QCOMPARE(Tally::kinds, questionOpening(3));
        Tally::clear();
        // A blink turns the target's light: nothing a reader is told of
        // changes (it is said to blink throughout the question).
        game.clock.advance(GameModel::blinkInterval);
        QCOMPARE(Tally::kinds, Kinds());
        game.click(game.controls().mas2[game.answer()]);
        // The pick: the target uncovered, its blinking over, the verdict in
        // the prompt, "Lebel 2" open and named so; the candidates disabled
        // (told by the toolkit, once each) and "Lebel 2" enabled.
        QCOMPARE(Tally::kinds, withAnnouncement({{QStringLiteral("DescriptionChanged"), 1},
                                                 {QStringLiteral("NameChanged"), 3},
                                                 {QStringLiteral("ObjectShow"), 1},
                                                 {QStringLiteral("ObjectHide"), 1},
                                                 {QStringLiteral("StateChanged animated"), 1},
                                                 {QStringLiteral("StateChanged disabled"), 21 + 1}}));

        // The next level starts after the verdict: the answer covered again
        // (its cover shown), five cells uncovered, none of them the
        // answer's; "Lebel 2", the prompt and the candidates hidden.
        const int answered = game.target();
        Tally::clear();
        game.startLevel(1);
        QCOMPARE(game.uncoveredCells().size(), 5);
        QVERIFY(!game.uncoveredCells().contains(answered));
        QCOMPARE(Tally::kinds, withAnnouncement({{QStringLiteral("DescriptionChanged"), 1 + 5},
                                                 {QStringLiteral("NameChanged"), 1 + 5},
                                                 {QStringLiteral("ObjectDestroyed"), 1 + 1 + 21},
                                                 {QStringLiteral("ObjectHide"), 1 + 1 + 21 + 5},
                                                 {QStringLiteral("ObjectShow"), 1}}));

        // Its question opens as the first did, with five cells covered
        // again: the candidates, disabled since the verdict and enabled
        // while hidden, come into the tree as they are, told only that.
        Tally::clear();
        game.clock.advance(GameModel::maskInterval);
        QCOMPARE(Tally::kinds, questionOpening(5));
        game.click(game.controls().mas2[game.answer()]);
        for (int level = 2; level < board::levels; ++level)
            game.winLevel(level);
        // The finale starts: the answer covered again, the candidates
        // hidden; nothing said.
        Tally::clear();
        game.clock.advance(GameModel::finaleStartInterval);
        QCOMPARE(Tally::kinds, (Kinds{{QStringLiteral("DescriptionChanged"), 1},
                                      {QStringLiteral("NameChanged"), 1},
                                      {QStringLiteral("ObjectDestroyed"), 21},
                                      {QStringLiteral("ObjectHide"), 21},
                                      {QStringLiteral("ObjectShow"), 1}}));
        // A cover written: its name.
        Tally::clear();
        game.clock.advance(GameModel::messageInterval);
        QCOMPARE(Tally::kinds, (Kinds{{QStringLiteral("NameChanged"), 1}}));
        game.clock.advance(GameModel::messageInterval * (board::cells - 1));
        // The slogan: every cover's name, the prompt hidden, the showcase
        // shown; the slogan said.
        Tally::clear();
        game.clock.advance(GameModel::messageInterval);
        QCOMPARE(Tally::kinds, withAnnouncement({{QStringLiteral("NameChanged"), board::cells},
                                                 {QStringLiteral("ObjectCreated"), board::showcases},
                                                 {QStringLiteral("ObjectDestroyed"), 1},
                                                 {QStringLiteral("ObjectHide"), 1},
                                                 {QStringLiteral("ObjectShow"), board::showcases}}));
        // The colour turns: nothing a reader is told of changes.
        Tally::clear();
        game.clock.advance(GameModel::colourBlinkInterval);
        QCOMPARE(Tally::kinds, Kinds());
        // The showcase's first pictures, with the colour's third turn.
        game.clock.advance(GameModel::colourBlinkInterval);
        Tally::clear();
        game.clock.advance(GameModel::colourBlinkInterval);
        QCOMPARE(Tally::kinds, (Kinds{{QStringLiteral("DescriptionChanged"), board::showcases},
                                      {QStringLiteral("NameChanged"), board::showcases}}));
    }
};

QTEST_MAIN(AccessibleNames)
#include "accessible_names.moc"
