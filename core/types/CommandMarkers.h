#pragma once
// What entities and worlds need to name of the command bus: the command
// markers, the command concepts, and declarations of the reactor and request
// interfaces. The bus itself (commands/) defines the interfaces and the send
// operations; commands/CommandBus.h is the header for callers that send.
#include <type_traits>

namespace ZEMTFramework::Core {

// Every command type.
struct ICommand {};
// Command types that may be sent to a world or to every world.
struct IGlobalCommand : ICommand {};

template <typename T>
concept LocalCommandType = std::is_base_of_v<ICommand, T> && std::is_copy_constructible_v<T>;
template <typename T>
concept GlobalCommandType = LocalCommandType<T> && std::is_base_of_v<IGlobalCommand, T>;

// Defined in commands/bus/CommandInterfaces.h.
template <typename T>
class IReactGlobalCommand;
template <typename T>
class IReactCommand;

// Defined in commands/bus/RequestProvider.h; the untyped base is what a world
// keeps in its set of request processors.
template <typename T = void, typename U = void>
class IRequestProvider;

template <>
class IRequestProvider<void, void> {
public:
    virtual ~IRequestProvider() = default;
};

}  // namespace ZEMTFramework::Core
