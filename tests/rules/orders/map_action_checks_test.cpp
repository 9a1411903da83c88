// The legality test of the actions between two nations: economic
// manipulation, calling an ally, informal peace, access and the deduction
// of victory points, each refused with the code of its first failing test.
#include <gtest/gtest.h>

#include <cstdio>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/orders/map_action_checks.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace major_powers;

// Runs the legality check over a table of situations between two nations and compares the number
// it returns. For each row the fixture builds three majors and a minor, the test sets option 10
// and calls the row's arranging function, and only then asks for the verdict. The arranging
// functions write straight into the nation records, so they have to run after the nations are
// built. A row changes only what its situation needs, which ties the expected code to one cause.
constexpr int kBavaria = 30;

// War is written in both nations' rows, so the check sees it whichever of the two is acting.
void at_war(int a, int b)
{
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

// Lets a row without special relations still hold a function that can be called, so the test needs
// no null check.
void nothing() {}
void france_at_war_with_austria() { at_war(kFrance, kAustria); }
void france_at_war_with_bavaria() { at_war(kFrance, kBavaria); }
void france_at_war_with_britain() { at_war(kFrance, kBritain); }
// Only France's own row carries the pending declaration; Austria's row is left as it was built.
void france_declaring_on_austria() { nation_info[kFrance].relation[kAustria] = RELATION_DOW_PENDING; }
void bavaria_conquered_by_austria() { nation_info[kBavaria].relation[kAustria] = RELATION_CONQUERED; }
// One slot already names Bavaria and the other stays free, so the refusal is 67 for a repeated
// target and not 66 for full slots.
void france_manipulates_bavaria() { nation_info[kFrance].manipulation_target[0] = kBavaria; }
// Both slots name nations other than Bavaria, so manipulating Bavaria fails for want of a free
// slot (66) and not as a repeat (67).
void both_slots_used()
{
    nation_info[kFrance].manipulation_target[0] = kAustria;
    nation_info[kFrance].manipulation_target[1] = kBritain;
}
// The war is needed as well as the rule: at peace the deduction is already refused with 35.
void france_holds_rule_8()
{
    france_at_war_with_austria();
    std::snprintf(nation_info[kFrance].special_rules, sizeof nation_info[kFrance].special_rules, "%s",
                  "1000000010000000");
}

// The value -1 has two meanings in a row: as target it is no nation, as expected result it means
// that no test failed.
struct CheckCase {
    const char* situation;  ///< what the case shows
    int kind;               ///< the check's kind
    int acting;             ///< the acting nation
    int target;             ///< the target nation, -1 none
    void (*arrange)();      ///< the relations and fields of the case
    bool option_10_on;      ///< France and Great Britain may neither ally nor make peace
    int expected;           ///< -1 allowed, else the error line
};

// Makes gtest name a failing row by its situation instead of dumping the bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.situation; }

class NationPairChecks : public ContextTest, public ::testing::WithParamInterface<CheckCase> {
protected:
    NationPairChecks()
    {
        build.nation(kFrance, "France", NATION_KIND_MAJOR);
        build.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        build.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        build.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        // A free slot is -1. It has to be written for each nation, because 0 is itself a nation
        // number and would read as a target in use.
        for (int nation : nation_info.used_indices())
            for (int& slot : nation_info[nation].manipulation_target) slot = -1;
    }
    ScenarioBuilder build;
};

TEST_P(NationPairChecks, TheFirstFailingTestGivesTheCode)
{
    const CheckCase& c = GetParam();
    // The option is written for every row, switched on or off, so its record exists whenever the
    // check looks it up.
    build.option(10, "No British French Alliance", c.option_10_on);
    c.arrange();
    EXPECT_EQ(check_map_action(c.kind, c.acting, c.target), c.expected) << c.situation;
}

// Neighbouring rows show the order of the tests. Deducting points from Austria gives 35 at peace,
// 11 once there is war but no rule 8, and -1 with both. Peace between France and Britain gives 11
// under option 10 from either side although they are at war, and 35 without the option when they
// are not.
INSTANTIATE_TEST_SUITE_P(
    MapActionChecks, NationPairChecks,
    ::testing::Values(
        CheckCase{"manipulating a minor", kMapActionManipulation, kFrance, kBavaria, nothing, false, -1},
        CheckCase{"manipulating a major", kMapActionManipulation, kFrance, kAustria, nothing, false, 14},
        CheckCase{"manipulating nobody", kMapActionManipulation, kFrance, -1, nothing, false, 7},
        CheckCase{"manipulating a conquered minor", kMapActionManipulation, kFrance, kBavaria,
                  bavaria_conquered_by_austria, false, 5},
        CheckCase{"manipulating an enemy", kMapActionManipulation, kFrance, kBavaria, france_at_war_with_bavaria,
                  false, 10},
        CheckCase{"both slots in use", kMapActionManipulation, kFrance, kBavaria, both_slots_used, false, 66},
        CheckCase{"manipulated already", kMapActionManipulation, kFrance, kBavaria, france_manipulates_bavaria,
                  false, 67},
        CheckCase{"calling an ally", kMapActionCallAlly, kFrance, -1, nothing, false, -1},
        CheckCase{"peace with an enemy", kMapActionInformalPeace, kFrance, kAustria, france_at_war_with_austria,
                  false, -1},
        CheckCase{"peace with itself", kMapActionInformalPeace, kFrance, kFrance, nothing, false, 9},
        CheckCase{"peace with nobody", kMapActionInformalPeace, kFrance, -1, nothing, false, 7},
        CheckCase{"France and Britain under option 10", kMapActionInformalPeace, kFrance, kBritain,
                  france_at_war_with_britain, true, 11},
        CheckCase{"Britain and France under option 10", kMapActionInformalPeace, kBritain, kFrance,
                  france_at_war_with_britain, true, 11},
        CheckCase{"France and Britain not at war", kMapActionInformalPeace, kFrance, kBritain, nothing, false, 35},
        CheckCase{"peace with a minor", kMapActionInformalPeace, kFrance, kBavaria, france_at_war_with_bavaria,
                  false, 13},
        CheckCase{"access into a major", kMapActionAccess, kFrance, kAustria, nothing, false, -1},
        CheckCase{"access into an enemy", kMapActionAccess, kFrance, kAustria, france_at_war_with_austria, false,
                  10},
        CheckCase{"access while declaring war", kMapActionAccess, kFrance, kAustria, france_declaring_on_austria,
                  false, 10},
        CheckCase{"access into a minor", kMapActionAccess, kFrance, kBavaria, nothing, false, 13},
        CheckCase{"access toward nobody", kMapActionAccess, kAustria, -1, nothing, false, 7},
        CheckCase{"points from a nation at peace", kMapActionDeductVictoryPoints, kFrance, kAustria, nothing, false,
                  35},
        CheckCase{"points without rule 8", kMapActionDeductVictoryPoints, kFrance, kAustria,
                  france_at_war_with_austria, false, 11},
        CheckCase{"points with rule 8", kMapActionDeductVictoryPoints, kFrance, kAustria, france_holds_rule_8, false,
                  -1},
        CheckCase{"points from a minor", kMapActionDeductVictoryPoints, kFrance, kBavaria,
                  france_at_war_with_bavaria, false, 13}));

}  // namespace
}  // namespace ardensk
