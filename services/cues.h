#pragma once
// The five sound commands the game sends. File names carry no folder: they
// are found in the working directory.

namespace cues {

inline constexpr const char* hit = R"(play "atari.mp3")";
inline constexpr const char* miss = R"(play "hazure.mp3")";
inline constexpr const char* step = R"(play "b.mp3")";
inline constexpr const char* music = R"(play "endb.mid")";
inline constexpr const char* closeMusic = R"(close "endb.mid")";

}  // namespace cues
