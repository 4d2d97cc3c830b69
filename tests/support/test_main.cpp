// The test programs' main: GoogleTest, refusing to run more than one case per process.
#include <gtest/gtest.h>

#include <string>

namespace {

// Statics (the sister, the save tables, the singletons, the input queue) carry over from
// one case to the next by design, so two cases in one process test each other's leftovers.
// ctest runs each case in a process of its own.
class OneCasePerProcess final : public ::testing::Environment {
 public:
  void SetUp() override {
    const int cases = ::testing::UnitTest::GetInstance()->test_to_run_count();
    const int repeat = GTEST_FLAG_GET(repeat);
    if (cases > 1 || (cases == 1 && repeat != 1)) {
      const std::string what = cases > 1 ? std::to_string(cases) + " test cases are selected"
                                         : "--gtest_repeat runs the case more than once";
      GTEST_FAIL() << "refused: " << what
                   << ", and a test program runs one test case per process (statics leak "
                      "between cases by design). Run the tests through ctest, or pick one "
                      "case with --gtest_filter=Suite.Case (--gtest_list_tests lists them).";
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new OneCasePerProcess);  // owned by GoogleTest
  return RUN_ALL_TESTS();
}
