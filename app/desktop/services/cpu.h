#pragma once
// The processor family the game reports, which decides whether Back ends the app.
#include <string>

#include "platform/services.h"

namespace bc::desktop {

// The override when given (--cpu), else the build's own: "ARM", "x86_64" or "x86".
std::string cpuFamily(const std::string& override);

// The desktop's application control: the family above and a request to end the app,
// which the window honours after the event that made it.
class DesktopApp : public AppControl {
public:
    explicit DesktopApp(std::string cpu) : cpu_(std::move(cpu)) {}
    std::string cpuFamily() const override { return cpu_; }
    void exitApp() override { exited_ = true; }
    bool exited() const override { return exited_; }

private:
    std::string cpu_;
    bool exited_ = false;
};

}  // namespace bc::desktop
