#include "common/place_request.h"

#include "common/text_record.h"

namespace common {

namespace {

// The names go into the file as the tables hold them: the program that builds a file name from
// one checks it there.
void WritePlaceRequest(Module& m, const RecordWriter& out) {
  m.machine.Files().Rewrite("TownName.Dat", out.Text());
}

}  // namespace

void WriteTownRequest(Module& m, std::string_view townName) {
  RecordWriter out;
  out.Str(townName).EndLine();
  WritePlaceRequest(m, out);
}

void WriteHomeRequest(Module& m, std::string_view caption, std::string_view screenStem) {
  RecordWriter out;
  out.Str(caption).Str(screenStem).EndLine();
  WritePlaceRequest(m, out);
}

void WriteDungeonRequest(Module& m, std::string_view dungeonName, std::string_view screenPrefix,
                         int16_t dungeonLevel) {
  RecordWriter out;
  out.Str(dungeonName).Str(screenPrefix).Int(dungeonLevel).EndLine();
  WritePlaceRequest(m, out);
}

void WriteCutSceneRequest(Module& m, std::string_view sceneId, int16_t sceneNumber) {
  RecordWriter out;
  out.Str(sceneId).Int(sceneNumber).EndLine();
  m.machine.Files().Rewrite("CutScene.Dat", out.Text());
}

}  // namespace common
