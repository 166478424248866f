#include "comfort.h"
#include "../window/preferences.h"
#include "../window/stage.h"
#include "../window/vorlane.h"
#include "window_access.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

//: Told to a screen reader when the player turns all sound off (Ctrl+M).
const char* const soundOff = QT_TRANSLATE_NOOP("readings", "サウンド オフ");
//: Told to a screen reader when the player turns the sound on again (Ctrl+M).
const char* const soundOn = QT_TRANSLATE_NOOP("readings", "サウンド オン");
//: Told to a screen reader when the player turns high contrast on (Ctrl+H).
const char* const contrastOn = QT_TRANSLATE_NOOP("readings", "ハイコントラスト オン");
//: Told to a screen reader when the player turns high contrast off (Ctrl+H).
const char* const contrastOff = QT_TRANSLATE_NOOP("readings", "ハイコントラスト オフ");

}  // namespace

Comfort& Comfort::attach(vorlane& window, Preferences& preferences)
{
    return *new Comfort(window, preferences);
}

Comfort::Comfort(vorlane& window, Preferences& preferences)
    : QObject(&window), w_(window), preferences_(preferences)
{
    Stage& stage = Stage::of(w_);
    stage.setHighContrast(preferences_.highContrast());
    seenSize_ = stage.normalSize();
    seenFullScreen_ = stage.fullScreen();
    connect(&preferences_, &Preferences::changed, this,
            [this] { Stage::of(w_).setHighContrast(preferences_.highContrast()); });
    connect(&stage, &Stage::shapeChanged, this, &Comfort::shapeChanged);
    // Keys go to the focused control, or to the window when none has the focus.
    w_.installEventFilter(this);
    for (Clickable* control : w_.findChildren<Clickable*>(QString(), Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
    Preferences* kept = &preferences_;
    connect(&w_, &vorlane::replaced, kept, [kept](vorlane* fresh) { attach(*fresh, *kept); });
}

QString Comfort::soundSaid(bool on)
{
    return QCoreApplication::translate("readings", on ? soundOn : soundOff);
}

QString Comfort::contrastSaid(bool high)
{
    return QCoreApplication::translate("readings", high ? contrastOn : contrastOff);
}

bool Comfort::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const comfort::Action action = comfort::action(key->key(), key->modifiers());
    if (action == comfort::Action::None)
        return false;
    // A switch held down switches once.
    const bool zoom = action == comfort::Action::ZoomIn || action == comfort::Action::ZoomOut;
    if (!key->isAutoRepeat() || zoom)
        act(action);
    return true;
}

void Comfort::act(comfort::Action action)
{
    Stage& stage = Stage::of(w_);
    switch (action) {
    case comfort::Action::None: break;
    case comfort::Action::FullScreen: stage.toggleFullScreen(); break;
    case comfort::Action::ZoomIn: stage.zoomIn(); break;
    case comfort::Action::ZoomOut: stage.zoomOut(); break;
    case comfort::Action::DesignSize: stage.zoomToDesign(); break;
    case comfort::Action::Sound:
        preferences_.setSoundOn(!preferences_.soundOn());
        say(soundSaid(preferences_.soundOn()));
        break;
    case comfort::Action::Contrast:
        preferences_.setContrastChoice(!preferences_.highContrast());
        say(contrastSaid(preferences_.highContrast()));
        break;
    }
}

void Comfort::say(const QString& text)
{
    if (WindowAccess* access = WindowAccess::of(&w_))
        access->say({text, true});
}

void Comfort::shapeChanged()
{
    const Stage& stage = Stage::of(w_);
    const QSize size = stage.normalSize();
    const bool fullScreen = stage.fullScreen();
    if (size == seenSize_ && fullScreen == seenFullScreen_)
        return;
    seenSize_ = size;
    seenFullScreen_ = fullScreen;
    preferences_.setWindowShape(size, fullScreen);
}
