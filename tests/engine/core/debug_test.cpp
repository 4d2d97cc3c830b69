/*
 * Exercises the debug log from formatting through storage to listeners. A logged line is formatted
 * from its positional arguments, kept as an entry with its type and frame, and handed to the
 * registered listeners. The tests read the result back either from the entries or from what a
 * listener collected. Listeners here capture local variables by reference, so they are removed by
 * id before those locals go away.
 */
#include <gtest/gtest.h>

#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using DebugTest = test::EngineTest;

TEST_F(DebugTest, PositionalFormattingAndRichTextPassThrough) {
  struct Case {
    std::string got;
    std::string want;
  };
  // Without arguments the text is returned as it stands, braces included. With arguments, a format
  // spec or an index past the last argument leaves the text unformatted and appends the marker:
  // one argument allows only index 0.
  for (const Case& c : {
           Case{Debug::Format("Can't transition from '{0}' to '{1}'", "A", "B"),
                "Can't transition from 'A' to 'B'"},
           Case{Debug::Format("{1} before {0}", 1, 2), "2 before 1"},
           Case{Debug::Format("<b><color=red>{0}</color></b>", "x"), "<b><color=red>x</color></b>"},
           Case{Debug::Format("no args {0} {}"), "no args {0} {}"},
           Case{Debug::Format("{0:F2}", 1.5), "{0:F2} [bad log format]"},
           Case{Debug::Format("{2}", 1), "{2} [bad log format]"},
       }) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST_F(DebugTest, EntriesCarryTheirLevelAndFrameAndReachListeners) {
  std::vector<std::string> seen;
  int id = Debug::AddListener([&](const LogEntry& e) {
    seen.push_back(std::string(LogTypeName(e.type)) + ":" + e.message);
  });
  StepFrames(2);
  Debug::Log("plain");
  Debug::LogWarning("careful {0}", 3);
  Debug::LogError("broken");
  Debug::RemoveListener(id);
  Debug::Log("unheard");
  EXPECT_EQ(seen, (std::vector<std::string>{"log:plain", "warning:careful 3", "error:broken"}));
  // Four entries although the listener heard three: removing it stops delivery, not storage.
  ASSERT_EQ(Debug::Entries().size(), 4u);
  EXPECT_EQ(Debug::Entries()[1].frame, 2);
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{"broken"});
}

TEST_F(DebugTest, AShortLineReachesItsListenersWithoutAllocating) {
  // Captures by reference too large for the function's own room: held on the heap.
  std::string a, b, c;
  int heard = 0;
  int id = Debug::AddListener([&a, &b, &c, &heard](const LogEntry& e) {
    // The sum is taken first, then compared, then added, so a line with a non-empty message raises
    // the count by one, whatever its length.
    heard += e.message.size() + a.size() + b.size() + c.size() > 0;
  });
  Debug::Log("count {0}", 1);  // the reused lists take their room
  Debug::ClearEntries();
  std::size_t made = 0;
  {
    test::AllocationScope scope;
    Debug::Log("count {0}", 2);
    // Read inside the scope, before the checks below can allocate anything themselves.
    made = scope.count();
  }
  Debug::RemoveListener(id);
  EXPECT_EQ(made, 0u);
  // Both lines were heard, the warm-up and the measured one, so the zero above is not due to a
  // skipped listener.
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(Debug::Entries().back().message, "count 2");
}

TEST_F(DebugTest, DebugLinesAreKeptOnlyWhileDebugMessagesAreOn) {
  Debug::LogDebug("hidden {0}", 1);
  EXPECT_EQ(Debug::CountContaining("hidden"), 0u) << "off by default";
  Debug::SetDebugMessages(true);
  Debug::LogDebug("shown {0}", 2);
  Debug::SetDebugMessages(false);
  Debug::LogDebug("hidden again");
  // A debug line is stored with the ordinary log type, and turning the switch off does not remove
  // lines already kept.
  EXPECT_EQ(LogLines(LogType::Log), std::vector<std::string>{"shown 2"});
}

TEST_F(DebugTest, AListenerThatLogsDoesNotRecurse) {
  int calls = 0;
  int id = Debug::AddListener([&](const LogEntry&) {
    ++calls;
    // This line is stored but not handed back to the listener; if it were, each call would log
    // again without end.
    Debug::Log("from the listener");
  });
  Debug::Log("first");
  Debug::RemoveListener(id);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(LogContains("from the listener"));
}

}  // namespace
