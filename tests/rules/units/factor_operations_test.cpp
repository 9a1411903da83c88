// Losses spread over the factor types, refills, captures of factors as
// prisoners, excess factors returned to the pool, and factors moved into a
// city's garrison.
#include <gtest/gtest.h>

#include <string>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/units/capture_unit_factors.h"
#include "rules/units/factor_operations.h"
#include "rules/units/garrison_transfer.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Not zero, so that factors pooled for the current turn can be told from those entered at turn 0.
constexpr int kTurn = 4;

// Reads the current count and not the maximum, which losses and refills leave as it was.
int cur(int unit, int type) { return unit_info[unit].factors[type][COUNTER::factor_current]; }

class FactorOperations : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        game_state.turn = kTurn;
        // Empties all 36 pool entries of the four nations, so the counts the pool tests read come
        // only from the call under test. Tests that call build(s) again do not repeat this, and
        // none of them reads a pool.
        for (int n : {kFrance, kBritain, kPrussia, kBavaria})
            for (int e = 0; e < 36; ++e) nation_info[n].pool_type[e] = -1, nation_info[n].pool_turn[e] = -1;
    }
    ScenarioBuilder s;
};

// Losses use up one type before they touch the next, whatever order the factors are listed in.
TEST_F(FactorOperations, DeductionsRunMilitiaInfantryGuardCavalryArtilleryThenShips)
{
    struct Case {
        const char* what;
        int class_index;
        std::initializer_list<std::pair<int, int>> factors;
        int count;
        std::initializer_list<std::pair<int, int>> left;  // current counts afterwards
    };
    // Worked through: 5 losses take 3 militia and 2 of 4 infantry; 4 losses take 1 infantry, 2
    // guard and 1 of 3 cavalry, and the artillery is not reached; 4 ship losses take 2 transports,
    // 1 light and 1 of 3 heavy.
    const Case cases[] = {
        {"militia before infantry", kCorpsClass, {{FACTOR_MILITIA, 3}, {FACTOR_INFANTRY, 4}}, 5,
         {{FACTOR_MILITIA, 0}, {FACTOR_INFANTRY, 2}}},
        {"then guard, then cavalry, artillery last",
         kCorpsClass,
         {{FACTOR_GUARD, 2}, {FACTOR_INFANTRY, 1}, {FACTOR_CAVALRY, 3}, {FACTOR_ARTILLERY, 1}},
         4,
         {{FACTOR_INFANTRY, 0}, {FACTOR_GUARD, 0}, {FACTOR_CAVALRY, 2}, {FACTOR_ARTILLERY, 1}}},
        {"transports, light, then heavy ships", kFleetClass,
         {{FACTOR_TRANSPORTS, 2}, {FACTOR_LIGHT_SHIPS, 1}, {FACTOR_HEAVY_SHIPS, 3}}, 4,
         {{FACTOR_TRANSPORTS, 0}, {FACTOR_LIGHT_SHIPS, 0}, {FACTOR_HEAVY_SHIPS, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case places unit 30 afresh, so the map is rebuilt to clear the one before.
        build(s);
        const int box = c.class_index == kFleetClass ? AREALOC_PORT : AREALOC_FIELD_FIRST;
        place(s, 30, kFrance, c.class_index, kBrest, box, c.factors);
        // False means that the unit still has strength and stays on the map, which the area check
        // below confirms.
        EXPECT_FALSE(deduct_factors_all_types(30, c.count));
        for (const auto& [type, count] : c.left) EXPECT_EQ(cur(30, type), count) << "type " << type;
        EXPECT_EQ(unit_info[30].area, kBrest);
    }
}

// The result is true whenever the unit ends without strength, but what becomes of it depends on
// its kind: a corps goes to the force pool and keeps its record, while a garrison's record is
// freed.
TEST_F(FactorOperations, AUnitLeftWithoutStrengthLeavesTheMap)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 2}});
    place(s, 31, kFrance, kGarrisonClass, kParis, 1, {{FACTOR_MILITIA, 2}});
    place(s, 32, kFrance, kLeaderClass, kLorraine, 0);

    // Asking for 9 from a corps of 2 is allowed; the surplus is dropped and the unit leaves.
    EXPECT_TRUE(deduct_factors_all_types(30, 9));
    EXPECT_EQ(unit_info[30].area, LOCATION_FORCE_POOL);
    // The leader was placed second in this box and now stands first, so the list closes up when a
    // unit leaves.
    EXPECT_EQ(ainfo[kLorraine].loc_units[0][0], 32) << "the corps left its box list";

    EXPECT_TRUE(deduct_factors_all_types(31, 2));
    EXPECT_FALSE(unit_info.used(31)) << "a garrison is deleted";

    EXPECT_TRUE(deduct_factors_all_types(32, 0)) << "a leader has no strength of its own";
    EXPECT_NE(unit_info[32].area, kLorraine);
}

