/*
 * Copies text one character at a time and skips each decoration tag it recognises at a '<'.
 */
#include "engine/base/RichText.h"

namespace engine {
namespace {

// The length of the decoration tag that starts `text` (at its '<'), or 0.
std::size_t RichTagLength(std::string_view text) {
    std::size_t at = 1;
    const bool closing = at < text.size() && text[at] == '/';
    if (closing) ++at;
    const std::string_view rest = text.substr(at);
    // The '>' must follow at once, so "<bold>" is not taken for "<b>". For "</b>" at is 2 and the
    // length is 2 + 1 + 1 = 4.
    for (std::string_view name : {"b", "i"})
        if (rest.starts_with(name) && rest.substr(name.size()).starts_with('>')) return at + name.size() + 1;
    for (std::string_view name : {"color", "size"}) {
        if (!rest.starts_with(name)) continue;
        std::size_t end = at + name.size();
        if (closing) return text.substr(end).starts_with('>') ? end + 1 : 0;
        if (end >= text.size() || text[end] != '=') return 0;
        const std::size_t valueStart = ++end;
        while (end < text.size() && text[end] != '>' && text[end] != '<') ++end;
        // The scan also stops at '<', so an unfinished tag does not swallow the next one: in
        // "<size=1<b>" the first part stays and "<b>" is still removed.
        if (end == valueStart || end >= text.size() || text[end] != '>') return 0;
        return end + 1;
    }
    return 0;
}

}  // namespace

std::string StripRichText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t tag = text[i] == '<' ? RichTagLength(text.substr(i)) : 0;
        if (tag) {
            i += tag;
        } else {
            plain += text[i];
            ++i;
        }
    }
    return plain;
}

}  // namespace engine
