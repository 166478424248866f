#include "actions.h"
#include "../settings/preferences.h"
#include "stage.h"
#include "vorlane.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QShortcutEvent>
#include <cmath>

namespace {

using Command = Actions::Command;

// What each command is called, by command (context "actions").
constexpr std::array<const char*, Actions::commands.size()> names{
    //: A command: the window fills the screen, or no longer does (a switch, F11).
    QT_TRANSLATE_NOOP("actions", "フルスクリーン"),
    //: A command: the game drawn one step larger (Ctrl+plus).
    QT_TRANSLATE_NOOP("actions", "拡大"),
    //: A command: the game drawn one step smaller (Ctrl+minus).
    QT_TRANSLATE_NOOP("actions", "縮小"),
    //: A command: the window back to the game's own size (Ctrl+0).
    QT_TRANSLATE_NOOP("actions", "元の大きさ"),
    //: A command: all sound on or off (a switch, Ctrl+M).
    QT_TRANSLATE_NOOP("actions", "サウンド"),
    //: A command: high contrast on or off, whatever the desktop asks (a switch, Ctrl+H).
    QT_TRANSLATE_NOOP("actions", "ハイコントラスト"),
    //: A command: the cell to guess stays lit for the whole question instead of blinking, whatever the desktop asks (a switch, Ctrl+T).
    QT_TRANSLATE_NOOP("actions", "当てるマスを点滅させない"),
    //: A command: opens the read-me, as the read-me link does (F1).
    QT_TRANSLATE_NOOP("actions", "お読みください"),
};

//: The notice shown for a moment after a zoom key: the game's size now, in per cent of its own (%1).
const char* const zoomNotice = QT_TRANSLATE_NOOP("notices", "ズーム %1%");
//: The notice shown for a moment after Ctrl+M turns the sound on.
const char* const soundOnNotice = QT_TRANSLATE_NOOP("notices", "サウンド オン");
//: The notice shown for a moment after Ctrl+M turns the sound off.
const char* const soundOffNotice = QT_TRANSLATE_NOOP("notices", "サウンド オフ");
//: The notice shown for a moment after Ctrl+H turns high contrast on.
const char* const contrastOnNotice = QT_TRANSLATE_NOOP("notices", "ハイコントラスト オン");
//: The notice shown for a moment after Ctrl+H turns high contrast off.
const char* const contrastOffNotice = QT_TRANSLATE_NOOP("notices", "ハイコントラスト オフ");
//: The notice shown for a moment after Ctrl+T makes the target steady: the cell to guess stays lit instead of blinking.
const char* const steadyNotice = QT_TRANSLATE_NOOP("notices", "当てるマス 点滅なし");
//: The notice shown for a moment after Ctrl+T makes the target blink again.
const char* const blinkingNotice = QT_TRANSLATE_NOOP("notices", "当てるマス 点滅あり");

QString translated(const char* text)
{
    return QCoreApplication::translate("actions", text);
}

// A notice's text: shown, never given to assistive technology (notice.h).
QString noticed(const char* text)
{
    return QCoreApplication::translate("notices", text);
}

QList<QKeySequence> standardKeys(Command command)
{
    switch (command) {
    case Command::FullScreen: return QKeySequence::keyBindings(QKeySequence::FullScreen);
    case Command::ZoomIn: return QKeySequence::keyBindings(QKeySequence::ZoomIn);
    case Command::ZoomOut: return QKeySequence::keyBindings(QKeySequence::ZoomOut);
    default: return {};
    }
}

QList<QKeySequence> ownKeys(Command command)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shifted = Qt::ControlModifier | Qt::ShiftModifier;
    switch (command) {
    case Command::FullScreen: return {QKeySequence(Qt::Key_F11)};
    case Command::ZoomIn:
        return {QKeySequence(ctrl | Qt::Key_Plus), QKeySequence(shifted | Qt::Key_Plus),
                QKeySequence(ctrl | Qt::Key_Equal), QKeySequence(shifted | Qt::Key_Equal)};
    case Command::ZoomOut: return {QKeySequence(ctrl | Qt::Key_Minus)};
    case Command::DesignSize: return {QKeySequence(ctrl | Qt::Key_0), QKeySequence(shifted | Qt::Key_0)};
    case Command::Sound: return {QKeySequence(ctrl | Qt::Key_M)};
    case Command::Contrast: return {QKeySequence(ctrl | Qt::Key_H)};
    case Command::SteadyTarget: return {QKeySequence(ctrl | Qt::Key_T)};
    case Command::ReadMe: return {QKeySequence(Qt::Key_F1)};
    }
    return {};
}

// An action with several keys. Where the platform reads a shifted key
// both as it is and without its Shift (Ctrl+Shift+= as Ctrl+plus too, as
// X11 and Wayland do), one press matches two of the action's own keys, which
// Qt calls ambiguous and lets go: the action takes it all the same, since
// its keys are its alone.
class CommandAction : public QAction {
public:
    using QAction::QAction;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            activate(Trigger);
            return true;
        }
        return QAction::event(event);
    }
};

}  // namespace

