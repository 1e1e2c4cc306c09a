#pragma once
// Asynchronous actions under action identifiers: a holder starts every
// action of every matching entry, either all of an entry together or one
// after another, and its task completes after the last one.
#include <vector>

#include "core/base/IDisposable.h"
#include "core/base/Markers.h"
#include "core/blueprints/BluePrint.h"
#include "core/types/BaseComponent.h"
#include "engine/base/Task.h"

namespace Components {

using ZEMTFramework::Core::Entity;

class IAsyncActionsHolderComponent {
public:
    virtual ~IAsyncActionsHolderComponent() = default;
    virtual engine::Task<> ExecuteAction(int Index, Entity* to, Entity* from) = 0;
};

struct AsyncActionBPToIdentifier {
    int ActionIdentifier = 0;
    std::vector<ZEMTFramework::Engine::AsyncActionBluePrintBase*> ActionBluePrints;
};

struct AsyncActionsToIdentifier {
    int ID = 0;
    std::vector<ZEMTFramework::Core::IAsyncAction*> Actions;
};

class AsyncBaseActionsHolderComponent : public ZEMTFramework::Core::BaseComponent,
                                        public ZEMTFramework::Core::IDisposable,
                                        public IAsyncActionsHolderComponent {
public:
    AsyncBaseActionsHolderComponent() { Actions.reserve(4); }

    std::vector<AsyncActionsToIdentifier> Actions;
    std::vector<AsyncActionBPToIdentifier> ActionBPToIdentifiers;

    void Init() override;
    void Dispose() override;
    // Entry by entry in list order; the actions of one entry run together.
    // The first failing action's error ends the task (after its entry's
    // other actions have finished).
    engine::Task<> ExecuteAction(int Index, Entity* to, Entity* from) override;
    // Every action of every matching entry, each awaited before the next starts.
    engine::Task<> ExecuteActionSequentialy(int Index, Entity* to, Entity* from);

private:
    // The matching entries' actions, taken before the first wait, so the
    // task never reads the component again.
    std::vector<std::vector<ZEMTFramework::Core::IAsyncAction*>> Matching(int Index) const;
};

ZEMT_DOC(Doc::Action, Doc::ZEMT, "asynchronous actions held under identifiers")
ZEMT_COMPONENT
class AsyncActionsHolderComponent : public AsyncBaseActionsHolderComponent {};

}  // namespace Components
