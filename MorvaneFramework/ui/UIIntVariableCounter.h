#pragma once
// Shows an IntVariable as decimal text and follows its changes.
#include <vector>

#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/ui/UIVariableLabel.h"

namespace MorvaneFramework {

class UIIntVariableCounter : public UIVariableLabel {
public:
    IntVariable* variable = nullptr;

    void Refresh() override;

protected:
    std::vector<ZEMTFramework::Core::Event<>*> WatchedChanges() override;
};

}  // namespace MorvaneFramework
