#pragma once
// The record is generated from the component's field markers.
#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"
