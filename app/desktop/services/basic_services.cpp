/*
 * Limits the volume to 0 through 1; NaN also ends as 0.
 */
#include "app/desktop/services/basic_services.h"

#include <algorithm>

namespace bc::desktop {

void SilentSound::setVolume(double volume) { volume_ = volume > 0 ? std::min(volume, 1.0) : 0.0; }

}  // namespace bc::desktop
