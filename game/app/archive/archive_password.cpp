/*
 * Reads a small file in one go and turns its bytes into a password.
 */
#include "game/app/archive/archive_password.h"

#include <cstdio>

namespace {

constexpr size_t kMaxPassword = 256;

}  // namespace

std::string ReadArchivePassword(const std::string& folder) {
    const std::string path = folder + kArchivePasswordFile;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::string();
    // One byte over the limit, so a longer file shows as a count of 257; a trailing line break
    // counts towards the 256.
    char buffer[kMaxPassword + 1];
    const size_t count = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    if (count > kMaxPassword) return std::string();
    std::string password(buffer, count);
    while (!password.empty() && (password.back() == '\n' || password.back() == '\r')) password.pop_back();
    return password;
}
