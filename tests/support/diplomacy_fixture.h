// The small diplomatic world every diplomacy test builds on: the seven
// majors at their fixed numbers, three minors, every seat played by a person
// at this machine until a test says otherwise, the game's own label texts
// and a scripted seam. `DiplomacyTest` adds a few unit classes for the tests
// of alliances, calls to war, access, trade, cessions and surrenders.
#pragma once

#include <string>
#include <vector>

#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/dice_seeds.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"

namespace ardensk::diplomacy_test {

using namespace major_powers;
inline constexpr int kBavaria = 40;  ///< a minor
inline constexpr int kSaxony = 41;   ///< a minor
inline constexpr int kHesse = 42;    ///< a minor

// Unit classes.
inline constexpr int kCorpsClass = 0;
inline constexpr int kFleetClass = 1;
inline constexpr int kGarrisonClass = 2;
inline constexpr int kLeaderClass = 3;
inline constexpr int kFeudalClass = 4;

class DiplomaticWorldTest : public ContextTest {
protected:
    DiplomaticWorldTest();

    // a's relation toward b and b's toward a.
    static void relate(int a, int b, int code);
    // a's relation toward b only.
    static void relate_one_way(int a, int b, int code);
    // The seat of a major played by the computer (Medium) or by a person.
    static void computer_plays(int major);
    // The headlines in the order they were written, without their dates.
    static std::vector<std::string> headlines_written();
    // Empties the headline lists between the cases of a test.
    static void headline_log_clear();

    ScenarioBuilder scenario;
    ScriptedSeam seam;
};

class DiplomacyTest : public DiplomaticWorldTest {
protected:
    DiplomacyTest();

    // A unit of the class at (area, box) with `factor` infantry (or heavy
    // ships for a fleet), current and maximum.
    COUNTER& unit(int id, const char* name, int nation, int class_index, int area, int box, int factor = 2);
    // Seeds the dice with the first seed for which `rolls` (which draws
    // the dice the rule will draw) answers true, so that the rule draws
    // them again.
    template <class Rolls>
    static void script_dice(Rolls&& rolls) { test::seed_dice_where(rolls); }

    ScenarioBuilder& s = scenario;  ///< the short name these tests use
};

}  // namespace ardensk::diplomacy_test
