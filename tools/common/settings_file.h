#pragma once
// The line-based settings files of the data-set tools: one setting a line,
// words separated by blanks, "#" starts a comment.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

// The words of a line, the comment left out.
inline std::vector<std::string> SplitSettingsWords(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A number written whole in the word (no trailing characters), finite and
// within [min, max].
inline bool ParseSettingsNumber(const std::string& text, double min, double max, double& value) {
  size_t used = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size() && std::isfinite(value) && value >= min && value <= max;
}

// A whole number written in the word (as ParseSettingsNumber), within [min, max].
inline bool ParseSettingsWhole(const std::string& text, int min, int max, int& value) {
  double number = 0;
  if (!ParseSettingsNumber(text, min, max, number) || number != std::floor(number)) return false;
  value = static_cast<int>(number);
  return true;
}

// A colour as eight hexadecimal digits, alpha first.
inline bool ParseSettingsColor(const std::string& text, uint32_t& color) {
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      }))
    return false;
  color = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
  return true;
}

// Hands the words of every line that has any to parser.ParseLine, then calls
// parser.Finish. On failure sets error to the parser's message, prefixed
// with the line for a line's failure.
template <typename Parser>
bool ParseSettingsLines(const std::string& text, Parser& parser, std::string& error) {
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string> words = SplitSettingsWords(line);
    if (words.empty()) continue;
    if (!parser.ParseLine(words)) {
      error = "line " + std::to_string(number) + ": " + parser.error();
      return false;
    }
  }
  if (!parser.Finish()) {
    error = parser.error();
    return false;
  }
  return true;
}

// Reads the file and parses its text with `parse` (text, error); a failure's
// message names the file.
template <typename Parse>
bool LoadSettingsFile(const std::string& path, Parse parse, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (!parse(text.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// Parses text into a fresh Settings with a Parser built on it (see
// ParseSettingsLines for what a Parser offers).
template <typename Parser, typename Settings>
bool ParseSettingsText(const std::string& text, Settings& settings, std::string& error) {
  settings = Settings{};
  Parser parser(settings);
  return ParseSettingsLines(text, parser, error);
}

// Reads the file and parses it so; a failure's message names the file.
template <typename Parser, typename Settings>
bool LoadSettingsText(const std::string& path, Settings& settings, std::string& error) {
  return LoadSettingsFile(
      path,
      [&settings](const std::string& text, std::string& message) {
        return ParseSettingsText<Parser>(text, settings, message);
      },
      error);
}

// The error message and failure step every settings parser shares.
class SettingsParserBase {
 public:
  const std::string& error() const { return error_; }

 protected:
  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }

  // A setting that takes exactly one word, such as "repository NAME".
  bool TakeOneValue(const std::vector<std::string>& words, std::string& value) {
    if (words.size() != 2) return Fail("\"" + words[0] + "\" takes one value");
    value = words[1];
    return true;
  }

 private:
  std::string error_;
};

}  // namespace tools
