#include "engine/core/wide_case.h"

#include <cstdint>

namespace {

// A block where upper and lower case alternate: the capital on the even
// (upperOnEven) or odd code point, its small letter right after it.
struct AlternatingBlock {
    uint32_t first, last;
    bool upperOnEven;
};

const AlternatingBlock kAlternating[] = {
    {0x0100, 0x012F, true},   // Latin Extended-A: A-macron .. i-ogonek
    {0x0132, 0x0137, true},   // IJ .. k-cedilla
    {0x0139, 0x0148, false},  // L-acute .. n-caron
    {0x014A, 0x0177, true},   // ENG .. y-circumflex
    {0x0179, 0x017E, false},  // Z-acute .. z-caron
    {0x01CD, 0x01DC, false},  // Latin Extended-B: A-caron .. u-diaeresis-grave
    {0x01DE, 0x01EF, true},
    {0x01F8, 0x021F, true},
    {0x0460, 0x0481, true},   // Cyrillic: omega .. koppa
    {0x048A, 0x04BF, true},   // short i with tail .. abkhasian che
    {0x04C1, 0x04CE, false},  // zhe with breve .. em with tail
    {0x04D0, 0x052F, true},   // a with breve .. el with descender
    {0x1E00, 0x1E95, true},   // Latin Extended Additional
    {0x1EA0, 0x1EFF, true},
};

// A block of small letters whose capitals lie a fixed distance below.
struct ShiftedBlock {
    uint32_t first, last;
    uint32_t distance;
};

const ShiftedBlock kShifted[] = {
    {0x0061, 0x007A, 32},  // a .. z
    {0x00E0, 0x00F6, 32},  // Latin-1: a-grave .. o-diaeresis
    {0x00F8, 0x00FE, 32},  // o-slash .. thorn
    {0x03AD, 0x03AF, 37},  // Greek: epsilon, eta, iota with tonos
    {0x03B1, 0x03C1, 32},  // alpha .. rho
    {0x03C3, 0x03CB, 32},  // sigma .. upsilon with dialytika
    {0x03CD, 0x03CE, 63},  // upsilon, omega with tonos
    {0x0430, 0x044F, 32},  // Cyrillic: a .. ya
    {0x0450, 0x045F, 80},  // ie with grave .. dzhe
    {0x0561, 0x0586, 48},  // Armenian: ayb .. feh
};

struct SinglePair {
    uint32_t lower, upper;
};

const SinglePair kSingles[] = {
    {0x00FF, 0x0178},  // y-diaeresis
    {0x0131, 0x0049},  // dotless i
    {0x017F, 0x0053},  // long s
    {0x03AC, 0x0386},  // alpha with tonos
    {0x03C2, 0x03A3},  // final sigma
    {0x03CC, 0x038C},  // omicron with tonos
    {0x04CF, 0x04C0},  // palochka
};

}  // namespace

wchar_t WideUpperCase(wchar_t c) {
    const uint32_t code = static_cast<uint32_t>(c);
    for (const ShiftedBlock& block : kShifted) {
        if (code >= block.first && code <= block.last) return static_cast<wchar_t>(code - block.distance);
    }
    for (const AlternatingBlock& block : kAlternating) {
        if (code < block.first || code > block.last) continue;
        const bool even = code % 2 == 0;
        // The small letter is the second of its pair.
        if (even != block.upperOnEven) return static_cast<wchar_t>(code - 1);
        return c;
    }
    for (const SinglePair& pair : kSingles) {
        if (code == pair.lower) return static_cast<wchar_t>(pair.upper);
    }
    return c;
}
