#pragma once
// Sound is driven by command strings such as  play "atari.mp3"  or
// close "endb.mid". Sending one returns at once; nothing is ever reported back.

#include <string_view>

class SoundCommands {
public:
    virtual ~SoundCommands() = default;
    virtual void send(std::string_view command) = 0;
};
