/*
 * Plays a loop from its score in stretches. The constructor orders the notes by first sample and
 * sums one round to set gain_; after that the loop's data stays as it is, and each Reader carries
 * its own place, sounding notes and ring. There at() calls sumNext() until the sample asked for is
 * made, then reads it from the ring.
 */
#include "app/sound/music_stream.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace bc::sound {

MusicStream::MusicStream(Music music) {
    MusicScore score = musicScore(music);
    length_ = score.length;
    tones_ = std::move(score.tones);
    if (length_ == 0) return;
    firsts_.resize(tones_.size());
    for (std::size_t j = 0; j < tones_.size(); ++j)
        firsts_[j] = ToneVoice(tones_[j], kMusicRate).first();
    byStart_.resize(tones_.size());
    std::iota(byStart_.begin(), byStart_.end(), std::size_t(0));
    std::stable_sort(byStart_.begin(), byStart_.end(),
                     [&](std::size_t a, std::size_t b) { return firsts_[a] < firsts_[b]; });
    // How loud the loop is to be depends on its loudest sample: one time round to find it.
    Reader probe(*this);
    float peak = 0;
    for (std::uint64_t done = 0; done < length_;) {
        const std::size_t n = probe.sumNext();
        for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::fabs(probe.sums_[i]));
        done += n;
    }
    gain_ = loopGain(peak);
}

// length_ is declared before whole_, so the size is read before the samples are moved away.
MusicStream::MusicStream(MusicSamples whole) : length_(whole.size()), whole_(std::move(whole)) {}

// From the start: the notes that run past the loop's end sound on into its start, as they
// would after a time round.
MusicStream::Reader::Reader(const MusicStream& loop) : loop_(&loop) {
    if (!loop.whole_.empty() || loop.empty()) return;
    sums_.resize(kChunk);
    ring_.resize(kRing);
    for (std::size_t j = 0; j < loop.tones_.size(); ++j) {
        ToneVoice voice(loop.tones_[j], kMusicRate);
        if (voice.first() + voice.length() <= loop.length_) continue;
        // In a loop of 1000 samples, a note of 300 from sample 900 skips 100 and starts the reader
        // with its last 200.
        voice.skip(loop.length_ - voice.first());
        sounding_.push_back({j, voice});
    }
}

std::size_t MusicStream::Reader::sumNext() {
    const MusicStream& loop = *loop_;
    const std::size_t from = std::size_t(made_ % loop.length_);
    // A stretch stops at the loop's end: a loop of 5000 is made as 2048, 2048 and 904, so no
    // stretch holds two rounds.
    const std::size_t n = std::min(kChunk, loop.length_ - from);
    while (nextStart_ < loop.byStart_.size()) {
        const std::size_t j = loop.byStart_[nextStart_];
        if (loop.firsts_[j] >= from + n) break;
        ++nextStart_;
        // Kept in score order, not order of start: float sums depend on their order, and the
        // result must match the whole loop's to the sample.
        auto at =
            std::lower_bound(sounding_.begin(), sounding_.end(), j,
                             [](const Sounding& s, std::size_t tone) { return s.tone < tone; });
        sounding_.insert(at, Sounding{j, ToneVoice(loop.tones_[j], kMusicRate)});
    }
    std::fill(sums_.begin(), sums_.begin() + std::ptrdiff_t(n), 0.0f);
    for (Sounding& s : sounding_) {
        // A note that starts in this stretch starts where it falls in it.
        const bool starts = s.voice.left() == s.voice.length();
        // A note first heard at 3000 in the stretch from 2048 is added from offset 952; one
        // carried over is added from 0.
        const std::size_t offset = starts ? s.voice.first() - from : 0;
        s.voice.add(sums_.data() + offset, n - offset);
    }
    std::erase_if(sounding_, [](const Sounding& s) { return s.voice.left() == 0; });
    if (from + n == loop.length_) nextStart_ = 0;  // the next time round starts
    made_ += n;
    return n;
}

std::int16_t MusicStream::Reader::at(std::uint64_t k) {
    const MusicStream& loop = *loop_;
    if (!loop.whole_.empty()) return loop.whole_[std::size_t(k % loop.length_)];
    while (k >= made_) {
        const std::uint64_t base = made_;
        const std::size_t n = sumNext();
        // The ring is indexed by the running count, not the place in the loop, so a short stretch
        // at the loop's end leaves no gap.
        for (std::size_t i = 0; i < n; ++i)
            ring_[std::size_t((base + i) & (kRing - 1))] = packSample(sums_[i] * loop.gain_);
    }
    return ring_[std::size_t(k & (kRing - 1))];
}

}  // namespace bc::sound
