#include "tests/replay/interior_moves.h"

#include "tests/replay/save_slot.h"

namespace replay {

void ServeInside(Player& p, const std::string& interiorMap, const place::PlaceForm& form,
                 place::InteriorCell figure, const std::function<void()>& service) {
  const ScreenMap interior = ReadScreenMap(p.Read(interiorMap));
  const auto floor = [&form](int16_t c) {
    return place::InteriorCellOf(form, c) == place::InteriorCell::Walk;
  };
  int counter = -1;
  for (int c = 0; c < 60; ++c)
    if (place::InteriorCellOf(form, interior[static_cast<size_t>(c)]) == figure) counter = c;
  const auto in = counter < 0 ? std::nullopt : PathTo(interior, 54, counter, floor);
  if (!in) p.Fail("nobody to reach in " + interiorMap);
  for (const std::string& key : *in) p.Press(key);
  // The bump runs the service; the walker stays beside the counter.
  int beside = 54;
  for (size_t i = 0; i + 1 < in->size(); ++i) beside = *Neighbour(beside, (*in)[i]);
  service();
  const auto out = PathOff(interior, beside, floor);
  if (!out) p.Fail("no way out of " + interiorMap);
  for (const std::string& key : *out) p.Press(key);
}

void SeeDoctor(Player& p) {
  const SaveSlot slot(p.Files());
  int32_t price = 0;
  for (const Member& m : slot.members)
    if (m.record.HP != 0) price += (m.record.MaxHP - m.record.HP) + (m.record.MaxAP - m.record.AP);
  p.Snap("doctor");
  p.Press("enter");  // the greeting
  if (price == 0) {
    p.Press("enter");  // "!!!YOU DON'T REQUIRE MY SERVICES!!!"
    return;
  }
  p.Press("enter");  // "Make me all better."
  p.Snap("healed");
  p.Press("enter");  // the doctor's last word
}

void SeePriest(Player& p) {
  p.Snap("priest");
  p.Press("enter");  // the welcome
  const SaveSlot slot(p.Files());
  for (size_t k = 0; k < slot.members.size(); ++k) {
    if (slot.members[k].record.HP > 0) continue;
    // The cursor starts on slot 1 and walks the slots in order.
    for (size_t i = 0; i < k; ++i) p.Press("right");
    p.Press("enter");
    p.Press("enter");  // "Give the donation."
    p.Press("enter");  // the priest's word, then the question again
  }
  p.Press("space");
}

}  // namespace replay
