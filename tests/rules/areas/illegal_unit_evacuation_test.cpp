// Which units may stand on another nation's land, and the sweep that
// evacuates those that may not.
#include <gtest/gtest.h>

#include <string>

#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "rules/areas/illegal_unit_evacuation.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Checks the judgement of one unit's right to stand where it is, and the sweep that acts on it. A
// table of cases places one unit under this number, alters relations, access or control, and asks
// unit_stands_legally. The sweep tests place several units, call evacuate_illegal_units once, then
// read the units' new areas and the headline log. The number is shared so that a case's setup can
// reach the unit it is judging.
constexpr int kUnit = 30;

// Each test starts from the held summer map, but the legality table rebuilds the plain map for
// each of its rows.
class IllegalUnits : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
    }
    ScenarioBuilder s;
};

// One row of the legality table; setup changes the world after the unit is placed, and legal is
// the expected answer, 1 or 0.
struct LegalityCase {
    const char* what;
    int nation;      // the unit's nation
    int area;        // where it stands
    bool fleet;      // a fleet (else a corps)
    void (*setup)();  // the relations of the case
    int legal;
};

// Writes the tie into both nations' records, so the holder can be found from either side. On its
// own it turns France's stay in Dresden from legal to illegal.
void saxony_held_by_prussia()
{
    nation_info[kSaxony].relation[kPrussia] = RELATION_FREE_STATE;
    nation_info[kPrussia].relation[kSaxony] = RELATION_FREE_STATE;
}

// Lets rows without special relations go through the same call as the others, since calling a null
// setup would crash.
void nothing() {}

TEST_F(IllegalUnits, TheLegalityTableOfForeignLand)
{
    const LegalityCase cases[] = {
        {"a minor without ties lets anyone stand", kFrance, kDresden, false, nothing, 1},
        {"a major's free state, no tie with its holder", kFrance, kDresden, false, saxony_held_by_prussia, 0},
        {"at war with the minor",
         kFrance, kDresden, false,
         [] {
             saxony_held_by_prussia();
             relate(kFrance, kSaxony, RELATION_WAR);
         },
         1},
        {"allied with the minor's holder",
         kFrance, kDresden, false,
         [] {
             saxony_held_by_prussia();
             relate(kFrance, kPrussia, RELATION_ALLIED);
         },
         1},
        {"access into the minor's holder",
         kFrance, kDresden, false,
         [] {
             saxony_held_by_prussia();
             nation_info[kPrussia].access[kFrance] = 1;
         },
         1},
        {"access does not keep a computer player's fleet",
         kFrance, kDresden, true,
         [] {
             // The same access keeps a corps legal in the row above; here the unit is a fleet and
             // France is played by the computer.
             saxony_held_by_prussia();
             nation_info[kPrussia].access[kFrance] = 1;
             player_info[kFrance].type = PLAYER_TYPE_HARD_AI;
         },
         0},
        {"a major's land without war or access", kFrance, kBerlin, false, nothing, 0},
        {"an alliance alone does not do on a major's land", kFrance, kBerlin, false,
         [] { relate(kFrance, kPrussia, RELATION_ALLIED); }, 0},
        {"at war with the major", kFrance, kBerlin, false, [] { relate(kFrance, kPrussia, RELATION_WAR); }, 1},
        {"access into the major", kFrance, kBerlin, false, [] { nation_info[kPrussia].access[kFrance] = 1; }, 1},
        {"controlling the major's area", kFrance, kBerlin, false, [] { ainfo[kBerlin].controller = kFrance; }, 1},
        {"lent by the area's nation", kFrance, kBerlin, false, [] { unit_info[kUnit].lender = kPrussia; }, 1},
        {"a free state's corps on its holder's land", kBavaria, kParis, false, nothing, 1},
        {"at home", kPrussia, kBerlin, false, nothing, 1},
        {"at sea nothing is judged", kPrussia, kChannel, true, nothing, 1},
    };
    for (const LegalityCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilding keeps one row's ties from leaking into the next. Access into Prussia granted
        // for Dresden would otherwise make the later Berlin row without access legal.
        build(s);
        const int box = c.fleet ? AREALOC_PORT : AREALOC_FIELD_FIRST;
        place(s, kUnit, c.nation, c.fleet ? kFleetClass : kCorpsClass, c.area, box, {{FACTOR_INFANTRY, 3}});
        // Must follow place, because the lent row writes the lender into the unit's own record.
        c.setup();
        EXPECT_EQ(unit_stands_legally(kUnit), c.legal);
    }
}

TEST_F(IllegalUnits, AFleetOffAPortKeepsItsEnemyShutIn)
{
    // A Prussian fleet off Kent, where it has no business but for the French
    // fleet in the port (France is nation 0: found all the same).
    relate(kFrance, kPrussia, RELATION_WAR);
    place(s, kUnit, kPrussia, kFleetClass, kKent, AREALOC_BLOCKADE, {{FACTOR_HEAVY_SHIPS, 2}});
    EXPECT_EQ(unit_stands_legally(kUnit), 0);
    // The French fleet is the one thing that changes between the two calls, so the war with
    // France, not a tie with Kent's holder, makes the stay legal.
    place(s, 31, kFrance, kFleetClass, kKent, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 1}});
    EXPECT_EQ(unit_stands_legally(kUnit), 1);
}

TEST_F(IllegalUnits, TheSweepEvacuatesIllegalStacksWithAHeadline)
{
    // Two French units share the illegal area, yet the sweep reports them in a single headline,
    // checked below.
    place(s, kUnit, kFrance, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kFrance, kCorpsClass, kBerlin, 0, {{FACTOR_CAVALRY, 2}});
    place(s, 32, kPrussia, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 4}});
    place(s, 33, kFrance, kFleetClass, kNorthSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}});
    evacuate_illegal_units();
    EXPECT_EQ(unit_info[kUnit].area, kMunich) << "the nearest land France may use";
    EXPECT_EQ(unit_info[31].area, kMunich);
    EXPECT_EQ(unit_info[32].area, kBerlin);
    EXPECT_EQ(unit_info[33].area, kNorthSea) << "units at sea are never swept";
    // A fatal check, since the next line reads the first headline and must not index an empty
    // list.
    ASSERT_EQ(headline_log().headlines.size(), 1u);
    EXPECT_NE(headline_log().headlines[0].find("France Evacuating Units From Berlin To Munich"), std::string::npos);
}

TEST_F(IllegalUnits, AGameByEmailLeavesTheComputerPlayersUnits)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    player_info[kFrance].type = PLAYER_TYPE_MED_AI;
    // In the sweep test the same French corps in Berlin is moved to Munich; here the play mode and
    // player type hold it in place.
    place(s, kUnit, kFrance, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 3}});
    place(s, 31, kBavaria, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 2}});
    evacuate_illegal_units();
    EXPECT_EQ(unit_info[kUnit].area, kBerlin);
    EXPECT_EQ(unit_info[31].area, kBerlin) << "a minor whose controller the computer plays";
    EXPECT_TRUE(headline_log().headlines.empty());
}

}  // namespace
}  // namespace ardensk
