/*
 * Shuffles the list in place and switches objects on or off by their new position; a list no
 * longer than the number to keep is left as it is.
 */
#include "gameplay/props/RandomObjectSelector.h"

#include <utility>

#include "core/base/Random.h"

namespace Parkour {

void RandomObjectSelector::OnEnable() {
    const int count = int(objects.size());
    if (count <= numberOfObjectsToKeep) return;
    for (int i = 0; i < count; ++i) std::swap(objects[i], objects[ZEMTFramework::Core::Random::Range(i, count)]);
    // Sets both states, so an object hidden by an earlier enable can come back.
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* o = objects[i].Get()) o->SetActive(i < numberOfObjectsToKeep);
}

void RandomObjectSelector::RemapReferences(const engine::CloneMap& map) {
    for (auto& o : objects) o = map.Map(o.Get());
}

}  // namespace Parkour
