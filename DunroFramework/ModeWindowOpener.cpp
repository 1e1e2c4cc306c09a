/*
 * Turns a window name into its type index and asks the service for it; without a service, nothing
 * is looked up.
 */
#include "DunroFramework/ModeWindowOpener.h"

#include "DunroFramework/WindowService.h"
#include "core/base/IndexGenerator.h"

namespace DunroFramework {

bool ModeWindowOpener::OpenWindow(const std::string& windowName) {
    return service && service->OpenWindow(ZEMTFramework::Core::IndexGenerator::GetIndexForType(windowName)) != nullptr;
}

}  // namespace DunroFramework
