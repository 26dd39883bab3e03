/*
 * Cuts text at a delimiter and substitutes single characters in narrow and wide strings.
 * SplitString only supplies an empty list and leaves the scan to SplitStringInto, while both
 * replace functions share one template.
 */
#include "engine/core/string_utils.h"

#include <utility>

namespace {

template <typename Text, typename Char>
void ReplaceEvery(Text& text, Char needle, const Text& replacement) {
    size_t at = text.find(needle);
    while (at != Text::npos) {
        text.replace(at, 1, replacement);
        at = text.find(needle, at + replacement.size());
    }
}

}  // namespace

std::deque<std::string> SplitString(std::string text, char delimiter, bool dropDelimiter) {
    std::deque<std::string> parts;
    SplitStringInto(std::move(text), delimiter, parts, dropDelimiter);
    return parts;
}

void SplitStringInto(std::string text, char delimiter, std::deque<std::string>& list, bool dropDelimiter) {
    size_t start = 0;
    while (start < text.size()) {
        size_t at = text.find(delimiter, start);
        if (at == std::string::npos) {
            list.push_back(text.substr(start));
            return;
        }
        // With ',' the text "a,,b," gives "a", "" and "b" when dropping, "a,", "," and "b" when
        // keeping. Either way the next part starts past the delimiter, so a trailing one ends the
        // loop.
        size_t end = dropDelimiter ? at : at + 1;
        list.push_back(text.substr(start, end - start));
        start = at + 1;
    }
}

void ReplaceAll(std::string& text, char needle, const std::string& replacement) {
    ReplaceEvery(text, needle, replacement);
}

void ReplaceAllW(std::wstring& text, wchar_t needle, const std::wstring& replacement) {
    ReplaceEvery(text, needle, replacement);
}
