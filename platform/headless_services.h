#pragma once
// Services with no devices behind them: each call is recorded as one line of text
// (the format the headless driver prints) and handed to a sink.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"

namespace bc {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    std::string cpu;  // empty: the build's own family
    bool adsSupported = true;
    GameSettings settings;
};

// The processor family of the build's target: "ARM", "x86_64", "x86", or "unknown".
std::string buildCpuFamily();

// JSON string literal of text ("" quoted, escapes as JSON needs).
std::string jsonQuote(std::string_view text);

class HeadlessServices {
public:
    using Sink = std::function<void(const std::string&)>;
    explicit HeadlessServices(HeadlessOptions options = {}, Sink sink = nullptr);
    ~HeadlessServices();
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    Services& services() { return *services_; }
    SeededRandom& random();

    // The advert service reports that an interstitial was received.
    void adReceived();

    // Every line so far, when the bundle was made without a sink.
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    bool exited() const;
    double volume() const;

    void record(const std::string& line);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Services> services_;
    std::vector<std::string> log_;
    Sink sink_;
};

}  // namespace bc
