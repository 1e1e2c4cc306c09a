// The scanner's first step: a header's text as words, numbers, punctuation
// and literals, each with its line; comments and preprocessor lines dropped.
#include <cctype>

#include "tools/codegen/Scanner.h"

namespace ZEMTFramework::Core::Generator {

// Puts a space just between two neighbouring words or numbers, where joining would fuse them:
// "unsigned" and "int" give "unsigned int", while std::vector<int> comes out without spaces.
// Original spacing is not restored.
std::string JoinTokens(const std::vector<Token>& tokens) {
    std::string r;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const bool word = tokens[i].kind == Token::Identifier || tokens[i].kind == Token::Number;
        const bool prevWord = i > 0 && (tokens[i - 1].kind == Token::Identifier || tokens[i - 1].kind == Token::Number);
        if (word && prevWord) r += ' ';
        r += tokens[i].text;
    }
    return r;
}

namespace {

[[noreturn]] void FailAt(const std::string& file, int line, const std::string& message) {
    throw GeneratorError(file + ":" + std::to_string(line) + ": " + message);
}

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

// One pass over the text in which each branch consumes its piece and continues. Branch order
// matters: comments are taken before punctuation, and raw strings before identifiers. The file
// name serves error messages only.
std::vector<Token> Tokenize(const std::string& s, const std::string& file) {
    std::vector<Token> out;
    int line = 1;
    bool lineStart = true;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        // lineStart is left alone here, so an indented '#' still opens a preprocessor line.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            while (i < n && s[i] != '\n') ++i;
            // The '\n' itself stays unread, so the newline branch counts it and sets lineStart
            // again.
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            // Errors name the line where the comment opened, as by the time it proves unterminated
            // the scan is at the end of the file.
            const int startLine = line;
            i += 2;
            while (i + 1 < n && !(s[i] == '*' && s[i + 1] == '/')) {
                if (s[i] == '\n') ++line;
                ++i;
            }
            if (i + 1 >= n) FailAt(file, startLine, "unterminated comment");
            i += 2;
            continue;
        }
        if (c == '#' && lineStart) {
            // A preprocessor line, with its continuations.
            while (i < n && s[i] != '\n') {
                // A continued directive swallows the backslash and the newline together, so the
                // line must be counted here; the newline branch never sees it.
                if (s[i] == '\\' && i + 1 < n && s[i + 1] == '\n') {
                    ++line;
                    i += 2;
                    continue;
                }
                if (s[i] == '/' && i + 1 < n && s[i + 1] == '*') break;  // comment handled above
                ++i;
            }
            continue;
        }
        lineStart = false;
        // Has to come before the identifier branch, which would take the R as a name and leave the
        // quote to the ordinary literal rules.
        if (c == 'R' && i + 1 < n && s[i + 1] == '"') {
            const int startLine = line;
            std::size_t p = i + 2;
            std::string delim;
            while (p < n && s[p] != '(') delim += s[p++];
            // The delimiter is part of the end mark: for R"x(a)"b)x" it is )x", so the inner )"
            // does not close the literal.
            const std::string end = ")" + delim + "\"";
            const auto close = s.find(end, p);
            if (close == std::string::npos) FailAt(file, startLine, "unterminated raw string");
            for (std::size_t k = i; k < close; ++k)
                if (s[k] == '\n') ++line;
            // The content is dropped and a fixed placeholder stands for it; the token carries the
            // line the literal starts on.
            out.push_back({Token::String, "R\"\"", startLine});
            i = close + end.size();
            continue;
        }
        if (IsIdentStart(c)) {
            std::size_t p = i;
            while (p < n && IsIdentChar(s[p])) ++p;
            out.push_back({Token::Identifier, s.substr(i, p - i), line});
            i = p;
            // A string prefix (u8"", L'') belongs to the literal that follows.
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t p = i;
            // The first character is a digit, so p is past i before a sign is looked at and s[p -
            // 1] is in range. 1'000 and 1.5e-3 each become one token.
            while (p < n && (IsIdentChar(s[p]) || s[p] == '.' || s[p] == '\'' ||
                             ((s[p] == '+' || s[p] == '-') && (s[p - 1] == 'e' || s[p - 1] == 'E'))))
                ++p;
            out.push_back({Token::Number, s.substr(i, p - i), line});
            i = p;
            continue;
        }
        if (c == '"' || c == '\'') {
            const int startLine = line;
            std::size_t p = i + 1;
            while (p < n && s[p] != c) {
                // Skipping the character after a backslash keeps \" from closing the literal. That
                // skip can carry p past the end, which the p >= n test below catches.
                if (s[p] == '\\') ++p;
                else if (s[p] == '\n') FailAt(file, startLine, "unterminated literal");
                ++p;
            }
            if (p >= n) FailAt(file, startLine, "unterminated literal");
            // Character literals get the String kind too, and the text keeps its quotes.
            out.push_back({Token::String, s.substr(i, p + 1 - i), line});
            i = p + 1;
            continue;
        }
        // Name lookups compare a token's text with "::", so it must stay whole. Other punctuation
        // goes out one character at a time, which makes >> two closing brackets.
        if (c == ':' && i + 1 < n && s[i + 1] == ':') {
            out.push_back({Token::Punct, "::", line});
            i += 2;
            continue;
        }
        out.push_back({Token::Punct, std::string(1, c), line});
        ++i;
    }
    return out;
}

}  // namespace ZEMTFramework::Core::Generator
