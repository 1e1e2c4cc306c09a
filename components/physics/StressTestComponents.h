#pragma once
// Components of the framework's self-test: they record their initialisation
// so that a running world shows the order of its calls. No game feature uses
// them.
#include <memory>

#include "components/counters/CounterComponents.h"
#include "core/base/Markers.h"
#include "core/counters/ICounter.h"
#include "core/types/BaseComponent.h"
#include "core/types/EntityInterfaces.h"
#include "core/types/IComponent.h"

namespace Strategies {
class Strategy;
}

namespace Components {

// A float counter (id 10, set up with 11) that counts its Init and AfterInit.
ZEMT_DOC(Doc::Test, "a component for tests")
ZEMT_COMPONENT
class TestComponent : public ModifiableFloatCounterComponent {
public:
    std::shared_ptr<Strategies::Strategy> Strategy;
    int InitCount = 0;

    int Id() const override { return 10; }
    float SetupValue() const override { return 11; }
    void Init() override {
        ModifiableFloatCounterComponent::Init();
        ++InitCount;
    }
    void AfterInit() override { ++InitCount; }
};

// The same as the world's single component; counts AfterInit and
// AfterEntityInit.
ZEMT_DOC(Doc::Test, Doc::Global, "a world single component for tests")
ZEMT_COMPONENT
class TestWorldSingleComponent : public ModifiableFloatCounterComponent,
                                 public ZEMTFramework::Core::IWorldSingleComponent,
                                 public ZEMTFramework::Core::IAfterEntityInit {
public:
    std::shared_ptr<Strategies::Strategy> Strategy;
    int InitCount = 0;

    int Id() const override { return 10; }
    float SetupValue() const override { return 11; }
    void AfterInit() override { ++InitCount; }
    void AfterEntityInit() override { ++InitCount; }
};

ZEMT_DOC(Doc::Test, "a component for initialisation tests")
ZEMT_COMPONENT
class TestInitComponent : public ZEMTFramework::Core::BaseComponent {
public:
    bool InitValue = false;
    void Init() override { InitValue = true; }
};

ZEMT_COMPONENT
class TestReactComponent : public ZEMTFramework::Core::BaseComponent, public ZEMTFramework::Core::ICounter<void> {
public:
    int Id() const override { return 0; }
};

ZEMT_DOC(Doc::NONE, "")
ZEMT_COMPONENT
class CheckTwoComponent : public ZEMTFramework::Core::BaseComponent {
public:
    float CheckValue = 2.f;
};

}  // namespace Components
