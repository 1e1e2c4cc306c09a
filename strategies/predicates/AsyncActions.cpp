/*
 * Init resolves the configured blueprints into action pointers, and the execute methods run the
 * entries whose ID equals the requested index. Each run works on lists copied by Matching, so
 * later changes to Actions do not reach it. The action objects themselves are only pointed to and
 * must outlive the task.
 */
#include "strategies/predicates/AsyncActions.h"

#include <utility>

namespace Components {

using ZEMTFramework::Core::IAsyncAction;

namespace {

// Taken by value so the coroutine frame owns the lists; a reference to Matching's temporary would
// dangle once ExecuteAction returned.
engine::Task<> RunParallel(std::vector<std::vector<IAsyncAction*>> entries, Entity* to, Entity* from) {
    for (const auto& entry : entries) {
        std::vector<engine::Task<>> running;
        running.reserve(entry.size());
        for (IAsyncAction* action : entry)
            running.push_back(action->ActionAsync(to, from, engine::CancellationToken::None()));
        co_await engine::WhenAll(std::move(running));
    }
}

engine::Task<> RunSequential(std::vector<std::vector<IAsyncAction*>> entries, Entity* to, Entity* from) {
    for (const auto& entry : entries)
        for (IAsyncAction* action : entry) co_await action->ActionAsync(to, from, engine::CancellationToken::None());
}

}  // namespace

void AsyncBaseActionsHolderComponent::Init() {
    for (const AsyncActionBPToIdentifier& entry : ActionBPToIdentifiers) {
        AsyncActionsToIdentifier built{entry.ActionIdentifier, {}};
        built.Actions.reserve(4);
        // Null blueprints and blueprints without an action are skipped, but the entry stays: ID 7
        // with one null and one usable blueprint keeps one action.
        for (const auto* bluePrint : entry.ActionBluePrints)
            if (bluePrint)
                if (IAsyncAction* action = bluePrint->GetAction()) built.Actions.push_back(action);
        Actions.push_back(std::move(built));
    }
}

void AsyncBaseActionsHolderComponent::Dispose() {
    for (const AsyncActionsToIdentifier& entry : Actions)
        for (IAsyncAction* action : entry.Actions)
            if (auto* disposable = dynamic_cast<ZEMTFramework::Core::IDisposable*>(action)) disposable->Dispose();
}

// Entries sharing an ID stay separate lists, so RunParallel finishes the first before starting the
// second.
std::vector<std::vector<IAsyncAction*>> AsyncBaseActionsHolderComponent::Matching(int Index) const {
    std::vector<std::vector<IAsyncAction*>> entries;
    for (const AsyncActionsToIdentifier& entry : Actions)
        if (entry.ID == Index) entries.push_back(entry.Actions);
    return entries;
}

engine::Task<> AsyncBaseActionsHolderComponent::ExecuteAction(int Index, Entity* to, Entity* from) {
    return RunParallel(Matching(Index), to, from);
}

engine::Task<> AsyncBaseActionsHolderComponent::ExecuteActionSequentialy(int Index, Entity* to, Entity* from) {
    return RunSequential(Matching(Index), to, from);
}

}  // namespace Components
