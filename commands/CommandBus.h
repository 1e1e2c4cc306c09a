#pragma once
// Everything a sender needs: worlds and entities with their template bodies,
// and the command bus's send, react and request operations on them.
#include "commands/CommandSending.h"
#include "commands/EntityManagerCommand.h"
#include "commands/RequestWorld.h"
#include "core/ecs/Ecs.h"
