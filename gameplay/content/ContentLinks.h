#pragma once
// Links of course behaviours read from content that can only be made once
// the object is complete and the scriptable assets are loaded: other objects
// of the template by path ("" the object itself, ".." its parent, "Model/Hand"
// below it) and scriptable assets by name. They are kept as text on the
// object and resolved when it wakes, before any other behaviour of it, so
// they hold in every copy. A link that leads nowhere is logged, naming the
// behaviour and field, and stays unset.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"

namespace Parkour {

class ContentLinks : public engine::Behaviour {
public:
    using Apply = std::function<void(engine::GameObject& self)>;

    // The object's links (made, and ordered first, on the first use).
    static ContentLinks& Of(engine::GameObject& object);
    void Add(Apply apply) { links_.push_back(std::move(apply)); }

    // The object `path` leads to from `self`, or null (logged as `where`).
    static engine::GameObject* FindObject(engine::GameObject& self, const std::string& path, const std::string& where);
    static void LogMissing(const std::string& where, const std::string& what);

    void Awake() override;

private:
    std::vector<Apply> links_;
};

}  // namespace Parkour
