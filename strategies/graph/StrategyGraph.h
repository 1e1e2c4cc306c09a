#pragma once
// The whole graph model: strategies, states and the node types.
#include "strategies/graph/GraphModel.h"
#include "strategies/graph/StateNodes.h"
#include "strategies/graph/ValueNodes.h"
