#pragma once
// A search of the scene for one type that is asked again and again (a
// reader that looks at the screen each frame) without a walk of the whole
// scene each time.
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// The behaviours of type T in a scene, as the scene's own search finds them
// (in tree order). The walk runs again only for another scene or when the
// scenes' contents have changed (Scene::contentsVersion: an object or a
// component joined, a transform moved in the tree); in between, the ones
// found are kept and each is checked for life and activity when asked for,
// which is all a destruction or a SetActive changes.
template <class T>
class SceneLookup {
public:
    // What `scene.FindObjectsOfType(out, includeInactive)` finds now.
    const std::vector<T*>& Find(const Scene& scene, bool includeInactive = false) {
        if (&scene != scene_ || Scene::contentsVersion() != version_) {
            scene_ = &scene;
            version_ = Scene::contentsVersion();
            std::vector<T*> found;
            scene.FindObjectsOfType(found, true);
            kept_.assign(found.begin(), found.end());
        }
        live_.clear();
        for (const Handle<T>& handle : kept_)
            if (T* behaviour = handle.Get();
                behaviour && (includeInactive || behaviour->gameObject()->activeInHierarchy()))
                live_.push_back(behaviour);
        return live_;
    }

    // One lookup per type for the readers that share it (on the main thread).
    static SceneLookup& Shared() {
        static SceneLookup lookup;
        return lookup;
    }

private:
    const Scene* scene_ = nullptr;
    unsigned long long version_ = 0;
    std::vector<Handle<T>> kept_;
    std::vector<T*> live_;
};

}  // namespace engine
