// The game's dice: every random draw of the rules goes through one
// generator, seeded from the clock at start and with a fixed value by tests,
// so that the same seed gives the same game.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ardensk {

// Seeds the generator; the same seed repeats the same draws.
void seed_dice(std::uint32_t seed);

// Seeds the generator from the clock (done once at program start).
void seed_dice_from_clock();

// Queues draws that the next calls of random take in order, before the
// generator: each is the value of random(n), kept within 0 .. n - 1 (so a
// d6 showing 4 is the draw 3). For tests that need given dice.
void script_dice(std::initializer_list<int> draws);

// A uniform integer 0 .. n - 1; 0 when n is 0 or less.
int random(int n);

// base + a uniform integer 0 .. n - 1; base itself when n is 0 or less.
int roll_dice(int base, int n);

int roll_d6();        // 1 .. 6
int roll_2_to_20();   // 2 .. 20
int roll_d10();       // 1 .. 10

// Rolls every die of the next battle into battle_dice, once: nothing
// happens while its rolled flag is set.
void preroll_battle_dice();

}  // namespace ardensk
