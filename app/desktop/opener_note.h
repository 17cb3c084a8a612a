#pragma once
// A note at the foot of the window for a few seconds when a web address could not be
// opened, so a click on "More games" without a browser is not met with nothing. It shows
// the address, for the player to open by hand; the game goes on beneath it.
#include <string>

#include "app/desktop/overlay.h"
#include "platform/shape.h"
#include "platform/symbol.h"

namespace bc::desktop {

class OpenerNote : public Overlay {
public:
    static constexpr double kSeconds = 4;
    static constexpr std::size_t kLongestAddress = 64;  // longer ones end in "..."

    OpenerNote();
    void show(const std::string& url);
    bool shown() const override { return remaining_ > 0; }
    void advance(double seconds) override { remaining_ -= seconds; }
    void draw(DrawList& out) const override;
    const std::string& address() const { return address_.text; }

private:
    double remaining_ = 0;
    Shape panel_;
    TextStyle title_;
    TextStyle address_;
};

}  // namespace bc::desktop
