#pragma once
// A browser that only notes the addresses it is asked to open.
#include <string>
#include <vector>

#include "platform/services.h"

namespace bc::desktop::testing {

class RecordingBrowser : public Browser {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

inline Point centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

}  // namespace bc::desktop::testing
