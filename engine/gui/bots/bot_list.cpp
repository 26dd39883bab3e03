/*
 * Lets a bot's callback empty the list that is ticking it, by swapping in a fresh list and
 * deleting the old one later.
 */
#include "engine/gui/bots/bot_list.h"

ZCBotList::ZCBotList() : live(std::make_unique<ZCObjectList>()) {}

ZCBotList::~ZCBotList() {
    live->Clear();
    for (auto& list : retired) list->Clear();
}

void ZCBotList::Add(ZOR::ZC_BASE* bot) { live->Add(bot); }

void ZCBotList::Update() {
    // The list being walked stays alive even when a Clear retires it.
    ZCObjectList* walked = live.get();
    // A count, not a flag: a callback may call Update again, and only the outermost call may
    // delete retired lists.
    ++updating;
    walked->Update();
    --updating;
    if (updating > 0) return;
    for (auto& list : retired) list->Clear();
    retired.clear();
}

void ZCBotList::Clear() {
    if (updating == 0) {
        live->Clear();
        return;
    }
    // Moving the pointer leaves the list object in place, so the walk in Update goes on
    // undisturbed.
    retired.push_back(std::move(live));
    live = std::make_unique<ZCObjectList>();
}
