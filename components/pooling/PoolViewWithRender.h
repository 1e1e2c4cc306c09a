#pragma once
// A view that stays active while pooled and only hides its renderers. The
// pooling system keeps such views on a stack per asset reference.
#include <string>
#include <vector>

#include "core/base/Attributes.h"
#include "engine/app/Addressables.h"
#include "engine/base/NotCloned.h"
#include "engine/render-state/Rendering.h"
#include "engine/scene/GameObject.h"

namespace Components {

ZEMT_DOC(Doc::Poolable, Doc::FX, "a pooled view with its renderers")
class PoolViewWithRender : public engine::Behaviour {
public:
    PoolViewWithRender() = default;
    // A clone gathers its own renderers.
    PoolViewWithRender(const PoolViewWithRender&) = default;

    // Throws InvalidOperationException when no asset GUID is set.
    const engine::AssetReference& AssetReference() const;
    void SetAssetReference(engine::AssetReference reference) { assetReference = std::move(reference); }

    void EnableRenderers() { SetRenderers(true); }
    void DisableRenderers() { SetRenderers(false); }

protected:
    // The renderers of the object and its active children.
    void Awake() override;

private:
    void SetRenderers(bool enabled);

    engine::AssetReference assetReference;
    engine::NotCloned<std::vector<engine::Handle<engine::Renderer>>> renderers;
};

}  // namespace Components
