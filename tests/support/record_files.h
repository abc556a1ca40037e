// Text-record files the programs read, built in code for a fixture folder: the screen map of a
// walking screen and a text of pages that a scene or a panel shows.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/text_record.h"

namespace testing_support {

// The 60 TileCodes of a screen, row by row.
using Cells = std::array<int16_t, 60>;

// A screen of one code with a few cells set apart; a cell off the screen is left out, so that a
// case may name the cell beside the one it stands on at an edge.
inline Cells ScreenOf(int16_t fill, std::initializer_list<std::pair<int, int16_t>> cells = {}) {
  Cells codes;
  codes.fill(fill);
  for (const auto& [cell, code] : cells)
    if (cell >= 0 && cell < 60) codes[static_cast<size_t>(cell)] = code;
  return codes;
}

// A screen map file: six lines of ten codes.
inline std::string ScreenMapFile(const Cells& cells) {
  common::RecordWriter out;
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    out.Int(cells[cell]);
    if (cell % 10 == 9) out.EndLine();
  }
  return out.Text();
}

// A text of pages of five items, one a line: item k of page p reads "<stem> <p>.<k>". The extra
// items begin a page that the text does not fill.
inline std::string PagesFile(std::string_view stem, int pages, int extraItems = 0) {
  common::RecordWriter out;
  for (int i = 0; i < 5 * pages + extraItems; ++i)
    out.Str(std::string(stem) + " " + std::to_string(i / 5 + 1) + "." + std::to_string(i % 5 + 1))
        .EndLine();
  return out.Text();
}

}  // namespace testing_support
