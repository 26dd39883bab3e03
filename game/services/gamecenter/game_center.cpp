/*
 * Signing in only sets a flag, without telling the delegate, and scores are dropped.
 */
#include "game/services/gamecenter/game_center.h"

ZCGameCenter& ZCGameCenter::Instance() {
    static ZCGameCenter instance;
    return instance;
}

bool ZCGameCenter::Authenticate() {
    signedIn_ = true;
    return true;
}

void ZCGameCenter::ReportScore(const std::string&, int64_t) {}
