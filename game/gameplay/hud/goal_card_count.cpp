/*
 * Counts special cards, testing each pointer first so that either argument may be null.
 */
#include "game/gameplay/hud/goal_card_count.h"

#include "game/gameplay/cards/card.h"

int CountGoalCards(const gcCard* first, const gcCard* second) {
    int count = 0;
    if (first != nullptr && first->IsSpecial()) ++count;
    if (second != nullptr && second->IsSpecial()) ++count;
    return count;
}
