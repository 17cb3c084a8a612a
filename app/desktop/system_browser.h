#pragma once
// Opens addresses in the system's browser: the platform's opener is started with the
// address as its one argument, detached, and never waited for.
#include <functional>
#include <string>

#include "platform/services.h"

namespace bc::desktop {

class SystemBrowser : public Browser {
public:
    using Sink = std::function<void(const std::string&)>;
    // opener: the program to start ("xdg-open" on Linux, "open" on macOS).
    explicit SystemBrowser(Sink sink, std::string opener = defaultOpener());
    void open(const std::string& url) override;
    static std::string defaultOpener();

private:
    Sink sink_;
    std::string opener_;
};

}  // namespace bc::desktop
