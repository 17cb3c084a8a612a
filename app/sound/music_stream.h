#pragma once
// A music loop as the mixer plays it, round and round. Made as it plays: its notes sound
// from one short stretch into the next, each sample summed as the whole loop sums it, so
// what is heard is the loop as synthesiseMusic and packMusic make it, to the sample. A
// playing loop keeps some tens of kilobytes where the whole loop kept over half a megabyte;
// the price is making the loop again each time round (about ten milliseconds of a core for
// twenty seconds of music). A loop can also be given whole, as its samples.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/sound/music.h"
#include "app/sound/music_samples.h"
#include "app/sound/synth.h"

namespace bc::sound {

class MusicStream {
public:
    // The loop of `music`; working out how loud it is to be takes one pass over it here.
    // None is an empty loop.
    explicit MusicStream(Music music);
    explicit MusicStream(MusicSamples whole);

    std::size_t size() const { return length_; }  // samples a time round
    bool empty() const { return length_ == 0; }

    // One playing of the loop from its start: each track that plays it reads its own.
    class Reader {
    public:
        explicit Reader(const MusicStream& loop);
        // Sample k of the loop played round from its start: (k mod size()) of the loop. k
        // may go back at most kKept samples from the furthest asked for.
        std::int16_t at(std::uint64_t k);

    private:
        friend class MusicStream;
        struct Sounding {
            std::size_t tone;  // its index in the score: notes are summed in that order
            ToneVoice voice;
        };
        // Sums the next stretch of the loop (up to kChunk samples, within one time round)
        // into sums_ and returns its length.
        std::size_t sumNext();

        const MusicStream* loop_;
        std::size_t nextStart_ = 0;       // in byStart_, the next to start this time round
        std::vector<Sounding> sounding_;  // by tone
        std::uint64_t made_ = 0;          // samples made from the start
        std::vector<float> sums_;
        std::vector<std::int16_t> ring_;  // sample k at k % kRing
    };

    static constexpr std::size_t kChunk = 2048;  // made at a time
    static constexpr std::size_t kKept = kChunk;
    // The samples a reader holds: a power of two, so a sample's place is a mask, not a
    // division, twice for every sample the device plays.
    static constexpr std::size_t kRing = kKept + kChunk;
    static_assert((kRing & (kRing - 1)) == 0);

private:
    std::size_t length_ = 0;
    MusicSamples whole_;
    // Made as it plays:
    std::vector<Tone> tones_;
    std::vector<std::size_t> firsts_;   // each tone's first sample
    std::vector<std::size_t> byStart_;  // tones_ by first sample
    float gain_ = 1;
};

}  // namespace bc::sound
