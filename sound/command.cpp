/*
 * Splits a command string into a verb and a file name, refusing any other form with an empty
 * optional, and tells music from other sounds by the name's ending alone.
 */
#include "command.h"

#include <algorithm>
#include <cctype>

namespace sound {

namespace {

bool endsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(),
                      [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); });
}

bool isBareFileName(std::string_view name)
{
    // The dot names contain no separator, so the character test below would let them through.
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, where char is signed, bytes from 0x80 up, as in UTF-8 names, would
        // count as control characters.
        return c == '/' || c == '\\' || c == '"' || (unsigned char)c < 0x20;
    });
}

}  // namespace

std::optional<Command> parseCommand(std::string_view text)
{
    // Splitting at the first space lets the name contain spaces; a second space before the quote
    // is refused.
    const size_t space = text.find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    const std::string_view verb = text.substr(0, space);
    const std::string_view quoted = text.substr(space + 1);
    // A lone quote would otherwise match as both front and back.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    const std::string_view file = quoted.substr(1, quoted.size() - 2);
    if (!isBareFileName(file))
        return std::nullopt;
    if (verb == "play")
        return Command{Verb::Play, std::string(file)};
    if (verb == "close")
        return Command{Verb::Close, std::string(file)};
    return std::nullopt;
}

bool isMusicFile(std::string_view file)
{
    return endsWithNoCase(file, ".mid") || endsWithNoCase(file, ".midi");
}

}  // namespace sound
