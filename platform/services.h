#pragma once
// The services the game asks of its host: each an interface, so the desktop window, the
// headless driver and tests can each supply their own.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bc {

class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void setVolume(double volume) = 0;  // 0.0 .. 1.0, scales every sound
    virtual double volume() const = 0;
    virtual void playCue(std::string_view cue) = 0;
};

class AppControl {
public:
    virtual ~AppControl() = default;
    virtual std::string cpuFamily() const = 0;  // e.g. "ARM", "x86_64"
    virtual void exitApp() = 0;                 // ends the app at once
    virtual bool exited() const = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;  // in a new window
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void obtain() = 0;
    virtual bool supportsDevice() = 0;
    virtual void setAdUnitId(const std::string& id) = 0;
    // Subscriptions are keyed by name; subscribing a name again has no further effect.
    virtual bool isSubscribed(std::string_view name) const = 0;
    virtual void subscribeReceived(std::string_view name, std::function<void()> handler) = 0;
    virtual void fetch() = 0;  // fetch one interstitial and hold it, not shown
    virtual void show() = 0;   // show the interstitial held, if any
};

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual void init(const std::string& appId, const std::string& title,
                      const std::string& message) = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;  // uniform in [0, 1)
};

class Trace {
public:
    virtual ~Trace() = default;
    virtual void line(std::string_view text) = 0;
};

// The two settings the game reads. Validation belongs to the front end that takes them.
struct GameSettings {
    static constexpr const char* kDefaultAdUnitId = "ca-app-pub-0000000000000000/0000000000";
    static constexpr const char* kDefaultMoreGamesHost = "moregames.example.com";
    std::string adUnitId = kDefaultAdUnitId;
    std::string moreGamesHost = kDefaultMoreGamesHost;
    std::string moreGamesUrl() const;  // https://HOST/?utm_source=...
};

struct Services {
    SoundService& sound;
    AppControl& app;
    Browser& browser;
    AdService& ads;
    RatingService& rating;
    RandomSource& random;
    Trace& trace;
    GameSettings settings;
};

// A deterministic generator (xoshiro256**) so every platform draws the same numbers for
// a seed, with a queue of forced values for tests and scripts.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed = 1);
    void seed(std::uint64_t seed);
    void force(std::vector<double> values);  // returned first, in order
    double next() override;

private:
    std::uint64_t s_[4];
    std::deque<double> forced_;
};

}  // namespace bc
