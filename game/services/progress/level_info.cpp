/*
 * Looks up, sums, reads and writes the results of one level. The reader fills a local vector first
 * and changes the level only when the whole record was read, so a failed read leaves the old state
 * in place.
 */
#include "game/services/progress/level_info.h"

#include "engine/core/binary_file.h"

#include <climits>

int32_t gLevelInfo::GetResult(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= results_.size()) return 0;
    return results_[static_cast<size_t>(index)];
}

// Results come from a file: a sum of extreme values is clamped to the
// 32-bit range instead of wrapping.
int32_t gLevelInfo::GetSum() const {
    // Added in 64 bits: two results of 2000000000 make 4000000000, which the clamp turns into
    // 2147483647.
    int64_t sum = 0;
    for (int32_t r : results_) sum += r;
    return ClampScore(sum);
}

int32_t ClampScore(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

bool gLevelInfo::ReadBinary(ZCBinaryFile& file) {
    uint8_t open = 0;
    int32_t count = 0;
    file.ReadByte(open);
    file.ReadInt(count);
    if (file.ReadFailed()) return false;
    // Each result takes 4 bytes, so with 12 bytes left a count of 3 passes and 4 is refused before
    // the vector is sized.
    if (count < 0 || static_cast<uint64_t>(count) * 4 > file.BytesLeft()) return false;
    std::vector<int32_t> results(static_cast<size_t>(count));
    for (int32_t& r : results) file.ReadInt(r);
    if (file.ReadFailed()) return false;
    isOpen_ = open != 0;
    results_ = std::move(results);
    return true;
}

void gLevelInfo::WriteBinary(ZCBinaryFile& file) const {
    file.WriteByte(isOpen_ ? 1 : 0);
    file.WriteInt(static_cast<int32_t>(results_.size()));
    for (int32_t r : results_) file.WriteInt(r);
}
