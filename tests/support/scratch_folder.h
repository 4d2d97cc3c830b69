#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace test {

// A folder of its own under the temporary folder (TMPDIR), removed with everything in it
// when the scratch folder goes. The name is made unique by mkdtemp, so two users or two
// runs on one machine never share or fight over one. Header only: the benchmarks use it
// without the test support library.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::string_view tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / tag).string() + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
      std::perror(pattern.c_str());
      std::abort();  // no folder to work in: nothing after this would mean anything
    }
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
