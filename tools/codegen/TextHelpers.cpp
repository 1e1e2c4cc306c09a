/*
 * Loads files, cuts manifest text into entries and shapes strings for the C++ source the generator
 * writes. The functions keep no state of their own and do not call one another, so they can be
 * used in any order. A file that cannot be opened, or a path an #include line cannot hold, ends in
 * a GeneratorError.
 */
#include "tools/codegen/TextHelpers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "core/base/IndexGenerator.h"
#include "tools/codegen/Scanner.h"

namespace ZEMTFramework::Core::Generator {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps every byte, '\r' included, so main can compare an existing output file
    // with the new text exactly.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GeneratorError(path + ": cannot read the file");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> ManifestLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The cut comes before the trim, so "  Foo 3 # note\r" ends up as "Foo 3" and a line
        // holding just a comment counts as blank.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        const auto b = line.find_first_not_of(" \t\r");
        if (b == std::string::npos) continue;
        line = line.substr(b, line.find_last_not_of(" \t\r") - b + 1);
        lines.push_back(line);
    }
    return lines;
}

int TypeHash(const std::string& shortName) { return IndexGenerator::GetIndexForType(shortName); }

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string EscapeLiteral(const std::string& text) {
    std::string r = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            case '?': r += "\\?"; break;  // no trigraphs
            default:
                if (c < 0x20 || c == 0x7f) {
                    // An octal escape has at most three digits, so it cannot swallow what follows.
                    r += '\\';
                    // Three digits are written even when leading ones are zero: 0x1b gives 0, 3,
                    // 3, so "\033".
                    r += static_cast<char>('0' + ((c >> 6) & 7));
                    r += static_cast<char>('0' + ((c >> 3) & 7));
                    r += static_cast<char>('0' + (c & 7));
                } else {
                    // Bytes from 0x80 up land here unchanged, which keeps UTF-8 text intact.
                    r += ch;
                }
        }
    }
    return r + "\"";
}

std::string IncludeLine(const std::string& path) {
    if (path.find_first_of("\"\\\n\r") != std::string::npos)
        throw GeneratorError(path + ": this file name cannot be written in an #include line");
    return "#include \"" + path + "\"";
}

std::string ToUnixLines(const std::string& text) {
    std::string r = text;
    std::replace(r.begin(), r.end(), '\r', '\n');
    return r;
}

}  // namespace ZEMTFramework::Core::Generator
