#pragma once
// Everything a sender needs: worlds and entities with their template bodies,
// and the command bus's send, react and request operations on them.
#include "commands/bus/CommandSending.h"
#include "commands/bus/EntityManagerCommand.h"
#include "commands/bus/RequestWorld.h"
#include "core/ecs/Ecs.h"
