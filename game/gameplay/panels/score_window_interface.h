#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The short flash over the board that names a stock pass's or a level's
// result, or announces a bonus. The gameplay finds it by window name and
// asks through this interface; each request queues one showing of the
// window and carries its own continuation, which runs exactly once, when
// that showing has gone (at once when the showing cannot happen). Main
// thread only.
class gcScoreWindowInterface {
public:
    using Continuation = std::function<void()>;

    virtual ~gcScoreWindowInterface() = default;

    // kind: the frame result (0 strike, 1 spare, 2 other); count: the
    // special cards removed, printed by the "other" text.
    virtual void ShowThrowWord(int32_t kind, int32_t count, Continuation then) = 0;
    // A bonus text, shown as it stands.
    virtual void ShowBonusText(const std::wstring& text, Continuation then) = 0;
};
