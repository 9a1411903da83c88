// The troop questions over one side of a battle, the tally from the battle
// window's lists, the hostile garrison and whether a battle needs its
// defender at all.
#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "combat/battle_record_leaders.h"
#include "combat/phase_battles.h"
#include "model/queries/battle_record_sides.h"
#include "model/tables/game_definition_record.h"

namespace ardensk::battle_test {
namespace {

// Side 0 is the attacker and side 1 the defender in all the battles opened here. Placing a counter
// with unit() puts it in an area; a test enters it on a side separately, with list() or by writing
// to the record.
class BattleSides : public BattleFixture {};

TEST_F(BattleSides, TroopQuestionsOfOneSide)
{
    BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
    COUNTER& hussars = unit(30, kBavaria, kCorpsClass, kLorraine, 2, {{FACTOR_CAVALRY, 3}});
    // The box questions answer for the lowest-numbered unit of a side, which is 30 here and 32 for
    // the defender.
    hussars.slot = AREALOC_FIELD_OPPOSING;
    list(b, 0, 30);
    list(b, 0, unit(31, kBavaria, kDepotClass, kLorraine, 2, {{FACTOR_INFANTRY, 1}}).id);
    list(b, 1, unit(32, kBritain, kCorpsClass, kLorraine, 0, {{FACTOR_ARTILLERY, 2}}).id);
    COUNTER& spent = unit(33, kBritain, kCorpsClass, kLorraine, 0, {{FACTOR_INFANTRY, 2}});
    // The current count alone drops to 0. side_has_only_artillery goes by current factors, so
    // units 32 and 33 together still pass as artillery.
    spent.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
    list(b, 1, 33);
    struct Case {
        const char* what;
        int result;
        int expected;
    };
    // The questions are asked while this array is being built, before the battle states change
    // further down. Moving those changes up would alter the answers.
    const Case cases[] = {
        {"the minor fighting alone", get_side_minor_nation(kLorraine, 0, 0), kBavaria},
        {"a major on the side", get_side_minor_nation(kLorraine, 0, 1), -1},
        {"box of the lowest-numbered unit", get_side_first_unit_box(kLorraine, 0, 0), AREALOC_FIELD_OPPOSING},
        {"the same by its other name", get_side_first_unit_location(kLorraine, 0, 1), AREALOC_FIELD_FIRST},
        {"cavalry unit", find_side_unit_with_cavalry(kLorraine, 0, 0), 30},
        {"no cavalry", find_side_unit_with_cavalry(kLorraine, 0, 1), -1},
        {"only cavalry, the depot aside", side_has_only_cavalry(kLorraine, 0, 0), 1},
        {"a corps with infantry at its maximum", side_has_only_cavalry(kLorraine, 0, 1), 0},
        {"only artillery: spent infantry does not count", side_has_only_artillery(kLorraine, 0, 1), 1},
        {"cavalry is not artillery", side_has_only_artillery(kLorraine, 0, 0), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    // Both units of side 0 are marked, so nobody is left to name a minor and the answer falls from
    // kBavaria to -1.
    unit_info[30].battle_state = 2;
    unit_info[31].battle_state = 2;
    EXPECT_EQ(get_side_minor_nation(kLorraine, 0, 0), -1) << "units the map put in are left out";
}

TEST_F(BattleSides, TallyFromTheBattleWindowsLists)
{
    BATTLE& b = open(kLorraine, kFrance, kBritain, BATTLE_TYPE_FIELD);
    list(b, 0, unit(30, kFrance, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 5}}).id);
    // Unit 31 goes straight into the outflank list and not into the main one, so its cavalry must
    // turn up in group 1 of the tally.
    b.outflank_units[0][31] = 2;
    unit(31, kFrance, kCorpsClass, kLorraine, 2, {{FACTOR_CAVALRY, 2}});
    unit(32, kBritain, kCorpsClass, kLorraine, 0, {{FACTOR_MILITIA, 4}});
    // No unit here has guard factors, so a 9 that survives shows the group was neither cleared nor
    // recounted.
    b.tally[0][2][FACTOR_GUARD] = 9;
    tally_battle_side_factors(kLorraine, 0);
    EXPECT_EQ(b.tally[0][0][FACTOR_INFANTRY], 5) << "no window: the main list";
    EXPECT_EQ(b.tally[0][1][FACTOR_CAVALRY], 2) << "no window: the outflank list";
    EXPECT_EQ(b.tally[0][2][FACTOR_GUARD], 9) << "groups 2 and 3 are left as they are";

    // Once the window is up, its controls decide the tally instead of the record's lists. The
    // control's name tells the side and group, and control_unit is indexed by layer first, then by
    // control.
    SCREEN& screen = battle_window(4);
    set_text(screen.control_name[0], "Dunits");
    set_text(screen.control_name[1], "Dunits");
    set_text(screen.control_name[2], "AOunits");
    screen.control_unit[0][1] = 32;
    // The record still has unit 30 in the main list, but the window shows it outflanking. Its 5
    // infantry must therefore move from group 0 to group 1, leaving 0 behind, which also proves
    // that a tally starts afresh and does not add to the last one.
    screen.control_unit[1][2] = 30;
    tally_battle_side_factors(kLorraine, 0);
    EXPECT_EQ(b.tally[1][0][FACTOR_MILITIA], 4);
    EXPECT_EQ(b.tally[0][1][FACTOR_INFANTRY], 5) << "the second layer of the attacker's outflank list";
    EXPECT_EQ(b.tally[0][0][FACTOR_INFANTRY], 0);
    EXPECT_EQ(sum_battle_side_factors(kLorraine, 0, 1, 0, 0), 4);
}

TEST_F(BattleSides, HostileGarrisonOfTheArea)
{
    open(kLorraine, kBritain, kFrance, BATTLE_TYPE_FIELD);
    EXPECT_EQ(area_has_enemy_garrison(kLorraine, 0), 0);
    unit(30, kSaxony, kGarrisonClass, kLorraine, 1, {{FACTOR_INFANTRY, 1}});
    EXPECT_EQ(area_has_enemy_garrison(kLorraine, 0), 0) << "Saxony is at peace with Britain";
    unit_info[30].nation = kBavaria;
    EXPECT_EQ(area_has_enemy_garrison(kLorraine, 0), 1) << "Bavaria is France's free state";
    // Going back to Saxony, which is at peace with Britain, leaves the lender as the sole reason
    // for hostility.
    unit_info[30].nation = kSaxony;
    unit_info[30].lender = kFrance;
    EXPECT_EQ(area_has_enemy_garrison(kLorraine, 0), 1) << "lent by France, at war with Britain";
    EXPECT_EQ(area_has_enemy_garrison(-1, 0), 0);
}

TEST_F(BattleSides, BattlesTheAttackerMayFightAlone)
{
    struct Case {
        const char* what;
        int type;
        int defender_corps;
        int defender_garrisons;
        bool helper_next_door;
        // The answer is 1 when the attacker can go ahead alone and -1 when the defender is needed;
        // it is not a plain true or false.
        int expected;
    };
    // The siege held by one corps has a helper next door and still gives 1, whereas the same
    // helper turns the field battle to -1. Help from a neighbour thus matters in the field and not
    // in that siege.
    const Case cases[] = {
        {"a naval battle", BATTLE_TYPE_NAVAL, 1, 0, false, 1},
        {"trivial combat", BATTLE_TYPE_TRIVIAL, 2, 0, false, 1},
        {"a garrison alone", BATTLE_TYPE_SIEGE, 0, 1, false, 1},
        {"a siege held by one corps", BATTLE_TYPE_SIEGE, 1, 0, true, 1},
        {"one corps in the field, nobody to help", BATTLE_TYPE_FIELD, 1, 0, false, 1},
        {"one corps in the field, help next door", BATTLE_TYPE_FIELD, 1, 0, true, -1},
        {"two corps in the field", BATTLE_TYPE_FIELD, 2, 0, false, -1},
        {"a corps and a garrison", BATTLE_TYPE_SIEGE, 1, 1, false, -1},
    };
    for (const Case& c : cases) {
        // Units and battles of one case would otherwise remain for the next, so the whole world is
        // rebuilt, and the phase set again, before a battle is opened.
        reset_context();
        build(s);
        phase(kBritain, PHASE_LAND_COMBAT);
        BATTLE& b = open(kLorraine, kBritain, kFrance, c.type);
        // Corps and garrisons draw on one run of numbers, so the mixed case gets 30 and 31. The
        // helper's 40 stays clear of them.
        int id = 30;
        for (int i = 0; i < c.defender_corps; ++i)
            list(b, 1, unit(id++, kFrance, kCorpsClass, kLorraine, 2, {{FACTOR_INFANTRY, 3}}).id);
        for (int i = 0; i < c.defender_garrisons; ++i)
            list(b, 1, unit(id++, kFrance, kGarrisonClass, kLorraine, 1, {{FACTOR_INFANTRY, 1}}).id);
        // The helper stands in Paris and is not listed in the battle; its presence in the
        // neighbouring area is what counts.
        if (c.helper_next_door) unit(40, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 2}});
        EXPECT_EQ(battle_needs_no_defender_input(kLorraine, 0), c.expected) << c.what;
    }
}

