#pragma once
// The component types that have a resolver record, each with its record:
// ZEMT_COMPONENT_RESOLVERS(X). Every pack and unpack switch of ResolversMap
// is built from this one list, so a type is packable exactly when it is
// unpackable. The generator writes it, and the records, from the components'
// field markers (tools/codegen/resolvers.txt names the hand-written ones).
#include "ZEMTGenerated/ResolversMapGenerated.h"
