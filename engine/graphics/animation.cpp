/*
 * Animates a sprite by moving its texture coordinates from cell to cell of a grid. Play chooses
 * the direction and the start frame. Update gathers time and, when a step is due, shows the frame
 * held in `frame`, advances it, and lets AtTopEnd and AtBottomEnd wrap, turn or stop the sequence.
 * After a step, `frame` is therefore the next one due, not the one on screen. ShowFrame computes
 * the texels from the grid and flip, so a change to either shows only once it runs again.
 */
#include "engine/graphics/animation.h"

#include "engine/core/c_number_parse.h"
#include "engine/graphics/description_bool.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/render/texture.h"

namespace ZOR {

namespace {

// An absent attribute leaves the flag as it was.
void ReadFlag(const pugi::xml_node& node, const char* name, uint8_t& flag) {
    if (const pugi::xml_attribute attribute = node.attribute(name)) flag = ParseDescriptionBool(attribute.value()) ? 1 : 0;
}

}  // namespace

G_ANIMATION::G_ANIMATION() : G_ANIMATION(std::string()) {}

// The field initialisers already hold Reset's values; the call is needed to clear the wrap bits
// and to set the texels of frame 0.
G_ANIMATION::G_ANIMATION(const std::string& path) : G_SPRITE(path) { Reset(); }

G_ANIMATION::G_ANIMATION(const pugi::xml_node& element) : G_ANIMATION() { Load(element); }

G_ANIMATION::G_ANIMATION(const G_ANIMATION& other) : G_SPRITE(other) { CopyAnimation(other); }

G_ANIMATION& G_ANIMATION::operator=(const G_ANIMATION& other) {
    if (this == &other) return *this;
    G_SPRITE::operator=(other);
    CopyAnimation(other);
    return *this;
}

void G_ANIMATION::CopyAnimation(const G_ANIMATION& other) {
    reverese = other.reverese;
    ping_pong = other.ping_pong;
    loop = other.loop;
    flip = other.flip;
    playing = other.playing;
    grid = other.grid;
    frame = other.frame;
    frames = other.frames;
    direction = other.direction;
    fps = other.fps;
    accumulator = other.accumulator;
    delay = other.delay;
    columnWidth = other.columnWidth;
    rowHeight = other.rowHeight;
    // The sprite's copy loaded the texture under this animation's old grid,
    // which sized it by the wrong cells: take the source's size, then let
    // the copied grid size it again from the texture.
    SetSize(other.GetWidth(), other.GetHeight());
    SetGrid(grid);
    // ShowFrame and not SetFrame, which would zero the accumulator just copied.
    ShowFrame(frame);
}

void G_ANIMATION::Reset() {
    reverese = 1;
    ping_pong = 0;
    loop = 1;
    flip = 0;
    playing = 0;
    grid = ZS_POINT(1, 1);
    frame = 0;
    frames = 1;
    direction = 1;
    fps = 1.0f;
    accumulator = 0.0f;
    delay = 0.0f;
    columnWidth = 1.0f;
    rowHeight = 1.0f;
    state.word &= ~static_cast<uint32_t>(ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V);
    SetFrame(0);
}

bool G_ANIMATION::Load(const pugi::xml_node& element) {
    if (!G_SPRITE::Load(element)) return false;
    const pugi::xml_node animation = element.child("ANIMATION");
    if (!animation) return false;
    ReadFlag(animation, "loop", loop);
    ReadFlag(animation, "flip", flip);
    ReadFlag(animation, "ping_pong", ping_pong);
    ReadFlag(animation, "reverese", reverese);
    if (const pugi::xml_attribute attribute = animation.attribute("grid")) {
        ZS_POINT cells = grid;
        cells.Parse(attribute.value());
        SetGrid(cells);
    }
    // A frame count of 0 would leave no frame to show.
    if (const pugi::xml_attribute attribute = animation.attribute("frames")) SetFrames(ParseCInt32(attribute.value()));
    if (const pugi::xml_attribute attribute = animation.attribute("fps")) fps = ParseCFloat(attribute.value());
    // Comes last because the texels depend on the grid and flip read above. It also wraps the
    // current frame into the new count: frame 5 of 4 becomes 1.
    SetFrame(frame);
    return true;
}

void G_ANIMATION::LoadTexture() {
    G_SPRITE::LoadTexture();
    SetGrid(grid);
}

void G_ANIMATION::SetGrid(int columns, int rows) {
    // A grid of 0 columns or rows would divide by zero.
    grid = ZS_POINT(columns < 1 ? 1 : columns, rows < 1 ? 1 : rows);
    columnWidth = 1.0f / static_cast<float>(grid.x);
    rowHeight = 1.0f / static_cast<float>(grid.y);
    if ((grid.x == 1 && grid.y == 1) || !texture) return;
    SetSize(static_cast<float>(texture->GetWidth() / grid.x), static_cast<float>(texture->GetHeight() / grid.y));
}

void G_ANIMATION::SetFrame(int index) {
    // The field is public and can be set without SetFrames; a count of 0 would make the remainder
    // below divide by zero.
    if (frames < 1) frames = 1;
    frame = index % frames;
    accumulator = 0.0f;
    ShowFrame(frame);
}

void G_ANIMATION::ShowFrame(int index) {
    const int columns = grid.x < 1 ? 1 : grid.x;
    const int rows = grid.y < 1 ? 1 : grid.y;
    const int column = index % columns;
    const int row = index / columns;
    const auto cols = static_cast<float>(columns);
    float u0 = static_cast<float>(column) / cols;
    float u1 = u0 + 1.0f / cols;
    if (flip) {
        u0 = static_cast<float>(column + 1) / cols;
        u1 = static_cast<float>(column) / cols;
    }
    const float v0 = static_cast<float>(row) / static_cast<float>(rows);
    SetTexel(u0, v0, u1, v0 + 1.0f / static_cast<float>(rows));
}

void G_ANIMATION::Play(float startDelay) {
    playing = 1;
    delay = startDelay;
    direction = reverese ? 1 : -1;
    // The first step in Update shows this same frame again before advancing, so the start frame
    // stays up for two steps.
    SetFrame(reverese ? 0 : frames - 1);
}

int G_ANIMATION::Update() {
    if (!playing || gFrameDelta == 0.0f) return 0;
    if (delay > 0.0f) {
        delay -= gFrameDelta;
        if (delay > 0.0f) return 0;
    }
    accumulator += fps * gFrameDelta;
    // At 10 fps and a delta of 0.03 the accumulator reads 0.3, 0.6, 0.9, 1.2: the fourth update
    // steps and the extra 0.2 is lost.
    if (!(accumulator > 1.0f)) return 0;
    // The frame that was due is shown and the rest of the accumulator is
    // dropped; then the sequence moves on.
    SetFrame(frame);
    frame += direction;
    const int64_t last = static_cast<int64_t>(frames) - 1;
    // Squared in 64 bits, where the product of two ints cannot overflow. The top end is tested
    // first because, with a single frame, turning back there leaves -1, which the bottom test must
    // still catch.
    if (static_cast<int64_t>(frame) * frame > last * last) AtTopEnd();
    if (frame < 0) AtBottomEnd();
    return 1;
}

// Skips the end frame so that it is not shown twice: with four frames, 4 going up becomes 2 going
// down, and -1 becomes 1.
void G_ANIMATION::TurnBack() {
    direction = -direction;
    frame += 2 * direction;
}

void G_ANIMATION::AtTopEnd() {
    if (ping_pong) {
        if (loop || reverese) {
            TurnBack();
        } else {
            // Started from the last frame, went down and came back: the round trip is over.
            playing = 0;
        }
    } else if (reverese) {
        if (loop) {
            frame = 0;
        } else {
            playing = 0;
        }
    }
}

void G_ANIMATION::AtBottomEnd() {
    if (loop) {
        if (ping_pong) {
            direction = -direction;
            frame = 1;
        } else if (!reverese) {
            frame = frames - 1;
        }
    } else if (ping_pong) {
        if (reverese) {
            // The upward start has returned to frame 0, which ends its single round trip.
            if (direction == -1) playing = 0;
        } else {
            TurnBack();
        }
    } else if (!reverese) {
        playing = 0;
    }
}

}  // namespace ZOR
