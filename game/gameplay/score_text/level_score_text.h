#pragma once

#include <cstdint>
#include <string>
#include <vector>

class gLevelInfo;
class gLevelFile;

// The pins of a list of rolls.
int32_t SumRolls(const std::vector<int32_t>& rolls);

// A level's rolls as shown to the player. Outside the bowling edition: the
// pins, the separator and the number (the level's special cards). In the
// bowling edition the number is not used: one entry per roll, "X" for a
// strike, "/" for a spare, else the roll's pins, entries joined by the
// separator. The first form reads the edition switch "bowling".
std::wstring FormatLevelScoreText(const std::vector<int32_t>& rolls, int32_t number, const std::wstring& separator);
std::wstring FormatLevelScoreText(const std::vector<int32_t>& rolls, int32_t number, const std::wstring& separator,
                                  bool bowling);
// The stored rolls of a level's progress record against the special cards
// of its level file.
std::wstring FormatLevelInfoScoreText(const gLevelInfo& record, const gLevelFile& file,
                                      const std::wstring& separator);
