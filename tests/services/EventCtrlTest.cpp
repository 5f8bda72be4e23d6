/*
 * Checks how EventCtrl registers, calls and removes listeners by event name. Ear components append
 * to a list owned by Hub when they are called, so the order and number of entries show exactly
 * what a trigger did. An Ear can also add or remove listeners from inside its own call, which is
 * how changes during a trigger are tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/headless/HeadlessHost.hpp"
#include "services/EventCtrl.hpp"

namespace {

constexpr std::string_view kEvent = "InterstitialAdClosed";

// A listener that writes down each call and may act on the hub while it is called.
class Ear : public engine::Cloneable<Ear> {
 public:
  // Points at the list in Hub and is set by MakeEar; it must be set before the ear is triggered,
  // as Hear writes through it unchecked.
  std::vector<std::string>* calls = nullptr;
  bool removeSelf = false;
  Ear* alsoRemove = nullptr;
  Ear* alsoAdd = nullptr;

  // Records the call before touching the hub, so an ear that removes itself still leaves its
  // entry. A star marks a call whose sender and argument differ: "a" for equal pointers, "a*"
  // otherwise.
  void Hear(const void* sender, const void* arg) {
    calls->push_back(gameObject().name() + (sender == arg ? "" : "*"));
    if (removeSelf) EventCtrl::Instance()->RemoveListener(kEvent, EventCtrl::Of<&Ear::Hear>(*this));
    if (alsoRemove != nullptr)
      EventCtrl::Instance()->RemoveListener(kEvent, EventCtrl::Of<&Ear::Hear>(*alsoRemove));
    if (alsoAdd != nullptr) EventCtrl::Instance()->AddListener(kEvent, EventCtrl::Of<&Ear::Hear>(*alsoAdd));
  }
  void Other(const void*, const void*) { calls->push_back("other"); }
};

struct Hub {
  engine::HeadlessHost host;
  // Initialised from the host, so it has to stay declared after it.
  EventCtrl& events = host.world().CreateObject("EventCtrl").AddComponent<EventCtrl>();
  std::vector<std::string> calls;

  // The object's name becomes the text of its entries in calls.
  Ear& MakeEar(const char* name) {
    Ear& ear = host.world().CreateObject(name).AddComponent<Ear>();
    ear.calls = &calls;
    return ear;
  }
  void Add(Ear& ear) { events.AddListener(kEvent, EventCtrl::Of<&Ear::Hear>(ear)); }
  void Trigger() { events.TriggerEvent(kEvent, nullptr, nullptr); }
  // Empties the list as it returns it, so the next check sees only the calls made since.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST(EventCtrlTest, TheHubIsInUseFromItsCreationAndANameNobodyHeardDoesNothing) {
  Hub hub;
  EXPECT_EQ(EventCtrl::Instance(), &hub.events);
  engine::LogCapture log;
  hub.Trigger();
  // The ear was never registered under this name, so nothing is removed, yet the attempt is still
  // logged; the trigger above writes no line.
  hub.events.RemoveListener("never added", EventCtrl::Of<&Ear::Hear>(hub.MakeEar("a")));
  EXPECT_TRUE(hub.calls.empty());
  EXPECT_EQ(hub.events.ListenerCount(kEvent), 0u);
  EXPECT_EQ(log.Lines().size(), 1u) << "only the removal writes a line";
}

TEST(EventCtrlTest, ListenersHearInOrderOfRegistrationWithTheArgumentsUntouched) {
  Hub hub;
  Ear& a = hub.MakeEar("a");
  Ear& b = hub.MakeEar("b");
  hub.Add(a);
  hub.Add(b);
  const int payload = 7;
  hub.events.TriggerEvent(kEvent, &payload, &payload);
  // Sender and argument now differ, which gives the starred entries and shows that both pointers
  // arrive as passed.
  hub.events.TriggerEvent(kEvent, &payload, nullptr);
  EXPECT_EQ(hub.TakeCalls(), (std::vector<std::string>{"a", "b", "a*", "b*"}));
  hub.events.TriggerEvent("interstitialadclosed", nullptr, nullptr);
  EXPECT_TRUE(hub.calls.empty()) << "names are compared exactly";
}

// Removal matches on object and method together, not on the particular handler value: a handler
// built anew takes out both Hear entries at once, while Other on the same object remains.
TEST(EventCtrlTest, AListenerAddedTwiceHearsTwiceAndOneFreshlyBuiltRemovalTakesOutBoth) {
  Hub hub;
  Ear& a = hub.MakeEar("a");
  hub.Add(a);
  hub.events.AddListener(kEvent, EventCtrl::Of<&Ear::Other>(a));
  hub.Add(a);
  hub.Trigger();
  EXPECT_EQ(hub.TakeCalls(), (std::vector<std::string>{"a", "other", "a"}));

  hub.events.RemoveListener(kEvent, EventCtrl::Of<&Ear::Hear>(a));
  hub.Trigger();
  EXPECT_EQ(hub.TakeCalls(), std::vector<std::string>{"other"}) << "another handler of the same object stays";
}

// A trigger calls the listeners that were registered when it began. In the second case a removes c
// during the first round, yet c is still called in that round and is missing only from the next.
TEST(EventCtrlTest, ChangesDuringATriggerTakeEffectAtTheNextOne) {
  struct Case {
    const char* name;
    void (*arm)(Ear& a, Ear& c, Ear& d);
    // The calls expected from the trigger during which a acts, then from the one after it.
    std::vector<std::string> first, second;
  };
  const Case cases[] = {
      {"a removes itself", [](Ear& a, Ear&, Ear&) { a.removeSelf = true; }, {"a", "b", "c"}, {"b", "c"}},
      {"a removes c, not yet called",
       [](Ear& a, Ear& c, Ear&) { a.alsoRemove = &c; },
       {"a", "b", "c"},
       {"a", "b"}},
      {"a adds d", [](Ear& a, Ear&, Ear& d) { a.alsoAdd = &d; }, {"a", "b", "c"}, {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hub hub;
    Ear& a = hub.MakeEar("a");
    Ear& cEar = hub.MakeEar("c");
    // Created but not registered, so it can be heard only once a adds it.
    Ear& d = hub.MakeEar("d");
    hub.Add(a);
    // Registered between a and c although created last, so the expected a, b, c follows
    // registration and not creation.
    hub.Add(hub.MakeEar("b"));
    hub.Add(cEar);
    c.arm(a, cEar, d);
    hub.Trigger();
    EXPECT_EQ(hub.TakeCalls(), c.first);
    // Disarms a so that the second round only shows the result of the first; otherwise a would,
    // for instance, add d once more.
    a.removeSelf = false;
    a.alsoRemove = a.alsoAdd = nullptr;
    hub.Trigger();
    EXPECT_EQ(hub.TakeCalls(), c.second);
  }
}

// An emptied name behaves like one never used: triggering it calls nobody and its count is 0, and
// a listener can join again afterwards.
TEST(EventCtrlTest, ANameWhoseListenersAllLeftIsSilentAndKeepsItsListForTheNextListener) {
  Hub hub;
  Ear& a = hub.MakeEar("a");
  hub.Add(a);
  hub.events.RemoveListener(kEvent, EventCtrl::Of<&Ear::Hear>(a));
  hub.Trigger();
  EXPECT_TRUE(hub.calls.empty());
  EXPECT_EQ(hub.events.ListenerCount(kEvent), 0u);
  hub.Add(a);
  hub.Trigger();
  EXPECT_EQ(hub.TakeCalls(), std::vector<std::string>{"a"});
}

TEST(EventCtrlTest, AddingAndRemovingEachWriteALineNamingTheEventAndTheListener) {
  Hub hub;
  Ear& a = hub.MakeEar("menuCongrats");
  // Starts capturing after the ear is made, so the two lines counted below come from the add and
  // the removal alone.
  engine::LogCapture log;
  hub.Add(a);
  hub.events.RemoveListener(kEvent, EventCtrl::Of<&Ear::Hear>(a));
  ASSERT_EQ(log.Lines().size(), 2u);
  for (const engine::LogLine& line : log.Lines()) {
    EXPECT_NE(line.text.find("InterstitialAdClosed"), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("menuCongrats"), std::string::npos) << line.text;
  }
}

}  // namespace
