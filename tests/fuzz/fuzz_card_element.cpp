// "card" elements of arbitrary level text, read into card descriptions and
// loaded into cards on a deck without a sheet texture or a renderer, then
// covered, uncovered, hit, clicked, shaken, flown and drawn: reading and
// playing must never crash, and a read value is a card value or none.
#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/point.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/input.h"
#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_info.h"
#include "game/gameplay/cards/card_sheet.h"
#include "game/gameplay/cards/deck.h"
#include "game/gameplay/flight/fly_property.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document document;
    if (!document.load_buffer(data, size)) return 0;
    gFrameDelta = 0.05f;
    ZS_POINT pointer(0, 0);
    gMousePosition = &pointer;
    gcCardSheet sheet;
    gcDeck deck(&sheet, size % 2 == 0 ? gcDeck::MODE_PAIRS : gcDeck::MODE_CHAIN);
    const pugi::xml_node root = document.document_element();
    int count = 0;
    for (pugi::xml_node element = root.child("card"); element && count < 256;
         element = element.next_sibling("card"), ++count) {
        gCardInfo info;
        info.Parse(element);
        if (info.value < -1 || info.value > 51) __builtin_trap();
        gcCard* card = deck.CreateCard();
        card->Load(element);
        if (card->GetValue() < 0 || card->GetValue() > 51) __builtin_trap();
        // The pointer over the card when its place is on a screen at all.
        const auto screen = [](float v) { return v > -4096.0f && v < 4096.0f ? static_cast<int32_t>(v) : 0; };
        pointer = ZS_POINT(screen(info.position.x), screen(info.position.y));
        card->HitTest();
        card->OnClick(nullptr);
        gFlyProperty flight;
        flight.Read(element);
        flight.SetDelayRange(0.0f, 0.1f);
        flight.SetForward(card->GetTransform(), card->GetHomeTransform());
        card->FlyTo(flight, {}, {});
        card->Shake();
    }
    if (root.name() == std::string("card")) {
        gcCard card(&sheet, &deck);
        card.Load(root);
    }
    deck.ShuffleValues();
    deck.SetChainCard(deck.GetCards().empty() ? nullptr : deck.GetCards().front());
    for (gcCard* card : deck.GetCards()) {
        deck.RemoveCovers(card);
        deck.OnCardClick(card);
    }
    for (gcCard* card : deck.GetCards()) deck.RestoreCovers(card);
    for (int frame = 0; frame < 8; ++frame) {
        for (gcCard* card : deck.GetCards()) {
            card->Update();
            card->Draw();
        }
    }
    deck.Clear();
    gMousePosition = nullptr;
    return 0;
}
