#pragma once

#include <cstdint>
#include <string>

class ZCGameCenter_Delegate;

// The game-centre service. On this platform it signs in at once and
// ignores score reports. Main thread only.
class ZCGameCenter {
public:
    static ZCGameCenter& Instance();

    ZCGameCenter() = default;
    ZCGameCenter(const ZCGameCenter&) = delete;
    ZCGameCenter& operator=(const ZCGameCenter&) = delete;

    // Signs in; true.
    bool Authenticate();
    // Does nothing here.
    void ReportScore(const std::string& leaderboardId, int64_t score);

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsSignedIn() const { return signedIn_; }
    void SetDelegate(ZCGameCenter_Delegate* delegate) { delegate_ = delegate; }
    ZCGameCenter_Delegate* GetDelegate() const { return delegate_; }

private:
    bool enabled_ = true;
    bool signedIn_ = false;
    ZCGameCenter_Delegate* delegate_ = nullptr;
};
