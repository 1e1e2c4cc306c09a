#pragma once
// Hooks the sound, localisation, preferences and render-settings facilities
// into a new engine run: their global state is reset, their asset types are
// registered with the engine's loader ("AudioClip", "AudioMixer",
// "Material"), sources advance at the end of every frame, and preferences
// are saved at the quit notification. The first run also registers the
// engine rooms' component readers (UI, physics, navigation, drawn
// components) with the ComponentRegistry.
namespace engine {
namespace detail {
void AttachEngineServices(Engine& engine);
}  // namespace detail
}  // namespace engine
