#include "app/desktop/system_browser.h"

#include <sys/wait.h>
#include <unistd.h>

namespace bc::desktop {

SystemBrowser::SystemBrowser(Sink sink, std::string opener)
    : sink_(std::move(sink)), opener_(std::move(opener)) {}

std::string SystemBrowser::defaultOpener() {
#if defined(__APPLE__)
    return "open";
#else
    return "xdg-open";
#endif
}

void SystemBrowser::open(const std::string& url) {
    if (sink_) sink_("browser: " + url);
    // Two forks: the opener's parent ends at once, so the opener is never our child to
    // wait for and never left a zombie.
    pid_t child = fork();
    if (child < 0) {
        if (sink_) sink_("browser: cannot start " + opener_);
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            setsid();
            execlp(opener_.c_str(), opener_.c_str(), url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace bc::desktop
