#pragma once
// The framework log: one static facade forwarding to an exchangeable
// dispatcher. Until the controller installs the engine-side dispatcher the
// fallback writes each message as one line to standard output.
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/base/Exceptions.h"

namespace ZEMTFramework::Core {

class IDebugDispatcher {
public:
    virtual ~IDebugDispatcher() = default;
    virtual void LogDebug(const std::string& info, const void* context) = 0;
    virtual void Log(const std::string& info) = 0;
    virtual void LogWarning(const std::string& info) = 0;
    virtual void LogError(const std::string& info) = 0;
};

// The fallback: every message, whatever its level, one line on stdout, as
// far as the engine console's level shows it and without rich-text tags.
class NullDebug : public IDebugDispatcher {
public:
    void LogDebug(const std::string& info, const void* context) override;
    void Log(const std::string& info) override;
    void LogWarning(const std::string& info) override;
    void LogError(const std::string& info) override;
};

namespace detail {
// The text form of a message. A null C string has none: that is refused
// rather than read.
template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        if (value == nullptr) throw ArgumentNullException("Value cannot be null. (Parameter 'info')");
        return std::string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream s;
        s << value;
        return s.str();
    }
}
}  // namespace detail

class ZEMTDebug {
public:
    static IDebugDispatcher& Dispatcher() { return *dispatcher(); }
    static void Init(std::shared_ptr<IDebugDispatcher> debugDispatcher);

    template <typename T>
    static void Log(const T& info) {
        dispatcher()->Log(detail::ToText(info));
    }
    template <typename T>
    static void LogWarning(const T& info) {
        dispatcher()->LogWarning(detail::ToText(info));
    }
    template <typename T>
    static void LogError(const T& info) {
        dispatcher()->LogError(detail::ToText(info));
    }
    template <typename T>
    static void LogDebug(const T& info, const void* context = nullptr) {
        dispatcher()->LogDebug(detail::ToText(info), context);
    }

    // Throw AssertionException with `message` when the check fails.
    static void AssertNotNull(const void* check, const std::string& message = "");
    static void AssertIsTrue(bool predicate, const std::string& message = "");

private:
    static std::shared_ptr<IDebugDispatcher>& dispatcher();
};

}  // namespace ZEMTFramework::Core
