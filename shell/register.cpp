/*
 * Binds the folder's two behaviour classes to their names in the registry.
 */
#include "shell/register.h"

#include "shell/app_root.h"
#include "shell/main_menu.h"

namespace bc {

void registerShell(BehaviourRegistry& registry) {
    registry.add<AppRoot>("AppRoot");
    registry.add<MainMenu>("menustart");
}

}  // namespace bc
