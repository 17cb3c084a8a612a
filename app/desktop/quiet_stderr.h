#pragma once
// Sends standard error to /dev/null while it lives. Sound libraries tried in turn at start
// write every failure there (eight lines from ALSA on a machine without a sound card); the
// window says once, itself, that it plays silently.
namespace bc::desktop {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;  // the real standard error while this lives
};

}  // namespace bc::desktop
