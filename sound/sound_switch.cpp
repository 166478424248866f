/*
 * Forwards commands while on; switching off sends the music's close straight to the player,
 * provided a command has passed before.
 */
#include "sound_switch.h"
#include "../services/cues.h"

SoundSwitch::SoundSwitch(SoundCommands& player, bool on)
    : player_(player), on_(on)
{
}

void SoundSwitch::send(std::string_view command)
{
    if (!on_)
        return;
    played_ = true;
    player_.send(command);
}

void SoundSwitch::setOn(bool on)
{
    if (on == on_)
        return;
    if (!on && played_)
        player_.send(cues::closeMusic);
    on_ = on;
}
