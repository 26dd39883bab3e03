#pragma once

#include <cstdint>
#include <string>

#include "engine/core/point.h"
#include "engine/graphics/sprite.h"

namespace ZOR {

// A sprite whose texture is a grid of equally sized frames, stepped through
// at a rate in frames per second: once or looping, forwards, backwards or
// back and forth, optionally mirrored, after an optional start delay. Its
// owner calls Update once per frame and draws it like any sprite. The timing
// is the engine's own: at most one step per frame, taken only when the
// accumulated time exceeds one step, the remainder dropped. Main thread only.
class G_ANIMATION : public G_SPRITE {
public:
    G_ANIMATION();
    explicit G_ANIMATION(const std::string& texturePath);
    explicit G_ANIMATION(const pugi::xml_node& element);
    // The copy shows the source's frame.
    G_ANIMATION(const G_ANIMATION& other);
    G_ANIMATION& operator=(const G_ANIMATION& other);
    ~G_ANIMATION() override = default;

    // The sprite element, then its "ANIMATION" child; false when either is
    // missing. Shows the current frame.
    bool Load(const pugi::xml_node& element) override;
    // The texture, then the grid again so that the frame size follows it.
    void LoadTexture() override;

    // Every field to its default, the wrap bits cleared, frame 0 shown.
    void Reset();
    // Columns and rows, each at least 1; unless 1 x 1 the sprite takes the
    // size of one cell of the texture (integer division of its pixel size).
    void SetGrid(int columns, int rows);
    void SetGrid(const ZS_POINT& columnsRows) { SetGrid(columnsRows.x, columnsRows.y); }
    // At least 1.
    void SetFrames(int count) { frames = count < 1 ? 1 : count; }
    // frame := index mod frames, accumulator 0, that frame's texture shown.
    void SetFrame(int index);
    // Plays from the first frame of the direction after the delay.
    void Play(float startDelay);
    // The frame shown stays.
    void Stop() { playing = 0; }
    // One frame's advance by the engine's frame delta: 1 when a step
    // happened, else 0.
    int Update();

    bool IsPlaying() const { return playing != 0; }
    int GetFrame() const { return frame; }

    uint8_t reverese = 1;  // set: from frame 0 upwards; clear: from the last frame down
    uint8_t ping_pong = 0;
    uint8_t loop = 1;
    uint8_t flip = 0;
    uint8_t playing = 0;
    ZS_POINT grid{1, 1};
    int frame = 0;
    int frames = 1;
    int direction = 1;
    float fps = 1.0f;
    float accumulator = 0.0f;
    float delay = 0.0f;
    float columnWidth = 1.0f;
    float rowHeight = 1.0f;

private:
    void CopyAnimation(const G_ANIMATION& other);
    void ShowFrame(int index);
    void AtTopEnd();
    void AtBottomEnd();
    void TurnBack();
};

}  // namespace ZOR
