#pragma once

#include <deque>
#include <string>

// Splits text at every delimiter, in order. With dropDelimiter set the parts
// leave the delimiter out (two delimiters in a row give an empty part between
// them); with it clear each part keeps its trailing delimiter. A leading
// delimiter gives an empty first part; a trailing one adds no empty last part;
// an empty text gives no parts.
std::deque<std::string> SplitString(std::string text, char delimiter, bool dropDelimiter);

// The same, appending the parts to list.
void SplitStringInto(std::string text, char delimiter, std::deque<std::string>& list, bool dropDelimiter);

// Replaces every occurrence of needle by replacement. The search goes on after
// each inserted replacement, so a replacement holding the needle ends too.
void ReplaceAll(std::string& text, char needle, const std::string& replacement);
void ReplaceAllW(std::wstring& text, wchar_t needle, const std::wstring& replacement);
