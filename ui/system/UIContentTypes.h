#pragma once
// Registers the UI layer's behaviours as content types of the engine's
// component registry, so scenes and templates in data/ can carry them. Call
// once before content is built.
namespace ZEMTFramework::Engine {
void RegisterUIContentTypes();
}
