#pragma once

#include <memory>
#include <vector>

#include "engine/core/base_object.h"
#include "engine/core/object_list.h"

// An object list that owns its bots and may be emptied by one of its own
// bots' callbacks: a Clear during the list's Update hands the old bots to a
// retired list, which is deleted once the walk is over, so that no bot is
// deleted while it is being ticked. Bots added after such a Clear wait for
// the next Update.
class ZCBotList {
public:
    ZCBotList();
    ~ZCBotList();
    ZCBotList(const ZCBotList&) = delete;
    ZCBotList& operator=(const ZCBotList&) = delete;

    // The list owns the bot from then on.
    void Add(ZOR::ZC_BASE* bot);
    // Ticks every bot once; finished ones are deleted.
    void Update();
    // Deletes every bot now, or after the running Update.
    void Clear();
    size_t Count() const { return live->Count(); }
    ZOR::ZC_BASE* At(size_t index) const { return live->At(index); }

private:
    std::unique_ptr<ZCObjectList> live;
    std::vector<std::unique_ptr<ZCObjectList>> retired;
    int updating = 0;
};
