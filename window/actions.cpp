#include "actions.h"
#include "../settings/preferences.h"
#include "stage.h"
#include "vorlane.h"

#include <QAction>
#include <QEvent>

namespace {

using Command = Actions::Command;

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
    }
    return {};
}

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

Actions::Actions(vorlane& window)
    : QObject(&window), w_(window)
{
    for (Command command : commands) {
        auto* action = new QAction(this);
        action->setShortcuts(keys(command));
        action->setShortcutContext(Qt::WindowShortcut);
        // A switch held down switches once.
        action->setAutoRepeat(command == Command::ZoomIn || command == Command::ZoomOut);
        action->setCheckable(command == Command::FullScreen || command == Command::Sound
                             || command == Command::Contrast);
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        actions_[std::size_t(command)] = action;
        w_.addAction(action);
    }
    // Sound and contrast switch the player's choices, once there are some.
    action(Command::Sound)->setEnabled(false);
    action(Command::Contrast)->setEnabled(false);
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
    connect(&preferences, &Preferences::changed, this, [this] {
        Stage::of(w_).setHighContrast(preferences_->highContrast());
        showState();
    });
    connect(&w_, &vorlane::replaced, &preferences,
            [kept = &preferences](vorlane* fresh) { of(*fresh).follow(*kept); });
    action(Command::Sound)->setEnabled(true);
    action(Command::Contrast)->setEnabled(true);
    showState();
}

void Actions::run(Command command)
{
    Stage& stage = Stage::of(w_);
    switch (command) {
    case Command::FullScreen: stage.toggleFullScreen(); break;
    case Command::ZoomIn: stage.zoomIn(); break;
    case Command::ZoomOut: stage.zoomOut(); break;
    case Command::DesignSize: stage.zoomToDesign(); break;
    case Command::Sound:
        preferences_->setSoundOn(!preferences_->soundOn());
        emit soundSwitched(preferences_->soundOn());
        break;
    case Command::Contrast:
        preferences_->setContrastChoice(!preferences_->highContrast());
        emit contrastSwitched(preferences_->highContrast());
        break;
    }
    showState();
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
}
