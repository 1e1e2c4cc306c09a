#pragma once
// Every scene behaviour and asset type the game's content files may name,
// from the UI up to the course, registered once before content loads. The
// game and the tests that load the bundled content call this one function.
namespace DunroFramework {
void RegisterGameContentTypes();
}
