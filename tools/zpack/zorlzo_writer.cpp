/*
 * Packs a whole file into one compressed block behind a short header. WriteZorlzoFile reads the
 * input, checks its size and builds the complete result in memory through Compress, and opens the
 * output only after that, so an unreadable or oversized input leaves an existing output untouched.
 */
#include "tools/zpack/zorlzo_writer.h"

#include <lzo1x.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/file_bytes.h"

namespace {

bool ReadWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Lowest byte first, whatever the machine's byte order: 0x00012345 is stored as 45 23 01 00.
void AppendLittleEndian32(std::vector<unsigned char>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// The whole "zorlzo" file: mark, unpacked size, one LZO1X block.
bool Compress(const std::vector<unsigned char>& content, std::vector<unsigned char>& file) {
    // LZO requires this call to succeed before its other functions are used.
    if (lzo_init() != LZO_E_OK) return false;
    // LZO1X-1's worst case for incompressible input.
    std::vector<unsigned char> block(content.size() + content.size() / 16 + 64 + 3);
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    // Starts as the room in the block, for 1600 input bytes 1600 + 100 + 64 + 3 = 1767, and
    // becomes the number of bytes written.
    lzo_uint blockSize = block.size();
    if (lzo1x_1_compress(content.data(), content.size(), block.data(), &blockSize, work.data()) != LZO_E_OK)
        return false;
    file.assign(ZCDataFile::kMagic, ZCDataFile::kMagic + sizeof ZCDataFile::kMagic);
    AppendLittleEndian32(file, static_cast<uint32_t>(content.size()));
    // Only the part the compressor filled is kept.
    file.insert(file.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(blockSize));
    return true;
}

}  // namespace

bool WriteZorlzoFile(const std::string& in, const std::string& out, std::string& error) {
    std::vector<unsigned char> content;
    if (!ReadWhole(in, content)) {
        error = "cannot read " + in;
        return false;
    }
    // A file of exactly kMaxSize bytes still passes.
    if (content.size() > ZSFileBytes::kMaxSize) {
        error = in + " is larger than the engine reads (" + std::to_string(ZSFileBytes::kMaxSize) + " bytes)";
        return false;
    }
    std::vector<unsigned char> file;
    if (!Compress(content, file)) {
        error = "LZO compression failed";
        return false;
    }
    std::ofstream output(out, std::ios::binary | std::ios::trunc);
    output.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the stream, so a late write error shows in the test below. A failed open
    // ends there too, as the stream stays in its failed state.
    output.close();
    if (!output) {
        std::remove(out.c_str());
        error = "cannot write " + out;
        return false;
    }
    return true;
}