TEST_F(BattleSides, ContactsOfFieldBoxesAndIrregulars)
{
    unit(30, kFrance, kCorpsClass, kLorraine, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    unit(31, kBritain, kCorpsClass, kLorraine, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 3}});
    unit(32, kFrance, kCorpsClass, kMunich, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 3}});
    unit(33, kPrussia, kCorpsClass, kMunich, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 3}});
    // Set beforehand so that the test can see a new contact clear it.
    ainfo[kLorraine].siege_battle_done = 1;
    // Lorraine and Munich both have units in opposing boxes, but the count is 1 because the
    // nations must also be at war.
    EXPECT_EQ(mark_all_field_contacts(), 1) << "France and Prussia are at peace";
    EXPECT_EQ(ainfo[kLorraine].battle_pending, 1);
    EXPECT_EQ(ainfo[kLorraine].siege_battle_done, 0);
    EXPECT_EQ(ainfo[kMunich].battle_pending, 0);

    // Berlin is filled after the field contacts have been marked, so its flag can come from
    // mark_irregular_contacts alone. The type code set below is what makes this corps an
    // irregular.
    COUNTER& cossack = unit(34, kBritain, kCorpsClass, kBerlin, AREALOC_FIELD_FIRST, {{FACTOR_CAVALRY, 2}});
    set_text(cossack.type_code, kCossackCode);
    unit(35, kFrance, kCorpsClass, kBerlin, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 3}});
    // The wrong phase is tried first: a flag already raised by the movement phase would hide
    // whether this call did nothing.
    phase(kFrance, PHASE_LAND_COMBAT);
    mark_irregular_contacts();
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 0) << "only in a land movement phase";
    phase(kFrance, PHASE_LAND_MOVE);
    mark_irregular_contacts();
    EXPECT_EQ(ainfo[kBerlin].battle_pending, 1);
}

}  // namespace
}  // namespace ardensk::battle_test
