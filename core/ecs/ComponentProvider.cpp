/*
 * Maps a type hash to the function that makes its store, for the whole process.
 */
#include "core/ecs/ComponentProvider.h"

#include <mutex>
#include <unordered_map>

namespace ZEMTFramework::Core {

namespace {
struct Creators {
    std::mutex lock;
    std::unordered_map<int, ComponentProviderCreators::Creator> byHash;
};
// Built on first call, so static initialisers in other files can register in whatever order they
// run.
Creators& TheCreators() {
    static Creators creators;
    return creators;
}
}  // namespace

bool ComponentProviderCreators::Register(int typeHash, Creator creator) {
    Creators& c = TheCreators();
    std::lock_guard guard(c.lock);
    // A hash already present keeps its first creator.
    c.byHash.emplace(typeHash, creator);
    return true;
}

bool ComponentProviderCreators::TryCreate(int typeHash, World* world) {
    Creator creator = nullptr;
    {
        Creators& c = TheCreators();
        std::lock_guard guard(c.lock);
        const auto found = c.byHash.find(typeHash);
        if (found == c.byHash.end()) return false;
        creator = found->second;
    }
    // Called after the lock is released: the mutex is not recursive, so a creator coming back to
    // this table would deadlock.
    creator(world);
    return true;
}

}  // namespace ZEMTFramework::Core
