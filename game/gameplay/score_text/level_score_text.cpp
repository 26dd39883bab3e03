/*
 * Turns a list of rolls into display text. The record overload takes the rolls from the progress
 * record and the number from the level file, the next one adds the edition switch, and the last
 * builds the text without touching the app. Outside bowling the rolls go through SumRolls.
 */
#include "game/gameplay/score_text/level_score_text.h"

#include "game/services/app/game_app.h"
#include "game/services/catalogue/level_file.h"
#include "game/services/progress/level_info.h"

int32_t SumRolls(const std::vector<int32_t>& rolls) {
    int64_t sum = 0;
    // Adding in 64 bits lets the total pass the 32-bit range and be clamped afterwards: INT32_MAX
    // plus 1 gives INT32_MAX.
    for (int32_t roll : rolls) sum += roll;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

std::wstring FormatLevelScoreText(const std::vector<int32_t>& rolls, int32_t number, const std::wstring& separator) {
    return FormatLevelScoreText(rolls, number, separator, gcApp::Instance().GetEdition().GetBool("bowling"));
}

std::wstring FormatLevelScoreText(const std::vector<int32_t>& rolls, int32_t number, const std::wstring& separator,
                                  bool bowling) {
    if (!bowling) return std::to_wstring(SumRolls(rolls)) + separator + std::to_wstring(number);
    std::wstring text;
    int64_t frameSum = 0;
    int32_t count = 0;
    for (size_t i = 0; i < rolls.size(); ++i) {
        const int32_t roll = rolls[i];
        frameSum += roll;
        count += 1;
        if (frameSum == 10) {
            // A 10 on the first roll gives "X"; 3 then 7 gives "3" and "/".
            text += count < 2 ? L"X" : L"/";
            frameSum = 0;
            count = 0;
        } else {
            // The sum still holds the earlier roll, so it drops back to this one: 3 then 4 adds up
            // to 7 but writes "4".
            if (count > 1) frameSum = roll;
            text += std::to_wstring(frameSum);
        }
        if (i + 1 < rolls.size()) text += separator;
    }
    return text;
}

std::wstring FormatLevelInfoScoreText(const gLevelInfo& record, const gLevelFile& file,
                                      const std::wstring& separator) {
    return FormatLevelScoreText(record.GetProgress(), file.GetSpecialCount(), separator);
}
