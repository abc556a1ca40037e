// A fresh, empty game folder for one test, removed with everything in it when the test ends.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempGameFolder {
 public:
  // under: where the folder is made (the system's temporary folder unless a test says otherwise).
  explicit TempGameFolder(
      const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
    std::string pattern = (under / "zorv-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempGameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Every file of another folder copied in: the play tests never run in the build's own game
  // folder, since the runs write save slots.
  void CopyFrom(const std::filesystem::path& source) const {
    for (const auto& entry : std::filesystem::directory_iterator(source))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), path_ / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
  }

  void Write(std::string_view name, std::string_view content) const {
    std::ofstream out(path_ / std::string(name), std::ios::binary);
    out << content;
  }
  std::string ReadBack(std::string_view name) const {
    std::ifstream in(path_ / std::string(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in the folder, sorted, so a test can see that no stray file appeared.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
