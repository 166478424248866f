#pragma once
// Parsing of a sound command: the verb, one space, and a file name between
// double quotes. The name is a bare file name in the working directory; a
// name with a folder in it is refused.

#include <optional>
#include <string>
#include <string_view>

namespace sound {

enum class Verb { Play, Close };

struct Command {
    Verb verb;
    std::string file;
};

std::optional<Command> parseCommand(std::string_view text);

bool isMusicFile(std::string_view file);

}  // namespace sound
