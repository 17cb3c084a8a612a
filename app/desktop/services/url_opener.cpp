/*
 * Starts an opener program for an address and finds out later how it ended. open spawns the
 * program and adds a Child to children_; poll and waitAll both go through collect, which takes
 * ended children off that list and has report turn a bad ending into calls of the two sinks. A
 * failure can therefore show at once in open or only at a later collection, and ended openers stay
 * unreaped until one of these methods runs again.
 */
#include "app/desktop/services/url_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// POSIX leaves this declaration to the program. Passing it on gives the opener the game's own
// environment.
extern char** environ;

namespace bc::desktop {

namespace {

// posix_spawnp reports a program it cannot run either at once or, on older C
// libraries, as the child's exit status 127.
constexpr int kExecFailedStatus = 127;

// Signals the game may have turned off or redirected, back to normal in the opener.
constexpr int kResetSignals[] = {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGQUIT, SIGHUP};

// Owns the two spawn objects and must outlive the posix_spawnp call that uses them. Copying is off
// because each object may be destroyed only once.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attr_);
        // The opener reads nothing from the game's terminal.
        posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
        // Its own process group, so a Ctrl-C to the game leaves the browser alone.
        posix_spawnattr_setpgroup(&attr_, 0);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attr_, &none);
        // Exec puts caught signals back to default by itself, but an ignored one stays ignored, so
        // the set names those to reset.
        sigset_t reset;
        sigemptyset(&reset);
        for (int s : kResetSignals) sigaddset(&reset, s);
        posix_spawnattr_setsigdefault(&attr_, &reset);
        // The group, mask and default set above take effect only when their flags are set here.
        posix_spawnattr_setflags(
            &attr_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attr_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attr() const { return &attr_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attr_;
};

}  // namespace

void writeToStderr(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

UrlOpener::UrlOpener(std::string program, ErrorSink errors, FailureSink failed)
    : program_(std::move(program)), errors_(std::move(errors)), failed_(std::move(failed)) {}

std::string UrlOpener::defaultProgram() {
    const char* fromEnv = std::getenv("BIRDCLAW_OPENER");
    if (fromEnv && *fromEnv) return fromEnv;
#ifdef __APPLE__
    return "open";
#else
    return "xdg-open";
#endif
}

void UrlOpener::open(const std::string& url) {
    poll();
    // argv wants writable strings, so it points at local copies.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    SpawnSetup setup;
    pid_t pid = 0;
    // posix_spawnp returns its error number and need not set errno, hence strerror(error) below.
    const int error =
        posix_spawnp(&pid, program.c_str(), setup.actions(), setup.attr(), argv, environ);
    if (error != 0) {
        if (errors_)
            errors_("birdclaw: could not start " + program_ + " to open " + url + ": " +
                    std::strerror(error));
        if (failed_) failed_(url);
        return;
    }
    children_.push_back({pid, url});
}

void UrlOpener::poll() { collect(false); }

void UrlOpener::waitAll() { collect(true); }

void UrlOpener::collect(bool wait) {
    // i moves on only past a child that still runs: erasing shifts the next one into slot i, and
    // an interrupted wait tries the same child again.
    for (std::size_t i = 0; i < children_.size();) {
        int status = 0;
        const pid_t done = waitpid(children_[i].pid, &status, wait ? 0 : WNOHANG);
        if (done == 0) {
            ++i;
            continue;
        }
        if (done < 0 && errno == EINTR) continue;
        // ECHILD: someone else collected it (SIGCHLD ignored); its outcome is unknown.
        if (done == children_[i].pid) report(children_[i], status);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UrlOpener::report(const Child& child, int status) {
    // Success is silent. Exit status 3 from xdg-open would read "xdg-open failed (exit status 3)
    // opening" and the address.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string why;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kExecFailedStatus) {
        why = "could not start " + program_ + " (exit status 127)";
    } else if (WIFEXITED(status)) {
        why = program_ + " failed (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
    } else if (WIFSIGNALED(status)) {
        why = program_ + " was stopped by signal " + std::to_string(WTERMSIG(status));
    } else {
        return;
    }
    if (errors_) errors_("birdclaw: " + why + " opening " + child.url);
    if (failed_) failed_(child.url);
}

}  // namespace bc::desktop
