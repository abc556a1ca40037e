#include "content/art/art_set.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace content::art {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void ArtSet::Tile(const std::string& name, const Canvas& picture) {
  Canvas solid = picture;
  // A tile covers its cell completely; a pixel left clear would show as black.
  for (int y = 0; y < solid.Height(); ++y)
    for (int x = 0; x < solid.Width(); ++x)
      if (!solid.Opaque(x, y)) solid.Set(x, y, 0);
  File(name, SpriteBlockFile(solid));
}

void ArtSet::Figure(const std::string& pictureName, const std::string& maskName,
                    const Canvas& picture) {
  File(pictureName, SpriteBlockFile(picture));
  File(maskName, MaskFile(picture));
}

void ArtSet::File(const std::string& name, Bytes bytes) {
  std::string key = Lower(name);
  auto found = files_.find(key);
  if (found != files_.end()) {
    if (found->second.bytes != bytes)
      throw std::logic_error("two different pictures for the file " + name);
    return;
  }
  files_.emplace(key, Entry{name, std::move(bytes)});
}

bool ArtSet::Has(const std::string& name) const {
  return files_.count(Lower(name)) != 0;
}

void ArtSet::WriteTo(const std::filesystem::path& folder) const {
  // A file of another spelling left by an earlier run would be a second copy of a name.
  for (const auto& old : std::filesystem::directory_iterator(folder)) {
    std::string spelling = old.path().filename().string();
    auto found = files_.find(Lower(spelling));
    if (found != files_.end() && found->second.spelling != spelling)
      std::filesystem::remove(old.path());
  }
  for (const auto& [key, entry] : files_) WriteBytes(folder / entry.spelling, entry.bytes);
}

}  // namespace content::art
