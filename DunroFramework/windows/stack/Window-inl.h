/*
 * Checked downcast for windows: dynamic_cast also yields null for a null window, so absence and
 * wrong class share one warning path.
 */
#pragma once
#include "DunroFramework/windows/stack/Window.h"

namespace DunroFramework {

template <class T>
T* WindowAs(Window* window, std::string_view reader) {
    if (T* typed = dynamic_cast<T*>(window)) return typed;
    WarnNotAWindowOf(window, T::ClassName, reader);
    return nullptr;
}

}  // namespace DunroFramework
