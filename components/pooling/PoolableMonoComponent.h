#pragma once
// The pooled view's own hook dispatcher: tells the IStartOnPooling and
// IStopOnPooling components of its object and active children, found anew
// each time, that the view was taken out or is going back.
#include <string>

#include "components/pooling/PoolingInterfaces.h"
#include "engine/scene/GameObject.h"

namespace Components {

namespace Detail {
// Gives the pool's Start its own name, apart from the engine's first-frame
// Start of a behaviour.
class PoolableViewHooks : public IPoolableView {
public:
    void Start() final { StartView(); }
    void Stop() final { StopView(); }

protected:
    virtual void StartView() = 0;
    virtual void StopView() = 0;
};
}  // namespace Detail

ZEMT_DOC(Doc::Poolable, Doc::ZEMT, "scene behaviour of a view that goes back to the pool instead of being destroyed")
class PoolableMonoComponent : public engine::Behaviour, public Detail::PoolableViewHooks {
public:
    engine::AssetReference AssetReference;

    std::string AddressableKey() const override { return AssetReference.assetGUID; }
    engine::GameObject* View() const override { return gameObject(); }
    engine::AssetReference AssetRef() const override { return AssetReference; }

protected:
    void StartView() override;
    void StopView() override;
};

}  // namespace Components
