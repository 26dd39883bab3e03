#include "game/screens/level/throw_word.h"

#include "game/screens/common/game_calls.h"
#include "game/screens/common/settings_map.h"
#include "game/services/text/checked_format.h"

std::wstring ThrowWordText(const gcSettingsMap& settings, int32_t kind, int32_t count) {
    switch (kind) {
    case 0:
        return TranslateScreenText(settings.Get("word_strike"));
    case 1:
        return TranslateScreenText(settings.Get("word_spare"));
    case 2: {
        const std::wstring format = TranslateScreenText(settings.Get("word_other"));
        // The text is printed into a buffer of the format's length plus 5
        // characters, its terminator included.
        return LimitText(gcCheckedFormat(format, "i").FormatInt(count), format.size() + 4);
    }
    default:
        return std::wstring();
    }
}
