#pragma once
// Writing a generated file of the data set.
#include <fstream>
#include <string>

namespace tools {

// Replaces the file at path with bytes; false when it cannot be written whole.
inline bool WriteOutputFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

}  // namespace tools
