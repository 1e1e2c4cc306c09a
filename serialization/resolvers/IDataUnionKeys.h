#pragma once
// The members of the IData union with their wire keys:
// ZEMT_IDATA_UNION_MEMBERS(X). The keys are part of the wire format; the
// generator writes this list beside the record list, the keys from
// tools/codegen/resolvers.txt.
#include "ZEMTGenerated/ResolversMapGenerated.h"
