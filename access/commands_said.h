#pragma once
// What a screen reader is told when the player switches the sound or high
// contrast (the window's actions, window/actions.h).

#include <QString>

namespace commands_said {

QString sound(bool on);
QString contrast(bool high);

}  // namespace commands_said
