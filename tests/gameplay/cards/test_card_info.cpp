// Reading "card" elements and the copy rule of card descriptions.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/cards/card.h"
#include "game/gameplay/cards/card_info.h"
#include "game/gameplay/flight/fly_property.h"

namespace {

// Checks how a card description is read from XML, copied, and taken over by a gcCard, and how
// cards are ordered for drawing. ParseText feeds one root element to Parse and returns the filled
// description, optionally with Parse's result. The later tests go through Load or SetInfo, where a
// value of -1 means "none given" and so gives way to a value the card already holds. The XML
// document lives only inside ParseText, so the returned description is checked after its source is
// gone.
gCardInfo ParseText(const std::string& xml, bool* parsed = nullptr) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    gCardInfo info;
    const bool ok = info.Parse(document.document_element());
    if (parsed) *parsed = ok;
    return info;
}

// The angle comes in as degrees and is kept in radians, so 90 becomes pi / 2. The card is not free
// because its "over" list has entries.
TEST(CardInfo, ReadsEveryAttributeAndTheCoverLists) {
    const gCardInfo info = ParseText(
        "<card id='7' zLayer='3' x='120.5' y='64' angle='90' assignedValue='-1' isSpecial='yes'>"
        "<under>2</under><under>5</under><over>9</over><over></over></card>");
    EXPECT_EQ(info.id, 7);
    EXPECT_EQ(info.zLayer, 3);
    EXPECT_FLOAT_EQ(info.position.x, 120.5f);
    EXPECT_FLOAT_EQ(info.position.y, 64.0f);
    EXPECT_NEAR(info.angle, 3.14159265f / 2.0f, 1e-6);
    EXPECT_EQ(info.value, -1);
    EXPECT_TRUE(info.isSpecial);
    EXPECT_EQ(info.under, (std::vector<int>{2, 5}));
    EXPECT_EQ(info.over, (std::vector<int>{9, 0}));  // an empty text is id 0
    EXPECT_FALSE(info.free);
}

TEST(CardInfo, DefaultsAndAssignedValues) {
    // Values 0 to 51 are kept and anything outside becomes -1: 51 passes, while 52, 70 and -5 do
    // not. Text that is no number reads as 0, which is a real card value and not "none".
    const struct {
        const char* xml;
        int value;
        bool special;
    } cases[] = {
        {"<card/>", 0, false},  // a missing assignedValue reads as 0
        {"<card assignedValue='51' isSpecial='T'/>", 51, true},
        {"<card assignedValue='52' isSpecial='1'/>", -1, true},   // past the deck: none
        {"<card assignedValue='70' isSpecial='no'/>", -1, false},  // the joker cell is no value
        {"<card assignedValue='-5' isSpecial='false'/>", -1, false},
        {"<card assignedValue='x'/>", 0, false},
    };
    for (const auto& c : cases) {
        const gCardInfo info = ParseText(c.xml);
        EXPECT_EQ(info.value, c.value) << c.xml;
        EXPECT_EQ(info.isSpecial, c.special) << c.xml;
        EXPECT_TRUE(info.free) << c.xml;
        EXPECT_EQ(info.id, 0) << c.xml;
    }
    // A null node fails and leaves the id at -1, while a present element without an id gets id 0.
    gCardInfo none;
    EXPECT_FALSE(none.Parse(pugi::xml_node()));
    EXPECT_EQ(none.id, -1);
}

TEST(CardInfo, AssignmentKeepsTheValueWhenTheSourceHasNone) {
    gCardInfo target;
    target.Clear();
    target.value = 17;
    gCardInfo source;
    source.Clear();
    source.id = 4;
    source.joker = true;
    source.over = {1, 2};
    source.position.Set(3, 4);
    target = source;
    // After Clear the source's value is -1, so the copy leaves 17 in place although the other
    // fields checked here are overwritten. Code that needs a full overwrite has to call Clear on
    // the target first.
    EXPECT_EQ(target.value, 17);
    EXPECT_EQ(target.id, 4);
    EXPECT_TRUE(target.joker);
    EXPECT_EQ(target.over, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(target.position.y, 4.0f);
    source.value = 8;
    target = source;
    EXPECT_EQ(target.value, 8);
    target.Clear();
    EXPECT_EQ(target.id, -1);
    EXPECT_EQ(target.value, -1);
    EXPECT_FALSE(target.joker);
    EXPECT_TRUE(target.over.empty());
    EXPECT_FLOAT_EQ(target.position.x, 0.0f);
}

TEST(CardLoad, TheDealtValueSurvivesLoadingAndAnAssignedValueWins) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<level><card id='1' assignedValue='-1' x='10' y='20' angle='180'/>"
                                     "<card id='2' assignedValue='44'/></level>"));
    gcCard dealt(nullptr, nullptr);
    dealt.SetValue(5);
    // The element's -1 assigns nothing, so the 5 set before loading stays.
    ASSERT_TRUE(dealt.Load(document.child("level").first_child()));
    EXPECT_EQ(dealt.GetValue(), 5);
    EXPECT_FLOAT_EQ(dealt.GetTransform().position.x, 10.0f);
    EXPECT_FLOAT_EQ(dealt.GetTransform().position.y, 20.0f);
    EXPECT_NEAR(dealt.GetTransform().rotation.z, 3.14159265f, 1e-5);
    gcCard assigned(nullptr, nullptr);
    assigned.SetValue(5);
    ASSERT_TRUE(assigned.Load(document.child("level").last_child()));
    EXPECT_EQ(assigned.GetValue(), 44);
    // Once a value was assigned by the description, a later SetValue is ignored: the card stays at
    // 44 and not 3.
    assigned.SetValue(3);
    EXPECT_EQ(assigned.GetValue(), 44);
    EXPECT_FALSE(assigned.Load(pugi::xml_node()));
}

