// The window's menu (its items are the window's own actions, each with its
// key, the switches checked where they are on), opened by a right click
// where no control is, the Menu key and Shift+F10; each item does what its
// key does. The notice over the design when zoom, sound, contrast or the
// steady target changes. The steady target, chosen from the menu or asked
// for by the desktop's portal: the target's cover lit for the whole
// question, the game's timeline and what a screen reader is told as when
// it blinks.

#include "desktop/language.h"
#include "fake_portal.h"
#include "game.h"
#include "play/board.h"
#include "window/actions.h"
#include "window/context_menu.h"
#include "window/stage.h"

#include <QAccessible>
#include <QAction>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using Command = Actions::Command;
Q_DECLARE_METATYPE(Command)

namespace {

void key(Game& game, QKeyCombination k)
{
    QTest::keyClick(game.w().windowHandle(), k.key(), k.keyboardModifiers());
    Game::settle();
}

// What the player can tell of the window and the choices, in words.
QString state(Game& game)
{
    const Stage& stage = Stage::of(game.w());
    return QStringLiteral("size %1x%2%3, sound %4, contrast %5, steady %6, read-me opened %7")
        .arg(stage.normalSize().width())
        .arg(stage.normalSize().height())
        .arg(stage.fullScreen() ? QStringLiteral(" fullscreen") : QString())
        .arg(game.preferences.soundOn())
        .arg(stage.highContrast())
        .arg(game.w().steadyTarget())
        .arg(game.shell.opened.size());
}

QMenu& menuOf(Game& game)
{
    return ContextMenu::of(game.w()).menu();
}

// The menu's items, separators left out.
QList<QAction*> items(Game& game)
{
    QList<QAction*> found;
    for (QAction* action : menuOf(game).actions())
        if (!action->isSeparator())
            found << action;
    return found;
}

QColor coverColour(Game& game, int cell)
{
    return game.controls().mask[cell]->backColor();
}

QString cellName(Game& game, int cell)
{
    return QAccessible::queryAccessibleInterface(game.access().cell(cell))->text(QAccessible::Name);
}

}  // namespace

