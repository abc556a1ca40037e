// The map viewer numbers towns and manors in the order it finds their marker pixels on the
// overview, and names the k-th marker after the k-th record. The order must come out the same
// wherever the party stands: the frame round the party's sector and the labels drawn during the
// scan hide the pixels they cover.
#include <string>

#include "content/validate/world_view.h"

namespace content::validate {

namespace {

using Image = std::vector<uint8_t>;  // 320 x 200 colour indexes

int MapX(const Pos& p) {
  return 10 + 10 * ((p.sector - 1) % 14) + p.cell % 10;
}
int MapY(const Pos& p) {
  return 10 + 6 * ((p.sector - 1) / 14) + p.cell / 10;
}

void Frame(Image& img, int sector) {
  const int x0 = 10 + 10 * ((sector - 1) % 14), y0 = 10 + 6 * ((sector - 1) / 14);
  for (int x = x0 - 1; x <= x0 + 11; ++x) img[(y0 - 1) * 320 + x] = img[(y0 + 7) * 320 + x] = 154;
  for (int y = y0 - 1; y <= y0 + 7; ++y) img[y * 320 + x0 - 1] = img[y * 320 + x0 + 11] = 154;
}

// The markers in the order the viewer finds them. A label is taken as covering its whole
// 8 x 8 cells, which is never less than the digits it draws.
std::vector<std::pair<int, int>> Scan(Image img, int first, int second) {
  std::vector<std::pair<int, int>> found;
  for (int y = 10; y <= 110; ++y) {
    for (int x = 10; x <= 140; ++x) {
      for (int colour : {first, second}) {
        if (x > 319 || img[y * 320 + x] != colour) continue;
        found.push_back({x, y});
        const int digits = found.size() >= 10 ? 2 : 1;
        for (int dy = 0; dy < 8; ++dy)
          for (int dx = 0; dx < 8 * digits; ++dx)
            if (x + dx < 320 && y + dy < 200) img[(y + dy) * 320 + x + dx] = 140;
        x += 8 * digits;
      }
    }
  }
  return found;
}

template <typename Record>
void CheckOrder(Checker& c, const Image& img, const std::vector<Record>& records, int first,
                int second, const std::vector<int>& sectors, const std::string& file,
                const std::string& source) {
  for (int sector : sectors) {
    Image framed = img;
    Frame(framed, sector);
    const auto found = Scan(framed, first, second);
    bool same = found.size() == records.size();
    for (size_t k = 0; same && k < found.size(); ++k)
      same = found[k] == std::pair{MapX(records[k].at), MapY(records[k].at)};
    if (!same) {
      c.Fail(file, "the overview's markers (" + source +
                       ") do not come out in record order "
                       "with the party in sector " +
                       std::to_string(sector));
      return;
    }
  }
}

int OverviewColour(int code) {
  if (code >= 35 && code <= 43) return 115;
  if (code >= 44 && code <= 52) return 100;
  if (code == 69) return 220;
  return 65;  // any other ground: neither marker
}

}  // namespace

void CheckMarkers(Checker& c, const WorldView& w, const std::vector<uint8_t>& reachable) {
  std::vector<int> sectors;
  for (int s = 1; s <= 238; ++s) {
    bool any = false;
    for (int cell = 0; cell < 60 && !any; ++cell) {
      const Pos p{s, cell};
      any = reachable[p.gy() * kW + p.gx()] != 0;
    }
    if (any) sectors.push_back(s);
  }
  // The rule on the maps themselves, with the overview as the maps dictate it.
  Image fromMaps(320 * 200, 65);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      fromMaps[(10 + y) * 320 + 10 + x] = static_cast<uint8_t>(OverviewColour(w.At(x, y)));
  CheckOrder(c, fromMaps, w.towns, 115, 255, sectors, "Town.DAT", "as the maps place them");
  CheckOrder(c, fromMaps, w.manors, 100, 220, sectors, "Manor.DAT", "as the maps place them");

  if (!c.Options().pictures) return;
  const auto bytes = c.Bytes("MAP.BKG");
  if (!bytes) {
    c.Fail("MAP.BKG", "missing");
    return;
  }
  if (bytes->size() < 64007) {
    c.Fail("MAP.BKG", "a full screen picture is 64007 bytes");
    return;
  }
  Image img(bytes->begin() + 7, bytes->begin() + 7 + 64000);
  bool black = false;
  for (int y = 10; y <= 111; ++y)
    for (int x = 10; x <= 149; ++x) {
      const int v = img[y * 320 + x];
      const int code = w.At(x - 10, y - 10);
      const bool town = code >= 35 && code <= 43, manor = (code >= 44 && code <= 52) || code == 69;
      if (x <= 140 && y <= 110 && v == 0 && !black) {
        black = true;
        c.Fail("MAP.BKG", "colour 0 inside the scanned world");
      }
      if ((v == 115 || v == 255) != town || (v == 100 || v == 220) != manor) {
        c.Fail("MAP.BKG", "pixel (" + std::to_string(x) + "," + std::to_string(y) +
                              ") disagrees with the world maps about a town or manor marker");
        return;
      }
    }
  CheckOrder(c, img, w.towns, 115, 255, sectors, "Town.DAT", "MAP.BKG");
  CheckOrder(c, img, w.manors, 100, 220, sectors, "Manor.DAT", "MAP.BKG");
}

}  // namespace content::validate
