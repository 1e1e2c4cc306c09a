#pragma once
// The whole graph model: strategies, states and the node types.
#include "strategies/GraphModel.h"
#include "strategies/StateNodes.h"
#include "strategies/ValueNodes.h"
