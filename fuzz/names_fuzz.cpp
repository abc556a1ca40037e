// File names on any bytes, through every call of the game folder, in a folder that holds two
// spellings of one name, a directory, a pipe, a link inside and a link out. A name that is no
// plain DOS name is refused before it reaches the file system; no call reaches outside the
// folder, leaves a temporary file, or makes an entry other than one spelled as asked.
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/game_folder.h"
#include "platform/runtime_error.h"
#include "tests/support/error_text.h"
#include "tests/support/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ErrorOf;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), std::min<size_t>(size, 24));
  testing_support::TempGameFolder folder, outside;
  outside.Write("secret", "outside");
  folder.Write("GAME1.SAV", "first");
  folder.Write("game1.sav", "second");
  fs::create_directory(folder.Path() / "SAVES");
  ::mkfifo((folder.Path() / "Pipe.DAT").c_str(), 0644);
  fs::create_symlink(outside.Path() / "secret", folder.Path() / "Out.PAL");
  fs::create_symlink("GAME1.SAV", folder.Path() / "In.SPR");
  const std::vector<std::string> fixture = folder.Names();

  platform::GameFolder files(folder.Path());
  const bool plain = platform::IsPlainDosName(name);
  std::string resolved;
  const std::string errors[] = {ErrorOf([&] { resolved = files.Resolve(name).value_or(""); }),
                                ErrorOf([&] { files.Exists(name); }),
                                ErrorOf([&] { files.Read(name); }),
                                ErrorOf([&] { files.Rewrite(name, "new"); }),
                                ErrorOf([&] { files.Append(name, "+"); }),
                                ErrorOf([&] { files.Read(name); }),
                                ErrorOf([&] { files.Delete(name); })};
  for (const std::string& error : errors)
    if ((error == "Bad file name") == plain) fuzz::Broken("a name refused or let through wrongly");
  if (!resolved.empty() && !SameIgnoringCase(resolved, name))
    fuzz::Broken("a name found under another name");

  if (outside.Names() != std::vector<std::string>{"secret"} ||
      outside.ReadBack("secret") != "outside")
    fuzz::Broken("a call reached outside the folder");
  for (const std::string& entry : folder.Names())
    if (!std::binary_search(fixture.begin(), fixture.end(), entry) &&
        !SameIgnoringCase(entry, name))
      fuzz::Broken("an entry that nobody asked for");
  if (!plain && folder.Names() != fixture) fuzz::Broken("a refused name changed the folder");
  return 0;
}
