// The pictures of the game folder as they are made, by file name. A name is kept once: the
// programs spell some files differently ("Stree.SPR", "STree.SPR") and the folder must hold one
// file for both, so a second spelling of the same picture adds nothing.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/art/canvas.h"
#include "content/art/image_files.h"

namespace content::art {

class ArtSet {
 public:
  // A picture drawn with copy (tiles, harbour pictures): every pixel counts.
  void Tile(const std::string& name, const Canvas& picture);
  // A figure with its mask: clear pixels are 0 in the picture and 255 in the mask.
  void Figure(const std::string& pictureName, const std::string& maskName, const Canvas& picture);
  void File(const std::string& name, Bytes bytes);

  bool Has(const std::string& name) const;
  void WriteTo(const std::filesystem::path& folder) const;

 private:
  struct Entry {
    std::string spelling;
    Bytes bytes;
  };
  std::map<std::string, Entry> files_;  // keyed by the lower-case name
};

}  // namespace content::art