class Menu : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { language::use(language::source); }

    // Its items in order: the window's own actions, not copies; each text
    // in both languages, each key as the menu shows it, which are switches.
    void theItemsAndTheirKeys_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Japanese") << QStringLiteral("ja")
                                  << QStringList{QStringLiteral("フルスクリーン"), QStringLiteral("拡大"), QStringLiteral("縮小"),
                                                 QStringLiteral("元の大きさ"), QStringLiteral("サウンド"),
                                                 QStringLiteral("ハイコントラスト"),
                                                 QStringLiteral("当てるマスを点滅させない"), QStringLiteral("お読みください")};
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{QStringLiteral("Fullscreen"), QStringLiteral("Zoom in"),
                                                QStringLiteral("Zoom out"), QStringLiteral("Original size"),
                                                QStringLiteral("Sound"), QStringLiteral("High contrast"),
                                                QStringLiteral("Steady target"), QStringLiteral("Read me")};
    }
    void theItemsAndTheirKeys()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QVERIFY(language::use(language));
        Game game;
        const QList<QAction*> shown = items(game);
        QCOMPARE(shown.size(), int(Actions::commands.size()));
        QStringList seenTexts, seenKeys, seenSwitches;
        for (int i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i], Actions::of(game.w()).action(Actions::commands[i]));
            seenTexts << shown[i]->text();
            seenKeys << shown[i]->shortcut().toString(QKeySequence::PortableText);
            if (shown[i]->isCheckable())
                seenSwitches << shown[i]->text();
            QVERIFY(shown[i]->isEnabled());
        }
        QCOMPARE(seenTexts, texts);
        QCOMPARE(seenKeys, (QStringList{QStringLiteral("F11"), QStringLiteral("Ctrl++"), QStringLiteral("Ctrl+-"),
                                        QStringLiteral("Ctrl+0"), QStringLiteral("Ctrl+M"), QStringLiteral("Ctrl+H"),
                                        QStringLiteral("Ctrl+T"), QStringLiteral("F1")}));
        QCOMPARE(seenSwitches, (QStringList{texts[0], texts[4], texts[5], texts[6]}));
    }

    // As assistive technology finds it: a menu of items named by their
    // texts, each with its key, the switches checkable and checked where
    // on, in both languages.
    void asAssistiveTechnologyFindsIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sound");
        QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("サウンド");
        QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Sound");
    }
    void asAssistiveTechnologyFindsIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, sound);
        QVERIFY(language::use(language));
        Game game;
        key(game, Qt::Key_Menu);
        QTRY_VERIFY(menuOf(game).isVisible());
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&menuOf(game));
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QStringList names, keys;
        QAccessibleInterface* soundItem = nullptr;
        for (int i = 0; i < menu->childCount(); ++i) {
            QAccessibleInterface* item = menu->child(i);
            if (item->role() == QAccessible::Separator)
                continue;
            QCOMPARE(item->role(), QAccessible::MenuItem);
            names << item->text(QAccessible::Name);
            keys << item->text(QAccessible::Accelerator);
            if (item->text(QAccessible::Name) == sound)
                soundItem = item;
        }
        QCOMPARE(names.size(), int(Actions::commands.size()));
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(names[i], Actions::text(Actions::commands[i]));
            QVERIFY2(!keys[i].isEmpty(), qPrintable(names[i]));
        }
        QVERIFY(soundItem);
        QVERIFY(soundItem->state().checkable);
        QVERIFY(soundItem->state().checked);
        menuOf(game).close();
    }

    // Checked where the switch is on, as the keys, the portal or a fresh
    // window after Retry leave it.
    void checkedWhereOn()
    {
        Game game;
        const auto checked = [&game] {
            QStringList on;
            for (QAction* action : items(game))
                if (action->isChecked())
                    on << action->shortcut().toString(QKeySequence::PortableText);
            return on;
        };
        QCOMPARE(checked(), QStringList{QStringLiteral("Ctrl+M")});
        key(game, Qt::ControlModifier | Qt::Key_M);
        key(game, Qt::ControlModifier | Qt::Key_H);
        key(game, Qt::ControlModifier | Qt::Key_T);
        key(game, Qt::Key_F11);
        QTRY_VERIFY(game.w().isFullScreen());
        QCOMPARE(checked(), (QStringList{QStringLiteral("F11"), QStringLiteral("Ctrl+H"), QStringLiteral("Ctrl+T")}));
        game.preferences.setDesktopReducedMotion(false);
        game.preferences.setDesktopReducedMotion(true);  // the desktop's change drops the choice
        game.click(game.controls().retr);
        Game::settle();
        QTRY_VERIFY(game.w().isFullScreen());
        QCOMPARE(checked(), (QStringList{QStringLiteral("F11"), QStringLiteral("Ctrl+H"), QStringLiteral("Ctrl+T")}));
    }

    // Opened by the Menu key and Shift+F10 with its first item ready for
    // the arrows, and by a right click where a click would act on no
    // control; not by a right click on a link; Escape closes it.
    void whatOpensIt()
    {
        Game game;
        QMenu& menu = menuOf(game);
        for (QKeyCombination opener : {QKeyCombination(Qt::Key_Menu), Qt::ShiftModifier | Qt::Key_F10}) {
            key(game, opener);
            QTRY_VERIFY(menu.isVisible());
            QCOMPARE(menu.activeAction(), items(game).constFirst());
            QTest::keyClick(&menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu.isVisible());
        }
        const QPoint onTheLink = game.controls().lev[0]->geometry().center();
        QContextMenuEvent onLink(QContextMenuEvent::Mouse, game.controls().lev[0]->mapFromParent(onTheLink),
                                 game.w().mapToGlobal(onTheLink));
        QApplication::sendEvent(game.controls().lev[0], &onLink);
        QVERIFY(!menu.isVisible());
        // A cell cannot be clicked: the window's blue and the board alike.
        for (QPoint nowhere : {QPoint(20, 600), game.controls().mas[5]->geometry().center()}) {
            QContextMenuEvent there(QContextMenuEvent::Mouse, nowhere, game.w().mapToGlobal(nowhere));
            QWidget* under = game.w().childAt(nowhere);
            QApplication::sendEvent(under ? under : &game.w(), &there);
            QTRY_VERIFY(menu.isVisible());
            menu.close();
            QTRY_VERIFY(!menu.isVisible());
        }
    }

    // Each item, chosen with the arrows and Enter in the open menu, leaves
    // the game as its key does.
    void eachItemDoesWhatItsKeyDoes_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::newRow("Fullscreen") << 0 << QKeyCombination(Qt::Key_F11);
        QTest::newRow("Zoom in") << 1 << (Qt::ControlModifier | Qt::Key_Plus);
        QTest::newRow("Zoom out") << 2 << (Qt::ControlModifier | Qt::Key_Minus);
        QTest::newRow("Original size") << 3 << (Qt::ControlModifier | Qt::Key_0);
        QTest::newRow("Sound") << 4 << (Qt::ControlModifier | Qt::Key_M);
        QTest::newRow("High contrast") << 5 << (Qt::ControlModifier | Qt::Key_H);
        QTest::newRow("Steady target") << 6 << (Qt::ControlModifier | Qt::Key_T);
        QTest::newRow("Read me") << 7 << QKeyCombination(Qt::Key_F1);
    }
    void eachItemDoesWhatItsKeyDoes()
    {
        QFETCH(int, item);
        QFETCH(QKeyCombination, keys);
        const auto startAt = [](Game& game) {
            // Not at the game's own size, so that each zoom shows.
            game.w().resize(Scale::designSize(1.25));
            Game::settle();
        };
        Game byKey;
        startAt(byKey);
        const QString before = state(byKey);
        key(byKey, keys);
        QTRY_VERIFY(state(byKey) != before);
        const QString noticeByKey = byKey.w().notice().isVisible() ? byKey.w().notice().text() : QString();

        Game byMenu;
        startAt(byMenu);
        QCOMPARE(state(byMenu), before);
        key(byMenu, Qt::ShiftModifier | Qt::Key_F10);
        QMenu& menu = menuOf(byMenu);
        QTRY_VERIFY(menu.isVisible());
        for (int i = 0; i < item; ++i)
            QTest::keyClick(&menu, Qt::Key_Down);
        QCOMPARE(menu.activeAction(), items(byMenu)[item]);
        QTest::keyClick(&menu, Qt::Key_Return);
        QTRY_VERIFY(!menu.isVisible());
        Game::settle();
        QTRY_COMPARE(state(byMenu), state(byKey));
        QCOMPARE(byMenu.w().notice().isVisible() ? byMenu.w().notice().text() : QString(), noticeByKey);
    }

    // The notice: what changed and its key, over the design for two
    // seconds of the window's clock, in the language spoken, as large as
    // the game; a second change tells its own and starts its own two
    // seconds. Switching fullscreen tells none.
    void theNotice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("said");
        const auto ctrl = [](Qt::Key k) { return Qt::ControlModifier | k; };
        QTest::newRow("sound off") << "ja" << ctrl(Qt::Key_M) << QStringLiteral("サウンド オフ · Ctrl+M");
        QTest::newRow("sound off, English") << "en" << ctrl(Qt::Key_M) << QStringLiteral("Sound off · Ctrl+M");
        QTest::newRow("contrast on") << "ja" << ctrl(Qt::Key_H) << QStringLiteral("ハイコントラスト オン · Ctrl+H");
        QTest::newRow("contrast on, English") << "en" << ctrl(Qt::Key_H) << QStringLiteral("High contrast on · Ctrl+H");
        QTest::newRow("zoom in") << "ja" << ctrl(Qt::Key_Plus) << QStringLiteral("ズーム 125% · Ctrl++");
        QTest::newRow("zoom out, English") << "en" << ctrl(Qt::Key_Minus) << QStringLiteral("Zoom 75 % · Ctrl+-");
        QTest::newRow("own size") << "ja" << ctrl(Qt::Key_0) << QStringLiteral("ズーム 100% · Ctrl+0");
        QTest::newRow("steady") << "ja" << ctrl(Qt::Key_T) << QStringLiteral("当てるマス 点滅なし · Ctrl+T");
        QTest::newRow("steady, English") << "en" << ctrl(Qt::Key_T) << QStringLiteral("Steady target on · Ctrl+T");
        QTest::newRow("fullscreen") << "ja" << QKeyCombination(Qt::Key_F11) << QString();
    }
    void theNotice()
    {
        QFETCH(QString, language);
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, said);
        QVERIFY(language::use(language));
        Game game;
        const Notice& notice = game.w().notice();
        key(game, keys);
        if (said.isEmpty()) {
            QVERIFY(!notice.isVisible());
            return;
        }
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.text(), said);
        // Centred on the design, over every control, as large as the game.
        const Scale& scale = Stage::of(game.w()).look().scale;
        QTRY_VERIFY((notice.geometry().center() - scale.area().center()).manhattanLength() <= 2);
        QCOMPARE(game.w().childAt(notice.geometry().center()), nullptr);  // clicks go through it
        QCOMPARE(game.w().children().constLast(), &notice);
        QCOMPARE(notice.font().pixelSize(), scale.length(Notice::pixelSize));
        const QImage shown = game.w().grab().toImage();
        QCOMPARE(shown.pixelColor(notice.geometry().center() + QPoint(0, notice.height() / 2 - 3)).lightness() < 40, true);

        game.clock.advance(Notice::shownFor - 1);
        QVERIFY(notice.isVisible());
        key(game, Qt::ControlModifier | Qt::Key_M);
        game.clock.advance(Notice::shownFor - 1);
        QVERIFY(notice.isVisible());
        game.clock.advance(1);
        QVERIFY(!notice.isVisible());
    }

    // From the menu: the target's cover lit from the question's opening
    // until the answer, through every half second the blink would have
    // turned; the game's timeline and the cell's name for a screen reader
    // as when it blinks. Chosen again, it blinks from where the blink is.
    void aSteadyTargetFromTheMenu()
    {
        Game blinking, steady;
        steady.startLevel(0);
        blinking.startLevel(0);
        items(steady)[6]->trigger();
        QCOMPARE(steady.preferences.steadyChoice(), std::optional<bool>(true));
        steady.toQuestion();
        blinking.toQuestion();
        const int t = steady.target();
        QCOMPARE(blinking.target(), t);
        for (int tick = 0; tick <= 6; ++tick) {
            QCOMPARE(coverColour(steady, t), design::blinkColour);
            QCOMPARE(steady.model().lit(t), blinking.model().lit(t));
            QCOMPARE(cellName(steady, t), cellName(blinking, t));
            for (int i = 0; i < board::cells; ++i)
                if (i != t)
                    QCOMPARE(coverColour(steady, i), design::windowColour);
            steady.clock.advance(GameModel::blinkInterval);
            blinking.clock.advance(GameModel::blinkInterval);
        }
        QVERIFY(cellName(steady, t).contains(QStringLiteral("てんめつちゅう")));
        QCOMPARE(steady.clock.now(), blinking.clock.now());
        items(steady)[6]->trigger();
        QCOMPARE(coverColour(steady, t), coverColour(blinking, t));
        items(steady)[6]->trigger();
        QCOMPARE(coverColour(steady, t), design::blinkColour);
        // Picked: the cell shows its picture, and the next level's covers
        // are plain until its question.
        steady.click(steady.controls().mas2[steady.answer()]);
        QVERIFY(steady.controls().mask[t]->isHidden());
        steady.startLevel(1);
        for (int i = 0; i < board::cells; ++i)
            QCOMPARE(coverColour(steady, i), design::windowColour);
        steady.toQuestion();
        QCOMPARE(coverColour(steady, steady.target()), design::blinkColour);
    }

    // Asked for by the desktop through its portal: GNOME's animations off
    // or KDE's animation factor 0, read at start and followed as they
    // change; a choice from the menu holds until the desktop's changes.
    // The portal's cursor size is the cursor's least.
    void aSteadyTargetFromThePortal_data()
    {
        using Settings = QMap<FakePortal::Setting, QVariant>;
        const FakePortal::Setting gnome{DesktopPortal::gnomeInterface, DesktopPortal::animationsKey};
        const FakePortal::Setting kde{DesktopPortal::kdeGlobals, DesktopPortal::animationFactorKey};
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("readOne");
        QTest::addColumn<bool>("told");  // whether the portal tells a wish at all
        QTest::addColumn<bool>("steady");
        QTest::newRow("GNOME, animations off") << Settings{{gnome, false}} << true << true << true;
        QTest::newRow("GNOME, animations on") << Settings{{gnome, true}} << true << true << false;
        QTest::newRow("GNOME, animations off, Read alone") << Settings{{gnome, false}} << false << true << true;
        QTest::newRow("KDE, instant") << Settings{{kde, 0.0}} << true << true << true;
        QTest::newRow("KDE, instant, as its portal writes it") << Settings{{kde, QStringLiteral("0")}} << true << true << true;
        QTest::newRow("KDE, at half speed") << Settings{{kde, 0.5}} << true << true << false;
        QTest::newRow("KDE, not a number") << Settings{{kde, QStringLiteral("none")}} << true << false << false;
        QTest::newRow("GNOME on, KDE instant") << Settings{{gnome, true}, {kde, 0.0}} << true << true << true;
        QTest::newRow("neither") << Settings{} << true << false << false;
    }
    void aSteadyTargetFromThePortal()
    {
        using Settings = QMap<FakePortal::Setting, QVariant>;
        QFETCH(Settings, settings);
        QFETCH(bool, readOne);
        QFETCH(bool, told);
        QFETCH(bool, steady);
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        settings[{DesktopPortal::gnomeInterface, DesktopPortal::cursorSizeKey}] = 48;
        FakePortal fake(bus.connect(QStringLiteral("desktop")), settings, readOne);
        Game game;
        DesktopPortal portal(bus.connect(QStringLiteral("game")));
        QObject::connect(&portal, &DesktopLook::reducedMotionChanged, &game.preferences,
                         &Preferences::setDesktopReducedMotion);
        QObject::connect(&portal, &DesktopLook::cursorSizeChanged, &game.preferences,
                         &Preferences::setDesktopCursorSize);
        // Its answers come in the order they were asked, the cursor's last.
        QTRY_COMPARE(portal.cursorSize(), std::optional<int>(48));
        QCOMPARE(game.controls().oyo->cursor().pixmap().size(), QSize(48, 48));
        QCOMPARE(portal.reducedMotion().has_value(), told);
        QCOMPARE(game.w().steadyTarget(), steady);
        game.playTo(Game::Phase::Question);
        for (int tick = 0; tick < 3; ++tick) {
            QCOMPARE(coverColour(game, game.target()) == design::blinkColour, steady || game.model().lit(game.target()));
            game.clock.advance(GameModel::blinkInterval);
        }

        // The desktop's settings turned the other way: followed.
        fake.change(DesktopPortal::kdeGlobals, DesktopPortal::animationFactorKey, 1.0);
        fake.change(DesktopPortal::gnomeInterface, DesktopPortal::animationsKey, steady);
        QTRY_COMPARE(game.w().steadyTarget(), !steady);
        QCOMPARE(coverColour(game, game.target()) == design::blinkColour, !steady || game.model().lit(game.target()));
        // A choice from the menu holds until the desktop's setting changes
        // again.
        items(game)[6]->trigger();
        QCOMPARE(game.w().steadyTarget(), steady);
        QCOMPARE(game.preferences.steadyChoice(), std::optional<bool>(steady));
        fake.change(DesktopPortal::gnomeInterface, DesktopPortal::animationsKey, !steady);
        QTRY_VERIFY(!game.preferences.steadyChoice());
        QCOMPARE(game.w().steadyTarget(), steady);
    }
    // Each of the portal's settings is read only as its declared type: a
    // value of another kind leaves what the desktop asked as it was (the
    // contrast, told after it, shows it has been heard), and the same
    // setting well typed after it is followed.
    void aWronglyTypedSettingIsPassedOver_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("wrong");
        QTest::addColumn<QVariant>("right");  // asks for less motion, or a cursor of 48
        const QString gnome = DesktopPortal::gnomeInterface, kde = DesktopPortal::kdeGlobals;
        const QString animations = DesktopPortal::animationsKey, factor = DesktopPortal::animationFactorKey,
                      cursor = DesktopPortal::cursorSizeKey;
        const QVariant off(false), instant(0.0), size(48);
        const auto in = [](const QVariant& v) { return QVariant::fromValue(QDBusVariant(v)); };
        QTest::newRow("animations: a string \"false\"") << gnome << animations << QVariant(QStringLiteral("false")) << off;
        QTest::newRow("animations: an int32 0") << gnome << animations << QVariant(0) << off;
        QTest::newRow("animations: a u 0") << gnome << animations << QVariant::fromValue(0u) << off;
        QTest::newRow("animations: false in another variant") << gnome << animations << in(off) << off;
        QTest::newRow("KDE factor: a boolean false") << kde << factor << QVariant(false) << instant;
        QTest::newRow("KDE factor: an int32 0") << kde << factor << QVariant(0) << instant;
        QTest::newRow("KDE factor: a u 0") << kde << factor << QVariant::fromValue(0u) << instant;
        QTest::newRow("KDE factor: 0.0 in another variant") << kde << factor << in(instant) << instant;
        QTest::newRow("cursor: a u 48") << gnome << cursor << QVariant::fromValue(48u) << size;
        QTest::newRow("cursor: a string \"48\"") << gnome << cursor << QVariant(QStringLiteral("48")) << size;
        QTest::newRow("cursor: a double 48.0") << gnome << cursor << QVariant(48.0) << size;
        QTest::newRow("cursor: 48 in another variant") << gnome << cursor << in(size) << size;
        QTest::newRow("cursor: -48, no size") << gnome << cursor << QVariant(-48) << size;
    }
    void aWronglyTypedSettingIsPassedOver()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, wrong);
        QFETCH(QVariant, right);
        using Settings = QMap<FakePortal::Setting, QVariant>;
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakePortal fake(bus.connect(QStringLiteral("desktop")),
                        Settings{{{DesktopPortal::appearance, DesktopPortal::contrastKey}, 0u},
                                 {{DesktopPortal::gnomeInterface, DesktopPortal::animationsKey}, true},
                                 {{DesktopPortal::kdeGlobals, DesktopPortal::animationFactorKey}, QStringLiteral("1")},
                                 {{DesktopPortal::gnomeInterface, DesktopPortal::cursorSizeKey}, 24}},
                        true);
        DesktopPortal portal(bus.connect(QStringLiteral("game")));
        QTRY_COMPARE(portal.cursorSize(), std::optional<int>(24));
        QTRY_COMPARE(portal.reducedMotion(), std::optional<bool>(false));
        QTRY_COMPARE(portal.highContrast(), std::optional<bool>(false));
        QSignalSpy motion(&portal, &DesktopLook::reducedMotionChanged);
        QSignalSpy cursor(&portal, &DesktopLook::cursorSizeChanged);
        fake.tell(wrong, key, group);
        fake.change(1u);
        // A value taken is told no later than one taken after it.
        QTRY_COMPARE(portal.highContrast(), std::optional<bool>(true));
        QCOMPARE(motion.size(), 0);
        QCOMPARE(cursor.size(), 0);
        QCOMPARE(portal.reducedMotion(), std::optional<bool>(false));
        QCOMPARE(portal.cursorSize(), std::optional<int>(24));
        fake.change(group, key, right);
        if (key == DesktopPortal::cursorSizeKey)
            QTRY_COMPARE(portal.cursorSize(), std::optional<int>(48));
        else
            QTRY_COMPARE(portal.reducedMotion(), std::optional<bool>(true));
    }

    // A flood of changes to the motion and the cursor is told at most once
    // a frame each, and the last values hold once it ends.
    void aFloodOfMotionAndCursorIsToldAtMostOnceAFrame()
    {
        using Settings = QMap<FakePortal::Setting, QVariant>;
        PrivateBus bus;
        QVERIFY2(!bus.address().isEmpty(), "dbus-daemon did not start");
        FakePortal fake(bus.connect(QStringLiteral("desktop")),
                        Settings{{{DesktopPortal::gnomeInterface, DesktopPortal::animationsKey}, true},
                                 {{DesktopPortal::gnomeInterface, DesktopPortal::cursorSizeKey}, 24}},
                        true);
        const QDBusConnection connection = bus.connect(QStringLiteral("game"));
        DesktopPortal portal(connection);
        Heard heard(connection);
        QTRY_COMPARE(portal.cursorSize(), std::optional<int>(24));
        QTRY_COMPARE(portal.reducedMotion(), std::optional<bool>(false));
        QSignalSpy motion(&portal, &DesktopLook::reducedMotionChanged);
        QSignalSpy cursor(&portal, &DesktopLook::cursorSizeChanged);
        constexpr int flood = 1000;
        QElapsedTimer took;
        took.start();
        for (int i = 1; i <= flood; ++i) {
            // The last of them animate, with a cursor of 24, after ones that ask otherwise.
            fake.change(DesktopPortal::gnomeInterface, DesktopPortal::animationsKey, i % 2 == 0);
            fake.change(DesktopPortal::gnomeInterface, DesktopPortal::cursorSizeKey, i % 2 == 0 ? 24 : 48);
        }
        fake.change(DesktopPortal::gnomeInterface, DesktopPortal::animationsKey, false);
        fake.change(DesktopPortal::gnomeInterface, DesktopPortal::cursorSizeKey, 48);
        QTRY_COMPARE_WITH_TIMEOUT(heard.count, 2 * flood + 2, 60000);
        QTRY_COMPARE(portal.reducedMotion(), std::optional<bool>(true));
        QTRY_COMPARE(portal.cursorSize(), std::optional<int>(48));
        const qint64 frames = took.elapsed() / DesktopPortal::frameMs + 1;
        qInfo("%d changes heard in %lld ms, motion told %lld times, the cursor %lld", 2 * flood + 2, took.elapsed(),
              qlonglong(motion.size()), qlonglong(cursor.size()));
        for (const QSignalSpy* told : {&motion, &cursor})
            QVERIFY2(told->size() <= frames + 1,
                     qPrintable(QStringLiteral("told %1 times in %2 frames").arg(told->size()).arg(frames)));
        QVERIFY(motion.size() >= 1);
        QCOMPARE(motion.last().constFirst().toBool(), true);
        QCOMPARE(cursor.last().constFirst().toInt(), 48);
    }
};

QTEST_MAIN(Menu)
#include "menu.moc"
