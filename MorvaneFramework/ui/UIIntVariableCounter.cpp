/*
 * Writes an integer variable into a label as decimal text; the base class calls Refresh on
 * enabling and at each event handed over by WatchedChanges.
 */
#include "MorvaneFramework/ui/UIIntVariableCounter.h"

#include <string>

#include "MorvaneFramework/variables/Variables.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

std::vector<ZEMTFramework::Core::Event<>*> UIIntVariableCounter::WatchedChanges() {
    return {variable ? &variable->OnValueChanged : nullptr};
}

void UIIntVariableCounter::Refresh() {
    if (variable && textMesh) textMesh->SetText(std::to_string(variable->Value()));
}

}  // namespace MorvaneFramework
