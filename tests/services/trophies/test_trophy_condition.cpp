/*
 * Pins down how a trophy condition is read from XML, how it turns a value into progress, and how a
 * trophy uses that progress. For "==" and ">=" on numbers, progress is the value divided by the
 * target, unless an integer target is 0; the other comparisons give 1 or 0. A trophy with exactly
 * one condition is achieved when progress reaches 1, and then stays achieved. Small helpers build
 * the conditions, values and trophies, so that the tests can be written as tables of XML text and
 * expected results.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include <pugixml.hpp>

#include "game/services/trophies/trophy.h"
#include "game/services/trophies/trophy_condition.h"
#include "game/services/trophies/trophy_value.h"

namespace {

// The document ends with this function, so the condition returned must hold its own copies of what
// it read. EXPECT is used because a failed ASSERT returns without a value, which gtest allows in
// void functions only.
ZCTrophyCondition Condition(const char* xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml)) << xml;
    ZCTrophyCondition condition;
    EXPECT_TRUE(condition.Read(document.document_element())) << xml;
    return condition;
}

// Sets the float form alone and leaves the other forms at their defaults, which lets a test show
// that an int condition ignores it.
ZS_TROPHY_VALUE Float(float x) {
    ZS_TROPHY_VALUE v;
    v.floatValue = x;
    return v;
}

ZS_TROPHY_VALUE UInt(uint32_t x) {
    ZS_TROPHY_VALUE v;
    v.uintValue = x;
    return v;
}

TEST(TrophyCondition, TestTable) {
    // Integer progress drops the fraction: 9 of 10 gives 0, 25 of 10 gives 2, and -7 of -3 gives
    // 2. Float progress keeps it: 0.25 of 0.5 gives 0.5. The smallest int over -1 is 2147483648,
    // one more than an int32_t holds, so the division has to be done in a wider type. Bools are
    // compared as 0 and 1, so true > false is met and true > true is not.
    const struct {
        const char* condition;
        ZS_TROPHY_VALUE value;
        double progress;
    } cases[] = {
        // Progress towards the target.
        {"<c value_type='int' value='10' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(9), 0.0},
        {"<c value_type='int' value='10' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(10), 1.0},
        {"<c value_type='int' value='10' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(25), 2.0},
        {"<c value_type='int' value='10' operator='=='/>", ZS_TROPHY_VALUE::Int(12), 1.0},  // "==" is progress too
        {"<c value_type='int' value='-3' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(-7), 2.0},
        {"<c value_type='float' value='0.5' operator='=='/>", Float(0.25f), 0.5},
        {"<c value_type='float' value='0.5' operator='=='/>", Float(0.5f), 1.0},
        {"<c value_type='uint' value='3' operator='&gt;='/>", UInt(4000000000u), 1333333333.0},
        // 64-bit integer progress: no overflow of the smallest int over -1.
        {"<c value_type='int' value='-1' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(INT32_MIN), 2147483648.0},
        // Target 0 of an integer form: met by anything from 0 up, without dividing.
        {"<c value_type='int' value='0' operator='=='/>", ZS_TROPHY_VALUE::Int(0), 1.0},
        {"<c value_type='int' value='0' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(7), 1.0},
        {"<c value_type='int' value='0' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(-1), 0.0},
        {"<c value_type='uint' value='0' operator='=='/>", UInt(0), 1.0},
        {"<c value_type='uint' value='0' operator='&gt;='/>", UInt(9), 1.0},
        // Bools.
        {"<c value_type='bool' value='true' operator='=='/>", ZS_TROPHY_VALUE::Bool(false), 0.0},
        {"<c value_type='bool' value='true' operator='=='/>", ZS_TROPHY_VALUE::Bool(true), 1.0},
        {"<c value_type='bool' value='no' operator='&gt;='/>", ZS_TROPHY_VALUE::Bool(false), 1.0},
        {"<c value_type='bool' value='0' operator='&gt;'/>", ZS_TROPHY_VALUE::Bool(true), 1.0},
        {"<c value_type='bool' value='1' operator='&gt;'/>", ZS_TROPHY_VALUE::Bool(true), 0.0},
        {"<c value_type='bool' value='1' operator='&lt;'/>", ZS_TROPHY_VALUE::Bool(false), 1.0},
        {"<c value_type='bool' value='1' operator='!='/>", ZS_TROPHY_VALUE::Bool(true), 0.0},
        {"<c value_type='bool' value='Yes' operator='&lt;='/>", ZS_TROPHY_VALUE::Bool(false), 1.0},
        // Comparisons: signed for int, unsigned for uint.
        {"<c value_type='int' value='1' operator='&gt;'/>", ZS_TROPHY_VALUE::Int(-1), 0.0},
        {"<c value_type='uint' value='1' operator='&gt;'/>", UInt(0xFFFFFFFFu), 1.0},
        {"<c value_type='int' value='5' operator='&lt;'/>", ZS_TROPHY_VALUE::Int(4), 1.0},
        {"<c value_type='int' value='5' operator='&lt;='/>", ZS_TROPHY_VALUE::Int(5), 1.0},
        {"<c value_type='int' value='5' operator='&lt;='/>", ZS_TROPHY_VALUE::Int(6), 0.0},
        {"<c value_type='int' value='5' operator='!='/>", ZS_TROPHY_VALUE::Int(5), 0.0},
        {"<c value_type='float' value='2.5' operator='&gt;'/>", Float(2.6f), 1.0},
        {"<c value_type='float' value='2.5' operator='&lt;'/>", Float(2.6f), 0.0},
        // A condition with a name is never met by the game's nameless values.
        {"<c name='x' value_type='int' value='1' operator='&gt;='/>", ZS_TROPHY_VALUE::Int(100), 0.0},
        // The form read is the condition's type, not the value's other forms.
        {"<c value_type='int' value='1' operator='&gt;='/>", Float(100.0f), 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ZCTrophyCondition::Test(Condition(c.condition), c.value), c.progress) << c.condition;
    }
}

// 1 over 0 is infinity and 0 over 0 is NaN. NaN is not equal even to itself, so it is checked with
// isnan and not by comparing.
TEST(TrophyCondition, AFloatTargetOfZeroDividesAsFloatsDo) {
    const ZCTrophyCondition condition = Condition("<c value_type='float' value='0' operator='&gt;='/>");
    EXPECT_TRUE(std::isinf(ZCTrophyCondition::Test(condition, Float(1.0f))));
    EXPECT_TRUE(std::isnan(ZCTrophyCondition::Test(condition, Float(0.0f))));
}

TEST(TrophyCondition, ReadingTypesOperatorsAndMissingAttributes) {
    // The types and operators are given as bare numbers, so renumbering the constants fails here.
    // Types run bool 0, float 1, int 2, uint 3; operators run ">" 0, "<" 1, "==" 2, "!=" 3, ">="
    // 4, "<=" 5. The reversed "=>" is not an operator and falls back to 4.
    const struct {
        const char* xml;
        bool read;
        int32_t type;
        int32_t op;
    } cases[] = {
        {"<c value_type='bool' value='1' operator='&gt;'/>", true, 0, 0},
        {"<c value_type='float' value='1' operator='&lt;'/>", true, 1, 1},
        {"<c value_type='int' value='1' operator='=='/>", true, 2, 2},
        {"<c value_type='uint' value='1' operator='!='/>", true, 3, 3},
        {"<c value_type='int' value='1' operator='&gt;='/>", true, 2, 4},
        {"<c value_type='int' value='1' operator='&lt;='/>", true, 2, 5},
        {"<c value_type='INT' value='1' operator='=&gt;'/>", true, 0, 4},  // unknown texts: bool, ">="
        {"<c value_type='' value='' operator=''/>", true, 0, 4},           // empty counts as present
        {"<c value='1' operator='&gt;'/>", false, 0, 4},
        {"<c value_type='int' operator='&gt;'/>", false, 0, 4},
        {"<c value_type='int' value='1'/>", false, 0, 4},
    };
    for (const auto& c : cases) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(c.xml));
        ZCTrophyCondition condition;
        EXPECT_EQ(condition.Read(document.document_element()), c.read) << c.xml;
        // After a failed read the type and operator are not compared, so those columns mean
        // nothing in the rows with false.
        if (!c.read) continue;
        EXPECT_EQ(condition.valueType, c.type) << c.xml;
        EXPECT_EQ(condition.op, c.op) << c.xml;
    }
    const ZCTrophyCondition u = Condition("<c name='n' value_type='uint' value='4294967295' operator='&gt;'/>");
    EXPECT_EQ(u.name, "n");
    // The largest uint32_t, which a read through a signed int could not hold.
    EXPECT_EQ(u.uintTarget, 4294967295u);
    EXPECT_EQ(Condition("<c value_type='int' value='-12' operator='&gt;'/>").intTarget, -12);
    EXPECT_FLOAT_EQ(Condition("<c value_type='float' value='0.75' operator='&gt;'/>").floatTarget, 0.75f);
    // One letter is enough for true, as pugixml judges a bool by its first character.
    EXPECT_TRUE(Condition("<c value_type='bool' value='t' operator='&gt;'/>").boolTarget);
    EXPECT_FALSE(Condition("<c value_type='bool' value='false' operator='&gt;'/>").boolTarget);
}

// The caller owns the result and wraps it in a unique_ptr. Loading new text into a document drops
// its old nodes, so a trophy made earlier from the same document must not need them any more.
ZOR::G_TROPHY* Trophy(pugi::xml_document& document, const char* xml) {
    EXPECT_TRUE(document.load_string(xml)) << xml;
    return new ZOR::G_TROPHY(document.document_element());
}

TEST(Trophy, ReadsItsAttributesImagesAndConditions) {
    pugi::xml_document document;
    // The "other" element would read as a valid condition but stands before the first "condition",
    // so it is not taken. The "broken" one has no operator, so its read fails. That leaves the
    // targets 3 and 4.
    std::unique_ptr<ZOR::G_TROPHY> trophy(Trophy(
        document,
        "<trophy name='t1' gc_id='gc.t1' desc='t1_desc' image_open='gold.png' image_close='grey.png' bonus='150'>"
        "<image_close TEXTURE='grey_strip.png'><ANIMATION fps='5' frames='4' grid='4 1'/></image_close>"
        "<other value_type='int' value='1' operator='&gt;'/>"
        "<condition value_type='int' value='3' operator='&gt;='/>"
        "<whatever value_type='int' value='4' operator='&gt;='/>"
        "<broken value_type='int' value='4'/>"
        "</trophy>"));
    EXPECT_EQ(trophy->GetName(), "t1");
    EXPECT_EQ(trophy->GetGameCenterId(), "gc.t1");
    EXPECT_EQ(trophy->GetDescription(), "t1_desc");
    EXPECT_EQ(trophy->GetBonus(), 150);
    EXPECT_EQ(trophy->GetImageOpen().GetTexturePath(), "gold.png");
    EXPECT_EQ(trophy->GetImageClose().GetTexturePath(), "grey_strip.png");  // the child comes after
    // Comes from the ANIMATION child, so the nested element sets more than the texture path.
    EXPECT_EQ(trophy->GetImageClose().frames, 4);
    EXPECT_FALSE(trophy->IsAchieved());
    // From the first "condition" on, whatever the tags; the broken one skipped.
    ASSERT_EQ(trophy->GetConditions().size(), 2u);
    EXPECT_EQ(trophy->GetConditions()[0].intTarget, 3);
    EXPECT_EQ(trophy->GetConditions()[1].intTarget, 4);
    // 100 meets both targets, 3 and 4, so the false comes from the number of conditions and not
    // from the value.
    EXPECT_FALSE(trophy->Evaluate(ZS_TROPHY_VALUE::Int(100)));  // two conditions: never

    // An element with no attributes or children still makes a usable trophy, with empty texts and
    // a bonus of 0.
    std::unique_ptr<ZOR::G_TROPHY> bare(Trophy(document, "<t/>"));
    EXPECT_EQ(bare->GetName(), "");
    EXPECT_EQ(bare->GetBonus(), 0);
    EXPECT_TRUE(bare->GetConditions().empty());
    EXPECT_FALSE(bare->Evaluate(ZS_TROPHY_VALUE::Int(0)));  // no condition: never
    EXPECT_FALSE(bare->IsAchieved());
}

// Evaluate reports the moment of achieving, not the state: it returns true on the call that first
// meets the condition and false afterwards, while IsAchieved stays true. A caller can therefore
// pay a bonus on true without paying it twice.
TEST(Trophy, EvaluateAchievesOnceAtProgressOne) {
    pugi::xml_document document;
    std::unique_ptr<ZOR::G_TROPHY> trophy(
        Trophy(document, "<t name='n'><condition value_type='int' value='10' operator='&gt;='/></t>"));
    // 9 / 10 is 0 in integer division, so nothing is achieved and the trophy can still be earned
    // by the next call.
    EXPECT_FALSE(trophy->Evaluate(ZS_TROPHY_VALUE::Int(9)));
    EXPECT_FALSE(trophy->IsAchieved());
    EXPECT_TRUE(trophy->Evaluate(ZS_TROPHY_VALUE::Int(10)));
    EXPECT_TRUE(trophy->IsAchieved());
    EXPECT_FALSE(trophy->Evaluate(ZS_TROPHY_VALUE::Int(25)));  // already achieved: no second time
    EXPECT_FALSE(trophy->Evaluate(ZS_TROPHY_VALUE::Int(0)));
    EXPECT_TRUE(trophy->IsAchieved());  // a lower value takes nothing back

    // A new object is needed, as the first one is already achieved. Its value goes straight to 25,
    // giving progress 2, which shows that a counter may jump past the target without landing on
    // it.
    std::unique_ptr<ZOR::G_TROPHY> fresh(
        Trophy(document, "<t name='m'><condition value_type='int' value='10' operator='&gt;='/></t>"));
    EXPECT_TRUE(fresh->Evaluate(ZS_TROPHY_VALUE::Int(25)));
}

}  // namespace
