// The keys that change how the game is seen and heard (the window's
// actions), and the sound switch: with sound off nothing reaches the sound
// layer, and switching it off stops the finale's music.

#include "access/commands_said.h"
#include "desktop/language.h"
#include "game.h"
#include "services/cues.h"
#include "window/actions.h"
#include "window/stage.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(std::optional<Actions::Command>)

// The action a key triggers; None: none.
namespace A {
using C = Actions::Command;
constexpr std::optional<C> None{}, FullScreen{C::FullScreen}, ZoomIn{C::ZoomIn}, ZoomOut{C::ZoomOut},
    DesignSize{C::DesignSize}, Sound{C::Sound}, Contrast{C::Contrast};
}  // namespace A

class ComfortKeys : public QObject {
    Q_OBJECT

private slots:
    void whichKeyDoesWhat_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<std::optional<Actions::Command>>("action");
        const Qt::KeyboardModifiers none, ctrl(Qt::ControlModifier), shift(Qt::ShiftModifier),
            keypad(Qt::KeypadModifier), alt(Qt::AltModifier);
        QTest::newRow("F11") << int(Qt::Key_F11) << none << A::FullScreen;
        QTest::newRow("Ctrl+F11") << int(Qt::Key_F11) << ctrl << A::None;
        QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << ctrl << A::ZoomIn;
        QTest::newRow("Ctrl+Shift+= on a US keyboard") << int(Qt::Key_Plus) << (ctrl | shift) << A::ZoomIn;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << A::ZoomIn;
        QTest::newRow("Ctrl+Shift+- on a Japanese keyboard (=)") << int(Qt::Key_Equal) << (ctrl | shift) << A::ZoomIn;
        QTest::newRow("Ctrl+keypad plus") << int(Qt::Key_Plus) << (ctrl | keypad) << A::ZoomIn;
        QTest::newRow("plus alone") << int(Qt::Key_Plus) << none << A::None;
        QTest::newRow("Ctrl+Alt+plus") << int(Qt::Key_Plus) << (ctrl | alt) << A::None;
        QTest::newRow("Ctrl+minus") << int(Qt::Key_Minus) << ctrl << A::ZoomOut;
        QTest::newRow("Ctrl+keypad minus") << int(Qt::Key_Minus) << (ctrl | keypad) << A::ZoomOut;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << A::DesignSize;
        QTest::newRow("Ctrl+keypad 0") << int(Qt::Key_0) << (ctrl | keypad) << A::DesignSize;
        QTest::newRow("Ctrl+M") << int(Qt::Key_M) << ctrl << A::Sound;
        QTest::newRow("M") << int(Qt::Key_M) << none << A::None;
        QTest::newRow("Ctrl+Shift+M") << int(Qt::Key_M) << (ctrl | shift) << A::None;
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << ctrl << A::Contrast;
        QTest::newRow("Ctrl+Alt+H") << int(Qt::Key_H) << (ctrl | alt) << A::None;
        QTest::newRow("Enter") << int(Qt::Key_Return) << none << A::None;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << A::None;
    }
    void whichKeyDoesWhat()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(std::optional<Actions::Command>, action);
        // The key pressed in a game, with the focus on a control and with
        // none: the actions it triggers.
        for (const bool focused : {false, true}) {
            Game game;
            if (focused) {
                game.controls().oyo->setFocus();
                QCOMPARE(QApplication::focusWidget(), game.controls().oyo);
            }
            std::vector<Actions::Command> triggered;
            for (Actions::Command command : Actions::commands)
                QObject::connect(Actions::of(game.w()).action(command), &QAction::triggered, &game.w(),
                                 [&triggered, command] { triggered.push_back(command); });
            QTest::keyClick(game.w().windowHandle(), Qt::Key(key), modifiers);
            QCOMPARE(triggered, action ? std::vector{*action} : std::vector<Actions::Command>{});
        }
    }

    // Ctrl+M in a game: a level played with sound off sends nothing to
    // the sound layer; on again, the next cue sounds.
    void soundOffReachesTheSoundLayer()
    {
        Game game;
        QTest::keyClick(game.w().windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!game.preferences.soundOn());
        QVERIFY(!game.soundSwitch.isOn());
        game.winLevel(0);
        game.startLevel(1);
        game.toQuestion();
        game.click(game.controls().mas2[game.wrongAnswer()]);
        QVERIFY(game.controls().ate->caption() != QString());
        QCOMPARE(game.sound.commands, std::vector<std::string>{});
        // On again, in a fresh window: the sound stays as the player left it.
        game.click(game.controls().retr);
        Game::settle();
        QVERIFY(!game.soundSwitch.isOn());
        QTest::keyClick(game.w().windowHandle(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(game.soundSwitch.isOn());
        game.winLevel(0);
        QCOMPARE(game.sound.commands, std::vector<std::string>{cues::hit});
    }

    // Switched off in the finale, the music is closed; a key held down
    // switches once.
    void soundOffInTheFinaleClosesTheMusic()
    {
        Game game;
        game.winAllLevels();
        game.clock.advance(2000 + 850 * 13);
        QCOMPARE(game.sound.count(cues::music), 1);
        QTest::simulateEvent(game.w().windowHandle(), true, Qt::Key_M, Qt::ControlModifier, QString(), false);
        for (int repeat = 0; repeat < 3; ++repeat)
            QTest::simulateEvent(game.w().windowHandle(), true, Qt::Key_M, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(game.w().windowHandle(), false, Qt::Key_M, Qt::ControlModifier, QString(), false);
        QVERIFY(!game.soundSwitch.isOn());
        QCOMPARE(game.sound.commands.back(), std::string(cues::closeMusic));
        const std::size_t sent = game.sound.commands.size();
        game.clock.advance(10000);
        QCOMPARE(game.sound.commands.size(), sent);
    }

    // A game that starts with sound off sends nothing at all, so the
    // sound device is never opened, not even to close the music.
    void offFromTheStartSendsNothing()
    {
        RecordingSound player;
        {
            SoundSwitch off(player, false);
            off.send(cues::step);
            off.send(cues::music);
            off.setOn(true);
            off.setOn(false);
            off.send(cues::closeMusic);
        }
        QCOMPARE(player.commands, std::vector<std::string>{});
    }

    // What a screen reader is told, in each language.
    void whatIsSaid()
    {
        QCOMPARE(commands_said::sound(false), QStringLiteral("サウンド オフ"));
        QCOMPARE(commands_said::sound(true), QStringLiteral("サウンド オン"));
        QCOMPARE(commands_said::contrast(true), QStringLiteral("ハイコントラスト オン"));
        language::use(QStringLiteral("en"));
        QCOMPARE(commands_said::sound(false), QStringLiteral("Sound off"));
        QCOMPARE(commands_said::sound(true), QStringLiteral("Sound on"));
        QCOMPARE(commands_said::contrast(true), QStringLiteral("High contrast on"));
        QCOMPARE(commands_said::contrast(false), QStringLiteral("High contrast off"));
        language::use(QStringLiteral("ja"));
    }
};

QTEST_MAIN(ComfortKeys)
#include "comfort.moc"
