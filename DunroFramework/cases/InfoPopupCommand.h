#pragma once
// The request to show a message in the information popup, and the channel
// that carries it: gameplay raises it too, so both live with the gameplay
// channels.
#include "gameplay/fx/FxChannels.h"
