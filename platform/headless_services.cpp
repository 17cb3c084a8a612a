/*
 * Provides the platform services without a device behind them: calls that would have an outside
 * effect become lines of text passed to record, which streams them to the sink or keeps them in
 * the log. Impl holds one object per service, each with a reference back to the owner for
 * recording. The constructor builds Impl first and then bundles its members into Services.
 * adReceived works in the other direction, running the handlers the game has subscribed.
 */
#include "platform/headless_services.h"

#include <cstdio>
#include <map>

namespace bc {

// Decided by the target the program is built for, not by the machine it runs on; 32-bit and 64-bit
// ARM give the same answer.
std::string buildCpuFamily() {
#if defined(__arm__) || defined(__aarch64__) || defined(_M_ARM) || defined(_M_ARM64)
    return "ARM";
#elif defined(__x86_64__) || defined(_M_X64)
    return "x86_64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#else
    return "unknown";
#endif
}

std::string jsonQuote(std::string_view text) {
    std::string out = "\"";
    // The unsigned type matters: as negative chars, bytes from 0x80 up would pass the test for
    // control characters below. As it is, UTF-8 text goes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += "0123456789abcdef"[c >> 4];
                    out += "0123456789abcdef"[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

namespace {
std::string number(double v) {
    char buf[32];
    // %g keeps six significant digits and drops trailing zeros, so 1.0 is written as 1 and 0.25 as
    // 0.25.
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

struct HeadlessServices::Impl {
    // Runs while the owner is still being constructed, so the services may only store the
    // reference here; recording a line now could reach a sink or log that does not exist yet.
    explicit Impl(HeadlessServices& owner, const HeadlessOptions& o)
        : sound(owner),
          app(owner, o.cpu.empty() ? buildCpuFamily() : o.cpu),
          browser(owner),
          ads(owner, o.adsSupported),
          rating(owner),
          random(o.seed),
          trace(owner) {}

    struct Sound : SoundService {
        explicit Sound(HeadlessServices& o) : owner(o) {}
        void setVolume(double v) override {
            // Clamped before it is stored and recorded: a request for 1.5 is logged as "volume:
            // 1".
            if (v < 0) v = 0;
            if (v > 1) v = 1;
            volume_ = v;
            owner.record("volume: " + number(v));
        }
        double volume() const override { return volume_; }
        void playCue(std::string_view cue) override { owner.record("sound: " + std::string(cue)); }
        HeadlessServices& owner;
        double volume_ = 1.0;
    } sound;

    struct App : AppControl {
        App(HeadlessServices& o, std::string cpu) : owner(o), cpu_(std::move(cpu)) {}
        std::string cpuFamily() const override { return cpu_; }
        // Ends nothing by itself: it sets a flag for exited() to report. Repeated calls leave a
        // single "exit" line.
        void exitApp() override {
            if (exited_) return;
            exited_ = true;
            owner.record("exit");
        }
        bool exited() const override { return exited_; }
        HeadlessServices& owner;
        std::string cpu_;
        bool exited_ = false;
    } app;

    struct Web : Browser {
        explicit Web(HeadlessServices& o) : owner(o) {}
        void open(const std::string& url) override { owner.record("browser: " + url); }
        HeadlessServices& owner;
    } browser;

    struct Ads : AdService {
        Ads(HeadlessServices& o, bool supported) : owner(o), supported_(supported) {}
        void obtain() override { owner.record("ads: obtain"); }
        bool supportsDevice() override {
            owner.record(supported_ ? "ads: supported" : "ads: unsupported");
            return supported_;
        }
        void setAdUnitId(const std::string& id) override { owner.record("ads: unit " + id); }
        bool isSubscribed(std::string_view name) const override {
            // The map's default ordering compares only strings, so the view has to be copied into
            // one for the lookup.
            return handlers.find(std::string(name)) != handlers.end();
        }
        void subscribeReceived(std::string_view name, std::function<void()> h) override {
            // The first handler under a name stays; a later one is dropped and leaves no line in
            // the record.
            if (isSubscribed(name)) return;
            handlers.emplace(std::string(name), std::move(h));
            owner.record("ads: subscribe");
        }
        // No handler runs from here; they wait until adReceived is called.
        void fetch() override {
            holding = true;
            owner.record("ads: load");
        }
        void show() override { owner.record("ads: show"); }
        // Runs the handlers in order of name, skipping empty ones. One subscribed during the loop
        // is first called at the next ad.
        void received() {
            // Copy so a handler that subscribes or unsubscribes cannot disturb the loop.
            auto copy = handlers;
            for (auto& [name, h] : copy)
                if (h) h();
        }
        HeadlessServices& owner;
        bool supported_;
        bool holding = false;
        std::map<std::string, std::function<void()>> handlers;
    } ads;

    struct Rating : RatingService {
        explicit Rating(HeadlessServices& o) : owner(o) {}
        void init(const std::string& appId, const std::string& title,
                  const std::string& message) override {
            // Quoting keeps each value's bounds clear and the entry on one line, even when the
            // message contains spaces or line breaks.
            owner.record("rating: init " + jsonQuote(appId) + " " + jsonQuote(title) + " " +
                         jsonQuote(message));
        }
        void show(const std::string& title, const std::string& message) override {
            owner.record("rating: show " + jsonQuote(title) + " " + jsonQuote(message));
        }
        HeadlessServices& owner;
    } rating;

    SeededRandom random;

    struct Tracer : Trace {
        explicit Tracer(HeadlessServices& o) : owner(o) {}
        void line(std::string_view text) override { owner.record("trace: " + jsonQuote(text)); }
        HeadlessServices& owner;
    } trace;
};

HeadlessServices::HeadlessServices(HeadlessOptions options, Sink sink)
    : impl_(std::make_unique<Impl>(*this, options)), sink_(std::move(sink)) {
    // Impl took the options by const reference and copied what it needed, so the settings are
    // still intact here.
    services_ = std::make_unique<Services>(Services{impl_->sound, impl_->app, impl_->browser,
                                                    impl_->ads, impl_->rating, impl_->random,
                                                    impl_->trace, options.settings});
}

// Defined here because unique_ptr needs the complete Impl type to delete it, and only this file
// has it.
HeadlessServices::~HeadlessServices() = default;

SeededRandom& HeadlessServices::random() { return impl_->random; }

void HeadlessServices::adReceived() { impl_->ads.received(); }

bool HeadlessServices::exited() const { return impl_->app.exited(); }

double HeadlessServices::volume() const { return impl_->sound.volume(); }

void HeadlessServices::record(const std::string& line) {
    // With a sink the lines stream out; only a bundle without one keeps them, for tests.
    if (sink_) {
        sink_(line);
    } else {
        log_.push_back(line);
    }
}

}  // namespace bc