QList<QKeySequence> Actions::keys(Command command)
{
    QList<QKeySequence> keys = standardKeys(command);
    // One entry a key: a key named twice would be ambiguous to Qt.
    for (const QKeySequence& key : ownKeys(command))
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

QString Actions::text(Command command)
{
    return translated(names[std::size_t(command)]);
}

QString Actions::noticeText(Command command) const
{
    const Stage& stage = Stage::of(w_);
    QString said;
    switch (command) {
    case Command::ZoomIn:
    case Command::ZoomOut:
    case Command::DesignSize: said = noticed(zoomNotice).arg(std::lround(zoomedTo_ * 100)); break;
    case Command::Sound:
        said = noticed(preferences_ && preferences_->soundOn() ? soundOnNotice : soundOffNotice);
        break;
    case Command::Contrast: said = noticed(stage.highContrast() ? contrastOnNotice : contrastOffNotice); break;
    case Command::SteadyTarget: said = noticed(w_.steadyTarget() ? steadyNotice : blinkingNotice); break;
    case Command::FullScreen:
    case Command::ReadMe: return {};
    }
    return QStringLiteral("%1 · %2").arg(said, action(command)->shortcut().toString(QKeySequence::NativeText));
}

Actions::Actions(vorlane& window)
    : QObject(&window), w_(window)
{
    for (Command command : commands) {
        auto* action = new CommandAction(text(command), this);
        action->setShortcuts(keys(command));
        // F1 is the keyboard play's; the read-me's action takes it only
        // within the menu it is in.
        action->setShortcutContext(command == Command::ReadMe ? Qt::WidgetShortcut : Qt::WindowShortcut);
        // A switch held down switches once.
        action->setAutoRepeat(command == Command::ZoomIn || command == Command::ZoomOut);
        action->setCheckable(command == Command::FullScreen || command == Command::Sound
                             || command == Command::Contrast || command == Command::SteadyTarget);
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        actions_[std::size_t(command)] = action;
        if (command != Command::ReadMe)
            w_.addAction(action);
    }
    // Sound and contrast switch the player's choices, once there are some.
    action(Command::Sound)->setEnabled(false);
    action(Command::Contrast)->setEnabled(false);
    action(Command::SteadyTarget)->setEnabled(false);
    connect(&Stage::of(w_), &Stage::shapeChanged, this, [this] {
        keepShape();
        showState();
    });
    showState();
}

Actions& Actions::of(const vorlane& window)
{
    return *window.findChild<Actions*>(QString(), Qt::FindDirectChildrenOnly);
}

void Actions::follow(Preferences& preferences)
{
    preferences_ = &preferences;
    Stage::of(w_).setHighContrast(preferences.highContrast());
    w_.setSteadyTarget(preferences.steadyTarget());
    w_.setDesktopCursorSize(preferences.desktopCursorSize());
    connect(&preferences, &Preferences::changed, this, [this] {
        Stage::of(w_).setHighContrast(preferences_->highContrast());
        w_.setSteadyTarget(preferences_->steadyTarget());
        w_.setDesktopCursorSize(preferences_->desktopCursorSize());
        showState();
    });
    connect(&w_, &vorlane::replaced, &preferences,
            [kept = &preferences](vorlane* fresh) { of(*fresh).follow(*kept); });
    action(Command::Sound)->setEnabled(true);
    action(Command::Contrast)->setEnabled(true);
    action(Command::SteadyTarget)->setEnabled(true);
    showState();
}

void Actions::run(Command command)
{
    Stage& stage = Stage::of(w_);
    switch (command) {
    case Command::FullScreen: stage.toggleFullScreen(); break;
    case Command::ZoomIn: zoomedTo_ = stage.zoomIn(); break;
    case Command::ZoomOut: zoomedTo_ = stage.zoomOut(); break;
    case Command::DesignSize: zoomedTo_ = stage.zoomToDesign(); break;
    case Command::Sound:
        preferences_->setSoundOn(!preferences_->soundOn());
        emit soundSwitched(preferences_->soundOn());
        break;
    case Command::Contrast:
        preferences_->setContrastChoice(!preferences_->highContrast());
        emit contrastSwitched(preferences_->highContrast());
        break;
    case Command::SteadyTarget:
        preferences_->setSteadyChoice(!preferences_->steadyTarget());
        emit steadySwitched(preferences_->steadyTarget());
        break;
    case Command::ReadMe: w_.press(w_.controls().oyo); break;
    }
    showState();
    if (const QString said = noticeText(command); !said.isEmpty())
        w_.notice().tell(said);
}

void Actions::keepShape()
{
    if (!preferences_)
        return;
    // The preferences hold the window's size, none while it is the size it
    // opens at.
    const Stage& stage = Stage::of(w_);
    const QSize size = stage.normalSize();
    const QSize kept = preferences_->windowSize().isValid() ? preferences_->windowSize() : stage.openingSize();
    if (size != kept || stage.fullScreen() != preferences_->fullScreen())
        preferences_->setWindowShape(size, stage.fullScreen());
}

void Actions::showState()
{
    const Stage& stage = Stage::of(w_);
    action(Command::FullScreen)->setChecked(stage.fullScreen());
    action(Command::Contrast)->setChecked(stage.highContrast());
    action(Command::Sound)->setChecked(preferences_ && preferences_->soundOn());
    action(Command::SteadyTarget)->setChecked(w_.steadyTarget());
}
