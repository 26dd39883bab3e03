/*
 * Assembles a six-byte tag, the declared size as four little-endian bytes, and one LZO1X-1 block
 * whose length is not recorded.
 */
#include "core/support/zorlzo_fixture.h"

#include <lzo1x.h>

#include <stdexcept>
#include <vector>

std::string MakeZorlzo(const std::string& content) {
    return MakeZorlzo(content, static_cast<uint32_t>(content.size()));
}

std::string MakeZorlzo(const std::string& content, uint32_t declaredSize) {
    if (lzo_init() != LZO_E_OK) throw std::runtime_error("lzo_init failed");
    // LZO can enlarge data that does not compress, so the buffer takes its worst case: 1600 bytes
    // of content get 1600 + 100 + 67 = 1767.
    std::vector<unsigned char> block(content.size() + content.size() / 16 + 64 + 3);
    std::vector<unsigned char> work(LZO1X_1_MEM_COMPRESS);
    lzo_uint blockSize = block.size();
    if (lzo1x_1_compress(reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                         block.data(), &blockSize, work.data()) != LZO_E_OK)
        throw std::runtime_error("lzo1x_1_compress failed");
    std::string file = "zorlzo";
    for (int shift = 0; shift < 32; shift += 8) file += static_cast<char>((declaredSize >> shift) & 0xff);
    file.append(reinterpret_cast<const char*>(block.data()), blockSize);
    return file;
}
