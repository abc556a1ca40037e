// The files a battle reads, built in code for a fixture folder: enemies any party beats, and what
// a battle shows.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/text_record.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_game_folder.h"

namespace testing_support {

// The enemy files, each of one kind of enemy ("Mote", its figure in the colour) in enough records
// for every draw: one blow fells it, it pays nothing, and it never strikes back. Then the
// pictures of the attacks and the cross, and the victory's treasure screen and palette.
inline void WriteFeebleEnemies(const TempGameFolder& folder,
                               std::initializer_list<std::string_view> enemyFiles, int records,
                               uint8_t colour) {
  common::RecordWriter record;
  record.Str("Mote").Int(1).Int(0).Int(0).Int(0).Int(0).Int(1).Int(0);
  record.Str("Mote").Str("").Str("").Int(-25).Int(-25).EndLine();
  std::string file;
  for (int i = 0; i < records; ++i) file += record.Text();
  for (std::string_view name : enemyFiles) folder.Write(name, file);
  folder.Write("Mote.SPR", FigurePicture(colour));
  folder.Write("Mote.MSK", FigureMask());
  for (std::string_view stem : {"Hit", "Miss", "Axeatt", "SwdAtt", "StarAtt", "StaffAtt", "Clawatt",
                                "MaceAtt", "LandSAtt", "Arrowatt", "WandAtt", "Cross"}) {
    folder.Write(std::string(stem) + ".SPR", FigurePicture(61));
    folder.Write(std::string(stem) + ".MSK", FigureMask());
  }
  folder.Write("Treasure.Pal", std::string(768, '\x10'));
  folder.Write("Treasure.Pic", std::string{'\xFD', 0, 0, 0, 0, 0, 0});
}

}  // namespace testing_support
