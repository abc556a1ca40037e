/*
 * Carries the eight story values between a table and the current slot's file, in index order.
 */
#include "common/story_progress.h"

#include "common/save_slot_files.h"
#include "common/text_record.h"

namespace common {

std::string StoryProgressFileName(Module& m) {
  return PerSlotFileName("Daithen", ReadSlotNumber(m));
}

void LoadStoryValues(Module& m, StoryValueTable& values) {
  RecordReader in(m.machine.Files().Read(StoryProgressFileName(m)));
  // A short file throws at the missing item, after the earlier values are already overwritten.
  for (int i = 1; i <= 8; ++i) values[i] = in.ReadInt16();
}

void SaveStoryValues(Module& m, const StoryValueTable& values) {
  RecordWriter out;
  for (int i = 1; i <= 8; ++i) out.Int(values[i]);
  out.EndLine();
  m.machine.Files().Rewrite(StoryProgressFileName(m), out.Text());
}

}  // namespace common
