/*
 * Builds the link to the other games and implements the seeded generator: seed spreads one number
 * over the four state words, and next returns forced values before generated ones.
 */
#include "platform/services.h"

namespace bc {

std::string GameSettings::moreGamesUrl() const {
    return "https://" + moreGamesHost +
           "/?utm_source=app&utm_medium=moregames&utm_campaign=Telvori";
}

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

SeededRandom::SeededRandom(std::uint64_t s) { seed(s); }

void SeededRandom::seed(std::uint64_t s) {
    for (auto& word : s_) word = splitmix(s);
    forced_.clear();
}

void SeededRandom::force(std::vector<double> values) {
    for (double v : values) forced_.push_back(v);
}

double SeededRandom::next() {
    if (!forced_.empty()) {
        // A forced value leaves the generator's state alone, so the seeded sequence resumes where
        // it stopped.
        double v = forced_.front();
        forced_.pop_front();
        return v;
    }
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    // The top 53 bits fit a double exactly, and scaling by 2^-53 keeps the result below 1.
    return double(result >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace bc
