#pragma once

#include <cstddef>
#include <string>

namespace ZOR {
class G_TROPHY;
class ZC_GUI_WLABEL;
}  // namespace ZOR

// The trophy's texts on the labels that exist (null ones are passed over):
// its translated name, its translated description, and its bonus written
// with the bonus format (one integer) and cut to maxText characters.
void ShowTrophyText(const ZOR::G_TROPHY& trophy, ZOR::ZC_GUI_WLABEL* title, ZOR::ZC_GUI_WLABEL* description,
                    ZOR::ZC_GUI_WLABEL* bonus, const std::wstring& bonusFormat, size_t maxText);
