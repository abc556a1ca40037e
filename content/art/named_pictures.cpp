/*
 * Collects picture names from the tables of a game folder. Every table is walked field by field,
 * and unused fields are read too, because a field is reached by reading past those before it.
 * Character records keep their position, blanks included, while the other lists go through AddOnce
 * and hold neither blanks nor duplicates.
 */
#include "content/art/named_pictures.h"

#include <algorithm>

#include "common/text_record.h"
#include "platform/game_folder.h"

namespace content::art {

namespace {

void AddOnce(std::vector<std::string>& list, const std::string& name) {
  if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
    list.push_back(name);
}

// Strips trailing spaces; a field of nothing but spaces becomes empty, which AddOnce then drops.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

const std::vector<std::string>& EnemyFileNames() {
  static const std::vector<std::string> kFiles = {"grasenem.ene", "destenem.ene", "grdsenem.ene",
                                                  "snowenem.ene", "grsnenem.ene", "Dungenem.ene",
                                                  "Boss.ene"};
  return kFiles;
}

NamedPictures ReadNamedPictures(const std::filesystem::path& gameDir) {
  platform::GameFolder folder(gameDir);
  NamedPictures named;

  // "Init.DAT" is stored column by column: names, right pictures, right masks, left pictures,
  // left masks, stems.
  {
    common::RecordReader in(folder.Read("Init.DAT"));
    std::vector<std::vector<std::string>> columns(6);
    for (auto& column : columns)
      for (int k = 0; k < 17; ++k) column.push_back(Trimmed(in.ReadString()));
    // The stem is the last column but the first member. For k = 2 it is string 5 * 17 + 2 = 87 of
    // the file, counted from 0.
    for (int k = 0; k < 17; ++k)
      named.characters.push_back(
          {columns[5][k], columns[1][k], columns[2][k], columns[3][k], columns[4][k]});
  }
  for (const std::string& file : EnemyFileNames()) {
    common::RecordReader in(folder.Read(file));
    // The end is tested between records, so the reads below must cover one whole record; one read
    // too few would shift every later name.
    while (!in.AtEnd()) {
      in.ReadString();
      for (int k = 0; k < 7; ++k) in.ReadInt16();
      AddOnce(named.enemyStems, Trimmed(in.ReadString()));
      in.ReadString();
      in.ReadString();
      in.ReadInt16();
      in.ReadInt16();
    }
  }
  {
    common::RecordReader in(folder.Read("Ability.sav"));
    while (!in.AtEnd()) {
      in.ReadString();
      in.ReadInt16();
      in.ReadInt16();
      in.ReadString();
      AddOnce(named.effectStems, Trimmed(in.ReadString()));
    }
  }
  {
    common::RecordReader in(folder.Read("Equipmnt.sav"));
    while (!in.AtEnd()) {
      in.ReadString();
      in.ReadInt16();
      in.ReadString();
      // Goes into the same list as the ability stems, so a stem used by both tables is stored
      // once.
      AddOnce(named.effectStems, Trimmed(in.ReadString()));
      in.ReadInt16();
    }
  }
  {
    common::RecordReader in(folder.Read("Harbour.dat"));
    for (int record = 0; record < 16; ++record) {
      AddOnce(named.harbourIds, Trimmed(in.ReadString()));
      for (int k = 0; k < 8; ++k) in.ReadInt16();
      in.ReadString();
    }
  }
  return named;
}

}  // namespace content::art
