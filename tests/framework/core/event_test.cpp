/*
 * Checks how Event keeps, calls and drops its subscribers, above all ones that are destroyed
 * without leaving. Listener joins when enabled and, if told to, leaves when disabled; other
 * handlers are added by hand under an object or a plain address wrapped in EventKey. Invoke passes
 * a number on, each handler writes its tag and that number into a shared list, and the list then
 * shows who was called and in what order. The warnings in the log and count() show when a dead
 * entry is dropped.
 */
#include "framework/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// Listener and the tests share this one object, which is built on first use and lives until the
// program ends. The counts asserted below take it to be empty when a test begins.
Event<int>& Ping() {
  static Event<int> event;
  return event;
}

// Hears Ping on its own state, the way the game's components do; `leaves` false is the
// component that forgot to unsubscribe.
class Listener : public engine::Component {
 public:
  Calls* calls = nullptr;
  bool leaves = true;
  std::string tag;

  void OnEnable() override {
    // The handler holds a bare `this`, so calling it after the listener's death would read freed
    // memory. The event has to find out that the owner is gone before it makes the call.
    Ping().Add(this, [this](int v) { calls->push_back(tag + std::to_string(v)); });
  }
  void OnDisable() override {
    if (leaves) Ping().Remove(this);
  }
};

class EventTest : public test::EngineTest {
 protected:
  // Wakes once its fields are set, as a scene object does.
  Listener* Listen(const std::string& name, bool leaves = true) {
    engine::GameObject* go = Make(name);
    // The object is switched off before the component is added, so OnEnable runs at
    // SetActive(true) with the fields filled in. The order of Listen calls is therefore the order
    // of subscription.
    go->SetActive(false);
    auto* l = go->AddComponent<Listener>();
    l->calls = &calls;
    l->leaves = leaves;
    l->tag = name + ":";
    go->SetActive(true);
    return l;
  }
  static constexpr const char* kDeadRaven =
      "Event subscriber 'Raven' (Listener) was destroyed without unsubscribing";

  Calls calls;
};

TEST_F(EventTest, ADestroyedSubscriberThatForgotToLeaveIsSkippedAndNamedOnce) {
  Listen("Door");
  Listener* raven = Listen("Raven", /*leaves=*/false);
  Listen("Lid");
  ASSERT_EQ(Ping().count(), 3u);
  engine::DestroyImmediate(raven->gameObject());

  Ping().Invoke(1);
  Ping().Invoke(2);
  EXPECT_EQ(calls, (Calls{"Door:1", "Lid:1", "Door:2", "Lid:2"}))
      << "the dead one's handler would touch freed memory";
  EXPECT_EQ(LogCount(kDeadRaven), 1u);
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 1u);
  EXPECT_EQ(Ping().count(), 2u) << "the dead entry is dropped";
}

TEST_F(EventTest, ADeadSubscriberIsNamedOnceEvenWhenAHandlerInvokesAgain) {
  Listener* raven = Listen("Raven", /*leaves=*/false);
  int depth = 0;
  // The dead raven stands before this handler, so the outer run has already met it when the inner
  // run starts on the same event. The second call finds depth at 1 and goes no deeper, which makes
  // 2 in all.
  Ping().Add(EventKey(&depth), [&depth](int v) {
    if (depth++ == 0) Ping().Invoke(v + 1);
  });
  engine::DestroyImmediate(raven->gameObject());
  Ping().Invoke(1);
  EXPECT_EQ(depth, 2);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(LogCount(kDeadRaven), 1u);
  EXPECT_EQ(Ping().count(), 1u);
}

TEST_F(EventTest, ASubscriberDestroyedByAnEarlierHandlerIsNotCalledInTheSameRun) {
  Listener* leaver = nullptr;
  Listener* forgetter = nullptr;
  // Subscribed before the two it destroys, so it runs ahead of them; the pointers are captured by
  // reference and filled in afterwards. Invoke may run only once here, since a second run would go
  // through pointers to destroyed listeners.
  Ping().Add(EventKey(this), [&](int) {
    engine::DestroyImmediate(leaver->gameObject());
    engine::DestroyImmediate(forgetter->gameObject());
  });
  leaver = Listen("Leaver");
  forgetter = Listen("Raven", /*leaves=*/false);
  Ping().Invoke(1);
  EXPECT_TRUE(calls.empty()) << "the running call's snapshot still held both";
  EXPECT_EQ(LogCount("Leaver"), 0u) << "it did unsubscribe";
  EXPECT_EQ(LogCount(kDeadRaven), 1u);
  EXPECT_EQ(Ping().count(), 1u);
}

