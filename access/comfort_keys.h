#pragma once
// The keys that change how the game is seen and heard, by key and
// modifiers as Qt reports them. Shift is let through with the Control keys,
// since the plus, the equals sign and the zero lie on shifted keys on many
// layouts (Ctrl+Shift+= types Ctrl+plus on a US keyboard, Ctrl+Shift+; on
// a Japanese one); any other modifier, Alt or Meta, makes them no key of
// ours.

#include <Qt>

namespace comfort {

enum class Action { None, FullScreen, ZoomIn, ZoomOut, DesignSize, Sound, Contrast };

inline Action action(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers held = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (key == Qt::Key_F11)
        return modifiers & ~Qt::KeypadModifier ? Action::None : Action::FullScreen;
    if (held != Qt::ControlModifier)
        return Action::None;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return Action::ZoomIn;
    case Qt::Key_Minus: return shift ? Action::None : Action::ZoomOut;
    case Qt::Key_0: return Action::DesignSize;
    case Qt::Key_M: return shift ? Action::None : Action::Sound;
    case Qt::Key_H: return shift ? Action::None : Action::Contrast;
    default: return Action::None;
    }
}

}  // namespace comfort
