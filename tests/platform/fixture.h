/*
 * Tests fill the library and registry first; start() then builds a stage over both and returns its
 * root clip. Behaviours registered through record() append to one log owned by the fixture, so
 * entries from different clips show the order in which their scripts ran. Calling start() again
 * replaces the stage.
 */
#pragma once
// A tiny symbol library and a recording behaviour, enough to pin the runtime's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/headless_services.h"
#include "platform/stage.h"

namespace bc::testing {

// Records "name:frame" for every frame script run, into a shared log.
class Recorder : public Behaviour {
public:
    Recorder(Stage& s, ClipId id, std::vector<std::string>& log) : Behaviour(s, id), log_(log) {}
    void frameScript(int frame) override {
        // Logged before the hook runs, so entries from scripts the hook sets off come after this
        // one.
        log_.push_back(self().name() + ":" + std::to_string(frame));
        if (onFrame) onFrame(frame);
    }
    void* as(BehaviourKind kind) override { return asKind<Recorder>(this, kind); }
    std::function<void(int)> onFrame;

private:
    std::vector<std::string>& log_;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : services_(HeadlessOptions{}) {}

    void record(const std::string& symbol) {
        registry_.add(symbol, [this](Stage& s, ClipId id) {
            return std::make_unique<Recorder>(s, id, log_);
        });
    }
    void add(SymbolBuilder b) { library_.add(b.build()); }

    ClipRef start(const std::string& symbol) {
        stage_ = std::make_unique<Stage>(library_, registry_, services_.services());
        // The symbol's name also serves as the instance name, which is why the root logs as
        // "Root:1".
        return stage_->start(symbol, symbol);
    }
    Stage& stage() { return *stage_; }
    Recorder* recorder(const ClipRef& c) { return c.as<Recorder>(); }

    static Placement placed(std::string name, std::string symbol, int depth, int first, int last,
                            Transform t = {}) {
        return placement(std::move(name), std::move(symbol), depth, t, first, last);
    }

    // Members are destroyed in reverse order, so services, library and registry outlive the stage
    // built from them.
    HeadlessServices services_;
    SymbolLibrary library_;
    BehaviourRegistry registry_;
    std::unique_ptr<Stage> stage_;
    std::vector<std::string> log_;
};

}  // namespace bc::testing
