// The desktop services are compiled into this test binary while the build does not yet
// link their library into it (it defines BIRDCLAW_DESKTOP_SERVICES_LINKED when it does).
#ifndef BIRDCLAW_DESKTOP_SERVICES_LINKED
#include "app/desktop/services/basic_services.cpp"
#include "app/desktop/services/cpu.cpp"
#include "app/desktop/services/desktop_services.cpp"
#include "app/desktop/services/house_ads.cpp"
#include "app/desktop/services/overlay_model.cpp"
#include "app/desktop/services/overlay_pointer.cpp"
#include "app/desktop/services/rating_prompt.cpp"
#include "app/desktop/services/url_opener.cpp"
#endif
