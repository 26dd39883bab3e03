#pragma once

class gcCard;

// The number of special (goal) cards among the given cards; a null card
// counts as none.
int CountGoalCards(const gcCard* first, const gcCard* second = nullptr);
