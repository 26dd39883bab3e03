#include "game/services/progress/pack_progress.h"

#include "engine/core/binary_file.h"
#include "engine/core/plist.h"
#include "game/services/app/game_app.h"

gLevelInfo* gPackProgress::GetLevel(int32_t index) {
    if (index < 0 || index >= GetLevelCount()) return nullptr;
    return &levels_[static_cast<size_t>(index)];
}

const gLevelInfo* gPackProgress::GetLevel(int32_t index) const {
    if (index < 0 || index >= GetLevelCount()) return nullptr;
    return &levels_[static_cast<size_t>(index)];
}

void gPackProgress::AddOpenLevel() {
    gLevelInfo level;
    level.SetOpen(true);
    levels_.push_back(level);
}

void gPackProgress::Restart() {
    levels_.clear();
    AddOpenLevel();
}

bool gPackProgress::HasOpenLevel() const {
    for (const gLevelInfo& level : levels_)
        if (level.IsOpen()) return true;
    return false;
}

int32_t gPackProgress::GetScoreUpTo(int32_t n) const {
    return ScoreUpTo(n, gcApp::Instance().GetEdition().GetBool("bowling"));
}

// In bowling each record is a frame and its results the rolls. A frame of
// ten in two rolls (a spare) adds the next frame's first roll; ten in one
// roll (a strike) adds the next two rolls, which may reach into the frame
// after next. Bonuses read the following records whether open or not and
// whatever n is; the last record of the pack earns none.
int32_t gPackProgress::ScoreUpTo(int32_t n, bool bowling) const {
    const int32_t count = GetLevelCount();
    if (count == 0) return 0;
    if (n < 0 || n >= count) n = count - 1;
    int64_t score = 0;
    for (int32_t k = 0; k <= n; ++k) {
        const gLevelInfo& level = levels_[static_cast<size_t>(k)];
        if (!bowling) {
            score += level.GetSum();
            continue;
        }
        const int32_t sum = level.GetSum();
        if (!level.IsOpen() || sum == 0) continue;
        score += sum;
        if (k == count - 1 || sum != 10) continue;
        const size_t rolls = level.GetProgress().size();
        const gLevelInfo& next = levels_[static_cast<size_t>(k + 1)];
        if (rolls == 2) {
            score += next.GetResult(0);
        } else if (rolls == 1) {
            if (next.GetProgress().size() >= 2) {
                score += static_cast<int64_t>(next.GetResult(0)) + next.GetResult(1);
            } else {
                score += next.GetSum();
                if (k + 2 < count) score += levels_[static_cast<size_t>(k + 2)].GetResult(0);
            }
        }
    }
    return ClampScore(score);
}

// The smallest level record: an open flag and a result count.
static constexpr uint64_t kMinLevelRecord = 1 + 4;

bool gPackProgress::ReadBinary(ZCBinaryFile& file) {
    std::string name;
    int32_t lastLevel = -1;
    int32_t count = 0;
    file.ReadString(name);
    file.ReadInt(lastLevel);
    file.ReadInt(count);
    if (file.ReadFailed()) return false;
    if (count < 0 || static_cast<uint64_t>(count) * kMinLevelRecord > file.BytesLeft()) return false;
    std::vector<gLevelInfo> levels(static_cast<size_t>(count));
    for (gLevelInfo& level : levels)
        if (!level.ReadBinary(file)) return false;
    name_ = std::move(name);
    lastLevel_ = lastLevel;
    levels_ = std::move(levels);
    return true;
}

void gPackProgress::WriteBinary(ZCBinaryFile& file) const {
    file.WriteString(name_);
    file.WriteInt(lastLevel_);
    file.WriteInt(GetLevelCount());
    for (const gLevelInfo& level : levels_) level.WriteBinary(file);
}
