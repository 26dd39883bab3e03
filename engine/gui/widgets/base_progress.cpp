#include "engine/gui/widgets/base_progress.h"

#include <algorithm>

namespace ZOR {

void ZC_BASEPROGRESS::SetPercent(float p) {
    // A NaN percent counts as empty rather than spreading into the bar.
    ratio = p == p ? std::clamp(p / 100.0f, 0.0f, 1.0f) : 0.0f;
    full = ratio >= 1.0f;
    value = minimum + (maximum - minimum) * ratio;
    Apply();
}

}  // namespace ZOR
