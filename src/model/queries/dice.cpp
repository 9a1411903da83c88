#include "model/queries/dice.h"

#include <chrono>
#include <random>

#include "model/store/store.h"

namespace ardensk {

namespace {

std::mt19937& generator()
{
    return game_context.dice.generator;
}

// A uniform integer 0 .. n - 1 (n > 0). Draws at the top of the 32-bit
// range that would favour low results are drawn again; the standard's
// distributions are left alone because their results differ between
// library builds, and play by e-mail needs the same dice everywhere.
// Draws scripted in advance come first.
int uniform_below(int n)
{
    auto& scripted = game_context.dice.scripted_draws;
    if (!scripted.empty()) {
        const int draw = scripted.front();
        scripted.pop_front();
        return draw < 0 ? 0 : draw >= n ? n - 1 : draw;
    }
    const std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = range - range % bound;
    std::uint64_t draw = generator()();
    while (draw >= limit) draw = generator()();
    return static_cast<int>(draw % bound);
}

}  // namespace

void seed_dice(std::uint32_t seed)
{
    generator().seed(seed);
}

void seed_dice_from_clock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    seed_dice(static_cast<std::uint32_t>(wide ^ (wide >> 32)));
}

void script_dice(std::initializer_list<int> draws)
{
    for (int draw : draws) game_context.dice.scripted_draws.push_back(draw);
}

int random(int n)
{
    return n > 0 ? uniform_below(n) : 0;
}

int roll_dice(int base, int n)
{
    return base + random(n);
}

int roll_d6()
{
    return roll_dice(1, 6);
}

int roll_2_to_20()
{
    return roll_dice(2, 19);
}

int roll_d10()
{
    return roll_dice(1, 10);
}

void preroll_battle_dice()
{
    if (battle_dice.rolled != 0) return;
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) {
            const int set = side * 3 + k;
            battle_dice.combat_die[set] = roll_d6();
            battle_dice.bombard_die[set] = roll_d6();
            battle_dice.outflank_die[set] = roll_d6();
        }
        battle_dice.guard_die[side] = roll_d6();
        battle_dice.withdraw_die[side] = roll_d6();
        battle_dice.pursuit_die[side] = roll_d6();
        battle_dice.spare_cursor[side] = 0;
        for (int n = 0; n < 100; ++n) battle_dice.spare_dice[side * 100 + n] = roll_d6();
    }
    battle_dice.rolled = 1;
}

}  // namespace ardensk
