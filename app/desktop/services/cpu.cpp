/*
 * Settles the reported processor family, treating an empty override as none given.
 */
#include "app/desktop/services/cpu.h"

#include "platform/headless_services.h"

namespace bc::desktop {

std::string cpuFamily(const std::string& override) {
    return override.empty() ? buildCpuFamily() : override;
}

}  // namespace bc::desktop
