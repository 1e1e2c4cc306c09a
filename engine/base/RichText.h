#pragma once
// The editor's rich-text decoration read as plain text: the tags log lines
// wear (<b>, <i>, <color=...>, <size=...> and their closing tags) mean
// nothing on a console, so it shows the text without them.
#include <string>
#include <string_view>

namespace engine {

// `text` without those tags, each removed on its own (an opening tag needs no
// closing one). Anything else stays as written: an unknown tag, a lone '<'
// ("a < b"), a tag that never reaches its '>', a <color> without a value.
std::string StripRichText(std::string_view text);

}  // namespace engine
