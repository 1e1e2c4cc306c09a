#pragma once
// An animator parameter named by an asset. Its id is the animator's own hash
// of the asset's name, not the framework's type hash, so the id addresses
// the animator parameter of the same name.
#include <string>
#include <utility>

#include "engine/animation/Animator.h"

namespace ZEMTFramework::Engine {

class AnimatorParameterIdentifier {
public:
    AnimatorParameterIdentifier() = default;
    // A loaded asset: its id is ready at once.
    explicit AnimatorParameterIdentifier(std::string name) : name_(std::move(name)) { OnEnable(); }

    const std::string& name() const { return name_; }
    // Called whenever the asset is loaded.
    void OnEnable() { id = engine::Animator::NameId(name_); }
    int Id() const { return id; }

    int id = 0;

private:
    std::string name_;
};

}  // namespace ZEMTFramework::Engine
