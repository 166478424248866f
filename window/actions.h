#pragma once
// The commands that change how the game is seen and heard, as the window's
// actions beside its stage (stage.h): fullscreen, one zoom step larger or
// smaller, the design's size, sound on and off, high contrast by hand, a
// steady target by hand; and the read-me. Each has its text (the window's
// menu, context_menu.h, shows them with their keys) and is checked where it
// is a switch that is on. Each
// answers to the desktop's standard keys where it has them (QKeySequence's
// FullScreen, ZoomIn and ZoomOut) and to the game's own: F11; Ctrl+plus
// and Ctrl+=; Ctrl+minus; Ctrl+0; Ctrl+M; Ctrl+H; Ctrl+T. The read-me's
// F1 is the keyboard play's (access/), which presses the read-me link; the
// action only shows it, and takes it within the menu. Shift is let through
// with plus, = and 0, which lie on shifted keys on many layouts
// (Ctrl+Shift+= types Ctrl+plus on a US keyboard, Ctrl+Shift+; on a
// Japanese one, Ctrl+Shift+- types Ctrl+=); the keypad's keys count as the
// others. A switch held down switches once; a zoom key repeats.
//
// Each action is named in the language spoken (context "actions"); the
// switches are checkable, checked while on. The window makes its actions. Once they follow the player's choices
// (follow(), as the program does, and through Retry every window that takes
// this one's place), sound and high contrast switch them, and the window's
// size and fullscreen are kept in them. A change of zoom, sound, contrast or
// the steady target is shown for a moment in the window's notice, with
// its key.

#include <QList>
#include <QString>
#include <QKeySequence>
#include <QObject>
#include <array>

class QAction;
class Preferences;
class vorlane;

class Actions : public QObject {
    Q_OBJECT
public:
    enum class Command { FullScreen, ZoomIn, ZoomOut, DesignSize, Sound, Contrast, SteadyTarget, ReadMe };
    static constexpr std::array<Command, 8> commands{
        Command::FullScreen, Command::ZoomIn,   Command::ZoomOut,      Command::DesignSize,
        Command::Sound,      Command::Contrast, Command::SteadyTarget, Command::ReadMe};

    // Made by the window, beside its stage.
    explicit Actions(vorlane& window);
    // The window's actions.
    static Actions& of(const vorlane& window);

    QAction* action(Command command) const { return actions_[std::size_t(command)]; }
    // The command's keys, the desktop's standard ones first.
    static QList<QKeySequence> keys(Command command);
    // The command's text, in the language spoken.
    static QString text(Command command);
    // What the notice says once the command has run, with the command's
    // first key; empty where it says nothing.
    QString noticeText(Command command) const;

    // Sound and high contrast as the player chose them, and the window's
    // shape kept in them; the same for every window Retry puts in this
    // one's place.
    void follow(Preferences& preferences);

signals:
    // The player switched the sound or high contrast (to be told).
    void soundSwitched(bool on);
    void contrastSwitched(bool high);
    void steadySwitched(bool steady);

private:
    void run(Command command);
    void tell(Command command);
    void keepShape();
    void showState();

    vorlane& w_;
    Preferences* preferences_ = nullptr;
    double zoomedTo_ = 1;  // the factor the last zoom went to
    std::array<QAction*, commands.size()> actions_{};
};
