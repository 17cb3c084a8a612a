#pragma once
// The game's music: a short loop for the menu, one for each time of day of the levels and
// one for the market, each made from a few bars of notes at start of use. No sound files.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/sound/synth.h"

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

// What a loop is made of: its length in samples at kMusicRate and its notes in the order
// they are summed (a note running past the end goes on from the start).
struct MusicScore {
    std::size_t length = 0;
    std::vector<Tone> tones;
};
MusicScore musicScore(Music music);  // empty for None
// What a loop's samples are multiplied by, so that its loudest is as loud as every loop's.
float loopGain(float peak);

}  // namespace bc::sound
