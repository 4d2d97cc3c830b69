#include "devtools/dev_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace game {
namespace {

// The developer tools' keys: one list, and no two tools read one key at the same place,
// except the free camera's up and the restart, which holds off while the camera flies.
TEST(DevKeysTest, NoTwoToolsShareAKeyWhereTheyAct) {
  const std::set<std::pair<std::string, std::string>> allowed = {{"FancyCam", "RestartLevel"}};
  const auto all = DevKeys::All();
  EXPECT_EQ(all.size(), 25u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_FALSE(all[i].action.empty());
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      if (all[i].key != all[j].key || all[i].where != all[j].where) continue;
      EXPECT_TRUE(all[i].owner == all[j].owner ||
                  allowed.contains({std::string(all[i].owner), std::string(all[j].owner)}))
          << all[i].owner << " and " << all[j].owner << " both read one key";
      EXPECT_NE(all[i].action, all[j].action);
    }
  }
}

}  // namespace
}  // namespace game
