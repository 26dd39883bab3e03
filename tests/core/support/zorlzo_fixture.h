#pragma once

#include <cstdint>
#include <string>

// The bytes of a "zorlzo" data file holding `content`, compressed with
// LZO1X-1. The header declares `declaredSize` (the content's size unless a
// test wants a header that lies).
std::string MakeZorlzo(const std::string& content);
std::string MakeZorlzo(const std::string& content, uint32_t declaredSize);
