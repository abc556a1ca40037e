#include "platform/folder_listing.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/file_descriptor.h"
#include "tests/support/temp_game_folder.h"

namespace {

using platform::FolderListing;
using testing_support::TempGameFolder;

class FolderListingTest : public testing::TestWithParam<FolderListing::Follow> {};

TEST_P(FolderListingTest, SeesFilesAddedRenamedAndRemovedByAnyone) {
  TempGameFolder folder;
  folder.Write("Other.DAT", "");
  // As many names as a game folder has, to make it worth watching.
  for (int i = 0; i < 300; ++i) folder.Write("T" + std::to_string(i) + ".SPR", "");
  const platform::FileDescriptor fd(::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY));
  FolderListing listing(fd.Get(), folder.Path(), GetParam());
  const auto at = [&](const char* name) { return folder.Path() / name; };
  auto changes = [&] {
    EXPECT_FALSE(listing.FirstMatch("Town.DAT"));
    folder.Write("town.dat", "");
    EXPECT_EQ(listing.FirstMatch("TOWN.DAT"), "town.dat");
    std::filesystem::rename(at("town.dat"), at("Manor.DAT"));
    EXPECT_FALSE(listing.FirstMatch("Town.DAT"));
    EXPECT_EQ(listing.FirstMatch("manor.dat"), "Manor.DAT");
    folder.Write("MANOR.DAT", "");  // a spelling first in byte order takes over
    EXPECT_EQ(listing.FirstMatch("manor.dat"), "MANOR.DAT");
    EXPECT_EQ(listing.Names().size(), 303u);
    EXPECT_EQ(listing.FirstMatch("t299.spr"), "T299.SPR");
    std::filesystem::remove(at("MANOR.DAT"));
    EXPECT_EQ(listing.FirstMatch("manor.dat"), "Manor.DAT");
    std::filesystem::remove(at("Manor.DAT"));
    EXPECT_FALSE(listing.FirstMatch("Manor.DAT"));
    EXPECT_EQ(listing.Names().size(), 301u);
  };
  // Right after a change, when the folder's times cannot yet tell the next change apart...
  changes();
  // ...and once the folder has been still long enough for its listing to be kept.
  for (int quiet = 0; quiet < 2; ++quiet) {
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_EQ(listing.FirstMatch("other.dat"), "Other.DAT");
    changes();
  }
}

std::string NameOf(const testing::TestParamInfo<FolderListing::Follow>& info) {
  switch (info.param) {
    case FolderListing::Follow::Stamps:
      return "Stamps";
    case FolderListing::Follow::Reports:
      return "Reports";
    case FolderListing::Follow::ReportsWhenBusy:
      return "ReportsWhenBusy";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(EveryWay, FolderListingTest,
                         testing::Values(FolderListing::Follow::Stamps,
                                         FolderListing::Follow::Reports,
                                         FolderListing::Follow::ReportsWhenBusy),
                         NameOf);

}  // namespace