TEST(CardLoad, HomeTransformResetAndOffset) {
    gcCard card(nullptr, nullptr);
    gCardInfo info;
    info.Clear();
    info.id = 3;
    info.zLayer = 2;
    info.position.Set(100, 50);
    info.angle = 0.25f;
    info.under = {1};
    info.over = {4};
    card.SetInfo(info);
    // The offset is added to the loaded place: x 100 + 10 = 110, y 50 + 20 = 70, and z 0 + 1 = 1.
    card.Offset(ZS_VECTOR3(10, 20, 1));
    EXPECT_FLOAT_EQ(card.GetTransform().position.x, 110.0f);
    EXPECT_FLOAT_EQ(card.GetTransform().position.z, 1.0f);
    card.SetHomePosition(ZS_VECTOR2(300, 300));
    card.SetAngle(1.0f);
    // The home transform is the loaded place plus the offset. Neither SetHomePosition nor SetAngle
    // changes it, so it still gives 110, 70 and 0.25 while the live rotation is 1.
    const ZS_TRANSFORM home = card.GetHomeTransform();
    EXPECT_FLOAT_EQ(home.position.x, 110.0f);
    EXPECT_FLOAT_EQ(home.position.y, 70.0f);
    EXPECT_FLOAT_EQ(home.rotation.z, 0.25f);
    EXPECT_FLOAT_EQ(card.GetTransform().rotation.z, 1.0f);
    card.SetZLayer(500);
    card.RemoveCoverId(4);
    card.AddCoverId(8);
    card.MakeJoker();
    card.SetSelected(true);
    card.MarkBonus();
    // Reset goes back to the description given to SetInfo: layer 2 and the cover list {4}, with
    // joker and selection dropped. The bonus mark survives because MarkBonus also reaches the
    // loaded description.
    card.Reset();
    EXPECT_EQ(card.GetInfo().zLayer, 2);
    EXPECT_EQ(card.GetInfo().over, (std::vector<int>{4}));
    EXPECT_FALSE(card.IsJoker());
    EXPECT_FALSE(card.IsSelected());
    EXPECT_TRUE(card.IsBonus());
    EXPECT_TRUE(card.GetLoadedInfo().bonus);
}

TEST(CardLoad, DrawOrderPutsFlyingCardsLastAndKeepsTies) {
    std::vector<gcCard*> cards;
    // The sorted list holds bare pointers, so this vector keeps the cards alive while they are
    // reordered.
    std::vector<std::unique_ptr<gcCard>> owned;
    const int layers[] = {5, 1, 5, 3};
    for (int i = 0; i < 4; ++i) {
        owned.push_back(std::make_unique<gcCard>(nullptr, nullptr));
        gCardInfo info;
        info.Clear();
        info.id = i;
        info.zLayer = layers[i];
        owned.back()->SetInfo(info);
        cards.push_back(owned.back().get());
    }
    // Card 1 (the lowest layer) flies: it comes after every card at rest.
    gFlyProperty flight;
    flight.SetTime(1.0f);
    owned[1]->FlyTo(flight, {}, {});
    ASSERT_TRUE(owned[1]->IsFlying());
    gcCard::SortForDrawing(cards);
    std::vector<int> ids;
    for (const gcCard* card : cards) ids.push_back(card->GetId());
    // At rest the layers give card 3 (layer 3), then cards 0 and 2 (both layer 5, in insertion
    // order), and last the flying card 1.
    EXPECT_EQ(ids, (std::vector<int>{3, 0, 2, 1}));
    EXPECT_FALSE(gcCard::DrawOrderLess(cards[1], cards[2]));  // equal layers keep their order
    EXPECT_FALSE(gcCard::DrawOrderLess(cards[2], cards[1]));
    EXPECT_TRUE(gcCard::DrawOrderLess(cards[2], cards[3]));
    // The flying card has layer 1 against layer 3 here, yet it does not sort first: flight is
    // weighed before the layer.
    EXPECT_FALSE(gcCard::DrawOrderLess(cards[3], cards[0]));
}

}  // namespace
