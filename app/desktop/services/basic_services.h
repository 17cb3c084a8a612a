#pragma once
// The small desktop services: the debug trace and a sound service for when there is
// no audio device.
#include <functional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace bc::desktop {

// Hands each trace line to a sink (standard error in the game).
class LineTrace : public Trace {
public:
    explicit LineTrace(std::function<void(const std::string&)> sink) : sink_(std::move(sink)) {}
    void line(std::string_view text) override {
        if (sink_) sink_(std::string(text));
    }

private:
    std::function<void(const std::string&)> sink_;
};

// Keeps the volume the game sets and plays nothing.
class SilentSound : public SoundService {
public:
    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void playCue(std::string_view) override {}

private:
    double volume_ = 1.0;
};

}  // namespace bc::desktop
