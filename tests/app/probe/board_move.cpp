/*
 * Picks the next move by looking at what the cards show. FindBoardMove gathers the cards that can
 * be taken, tries them two by two against the deck's matching rule, and returns a press point for
 * each card of the first match. With no match it returns the stock's position instead. It only
 * reads the board; pressing the points is left to the caller.
 */
#include "app/probe/board_move.h"

#include <vector>

#include "game/gameplay/board/board.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/deck.h"
#include "game/gameplay/piles/pile_set.h"

namespace {

struct FaceRect {
    const gcCard* card;
    float left, top, right, bottom;
};

// The card's global position is taken as the middle of its face layer, and the rectangle is
// upright: rotation and scale in the transform are not applied.
FaceRect FaceOf(const gcCard* card) {
    ZS_TRANSFORM global;
    card->GetTransform().GetGlobal(global);
    const ZS_VECTOR2 size = card->GetLayer(gcCard::LAYER_FACE).GetSize();
    return {card, global.position.x - size.x / 2.0f, global.position.y - size.y / 2.0f,
            global.position.x + size.x / 2.0f, global.position.y + size.y / 2.0f};
}

bool Inside(const FaceRect& r, float x, float y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

bool InPlay(const gcCard* card) {
    return card != nullptr && card->IsFree() && card->IsFaceShown() && !card->IsRemoved() && !card->IsFlying();
}

// The free cards a click can take: the board's and the slots' top cards.
std::vector<gcCard*> PlayableCards(gcBoard& board) {
    std::vector<gcCard*> cards;
    for (gcCard* card : board.GetDrawList()) {
        if (InPlay(card)) cards.push_back(card);
    }
    gcPileSet& piles = board.GetPileSet();
    for (size_t i = 0; i < piles.GetSlotCount(); ++i) {
        gcCard* top = piles.GetSlot(i).GetTopCard();
        if (InPlay(top)) cards.push_back(top);
    }
    return cards;
}

// A point on the card that no other card showing its face covers (the
// centre when there is none).
ZS_VECTOR2 CardPoint(const gcCard* card, const std::vector<gcCard*>& others) {
    const FaceRect own = FaceOf(card);
    const float cx = (own.left + own.right) / 2.0f;
    const float cy = (own.top + own.bottom) / 2.0f;
    // Stays 4 units inside the edge: a face 80 wide gives dx = 36, so the side points lie 36 from
    // the centre.
    const float dx = (own.right - own.left) / 2.0f - 4.0f;
    const float dy = (own.bottom - own.top) / 2.0f - 4.0f;
    // Tried in order: the centre, the four sides, then the four corners; the first uncovered point
    // wins.
    const float offsets[][2] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& o : offsets) {
        const float x = cx + o[0] * dx;
        const float y = cy + o[1] * dy;
        bool covered = false;
        for (const gcCard* other : others) {
            // Draw order is not asked, so a shown card lying underneath counts as a cover as well.
            if (other != card && other->IsFaceShown() && !other->IsRemoved() && Inside(FaceOf(other), x, y)) {
                covered = true;
            }
        }
        if (!covered) return ZS_VECTOR2(x, y);
    }
    return ZS_VECTOR2(cx, cy);
}

ZS_VECTOR2 StockPoint(gcPileSet& piles) {
    gcCardPile& stock = piles.GetStock();
    ZS_TRANSFORM global;
    // The top card gives the point; an empty stock falls back to its back transform, which may be
    // null too.
    if (gcCard* top = stock.GetTopCard()) {
        top->GetTransform().GetGlobal(global);
    } else if (ZS_TRANSFORM* back = stock.GetBackTransform()) {
        back->GetGlobal(global);
    }
    return ZS_VECTOR2(global.position.x, global.position.y);
}

}  // namespace

gcBoardMove FindBoardMove(gcBoard& board) {
    gcBoardMove move;
    gcDeck& deck = board.GetDeck();
    const std::vector<gcCard*> cards = PlayableCards(board);
    for (size_t i = 0; i < cards.size(); ++i) {
        // Starting at i + 1 tries each pair once and never a card with itself.
        for (size_t j = i + 1; j < cards.size(); ++j) {
            if (!deck.IsMatch(cards[i], cards[j])) continue;
            move.pair = true;
            move.first = CardPoint(cards[i], board.GetDrawList());
            move.second = CardPoint(cards[j], board.GetDrawList());
            move.text = "pair " + std::to_string(cards[i]->GetId()) + " " + std::to_string(cards[j]->GetId());
            return move;
        }
    }
    // No pair was found: pair stays false and second keeps its default, so only first may be used.
    move.first = StockPoint(board.GetPileSet());
    move.text = "stock (" + std::to_string(board.GetPileSet().GetStock().GetCount()) + " left)";
    return move;
}
