#include "world/place_request.h"

#include "common/text_record.h"

namespace world {

namespace {

// The names go into the file as the tables hold them: the program that builds a file name from
// one checks it there.
void WritePlaceRequest(common::Module& m, const common::RecordWriter& out) {
  m.machine.Files().Rewrite("TownName.Dat", out.Text());
}

}  // namespace

void WriteTownRequest(common::Module& m, std::string_view townName) {
  common::RecordWriter out;
  out.Str(townName).EndLine();
  WritePlaceRequest(m, out);
}

void WriteHomeRequest(common::Module& m, std::string_view caption, std::string_view screenStem) {
  common::RecordWriter out;
  out.Str(caption).Str(screenStem).EndLine();
  WritePlaceRequest(m, out);
}

void WriteDungeonRequest(common::Module& m, std::string_view dungeonName,
                         std::string_view screenPrefix, int16_t dungeonLevel) {
  common::RecordWriter out;
  out.Str(dungeonName).Str(screenPrefix).Int(dungeonLevel).EndLine();
  WritePlaceRequest(m, out);
}

void WriteCutSceneRequest(common::Module& m, std::string_view sceneId, int16_t sceneNumber) {
  common::RecordWriter out;
  out.Str(sceneId).Int(sceneNumber).EndLine();
  m.machine.Files().Rewrite("CutScene.Dat", out.Text());
}

}  // namespace world