TEST_F(EventTest, RemoveMatchesTheOwnerNotItsRegistrySlotOrAddress) {
  Listener* raven = Listen("Raven", /*leaves=*/false);
  const engine::ObjectRegistry::Id ravenId = raven->registryId();
  engine::GameObject* perch = raven->gameObject();
  engine::DestroyImmediate(raven);  // the component alone: its slot is the next one taken

  // The perch is active, so OnEnable subscribes the crow at once, before calls is set. That does
  // no harm, because the handler reads calls only when it is invoked.
  auto* crow = perch->AddComponent<Listener>();
  crow->calls = &calls;
  crow->tag = "Crow:";
  // Both checks guard the test's point: with the same slot index and another generation, an event
  // comparing the index alone would take the raven's entry for the crow's.
  ASSERT_EQ(crow->registryId().index, ravenId.index) << "the slot is reused";
  ASSERT_NE(crow->registryId().generation, ravenId.generation);
  Ping().Add(crow, [&](int v) { calls.push_back("Crow:" + std::to_string(v)); });
  ASSERT_EQ(Ping().count(), 3u) << "the dead raven, and the crow twice (OnEnable and here)";

  Ping().Remove(crow);
  EXPECT_EQ(Ping().count(), 1u) << "only the crow's handlers go";
  Ping().Invoke(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(LogCount(kDeadRaven), 1u) << "the raven's entry was the raven's, not the crow's";

  Ping().Add(crow, [&](int v) { calls.push_back("Crow:" + std::to_string(v)); });
  Ping().Invoke(2);
  EXPECT_EQ(calls, (Calls{"Crow:2"}));
}

TEST_F(EventTest, RemoveTakesOnlyThatOwnersHandlers) {
  Listener* door = Listen("Door");
  Listen("Lid");
  int key = 0;
  Ping().Add(EventKey(&key), [&](int v) { calls.push_back("key:" + std::to_string(v)); });
  Ping().Add(door, [&](int v) { calls.push_back("Door again:" + std::to_string(v)); });

  Ping().Remove(door);
  Ping().Invoke(1);
  EXPECT_EQ(calls, (Calls{"Lid:1", "key:1"}));
  calls.clear();
  // The door's two handlers have gone already, so this finds nothing to take, and that passes
  // without a warning.
  Ping().Remove(EventKey(door));  // a key is not the object's subscription
  Ping().Remove(EventKey(&key));
  Ping().Invoke(2);
  EXPECT_EQ(calls, (Calls{"Lid:2"}));
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
}

TEST_F(EventTest, HandlersRunInSubscriptionOrderAndARejoinerGoesLast) {
  Listener* a = Listen("A");
  Listen("B");
  int key = 0;
  Ping().Add(EventKey(&key), [&](int v) { calls.push_back("key:" + std::to_string(v)); });
  Listen("C");
  Ping().Invoke(1);
  EXPECT_EQ(calls, (Calls{"A:1", "B:1", "key:1", "C:1"}));
  calls.clear();
  a->SetEnabled(false);
  a->SetEnabled(true);
  Ping().Invoke(2);
  EXPECT_EQ(calls, (Calls{"B:2", "key:2", "C:2", "A:2"}));
}

TEST_F(EventTest, ChangesDuringARunTakeEffectFromTheNextRun) {
  Listener* a = Listen("A");
  Listener* b = Listen("B");
  int key = 0;
  // B's handler runs after this one: unsubscribing A (already run), B and itself, and
  // subscribing a newcomer, leave this run as it began.
  Ping().Add(EventKey(&key), [&](int) {
    Ping().Remove(a);
    Ping().Remove(b);
    Ping().Remove(EventKey(&key));
    Ping().Add(EventKey(&calls), [&](int v) { calls.push_back("new:" + std::to_string(v)); });
  });
  // B leaves and joins again to stand behind the handler above. It is then removed before its turn
  // in the first run and is called all the same.
  Ping().Remove(b);
  Ping().Add(b, [&](int v) { calls.push_back("B:" + std::to_string(v)); });

  Ping().Invoke(1);
  EXPECT_EQ(calls, (Calls{"A:1", "B:1"}));
  calls.clear();
  Ping().Invoke(2);
  EXPECT_EQ(calls, (Calls{"new:2"}));
}

TEST_F(EventTest, InvokingAllocatesNothingUntilASubscriberIsFoundDead) {
  Listen("A");
  Listener* raven = Listen("Raven", /*leaves=*/false);
  int heard = 0;
  Ping().Add(EventKey(&heard), [&heard](int) { ++heard; });
  // Room for the six entries to come, so that the listeners' own push_back does not count as an
  // allocation of the event.
  calls.reserve(16);
  {
    test::AllocationScope scope;
    Ping().Invoke(1);
    Ping().Invoke(2);
    EXPECT_EQ(scope.count(), 0u);
  }
  engine::DestroyImmediate(raven->gameObject());
  Ping().Invoke(3);  // drops the raven: that may allocate
  {
    test::AllocationScope scope;
    Ping().Invoke(4);
    EXPECT_EQ(scope.count(), 0u);
  }
  EXPECT_EQ(heard, 4);
}

// A component enabled and disabled again and again (a room's objects as the player goes
// in and out) costs the heap nothing once its event has held it: the lists and the
// subscribers are reused, the owner's long name too.
TEST_F(EventTest, SubscribingAgainAndAgainAllocatesNothingOnceWarm) {
  Listener* door = Listen("TheDoorOfTheClockShopAtNight");
  Listen("Lid");
  int key = 0;
  auto again = [&] {
    Ping().Remove(door);
    Ping().Add(door, [door](int v) { door->calls->push_back(door->tag + std::to_string(v)); });
    Ping().Add(EventKey(&key), [&key](int) { ++key; });
    Ping().Remove(EventKey(&key));
  };
  // Two rounds let the event's storage grow to what a round needs. The name has 28 characters,
  // more than common std::string implementations hold inline, so its buffer must be reused as
  // well.
  again();
  again();
  calls.reserve(16);
  {
    test::AllocationScope scope;
    for (int i = 0; i < 10; ++i) again();
    EXPECT_EQ(scope.count(), 0u);
  }
  // Invoked outside the scope because the door's handler builds a long string. The lid comes
  // first, as the door rejoined behind it in each round.
  Ping().Invoke(1);
  EXPECT_EQ(calls, (Calls{"Lid:1", "TheDoorOfTheClockShopAtNight:1"}));
  EXPECT_EQ(key, 0);
  EXPECT_EQ(Ping().count(), 2u);
}

}  // namespace
}  // namespace game
