#pragma once
// The game's music: a short loop for the menu, one for each time of day of the levels and
// one for the market, each made from a few bars of notes at start of use. No sound files.
#include <optional>
#include <string_view>
#include <vector>

namespace bc::sound {

enum class Music { None, Menu, Day, Evening, Night, Dawn, Market };

// Music has no need of the cues' high notes: half their rate halves its memory.
inline constexpr int kMusicRate = 22050;

// Every loop there is (None is none).
const std::vector<Music>& musicLoops();
std::string_view musicName(Music music);  // "menu", "day", ...; "" for None
std::optional<Music> musicNamed(std::string_view name);

// Mono samples in -1..1 at kMusicRate whose end runs on into their start; empty for None.
std::vector<float> synthesiseMusic(Music music);

}  // namespace bc::sound
