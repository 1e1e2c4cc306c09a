#pragma once
// Fast entities with their component stores and filters: the header for
// callers that want all of the fast part.
#include "core/fast/FastComponentProvider.h"
#include "core/fast/FastEntitiesFilter.h"
#include "core/fast/FastEntity.h"
