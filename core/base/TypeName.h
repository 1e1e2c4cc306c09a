#pragma once
// A type's short name (no namespace, no enclosing type) at compile time, and
// a run-time type's name as written in code, for messages.
#include <string>
#include <string_view>
#include <typeindex>

namespace ZEMTFramework::Core {

namespace detail {

template <typename T>
constexpr std::string_view RawTypeName() {
    // g++ and clang: "... [with T = ns::Name; ...]" / "... [T = ns::Name]"
    constexpr std::string_view f = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr auto start = f.find(key) + key.size();
    constexpr auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}

constexpr std::string_view StripScope(std::string_view name) {
    // The last "::" outside template arguments.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace detail

template <typename T>
constexpr std::string_view ShortTypeName() {
    return detail::StripScope(detail::RawTypeName<T>());
}

// The run-time type's qualified name as code writes it
// ("ZEMTFramework::Engine::UIBluePrint"), never the compiler's mangled form;
// the mangled form only when it cannot be read back.
std::string RuntimeTypeName(std::type_index type);
// The same without namespace and enclosing type ("UIBluePrint").
std::string RuntimeShortTypeName(std::type_index type);

}  // namespace ZEMTFramework::Core