TEST_F(FactorOperations, RefillsLeaveArtilleryAndFillMilitiaOnlyWithoutInfantry)
{
    struct Case {
        const char* what;
        // The maximum decides, not the current count: infantry is set to 0 in all three cases, yet
        // only a corps with no infantry maximum gets its militia back.
        int infantry_max;
        bool insurrection;
        int militia_after;
    };
    const Case cases[] = {
        {"no infantry: militia refilled", 0, false, 4},
        {"infantry: militia stays", 3, false, 1},
        {"insurrection unit: militia always", 3, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(s);
        COUNTER& u = place(s, 30, kFrance, kCorpsClass, kLorraine, 0,
                           {{FACTOR_INFANTRY, c.infantry_max}, {FACTOR_MILITIA, 4}, {FACTOR_ARTILLERY, 2}});
        // The type code alone marks the unit as an insurrection corps; its class stays the
        // ordinary one.
        if (c.insurrection) set_text(u.type_code, kInsurrectionCode);
        // Only the current counts are lowered. The maxima stay in place as the level to refill to,
        // such as 4 for militia.
        u.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
        u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 1;
        u.factors[FACTOR_ARTILLERY][COUNTER::factor_current] = 0;
        refill_unit_factors(30);
        EXPECT_EQ(cur(30, FACTOR_INFANTRY), c.infantry_max);
        EXPECT_EQ(cur(30, FACTOR_MILITIA), c.militia_after);
        EXPECT_EQ(cur(30, FACTOR_ARTILLERY), 0);
    }
}

TEST_F(FactorOperations, InsurrectionUnitsRefillWhileAHomeProvinceIsFree)
{
    auto rising = [&](int id, int area, int box) -> COUNTER& {
        COUNTER& u = place(s, id, kFrance, kCorpsClass, area, box, {{FACTOR_MILITIA, 4}});
        set_text(u.type_code, kInsurrectionCode);
        // All home provinces are cleared first, so France is the only one that can allow the
        // refill.
        for (int& p : u.home_provinces) p = -1;
        u.home_provinces[0] = kProvinceFrance;
        u.factors[FACTOR_MILITIA][COUNTER::factor_current] = 1;
        return u;
    };
    rising(30, kLorraine, 0);
    rising(31, kMunich, AREALOC_CITY_FIRST);
    // The siege and the foreign city controller together shut unit 31 in. The result counts
    // refilled units, so it is 1 and not 2.
    ainfo[kMunich].siege = 1;
    ainfo[kMunich].city_controller = kBavaria;
    EXPECT_EQ(refill_insurrection_units(kFrance), 1) << "the one shut in Bavaria's besieged city is left";
    EXPECT_EQ(cur(30, FACTOR_MILITIA), 4);
    EXPECT_EQ(cur(31, FACTOR_MILITIA), 1);

    // Lowered again, since at 4 of 4 a wrongly granted refill would not show.
    unit_info[30].factors[FACTOR_MILITIA][COUNTER::factor_current] = 1;
    place(s, 32, kBritain, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 5}});
    EXPECT_EQ(refill_insurrection_units(kFrance), 0) << "an enemy stands in the home province";
    EXPECT_EQ(cur(30, FACTOR_MILITIA), 1);
}

// refill_unit_factors does not bring artillery back, so a corps that is zeroed and then refilled
// still ends with the artillery it had.
TEST_F(FactorOperations, ZeroingKeepsArtillery)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_GUARD, 1}, {FACTOR_INFANTRY, 3}, {FACTOR_ARTILLERY, 2}});
    zero_current_factors(30);
    EXPECT_EQ(cur(30, FACTOR_GUARD), 0);
    EXPECT_EQ(cur(30, FACTOR_INFANTRY), 0);
    EXPECT_EQ(cur(30, FACTOR_ARTILLERY), 2);
}

TEST_F(FactorOperations, CapturedLandFactorsBecomeInfantryAndMilitiaPrisoners)
{
    // Guard, infantry and cavalry all count as infantry prisoners, 2 + 3 + 2 = 7, while the 1
    // militia stays militia.
    place(s, 30, kBritain, kCorpsClass, kKent, 0,
          {{FACTOR_GUARD, 2}, {FACTOR_INFANTRY, 3}, {FACTOR_MILITIA, 1}, {FACTOR_CAVALRY, 2}});
    // Written straight into the record, as a corps would not normally hold ships; it shows that
    // the capture stops at the land types.
    unit_info[30].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 1;
    capture_unit_factors(30, kFrance);
    EXPECT_EQ(nation_info[kFrance].prisoners[kBritain][FACTOR_INFANTRY], 7);
    EXPECT_EQ(nation_info[kFrance].prisoners[kBritain][FACTOR_MILITIA], 1);
    // Relies on the land types running without a gap from guard to artillery.
    for (int t = FACTOR_GUARD; t <= FACTOR_ARTILLERY; ++t) EXPECT_EQ(cur(30, t), 0) << "type " << t;
    EXPECT_EQ(cur(30, FACTOR_HEAVY_SHIPS), 1) << "ships are not taken";
}

