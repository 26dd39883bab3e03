/*
 * Tests how the object list ticks, draws, messages, sorts and deletes its objects. Update walks
 * from front to back, acts on the answers and sorts by descending priority once a walk completes;
 * Draw walks from back to front and can be stopped as well. The objects are Probes, which log what
 * reaches them and answer what the test has set. Ownership shapes the tests: Update deletes an
 * object that answers RESULT_FINISHED and Clear deletes what is left, while Remove hands the
 * object back. Tests with Probes on the stack therefore neither call Clear nor answer finished.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_list.h"
#include "engine/core/result_codes.h"

namespace {

// An object that logs its ticks and draws and answers scripted results.
class Probe : public ZOR::ZC_BASE {
public:
    // name is set to the tag because Order reads name. deleted may stay null when the end of a
    // Probe is of no interest; otherwise it must outlive the Probe, whose destructor writes to it.
    Probe(std::string tag, float rank, std::vector<std::string>* log, std::vector<std::string>* deleted = nullptr)
        : tag_(std::move(tag)), log_(log), deleted_(deleted) {
        priority = rank;
        name = tag_;
    }
    ~Probe() override {
        if (deleted_ != nullptr) deleted_->push_back(tag_);
    }
    int32_t Handle(int32_t message, float, float, float, intptr_t data) override {
        if (message == ZOR::MSG_TICK) {
            log_->push_back("t" + tag_);
            return tickAnswer;
        }
        if (message == ZOR::MSG_DRAW) {
            log_->push_back("d" + tag_);
            return drawAnswer;
        }
        // Other messages are answered with their own number, so the result of Send shows whether
        // an object was reached.
        lastData = data;
        return message;
    }

    int32_t tickAnswer = 0;
    int32_t drawAnswer = 0;
    intptr_t lastData = 0;

private:
    std::string tag_;
    std::vector<std::string>* log_;
    std::vector<std::string>* deleted_;
};

std::string Order(const ZCObjectList& list) {
    std::string order;
    for (size_t i = 0; i < list.Count(); ++i) order += list.At(i)->name;
    return order;
}

// Each case: priorities and tick answers of three objects a, b, c; what the
// first tick walk reaches, the order after it, and what was deleted.
struct TickCase {
    const char* what;
    float ranks[3];
    int32_t answers[3];
    const char* ticked;
    const char* orderAfter;
    const char* deleted;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would show as raw bytes.
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.what; }

class ObjectListTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(ObjectListTick, Walk) {
    const TickCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Declared before the list so that both vectors outlive it; the Probes write to them.
    std::vector<std::string> log, deleted;
    ZCObjectList list;
    const char* tags[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        auto* p = new Probe(tags[i], c.ranks[i], &log, &deleted);
        p->tickAnswer = c.answers[i];
        // Add appends without sorting: with ranks 1, 3, 2 the first walk still runs a, b, c.
        list.Add(p);
    }
    list.Update();
    std::string ticked, gone;
    for (auto& s : log) ticked += s.substr(1);
    // Collected before Clear below, which deletes the remaining Probes and would add their tags.
    for (auto& s : deleted) gone += s;
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(Order(list), c.orderAfter);
    EXPECT_EQ(gone, c.deleted);
    list.Clear();
}

// Ranks 1, 3, 2 are walked as abc and then sorted into bca. When a finishes, b moves into its
// place and the walk must not step past it. A consumed answer ends the walk at b, so c is not
// ticked and the order stays abc. With ranks 1, 2, 2 the sort has to be stable to give bca and not
// cba. Cases are named by index because test names cannot hold the spaces in what.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectListTick,
    ::testing::Values(
        TickCase{"sorted by descending priority after a full walk", {1, 3, 2}, {0, 0, 0}, "abc", "bca", ""},
        TickCase{"a finished object is deleted and the next one still ticked", {0, 0, 0}, {RESULT_FINISHED, 0, 0},
                 "abc", "bc", "a"},
        TickCase{"finishing does not raise a sort mark", {5, 1, 1}, {0, RESULT_FINISHED, 0}, "abc", "ac", "b"},
        TickCase{"consumed stops the walk and no sort happens", {1, 3, 2}, {0, RESULT_CONSUMED, 0}, "ab", "abc", ""},
        TickCase{"equal priorities keep their order", {1, 2, 2}, {0, 0, 0}, "abc", "bca", ""},
        TickCase{"a list in order is left alone", {3, 2, 1}, {0, 0, 0}, "abc", "abc", ""}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::to_string(info.index); });

TEST(ObjectList, ConsumedWalkSortsOnTheNextCompleteWalk) {
    std::vector<std::string> log;
    ZCObjectList list;
    Probe a("a", 1, &log), b("b", 3, &log), c("c", 2, &log);
    b.tickAnswer = RESULT_CONSUMED;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Update();
    EXPECT_EQ(Order(list), "abc");
    b.tickAnswer = 0;
    // This walk runs to its end, so the sort that the first one left out happens now: priorities
    // 3, 2, 1 give bca.
    list.Update();
    EXPECT_EQ(Order(list), "bca");
}

TEST(ObjectList, LayersAndDrawOrder) {
    std::vector<std::string> log;
    ZCObjectList list;
    Probe a("a", 0, &log), b("b", 0, &log), c("c", 0, &log);
    b.updateLayer = 0;  // drawn, never ticked
    c.drawLayer = 0;    // ticked, never drawn
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Update();
    list.Draw();
    // Ticks come front to back and pass over b; draws come back to front and pass over c.
    EXPECT_EQ(log, (std::vector<std::string>{"ta", "tc", "db", "da"}));

    log.clear();
    // b is drawn before a, so its consumed answer keeps a from being drawn.
    b.drawAnswer = RESULT_CONSUMED;
    list.Draw();
    EXPECT_EQ(log, (std::vector<std::string>{"db"}));
}

TEST(ObjectList, AppendedDuringTheWalkIsTickedInIt) {
    std::vector<std::string> log;
    ZCObjectList list;
    // Adds its child to the list from inside its own tick, before that tick is logged.
    struct Spawner : Probe {
        using Probe::Probe;
        ZCObjectList* into = nullptr;
        Probe* child = nullptr;
        int32_t Handle(int32_t m, float a, float b, float c, intptr_t d) override {
            if (m == ZOR::MSG_TICK && child != nullptr) {
                into->Add(child);
                // Cleared so that a later tick does not add the same child again.
                child = nullptr;
            }
            return Probe::Handle(m, a, b, c, d);
        }
    };
    Spawner s("s", 0, &log);
    Probe kid("k", 0, &log);
    s.into = &list;
    s.child = &kid;
    list.Add(&s);
    // The list grows from one object to two during this walk; a count taken before the first tick
    // would leave k out.
    list.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"ts", "tk"}));
}

// Each case: what b's tick does to the list of a, b, c before it answers;
// what the walk reaches, the order after it and what the list deleted (an
// object taken out with Remove belongs to whoever took it out).
struct MeddleCase {
    const char* what;
    int meddle;  // 0: b removes itself, 1: b removes a, 2: b clears the list
    int32_t answer;
    const char* ticked;
    const char* orderAfter;
    const char* deleted;
};

void PrintTo(const MeddleCase& c, std::ostream* os) { *os << c.what; }

class ObjectListMeddle : public ::testing::TestWithParam<MeddleCase> {};

TEST_P(ObjectListMeddle, WalkStaysOnTheRightObject) {
    const MeddleCase& c = GetParam();
    std::vector<std::string> log, deleted;
    // Logs its tick first and then changes the list that is walking over it, so the position held
    // by the walk may no longer point at this object.
    struct Meddler : Probe {
        using Probe::Probe;
        ZCObjectList* list = nullptr;
        ZOR::ZC_BASE* other = nullptr;
        int meddle = 0;
        int32_t Handle(int32_t m, float a, float b, float c, intptr_t d) override {
            const int32_t answer = Probe::Handle(m, a, b, c, d);
            if (m != ZOR::MSG_TICK) return answer;  // the tick's answer is tickAnswer
            if (meddle == 0) list->Remove(this);
            if (meddle == 1) list->Remove(other);
            // The list has to put off deleting b until this handler has returned, since the next
            // statement reads a member of b.
            if (meddle == 2) list->Clear();
            return tickAnswer;  // still alive: read after the meddling
        }
    };
    ZCObjectList list;
    auto* a = new Probe("a", 0, &log, &deleted);
    auto* b = new Meddler("b", 0, &log, &deleted);
    auto* cc = new Probe("c", 0, &log, &deleted);
    b->list = &list;
    b->other = a;
    b->meddle = c.meddle;
    b->tickAnswer = c.answer;
    list.Add(a);
    list.Add(b);
    list.Add(cc);
    list.Update();
    std::string ticked, gone;
    for (auto& entry : log) ticked += entry.substr(1);
    for (auto& entry : deleted) gone += entry;
    EXPECT_EQ(ticked, c.ticked);
    EXPECT_EQ(Order(list), c.orderAfter);
    EXPECT_EQ(gone, c.deleted);
    // What was taken out is the test's to delete; the rest the list's.
    if (c.meddle == 0) delete b;
    // Update may already have deleted b in this case, so a is the one object left for the test to
    // free.
    if (c.meddle == 1) delete a;
    list.Clear();
}

// When b removes a, the objects at 0, 1, 2 become b at 0 and c at 1. A walk that kept index 1
// would skip c, and on a finished answer it would delete c in place of b. Once b has removed
// itself it is no longer the list's, so finished deletes nothing. After Clear, c is not ticked,
// and each object is deleted once even when b answers finished.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectListMeddle,
    ::testing::Values(
        MeddleCase{"removes itself and answers finished", 0, RESULT_FINISHED, "abc", "ac", ""},
        MeddleCase{"removes itself and answers 0", 0, 0, "abc", "ac", ""},
        MeddleCase{"removes the object before it", 1, 0, "abc", "bc", ""},
        MeddleCase{"removes the object before it and answers finished", 1, RESULT_FINISHED, "abc", "c", "b"},
        MeddleCase{"clears the list and answers finished", 2, RESULT_FINISHED, "ab", "", "abc"},
        MeddleCase{"clears the list and answers 0", 2, 0, "ab", "", "abc"}),
    [](const ::testing::TestParamInfo<MeddleCase>& info) { return std::to_string(info.index); });

TEST(ObjectList, NullIsRefused) {
    std::vector<std::string> log;
    ZCObjectList list;
    Probe a("a", 0, &log);
    // Add drops a null without storing it, so the count stays 1 and the walks below meet a alone.
    list.Add(nullptr);
    list.Add(&a);
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 1u);
    list.Update();
    list.Draw();
    EXPECT_EQ(list.Send(ZOR::MSG_STOP, 0, 0, 0, 0), ZOR::MSG_STOP);
    EXPECT_EQ(log, (std::vector<std::string>{"ta", "da"}));
}

TEST(ObjectList, SendRemoveAndFilters) {
    std::vector<std::string> log;
    ZCObjectList list;
    // With nobody to receive the message, Send answers 0.
    EXPECT_EQ(list.Send(ZOR::MSG_STOP, 0, 0, 0, 0), 0);

    Probe a("a", 0, &log), b("b", 0, &log);
    b.groupName = "grp";
    b.idCode = ZOR::MakeIdCode('c', 'a', 'r', 'd');
    a.owner = &list;
    list.Add(&a);
    list.Add(&b);
    int marker = 0;
    // No filter is given here. The address travels as an integer in the data argument and arrives
    // in lastData.
    EXPECT_EQ(list.Send(ZOR::MSG_ATTACH, 0, 0, 0, reinterpret_cast<intptr_t>(&marker)), ZOR::MSG_ATTACH);
    EXPECT_EQ(a.lastData, reinterpret_cast<intptr_t>(&marker));
    // The name filter picks b. a keeps the marker from before, which shows that data 1 did not
    // reach it.
    EXPECT_EQ(list.Send(ZOR::MSG_REFRESH, 0, 0, 0, 1, "b"), ZOR::MSG_REFRESH);
    EXPECT_EQ(a.lastData, reinterpret_cast<intptr_t>(&marker));
    // No object is in this group, so the answer is 0, as for an empty list. In the next call the
    // null name and group do not filter, and the id code selects b.
    EXPECT_EQ(list.Send(ZOR::MSG_REFRESH, 0, 0, 0, 2, nullptr, "nogroup"), 0);
    EXPECT_EQ(list.Send(ZOR::MSG_REFRESH, 0, 0, 0, 3, nullptr, nullptr, ZOR::MakeIdCode('c', 'a', 'r', 'd')),
              ZOR::MSG_REFRESH);
    EXPECT_EQ(b.lastData, 3);

    Probe stranger("x", 0, &log);
    EXPECT_FALSE(list.Remove(&stranger));
    EXPECT_EQ(list.Count(), 2u);
    // Remove resets the owner that was set by hand above and does not delete the object, which
    // lives on the stack.
    EXPECT_TRUE(list.Remove(&a));
    EXPECT_EQ(a.owner, nullptr);
    EXPECT_EQ(Order(list), "b");
}

TEST(ObjectList, Defaults) {
    struct Plain : ZOR::ZC_BASE {
        int32_t Handle(int32_t, float, float, float, intptr_t) override { return 0; }
    } plain;
    EXPECT_EQ(plain.name, "nonamed");
    EXPECT_EQ(plain.groupName, "nolastname");
    // The four characters are compared as they lie in memory, the first one at the lowest address.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&plain.idCode), 4), "noid");
    EXPECT_EQ(plain.updateLayer, 1);
    EXPECT_EQ(plain.drawLayer, 1);
    static_assert(sizeof(intptr_t) == sizeof(void*), "message data carries a pointer");
}

}  // namespace
