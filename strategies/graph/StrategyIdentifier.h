#pragma once
// The identifier asset that names a strategy, so that the strategy can be
// run by id (StrategiesToIdentifierComponent).
#include "core/base/Attributes.h"
#include "core/blueprints/IdentifierContainer.h"

namespace ZEMTFramework::Engine {

ZEMT_DOC(Doc::Strategy, Doc::ZEMT, "names a strategy so that it can be run by its id")
class StrategyIdentifier : public IdentifierContainer {
public:
    using IdentifierContainer::IdentifierContainer;
};

}  // namespace ZEMTFramework::Engine
