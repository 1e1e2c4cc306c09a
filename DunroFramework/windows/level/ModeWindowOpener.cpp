/*
 * Connects gameplay code to the window service, so that modes and course areas can open windows
 * without holding a window pointer. The mode opener turns a name into the service's numeric id and
 * reports whether a window came up. The character opener fills in the offer, then hands out the
 * window's instance id as a token, which callers pass back to ask whether it still exists or to
 * close it. Without a service, both report failure by their return value.
 */
#include "DunroFramework/windows/level/ModeWindowOpener.h"

#include <iterator>
#include <memory>

#include "DunroFramework/windows/level/LevelWindows.h"
#include "DunroFramework/windows/stack/Window-inl.h"
#include "DunroFramework/windows/stack/WindowService.h"
#include "core/base/IndexGenerator.h"
#include "engine/ui/Graphic.h"
#include "game/data/ConfigService.h"
#include "game/services/ServiceLocator.h"

namespace DunroFramework {

bool ModeWindowOpener::OpenWindow(const std::string& windowName) {
    return service && service->OpenWindow(ZEMTFramework::Core::IndexGenerator::GetIndexForType(windowName)) != nullptr;
}

int ChangeCharacterWindows::OpenChangeCharacter(Game::BodyType bodyType) {
    // Entries whose window went away by itself are swept out before a new one is added, so the map
    // does not grow with each offer. The loop takes the iterator that erase returns, as the erased
    // one is no longer valid.
    for (auto it = opened.begin(); it != opened.end();) it = it->second ? std::next(it) : opened.erase(it);
    Window* window = service ? service->OpenWindow(WindowIds::ChangeCharacter) : nullptr;
    if (!window) return 0;
    if (auto* offer = WindowAs<ChangeCharacterWindow>(window, "ChangeCharacterArea")) {
        const auto type = static_cast<Game::BodyType>(bodyType);
        const auto* config = Game::ServiceLocator::TryGet<Game::ConfigService>();
        const std::string* face = config ? config->GetCharacterFaceSprite(type) : nullptr;
        offer->SetCharacterType(type, face ? engine::Sprite::Get(*face) : nullptr);
    }
    const int id = window->GetInstanceID();
    opened[id] = window;
    return id;
}

// An entry can outlive its window until the next sweep, so finding the id is not enough; the
// handle must still point to a live window.
bool ChangeCharacterWindows::Exists(int window) const {
    auto it = opened.find(window);
    return it != opened.end() && it->second;
}

void ChangeCharacterWindows::Close(int window) {
    auto it = opened.find(window);
    if (it == opened.end()) return;
    if (Window* w = it->second.Get()) w->Close();
    opened.erase(it);
}

}  // namespace DunroFramework
