#pragma once
// Entities, worlds and the entity manager with every template body: the
// header for callers that want the whole ECS (senders of commands want
// commands/CommandBus.h, which includes this).
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityManager.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/ecs/World-inl.h"
#include "core/ecs/World.h"
