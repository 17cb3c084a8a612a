#pragma once
// The desktop services' advert card and rating dialog as an overlay of the window.
#include "app/desktop/overlay.h"
#include "app/desktop/services/desktop_services.h"
#include "platform/stage.h"

namespace bc::desktop {

class ServicesOverlay : public Overlay {
public:
    ServicesOverlay(DesktopServices& services, Stage& stage) : services_(services), stage_(stage) {}
    bool shown() const override { return !services_.overlay().empty(); }
    bool pausesGame() const override { return services_.blocksGame(); }
    void draw(DrawList& out) const override;
    bool pointer(PointerAction action, Point stagePoint) override;
    bool key(controls::Input input) override;
    void advance(double seconds) override { services_.advance(seconds, stage_); }

private:
    DesktopServices& services_;
    Stage& stage_;
};

}  // namespace bc::desktop
