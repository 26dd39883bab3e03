#pragma once

#include <string>

#include "game/gameplay/cards/card.h"

namespace test {

// An event as the recorders write it: "id", "id:card" or "id:card,card".
inline std::string DescribeEvent(int id, const gcCard* a = nullptr, const gcCard* b = nullptr) {
    std::string text = std::to_string(id);
    if (a != nullptr) text += ":" + std::to_string(a->GetId());
    if (b != nullptr) text += "," + std::to_string(b->GetId());
    return text;
}

// Handlers that append the event of that id to the events of a Log (any
// listener with a std::vector<std::string> events), for events without
// arguments, with one card and with a pair.
template <class Log, int Id>
void RecordPlainEvent(void* log) {
    static_cast<Log*>(log)->events.push_back(DescribeEvent(Id));
}
template <class Log, int Id>
void RecordCardEvent(void* log, gcCard* card) {
    static_cast<Log*>(log)->events.push_back(DescribeEvent(Id, card));
}
template <class Log, int Id>
void RecordPairEvent(void* log, gcCard* a, gcCard* b) {
    static_cast<Log*>(log)->events.push_back(DescribeEvent(Id, a, b));
}

}  // namespace test
