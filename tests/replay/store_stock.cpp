/*
 * Turns the store files into offers and picks the best one for a member. One reader serves all
 * three kinds of store, whose records share their first fields and differ in the class list that
 * follows for weapons and armour.
 */
#include "tests/replay/store_stock.h"

#include <algorithm>

#include "common/module.h"
#include "common/text_record.h"

namespace replay {

namespace {

enum class Form { Item, Weapon, Armour };

std::vector<Offer> ReadPages(const platform::GameFolder& files, const std::string& stem, int pages,
                             Form form) {
  std::vector<Offer> offers;
  for (int page = 1; page <= pages; ++page) {
    // Items have a single file, "Items.EQP"; the others have one for each page, such as
    // "Weapon1.EQP".
    common::RecordReader in(
        files.Read(form == Form::Item ? stem + ".EQP" : stem + std::to_string(page) + ".EQP"));
    for (int entry = 1; entry <= 13; ++entry) {
      Offer o;
      o.page = page;
      o.entry = entry;
      o.minLevel = in.ReadInt32();
      o.name = in.ReadString();
      o.price = in.ReadInt32();
      // Fields no offer needs are still read, or each later field would be taken from the wrong
      // place.
      in.ReadString();
      const int16_t strength = in.ReadInt16();
      const int16_t protection = in.ReadInt16();
      in.ReadInt16();
      if (form != Form::Item) {
        o.value = form == Form::Weapon ? strength : protection;
        // A weapon lists 6 classes, an armour 10, each cut to 8 characters and trimmed so that
        // BestOffer can compare it with a stem.
        for (int c = 0; c < (form == Form::Weapon ? 6 : 10); ++c)
          o.classes.push_back(common::Trimmed(in.ReadString().substr(0, 8)));
        if (form == Form::Weapon) in.ReadInt16();
      }
      offers.push_back(o);
    }
  }
  return offers;
}

}  // namespace

std::vector<Offer> ItemOffers(const platform::GameFolder& files) {
  return ReadPages(files, "Items", 1, Form::Item);
}
std::vector<Offer> WeaponOffers(const platform::GameFolder& files) {
  return ReadPages(files, "Weapon", 10, Form::Weapon);
}
std::vector<Offer> ArmourOffers(const platform::GameFolder& files) {
  return ReadPages(files, "Armour", 6, Form::Armour);
}

std::optional<Offer> BestOffer(const std::vector<Offer>& offers, const std::string& stem,
                               int16_t level, int16_t current, int32_t budget) {
  std::optional<Offer> best;
  for (const Offer& o : offers) {
    if (o.minLevel > level || o.price > budget || o.value <= current) continue;
    if (std::find(o.classes.begin(), o.classes.end(), stem) == o.classes.end()) continue;
    // Of two offers with value 12, at 300 and 250, the second wins; at equal prices the earlier
    // one stays.
    if (!best || o.value > best->value || (o.value == best->value && o.price < best->price))
      best = o;
  }
  return best;
}

}  // namespace replay
