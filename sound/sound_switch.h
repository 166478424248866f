#pragma once
// The game's sound switched on or off as a whole. Off, no command reaches
// the player behind it, so a game that never has sound on never opens the
// sound device; switching off closes the finale's music if anything has
// been played. Switching on again lets the next cue through; music already
// closed stays closed.

#include "../services/sound_commands.h"

class SoundSwitch : public SoundCommands {
public:
    explicit SoundSwitch(SoundCommands& player, bool on = true);

    void send(std::string_view command) override;
    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    SoundCommands& player_;
    bool on_;
    bool played_ = false;  // a command has gone through to the player
};
