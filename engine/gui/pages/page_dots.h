#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/transform.h"

namespace ZOR {
class G_SPRITE;
}

// A row of dots, one per page, the current one highlighted. The dot texture
// holds two frames side by side: the left half for the current page, the
// right half for the others. Main thread only.
class ZCPageDots {
public:
    ZCPageDots();
    explicit ZCPageDots(const std::string& texturePath);
    ~ZCPageDots();
    ZCPageDots(const ZCPageDots&) = delete;
    ZCPageDots& operator=(const ZCPageDots&) = delete;

    void SetTexture(const std::string& path);
    // The dot is half the texture wide and hangs from the middle of its left
    // edge.
    void LoadTexture();
    void ReleaseTexture();

    // Leaves the current dot as it is.
    void SetCount(uint32_t n) { count = n; }
    uint32_t GetCount() const { return count; }
    int32_t GetCurrent() const { return current; }
    // Each takes only a dot from 0 to count - 1; any other value is ignored.
    void SetCurrent(int32_t index);
    void Next() { SetCurrent(current + 1); }
    void Previous() { SetCurrent(current - 1); }

    void SetParentTransform(ZS_TRANSFORM* parent) { transform.parent = parent; }
    void SetPosition(float x, float y) { transform.SetPosition(x, y, 0.0f); }
    ZS_TRANSFORM& GetTransform() { return transform; }
    // The distance between two dots: the loaded dot's width.
    float GetDotWidth() const;

    // Nothing below two dots. Otherwise the row starts count / 2 dots left of
    // the transform's global position, so an even count is centred on it.
    void Draw();

private:
    std::unique_ptr<ZOR::G_SPRITE> sprite;
    ZS_TRANSFORM transform;
    uint32_t count = 0;
    int32_t current = 0;
};
