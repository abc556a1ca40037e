// Deterministic texture noise. Every value is a pure function of its inputs, so the art comes out
// the same on every run. Tile textures repeat every 30 pixels (the step between tiles on screen),
// which makes neighbouring tiles of one ground meet without a seam.
#pragma once

#include <cstdint>

namespace content::art {

inline constexpr int kTileStep = 30;

// A well-mixed 32-bit hash of a point and a seed.
uint32_t Hash(int x, int y, uint32_t seed);
// 0 <= value < 1 for one lattice point.
float Random01(int x, int y, uint32_t seed);
// Smooth value noise in 0..1 over cells of the given size, repeating every period pixels
// (period a multiple of cell).
float PeriodicNoise(float x, float y, int cell, int period, uint32_t seed);
// Two octaves of PeriodicNoise with period kTileStep.
float TileNoise(float x, float y, uint32_t seed);
// A hash of a text, for seeding art by its file stem.
uint32_t HashText(const char* text);

}  // namespace content::art
