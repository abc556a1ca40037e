#include "battle/enemy_group.h"

#include <optional>
#include <string>

#include "common/numeric.h"
#include "common/pictures.h"

namespace battle {

namespace {

// Reads records 1..k of the file's text; the k-th is the one drawn.
EnemyRecord RecordNumber(const std::string& text, int32_t k) {
  common::RecordReader in(text);
  EnemyRecord record;
  for (int32_t i = 1; i <= k; ++i) record = ReadEnemyRecord(in);
  return record;
}

// The draw repeats until a record's Level is within the reference level. When no candidate is,
// it would never end: the lowest-levelled candidate comes instead, without a draw. A file without
// a record has no candidate to stand in, and its draw stops at the reading.
struct Candidates {
  bool anyWithin = false;
  std::optional<EnemyRecord> lowest;
};
Candidates LookAtCandidates(const std::string& text, const EnemyFile& file, int16_t level) {
  common::RecordReader in(text);
  Candidates seen;
  for (int i = 1; i <= file.candidates && !in.AtEnd(); ++i) {
    EnemyRecord record = ReadEnemyRecord(in);
    if (record.Level <= level) seen.anyWithin = true;
    if (!seen.lowest || record.Level < seen.lowest->Level) seen.lowest = std::move(record);
  }
  return seen;
}

EnemyRecord DrawRecord(common::Module& m, const EnemyFile& file, int16_t level) {
  // The file is read once; each draw that misses the level goes through its records again.
  const std::string text = m.machine.Files().Read(file.name);
  const Candidates seen = LookAtCandidates(text, file, level);
  if (!seen.anyWithin && seen.lowest) return *seen.lowest;
  for (;;) {
    m.random.Reseed(m.machine.Timer());
    EnemyRecord record = RecordNumber(text, m.random.Choose(file.candidates));
    if (record.Level <= level) return record;
  }
}

}  // namespace

EnemyRecord ReadEnemyRecord(common::RecordReader& in) {
  EnemyRecord r;
  r.Name = in.ReadString();
  r.Level = in.ReadInt16();
  r.Unused1 = in.ReadInt16();
  r.Attack = in.ReadInt16();
  r.Agility = in.ReadInt16();
  r.Defence = in.ReadInt16();
  r.MaxHP = in.ReadInt16();
  r.Unused2 = in.ReadInt16();
  r.Picture = in.ReadString();
  r.Ability1 = in.ReadString();
  r.Ability2 = in.ReadString();
  r.Exp = in.ReadInt32();
  r.Gold = in.ReadInt32();
  return r;
}

void TakeEnemyKind(common::Module& m, BattleState& b, const EnemyRecord& record) {
  b.Enemy.Name = record.Name;
  b.Enemy.Attack = record.Attack;
  b.Enemy.Agility = record.Agility;
  b.Enemy.Defence = record.Defence;
  b.Enemy.Ability1 = record.Ability1;
  b.Enemy.Ability2 = record.Ability2;
  common::LoadPicture(m, record.Picture + ".SPR", m.EnemyPicture);
  common::LoadPicture(m, record.Picture + ".MSK", m.EnemyMask);
}

EnemyFile WorldEnemyFile(int16_t tileCode) {
  switch (tileCode) {
    case 2:
    case 8:
      return {"destenem.ene", 40};
    case 7:
      return {"grdsenem.ene", 58};
    case 3:
    case 6:
      return {"snowenem.ene", 40};
    case 9:
      return {"grsnenem.ene", 59};
    default:
      return {"grasenem.ene", 43};
  }
}

int16_t CappedGroupSize(int16_t groupSize, int16_t level) {
  // In this order, each cap on what the one before left.
  if (level < 4 && groupSize > 1) groupSize = 1;
  if (level < 7 && groupSize > 2) groupSize = 2;
  if (level < 10 && groupSize > 3) groupSize = 3;
  if (level < 14 && groupSize > 4) groupSize = 4;
  if (level < 15 && groupSize > 5) groupSize = 5;
  return groupSize;
}

void RandomEnemyGroup(common::Module& m, BattleState& b, const BattleGround& ground) {
  const BattleForm& form = ground.form;
  const EnemyFile file =
      form.dungeon ? kDungeonEnemyFile : WorldEnemyFile(m.CellTable[ground.walker.cell]);
  // In the world the party is measured by whichever member record is loaded at this moment.
  const int16_t level = form.dungeon ? form.dungeonLevel : m.LoadedMember.Level;
  const EnemyRecord record = DrawRecord(m, file, level);
  m.random.Reseed(m.machine.Timer());
  b.GroupSize = CappedGroupSize(static_cast<int16_t>(m.random.Choose(6)), level);
  TakeEnemyKind(m, b, record);
  // In 32 bits: six enemies of a rich kind pay more than a 16-bit number holds.
  b.Enemy.ExpReward = common::Saturate32(int64_t{b.GroupSize} * (int64_t{record.Exp} + 25));
  b.Enemy.GoldReward = common::Saturate32(int64_t{b.GroupSize} * (int64_t{record.Gold} + 25));
  b.EnemyMaxHP.Fill(record.MaxHP);
  b.EnemyHP.Fill(record.MaxHP);
  b.ClearArrays();
}

}  // namespace battle
