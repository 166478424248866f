#pragma once
// The commands that change how the game is seen and heard, as the window's
// actions beside its stage (stage.h): fullscreen, one zoom step larger or
// smaller, the design's size, sound on and off, high contrast by hand. Each
// answers to the desktop's standard keys where it has them (QKeySequence's
// FullScreen, ZoomIn and ZoomOut) and to the game's own: F11; Ctrl+plus
// and Ctrl+=; Ctrl+minus; Ctrl+0; Ctrl+M; Ctrl+H. Shift is let through
// with plus, = and 0, which lie on shifted keys on many layouts
// (Ctrl+Shift+= types Ctrl+plus on a US keyboard, Ctrl+Shift+; on a
// Japanese one, Ctrl+Shift+- types Ctrl+=); the keypad's keys count as the
// others. A switch held down switches once; a zoom key repeats.
//
// The window makes its actions. Once they follow the player's choices
// (follow(), as the program does, and through Retry every window that takes
// this one's place), sound and high contrast switch them, and the window's
// size and fullscreen are kept in them.

#include <QList>
#include <QKeySequence>
#include <QObject>
#include <array>

class QAction;
class Preferences;
class vorlane;

class Actions : public QObject {
    Q_OBJECT
public:
    enum class Command { FullScreen, ZoomIn, ZoomOut, DesignSize, Sound, Contrast };
    static constexpr std::array<Command, 6> commands{Command::FullScreen, Command::ZoomIn, Command::ZoomOut,
                                                     Command::DesignSize, Command::Sound, Command::Contrast};

    // Made by the window, beside its stage.
    explicit Actions(vorlane& window);
    // The window's actions.
    static Actions& of(const vorlane& window);

    QAction* action(Command command) const { return actions_[std::size_t(command)]; }
    // The command's keys, the desktop's standard ones first.
    static QList<QKeySequence> keys(Command command);

    // Sound and high contrast as the player chose them, and the window's
    // shape kept in them; the same for every window Retry puts in this
    // one's place.
    void follow(Preferences& preferences);

signals:
    // The player switched the sound or high contrast (to be told).
    void soundSwitched(bool on);
    void contrastSwitched(bool high);

private:
    void run(Command command);
    void keepShape();
    void showState();

    vorlane& w_;
    Preferences* preferences_ = nullptr;
    std::array<QAction*, commands.size()> actions_{};
};
