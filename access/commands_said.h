#pragma once
// What a screen reader is told when the player switches the sound, high
// contrast or the steady target (the window's actions, window/actions.h).

#include <QString>

namespace commands_said {

QString sound(bool on);
QString contrast(bool high);
QString steadyTarget(bool steady);

}  // namespace commands_said
