/*
 * Pins down how an event calls its handlers: in subscription order, from a list fixed when the
 * raise begins, and with exceptions passed on to the raiser. Handlers append numbers to a shared
 * vector, so one comparison checks who ran, in which order and with what value.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct Listener {
  std::vector<int>* calls;
  int tag;
  // The tag fills the hundreds, so tag 2 hearing 5 records 205 and values must stay below 100 to
  // be told apart.
  void Hear(int value) { calls->push_back(tag * 100 + value); }
  void Other(int value) { calls->push_back(-value); }
};

TEST(Event, HandlersRunInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
  std::vector<int> calls;
  Listener a{&calls, 1}, b{&calls, 2};
  engine::Event<int> event;
  event.Subscribe(&a, &Listener::Hear);
  event.Subscribe(&b, &Listener::Hear);
  event.Subscribe(&a, &Listener::Hear);
  event.Raise(5);
  EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
}

TEST(Event, UnsubscribeRemovesTheLastMatchingEntryOnly) {
  std::vector<int> calls;
  Listener a{&calls, 1}, b{&calls, 2};
  engine::Event<int> event;
  event.Subscribe(&a, &Listener::Hear);
  event.Subscribe(&b, &Listener::Hear);
  event.Subscribe(&a, &Listener::Hear);
  // Both entries of a match; dropping the later one leaves a before b, hence 101 and then 201.
  event.Unsubscribe(&a, &Listener::Hear);
  event.Unsubscribe(&a, &Listener::Other);  // never subscribed: ignored
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{101, 201}));
}

TEST(Event, ARaiseUsesTheListAsItWasWhenItBegan) {
  std::vector<int> calls;
  Listener late{&calls, 9};
  engine::Event<int> event;
  struct Editor {
    engine::Event<int>* event;
    Listener* late;
    std::vector<int>* calls;
    void Hear(int value) {
      calls->push_back(value);
      event->Subscribe(late, &Listener::Hear);
      // A handler may edit the list in the middle of a raise; both edits take effect from the next
      // raise.
      event->Unsubscribe(this, &Editor::Hear);
    }
  } editor{&event, &late, &calls};
  event.Subscribe(&editor, &Editor::Hear);
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  event.Raise(2);
  // The second raise reaches only the late listener, 9 * 100 + 2, since the editor has removed
  // itself.
  EXPECT_EQ(calls, (std::vector<int>{1, 902}));
}

TEST(Event, AThrowingHandlerEndsTheRaiseAndReachesTheRaiser) {
  std::vector<int> calls;
  struct Thrower {
    void Hear(int) { throw std::runtime_error("boom"); }
  } thrower;
  Listener after{&calls, 1};
  engine::Event<int> event;
  event.Subscribe(&thrower, &Thrower::Hear);
  event.Subscribe(&after, &Listener::Hear);
  EXPECT_THROW(event.Raise(3), std::runtime_error);
  // The second handler was subscribed after the throwing one and is not reached.
  EXPECT_TRUE(calls.empty());
}

}  // namespace
