#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Narrowing that cannot overflow: values from files (sizes, counts, gaps,
// advances) are combined in wider types and brought back into 32 bits by
// clamping to the nearest representable value. Not-a-number becomes 0.

inline int32_t SaturateToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

inline int32_t SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
