#pragma once
// A pool of view instances made from one template. Idle instances wait
// inactive on a stack; the ones handed out are listed in Items; releases can
// be queued and finished later. Main thread only.
//
// The scene operations come from a traits type, so the pool itself stays
// independent of the scene layer:
//
//   struct Traits {
//       using Template = ...;   // what instances are made from
//       using Node = ...;       // a parent in the scene (nullable)
//       static T Instantiate(const Template&, Node parent);
//       static bool IsAlive(const T&);             // false once destroyed
//       static bool IsAliveNode(const Node&);
//       static void SetActive(const T&, bool);
//       static void SetParent(const T&, Node parent);  // keeps world position
//       static void SetPositionAndRotation(const T&, const glm::vec3&, const glm::quat&);
//   };
#include <algorithm>
#include <deque>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/base/Attributes.h"
#include "core/collections/ZEMTList.h"

namespace Helpers {

template <typename T>
struct SyncPoolTraits;  // specialised by the scene layer per view component

ZEMT_DOC(Doc::ZEMT, Doc::Poolable, "a pool shared across threads")
template <typename T, typename Traits = SyncPoolTraits<T>>
class ZEMTSyncPool {
public:
    using Template = typename Traits::Template;
    using Node = typename Traits::Node;

    ZEMTFramework::Core::ZEMTList<T> Items;

    explicit ZEMTSyncPool(Template prfb) : prfb_(std::move(prfb)) { pool_.reserve(4); }

    T Get(Node parent = Node{}) {
        if (!pool_.empty()) {
            T value = Pop();
            if (parent && Traits::IsAliveNode(parent)) Traits::SetParent(value, parent);
            Items.Add(value);
            Traits::SetActive(value, true);
            return value;
        }
        T value = Traits::Instantiate(prfb_, parent);
        Items.Add(value);
        return value;
    }

    T Get(const glm::vec3& position, const glm::quat& rotation, Node parent = Node{}) {
        if (!pool_.empty()) {
            T value = Pop();
            if (parent && Traits::IsAliveNode(parent)) Traits::SetParent(value, parent);
            Items.Add(value);
            Traits::SetPositionAndRotation(value, position, rotation);
            Traits::SetActive(value, true);
            return value;
        }
        T value = Traits::Instantiate(prfb_, parent);
        Items.Add(value);
        Traits::SetPositionAndRotation(value, position, rotation);
        return value;
    }

    // An instance that is not handed out (released already, or never made
    // here) is refused, so no instance can reach the idle stack twice.
    void Release(const T& value, bool unparent = false) {
        const int index = Items.IndexOf(value);
        if (index < 0) return;
        if (unparent) Traits::SetParent(value, Node{});
        Items.RemoveAtSwap(index);
        DropFromQueue(value);
        Traits::SetActive(value, false);
        pool_.push_back(value);
    }

    // Deactivates now; the instance stays in Items until ProcessReleaseQueue.
    void ReleaseWithQueue(const T& value, bool unparent = false) {
        if (Items.IndexOf(value) < 0) return;
        if (std::find(releaseQueue_.begin(), releaseQueue_.end(), value) != releaseQueue_.end()) return;
        if (unparent) Traits::SetParent(value, Node{});
        Traits::SetActive(value, false);
        releaseQueue_.push_back(value);
    }

    void ProcessReleaseQueue() {
        while (!releaseQueue_.empty()) {
            T value = releaseQueue_.front();
            releaseQueue_.pop_front();
            Items.RemoveSwap(value);
            pool_.push_back(value);
        }
    }

    // Every handed-out instance goes idle, queued ones included: the queue is
    // emptied with them so they cannot be pushed a second time.
    void ReleaseAll(bool unparent = false) {
        for (int i = 0; i < Items.Count(); ++i) {
            const T& value = Items[i];
            if (!Traits::IsAlive(value)) continue;
            if (unparent) Traits::SetParent(value, Node{});
            Traits::SetActive(value, false);
            pool_.push_back(value);
        }
        Items.Clear();
        releaseQueue_.clear();
    }

    int IdleCount() const { return static_cast<int>(pool_.size()); }
    int QueuedCount() const { return static_cast<int>(releaseQueue_.size()); }

private:
    T Pop() {
        T value = pool_.back();
        pool_.pop_back();
        return value;
    }
    void DropFromQueue(const T& value) {
        auto it = std::find(releaseQueue_.begin(), releaseQueue_.end(), value);
        if (it != releaseQueue_.end()) releaseQueue_.erase(it);
    }

    Template prfb_;
    std::vector<T> pool_;
    std::deque<T> releaseQueue_;
};

}  // namespace Helpers

namespace ZEMTFramework::Core::Helpers {
using ::Helpers::SyncPoolTraits;
using ::Helpers::ZEMTSyncPool;
}  // namespace ZEMTFramework::Core::Helpers
