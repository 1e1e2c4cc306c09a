#pragma once
// Small text helpers the gathering and the writers share.
#include <string>
#include <vector>

namespace ZEMTFramework::Core::Generator {

// The whole file; GeneratorError when it cannot be read.
std::string ReadFile(const std::string& path);

// Manifest lines: '#' starts a comment, blank lines are skipped, the rest is trimmed.
std::vector<std::string> ManifestLines(const std::string& text);

// The short-name hash the running framework identifies types by.
int TypeHash(const std::string& shortName);
std::string Lower(std::string s);

// Quotes a text as a C++ string literal, escaping what needs it.
std::string EscapeLiteral(const std::string& text);
// `#include "path"`; GeneratorError on a path such a line cannot hold.
std::string IncludeLine(const std::string& path);

// Turns the syntax tree's '\r' line ends into '\n'.
std::string ToUnixLines(const std::string& text);

}  // namespace ZEMTFramework::Core::Generator
