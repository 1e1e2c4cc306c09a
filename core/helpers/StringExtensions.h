#pragma once
// Rich-text decoration for the engine's text display, and the ASCII upper
// case the game's keys, labels and event names use. Each returns a new string; the
// arguments are inserted unchanged.
#include <cctype>
#include <string>
#include <string_view>

namespace Helpers {

class StringExtensions {
public:
    static std::string Bold(std::string_view str) { return Wrap("<b>", str, "</b>"); }
    static std::string Italic(std::string_view str) { return Wrap("<i>", str, "</i>"); }
    // `clr` is a colour name or a "#rrggbb" code.
    static std::string Color(std::string_view str, std::string_view clr) {
        std::string open = "<color=";
        open.append(clr).append(">");
        return Wrap(open, str, "</color>");
    }
    static std::string Size(std::string_view str, int size) {
        return Wrap("<size=" + std::to_string(size) + ">", str, "</size>");
    }
    static std::string NextLine(std::string_view str) { return std::string(str) + "\n"; }
    // ASCII letters upper-cased; other bytes (UTF-8 included) unchanged.
    static std::string ToUpper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    // The form analytics events and their keys give a name: ToUpper, each
    // blank as "_" ("Cool Hat" -> "COOL_HAT").
    static std::string ToEventName(std::string text) {
        for (char& c : text) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

private:
    static std::string Wrap(std::string_view open, std::string_view str, std::string_view close) {
        std::string out;
        out.reserve(open.size() + str.size() + close.size());
        out.append(open).append(str).append(close);
        return out;
    }
};

}  // namespace Helpers