// The excess is the current count above the maximum: 5 - 3 = 2 infantry and 4 - 1 = 3 cavalry. The
// call for France covers the Bavarian corps too and credits France's pool with its factors.
TEST_F(FactorOperations, ExcessFactorsGoToTheNationsPoolAtOnce)
{
    COUNTER& french = place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 3}});
    COUNTER& bavarian = place(s, 31, kBavaria, kCorpsClass, kMunich, 0, {{FACTOR_CAVALRY, 1}});
    french.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 5;
    bavarian.factors[FACTOR_CAVALRY][COUNTER::factor_current] = 4;
    // Not the number of factors returned, which is 5 here.
    EXPECT_EQ(return_excess_factors_to_pool(kFrance), 550);
    EXPECT_EQ(cur(30, FACTOR_INFANTRY), 3);
    EXPECT_EQ(cur(31, FACTOR_CAVALRY), 1);
    // Entered for turn 0 and not for kTurn, so the factors are available without a wait.
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 0, FACTOR_INFANTRY), 2);
    EXPECT_EQ(force_pool_count_at_turn(kFrance, 0, FACTOR_CAVALRY), 3);
}

// With only cavalry the call ends before the target matters, so a target of -1 gives the same
// result as Paris and the unit is not demobilized.
TEST_F(FactorOperations, AUnitWithoutInfantryOrMilitiaTransfersNothing)
{
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_CAVALRY, 3}});
    EXPECT_EQ(transfer_factors_to_garrison(30, kParis), kTransferNothing);
    EXPECT_EQ(transfer_factors_to_garrison(30, -1), kTransferNothing);
    EXPECT_STREQ(message_buffer, "");
}

TEST_F(FactorOperations, TheTargetCitysGarrisonBoxDecidesWhetherItIsFull)
{
    // Unit 0 stands in a crowded field box of the target: only the city box
    // counts.
    place(s, 0, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 20}});
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 2}, {FACTOR_MILITIA, 1}});
    EXPECT_EQ(transfer_factors_to_garrison(30, kParis), kTransferAllMoved);
    // Paris had no garrison, so the transfer made one, and it stands first in the city box.
    const int garrison = ainfo[kParis].loc_units[AREALOC_CITY_FIRST][0];
    ASSERT_TRUE(unit_is_kind(garrison, UNIT_KIND_GARRISON));
    EXPECT_EQ(cur(garrison, FACTOR_INFANTRY), 2);
    EXPECT_EQ(cur(garrison, FACTOR_MILITIA), 1);
    EXPECT_EQ(cur(30, FACTOR_INFANTRY), 2) << "callers remove the unit";
    EXPECT_NE(std::string(message_buffer).find("France Transferred 3 Factors From "), std::string::npos);
    EXPECT_EQ(headline_log().headlines.size(), 1u);

    // With the city box full, nothing moves.
    place(s, 31, kFrance, kCorpsClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 12}});
    // Unit 30 still has its 2 infantry and 1 militia, because the first transfer did not take them
    // off, so lack of room is the only thing that can stop this call.
    EXPECT_EQ(transfer_factors_to_garrison(30, kParis), kTransferStopped);
    EXPECT_STREQ(message_buffer, "");
}

// Militia counts against the infantry maximum as well. With 3 of 6 filled there is room for 3,
// taken as 2 infantry and 1 militia from a corps that offers 4 and 2, which makes 5 + 1 = 6.
TEST_F(FactorOperations, AGarrisonTakesFactorsUpToItsInfantryMaximum)
{
    COUNTER& g = place(s, 31, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 6}});
    g.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 3;
    place(s, 30, kFrance, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 4}, {FACTOR_MILITIA, 2}});
    // Filled in by the call with the number of each type that moved, which the caller needs when
    // only part of the unit has gone.
    int infantry = 0;
    int militia = 0;
    EXPECT_EQ(transfer_factors_to_garrison(30, kParis, infantry, militia), kTransferStopped);
    EXPECT_EQ(infantry, 2);
    EXPECT_EQ(militia, 1);
    EXPECT_EQ(cur(31, FACTOR_INFANTRY), 5);
    EXPECT_EQ(cur(31, FACTOR_MILITIA), 1);
}

// A target of -1 with infantry or militia to place sends the whole unit to its nation's pool and
// frees its record. The factors are entered for the current turn, unlike returned excess, which
// goes in at turn 0.
TEST_F(FactorOperations, WithNoCityWithRoomTheUnitDemobilizesToThePool)
{
    place(s, 30, kPrussia, kCorpsClass, kBerlin, 0, {{FACTOR_INFANTRY, 3}, {FACTOR_MILITIA, 2}});
    EXPECT_EQ(transfer_factors_to_garrison(30, -1), kTransferStopped);
    // The message is checked in two pieces, so the text between them is left open.
    EXPECT_NE(std::string(message_buffer).find("Max Units Reached! "), std::string::npos);
    EXPECT_NE(std::string(message_buffer).find(" Demobilizing To Pool"), std::string::npos);
    EXPECT_FALSE(unit_info.used(30));
    EXPECT_EQ(force_pool_count_at_turn(kPrussia, kTurn, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count_at_turn(kPrussia, kTurn, FACTOR_MILITIA), 2);
}

}  // namespace
}  // namespace ardensk
