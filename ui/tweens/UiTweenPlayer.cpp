/*
 * Starts each listed tweener that still exists, and looks the list up in the clone map for copies.
 */
#include "ui/tweens/UiTweenPlayer.h"

namespace ZEMTFramework::Engine {

void UiTweenPlayer::Play() {
    for (const auto& tweener : m_tweeners)
        if (UiTweener* t = tweener.Get()) t->Play(nullptr);
}

void UiTweenPlayer::RemapReferences(const engine::CloneMap& map) {
    for (auto& tweener : m_tweeners) tweener = map.Map(tweener.Get());
}

}  // namespace ZEMTFramework::Engine
