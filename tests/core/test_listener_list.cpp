/*
 * Exercises the listener hub: who gets an event, in what order, and what happens when a handler
 * changes the hub while it is delivering. Recorder handlers append their name to a log, so the log
 * shows the order of delivery; the walk scenarios use the shared gLog, which is cleared before
 * each run. Send with false delivers an id at once, and with true it queues the id until Flush.
 * Sends that carry arguments are tested apart, with a listener whose handlers differ in signature.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/listener_list.h"

namespace {

// A listener that logs its name for every argument-less event it handles and
// runs a one-time action from inside its first handler call (registering,
// queuing or sending, to exercise the walk rules).
class Recorder : public ZOR::gListener {
public:
    Recorder(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

    // Forward gets back the void* stored here, so the pointer put in the closure must be the same
    // Recorder* that Forward casts to.
    void Listen(int32_t id) { Subscribe(id, Closure<void()>{this, &Recorder::Forward}); }
    // The action belongs to the recorder and not to the id: it runs on the first event handled,
    // whatever its id, and a second call before that replaces it.
    void ListenTo(int32_t id, std::function<void()> action) {
        Listen(id);
        once_ = std::move(action);
    }

private:
    static void Forward(void* target) { static_cast<Recorder*>(target)->OnEvent(); }
    void OnEvent() {
        log_->push_back(name_);
        if (once_) {
            // The action is taken out before it runs, because it may send events that come back to
            // this handler. A moved-from std::function has no specified content, so once_ is also
            // set to nullptr; otherwise the action could run again.
            auto run = std::move(once_);
            once_ = nullptr;
            run();
        }
    }

    std::string name_;
    std::vector<std::string>* log_;
    std::function<void()> once_;
};

TEST(ListenerList, RegistrationOrderAndDuplicates) {
    std::vector<std::string> log;
    gListenerList hub;
    Recorder a("A", &log), b("B", &log);
    a.Listen(1);
    b.Listen(1);
    hub.AddListener(&a);
    hub.AddListener(&b);
    // a is already registered: the count stays 2 and id 1 is logged once by each recorder.
    hub.AddListener(&a);
    EXPECT_EQ(hub.ListenerCount(), 2u);

    hub.Send(1, false);
    hub.Send(2, false);  // nobody listens: not an error
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
}

TEST(ListenerList, FirstHandlerOfAnIdStays) {
    std::vector<std::string> log;
    Recorder a("A", &log);
    EXPECT_TRUE(a.Subscribe(3, Closure<void()>{&a, [](void*) {}}));
    // An id holds one handler per listener, whatever the signature: the second Subscribe returns
    // false and the void() handler stays.
    EXPECT_FALSE(a.Subscribe(3, Closure<void(gcCard*)>{&a, [](void*, gcCard*) {}}));
    EXPECT_NE(a.HandlerOf<void()>(3), nullptr);
    EXPECT_FALSE(a.FindHandler(4));
}

// Walk rules, each a scenario run against a fresh hub: what the log shows
// and what is left queued or pending afterwards.
struct WalkCase {
    const char* what;
    std::function<void(gListenerList&, Recorder&, Recorder&)> run;
    std::vector<std::string> log;
    // Counts taken after run returns: registered listeners, those still waiting to join, and ids
    // still queued.
    size_t listeners, pending, queued;
};

class ListenerListWalk : public ::testing::TestWithParam<int> {};

// Scenario functions get no log argument and some read this one in the middle of a walk, so the
// Recorders in Rule have to write here.
std::vector<std::string> gLog;

std::vector<WalkCase> WalkCases() {
    return {
        {"a listener added during an immediate send gets the next event only",
         [](gListenerList& hub, Recorder& a, Recorder& b) {
             // The action runs once, so the second Send does not add b again. The first Send logs
             // A, the second A and B.
             a.ListenTo(1, [&hub, &b] { hub.AddListener(&b); });
             b.Listen(1);
             hub.AddListener(&a);
             hub.Send(1, false);
             hub.Send(1, false);
         },
         {"A", "A", "B"}, 2, 0, 0},
        {"an id queued during a flush is delivered in that flush",
         [](gListenerList& hub, Recorder& a, Recorder&) {
             // The queue starts with id 1 alone. Its handler appends 2 and the same Flush goes on
             // to it, which gives A twice.
             a.ListenTo(1, [&hub] { hub.Send(2, true); });
             a.Listen(2);
             hub.AddListener(&a);
             hub.Send(1, true);
             EXPECT_TRUE(gLog.empty());
             hub.Flush();
         },
         {"A", "A"}, 1, 0, 0},
        {"a flush with an empty queue leaves pending additions pending",
         [](gListenerList& hub, Recorder& a, Recorder& b) {
             a.ListenTo(1, [&hub, &b] {
                 hub.AddListener(&b);
                 hub.Flush();
                 // b joins when the outer Send ends, so it is pending here and counted as a
                 // listener after run.
                 EXPECT_EQ(hub.PendingCount(), 1u);
             });
             hub.AddListener(&a);
             hub.Send(1, false);
         },
         {"A"}, 2, 0, 0},
        {"a nested send runs its own walk at once",
         [](gListenerList& hub, Recorder& a, Recorder& b) {
             // b logs id 2 before the outer walk reaches it with id 1, so the two B entries come
             // from different ids.
             a.ListenTo(1, [&hub] { hub.Send(2, false); });
             b.Listen(1);
             b.Listen(2);
             hub.AddListener(&a);
             hub.AddListener(&b);
             hub.Send(1, false);
         },
         {"A", "B", "B"}, 2, 0, 0},
        {"listeners added during a flush wait for the walk's end",
         [](gListenerList& hub, Recorder& a, Recorder& b) {
             a.ListenTo(1, [&hub, &b] { hub.AddListener(&b); });
             b.Listen(1);
             hub.AddListener(&a);
             hub.Send(1, true);
             // The same id queued twice is delivered twice. b, added during the first delivery,
             // misses the second one too.
             hub.Send(1, true);
             hub.Flush();
         },
         {"A", "A"}, 2, 0, 0},
        {"a flush from a handler during a flush returns at once; the id it queued follows",
         [](gListenerList& hub, Recorder& a, Recorder& b) {
             a.ListenTo(1, [&hub] {
                 hub.Send(2, true);
                 // The inner Flush has to leave id 2 in the queue: the log still holds A alone,
                 // and id 1 goes on to b before id 2 starts.
                 hub.Flush();
                 EXPECT_EQ(gLog, (std::vector<std::string>{"A"}));
             });
             a.Listen(2);
             b.Listen(1);
             b.Listen(2);
             hub.AddListener(&a);
             hub.AddListener(&b);
             hub.Send(1, true);
             hub.Flush();
         },
         {"A", "B", "A", "B"}, 2, 0, 0},
        {"a flush from a handler during a flush delivers nothing twice",
         [](gListenerList& hub, Recorder& a, Recorder& b) {
             // If the inner Flush delivered, id 2 would reach a before b had seen id 1.
             a.ListenTo(1, [&hub] { hub.Flush(); });
             a.Listen(2);
             b.Listen(1);
             b.Listen(2);
             hub.AddListener(&a);
             hub.AddListener(&b);
             hub.Send(1, true);
             hub.Send(2, true);
             hub.Flush();
         },
         {"A", "B", "A", "B"}, 2, 0, 0},
    };
}

TEST_P(ListenerListWalk, Rule) {
    // Copied out, since the vector returned by WalkCases() is gone at the end of this statement
    // and a reference into it would dangle.
    const WalkCase c = WalkCases()[static_cast<size_t>(GetParam())];
    SCOPED_TRACE(c.what);
    gLog.clear();
    gListenerList hub;
    Recorder a("A", &gLog), b("B", &gLog);
    c.run(hub, a, b);
    EXPECT_EQ(gLog, c.log);
    EXPECT_EQ(hub.ListenerCount(), c.listeners);
    EXPECT_EQ(hub.PendingCount(), c.pending);
    EXPECT_EQ(hub.QueuedCount(), c.queued);
}

// The range follows the size of the table, so a new row in WalkCases runs without a change here.
INSTANTIATE_TEST_SUITE_P(Cases, ListenerListWalk, ::testing::Range(0, static_cast<int>(WalkCases().size())));

// Typed sends reach only handlers of exactly their signature.
struct Typed : ZOR::gListener {
    std::vector<std::string> seen;
    // The lambdas capture nothing. They reach the object through the void* stored in the closure
    // and log the id with what they received.
    Typed() {
        Subscribe(18, Closure<void(const char*, const ZOR::gPlist*)>{this, [](void* t, const char* key, const ZOR::gPlist*) {
                      static_cast<Typed*>(t)->seen.push_back(std::string("18:") + key);
                  }});
        Subscribe(21, Closure<void(unsigned int)>{this, [](void* t, unsigned int v) {
                      static_cast<Typed*>(t)->seen.push_back("21:" + std::to_string(v));
                  }});
        Subscribe(28, Closure<void(gcCard*, gcCard*)>{this, [](void* t, gcCard* x, gcCard* y) {
                      static_cast<Typed*>(t)->seen.push_back(x == y ? "28:same" : "28:two");
                  }});
        Subscribe(22, Closure<void()>{this, [](void* t) { static_cast<Typed*>(t)->seen.push_back("22:plain"); }});
        // The signature fits the Send of id 23 below, but the closure holds no function, so that
        // Send must pass over it.
        Subscribe(23, Closure<void(std::vector<int>*)>{});  // no function: skipped
    }
};

TEST(ListenerList, TypedSendsMatchTheExactSignature) {
    gListenerList hub;
    Typed t;
    hub.AddListener(&t);
    int cards[2];
    // Addresses of two ints serve as distinct card pointers. The handler compares them and does
    // not dereference them.
    auto* x = reinterpret_cast<gcCard*>(&cards[0]);
    auto* y = reinterpret_cast<gcCard*>(&cards[1]);

    // The cast gives the null its pointer type; a bare nullptr is a std::nullptr_t and would not
    // name the handler's signature.
    hub.Send(18, "player_money", static_cast<const ZOR::gPlist*>(nullptr));
    hub.Send(21, 7u, true);  // deferred flag ignored: delivered at once
    hub.Send(28, x, y);
    hub.Send(22, x);                                 // handler takes no argument: skipped
    hub.Send(21, x);                                 // handler takes unsigned: skipped
    hub.Send(23, static_cast<std::vector<int>*>(nullptr));
    hub.Send(18, false);                             // argument-less send to a typed handler: skipped
    // Seven sends leave three entries, and the empty queue confirms that id 21 was not deferred.
    EXPECT_EQ(t.seen, (std::vector<std::string>{"18:player_money", "21:7", "28:two"}));
    EXPECT_EQ(hub.QueuedCount(), 0u);
}

}  // namespace
