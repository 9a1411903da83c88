// Who besieges a city, the battles a move brings about, and besiegers
// lifted out for a battle and put back after it.
#include <gtest/gtest.h>

#include <vector>

#include "model/areas/area_record.h"
#include "model/areas/sieges.h"
#include "model/areas/siege_contacts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/areas/city_control.h"
#include "rules/areas/siege_moves.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Puts up the query map for each test. The table tests call build(s) again for each row, since
// units and flags would otherwise pile up in London.
class Sieges : public ContextTest {
protected:
    void SetUp() override { build(s); }

    // A British garrison in one city box of London and French corps in the
    // other, the siege flag set.
    void besiege_london(int garrison_box, int french_box)
    {
        // The garrison is unit 30 and the French corps unit 31. The tests that use this helper
        // look the two up by these numbers.
        place(s, 30, kBritain, kGarrisonClass, kLondon, garrison_box, {{FACTOR_INFANTRY, 3}});
        place(s, 31, kFrance, kCorpsClass, kLondon, french_box, {{FACTOR_INFANTRY, 6}});
        ainfo[kLondon].siege = 1;
    }

    ScenarioBuilder s;
};

TEST_F(Sieges, TheSideWithoutAGarrisonBesiegesWhoeverMoves)
{
    struct Case {
        const char* what;
        int box3_class;  // of the French unit in box 3
        int box1_class;  // of the British unit in box 1
        int current;
        int expected;
    };
    // A garrison on one side makes the other side the besieger, even when the garrison's nation is
    // on the move. With no garrison the moving nation besieges if it is the stronger: France with
    // 6 factors against 2 does, Britain with 2 against 6 gives -1. With garrisons on both sides
    // and a third nation moving there is no besieger.
    const Case cases[] = {
        {"garrison in box 1 only", kCorpsClass, kGarrisonClass, kBritain, kFrance},
        {"garrison in box 3 only", kGarrisonClass, kCorpsClass, kFrance, kBritain},
        {"no garrison, the stronger mover", kCorpsClass, kCorpsClass, kFrance, kFrance},
        {"no garrison, the weaker mover", kCorpsClass, kCorpsClass, kBritain, -1},
        {"both garrisons, a mover outside the pair", kGarrisonClass, kGarrisonClass, kPrussia, -1},
    };
    for (const Case& c : cases) {
        build(s);
        place(s, 30, kFrance, c.box3_class, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 6}});
        place(s, 31, kBritain, c.box1_class, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
        game_state.current_nation = c.current;
        EXPECT_EQ(city_besieger(kLondon), c.expected) << c.what;
    }
    build(s);
    place(s, 30, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING);
    place(s, 31, kPrussia, kGarrisonClass, kLondon, AREALOC_CITY_FIRST);
    // One garrison would settle the matter, but France and Prussia are not at war, and without war
    // there is no besieger.
    EXPECT_EQ(city_besieger(kLondon), -1) << "a pair at peace";
    build(s);
    place(s, 30, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 1}});
    // Unit number 0 must not be read as no unit. If it were passed over as a garrison, Britain, on
    // the move and with 9 factors against 1, would come out as the besieger in place of France.
    place(s, 0, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 9}});
    game_state.current_nation = kBritain;
    EXPECT_EQ(city_besieger(kLondon), kFrance) << "unit 0 is a garrison like any other";
}

TEST_F(Sieges, TheBesiegerIsTheFirstNationAtWarAcrossTheCityBoxesOfSeveralNations)
{
    struct Case {
        const char* what;
        std::vector<int> outside;  // corps in city box 3, in this order
        std::vector<int> inside;   // garrisons in city box 1, in this order
        int expected;
    };
    // Both boxes are searched for a pair at war. Prussia is skipped in the first row because it is
    // at peace with Britain, and in the third row the British garrison counts although a Prussian
    // one stands before it. In the second row Bavaria is at war through its controller, yet the
    // answer is Bavaria itself and not France.
    const Case cases[] = {
        {"a nation at peace listed before one at war", {kPrussia, kFrance}, {kBritain}, kFrance},
        {"a free state judged by its controller", {kSaxony, kBavaria, kPrussia}, {kBritain}, kBavaria},
        {"the holder at war behind one at peace", {kFrance}, {kPrussia, kBritain}, kFrance},
        {"nobody outside at war with anyone inside", {kPrussia, kSaxony}, {kBritain, kSaxony}, -1},
    };
    for (const Case& c : cases) {
        build(s);
        // Numbers run on from 30 in the order of the two lists, so the units enter each box in the
        // order the row gives.
        int id = 30;
        for (int n : c.outside) place(s, id++, n, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 6}});
        for (int n : c.inside) place(s, id++, n, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
        game_state.current_nation = kBritain;
        EXPECT_EQ(city_besieger(kLondon), c.expected) << c.what;
    }
    build(s);
    place(s, 30, kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING, {{FACTOR_INFANTRY, 6}});
    place(s, 31, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    // Changes the unit's own area but not the list of the box, which still names unit 30. The
    // function has to check the unit itself and may not rely on the list.
    unit_info[30].area = kParis;
    EXPECT_EQ(city_besieger(kLondon), -1) << "a list entry whose unit stands elsewhere";
}

TEST_F(Sieges, ContactSetsThePendingBattleAndTheSiege)
{
    struct Case {
        const char* what;
        int enemy;
        int box;       // of the enemy; the French stand opposite
        bool besieged;
        int pending;
        int siege;
    };
    // War decides the pending battle, but the siege flag stays as it was set in every row. The
    // last row shows the exception for the field: enemies at war there bring no pending battle
    // while the area is besieged.
    const Case cases[] = {
        {"siege pair at war", kBritain, AREALOC_CITY_FIRST, true, 1, 1},
        {"siege pair at peace", kPrussia, AREALOC_CITY_FIRST, true, 0, 1},
        {"field pair at war", kBritain, AREALOC_FIELD_FIRST, false, 1, 0},
        {"field pair at peace", kPrussia, AREALOC_FIELD_FIRST, false, 0, 0},
        {"field pair in a besieged area", kBritain, AREALOC_FIELD_FIRST, true, 0, 1},
    };
    for (const Case& c : cases) {
        build(s);
        place(s, 30, c.enemy, kCorpsClass, kLondon, c.box, {{FACTOR_INFANTRY, 3}});
        // The opposing box is two further on: city box 1 faces box 3, and field box 0 faces box 2.
        place(s, 31, kFrance, kCorpsClass, kLondon, c.box + 2, {{FACTOR_INFANTRY, 6}});
        ainfo[kLondon].siege = c.besieged ? 1 : 0;
        const ContextSnapshot before;
        // Both marking functions run for each row, so a row also checks that the one not concerned
        // adds nothing.
        mark_siege_battles(kFrance);
        mark_field_battles(kFrance);
        EXPECT_EQ(ainfo[kLondon].battle_pending, c.pending) << c.what;
        EXPECT_EQ(ainfo[kLondon].siege, c.siege) << c.what;
        EXPECT_TRUE(before.unmarked_changes().empty()) << c.what;
    }
    clear_all_contact_flags();
    EXPECT_EQ(ainfo[kLondon].battle_pending, 0);
}

TEST_F(Sieges, AnEntryAtWarWithTheBesiegerMayLiftTheSiege)
{
    struct Case {
        const char* what;
        int nation;
        int phase_type;
        int expected;
    };
    const Case cases[] = {
        {"the besieger's own corps", kFrance, PHASE_LAND_MOVE, 0},
        {"a relieving British corps", kBritain, PHASE_LAND_MOVE, 1},
        {"a British corps in a naval phase", kBritain, PHASE_NAVAL_MOVE, 0},
    };
    for (const Case& c : cases) {
        build(s);
        besiege_london(AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING);
        // The type of the phase is looked up through the phase index, so the definition in slot 0
        // is changed and the game is then put in that phase.
        phase_defs[0].type = c.phase_type;
        game_state.phase = 0;
        // The unit already stands in the field box when the function is asked about its entry.
        place(s, 32, c.nation, kCorpsClass, kLondon, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 1}});
        // The result only says whether the siege may be lifted. The flag is still 1 afterwards
        // even where the answer is 1, so a caller has to act on the answer.
        EXPECT_EQ(update_siege_on_entry(32, kLondon), c.expected) << c.what;
        EXPECT_EQ(ainfo[kLondon].siege, 1) << c.what;
    }
}

TEST_F(Sieges, ASiegeLiftedForABattleIsRestoredAfterIt)
{
    struct Case {
        int garrison_box;
        int besieger_box;
        int field_box;
        // The marker is 1000 plus the city box the besieger came from, 1003 for box 3 and 1001 for
        // box 1. It is the record by which the corps later finds its way back.
        int marker;
    };
    const Case cases[] = {
        {AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING, AREALOC_FIELD_OPPOSING, 1003},
        {AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST, AREALOC_FIELD_FIRST, 1001},
    };
    for (const Case& c : cases) {
        build(s);
        besiege_london(c.garrison_box, c.besieger_box);
        EXPECT_EQ(besieger_city_box(kLondon), c.besieger_box);
        EXPECT_EQ(garrison_city_box(kLondon), c.garrison_box);
        const ContextSnapshot before;
        // Moves the besieger to the field box of its own side, one below its city box: 3 to 2, or
        // 1 to 0. The garrison stays where it is.
        lift_siege_for_battle(kLondon);
        EXPECT_EQ(unit_info[31].slot, c.field_box) << c.marker;
        EXPECT_EQ(unit_info[30].slot, c.garrison_box) << c.marker;
        EXPECT_EQ(battles[kLondon][0].siege_marker, c.marker);
        // The corps has left the city box by now, so the boxes alone no longer tell where it
        // stood.
        EXPECT_EQ(besieger_city_box(kLondon), c.besieger_box) << "read from the marker";
        // Cleared by hand to show that the restore sets the flag again. It is then back at its
        // value in the snapshot, so the check for unmarked changes is not upset by this write.
        ainfo[kLondon].siege = 0;
        restore_siege_after_battle(kLondon);
        EXPECT_EQ(unit_info[31].slot, c.besieger_box) << c.marker;
        // The marker is used up by the restore, so the field is back at -1 for the next battle.
        EXPECT_EQ(battles[kLondon][0].siege_marker, -1);
        EXPECT_EQ(ainfo[kLondon].siege, 1);
        EXPECT_TRUE(before.unmarked_changes().empty()) << c.marker;
    }
}

TEST_F(Sieges, RestoringWithoutAMarkerMovesNobodyButSetsTheFlag)
{
    place(s, 31, kFrance, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING);
    // -1 stands for no siege lifted. With 1003 this corps would be taken from box 2 back to box 3;
    // without a marker it is left in the field.
    battles[kLondon][0].siege_marker = -1;
    // The flag is set whether or not a marker was found, so this should be called only for an area
    // that is to be under siege afterwards.
    restore_siege_after_battle(kLondon);
    EXPECT_EQ(unit_info[31].slot, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(ainfo[kLondon].siege, 1);
}

TEST_F(Sieges, TheCityStaysWithItsHolderWhileFacedAndWhenUnfaced)
{
    besiege_london(AREALOC_CITY_FIRST, AREALOC_CITY_OPPOSING);
    // The French corps in the other city box keeps the matter open, so the holder is returned and
    // the flag is left set.
    EXPECT_EQ(recheck_city_control(kLondon), kBritain) << "the siege goes on";
    EXPECT_EQ(ainfo[kLondon].siege, 1);
    build(s);
    place(s, 30, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST);
    ainfo[kLondon].siege = 1;
    // The holder is named here explicitly, since the function answers with it once nobody else
    // stands in the city.
    ainfo[kLondon].city_controller = kBritain;
    EXPECT_EQ(recheck_city_control(kLondon), kBritain) << "nobody faces the holder";
    // With no opponent left the recheck also ends the siege, so it changes state besides giving an
    // answer.
    EXPECT_EQ(ainfo[kLondon].siege, 0);
}

TEST_F(Sieges, AStaleSiegeFlagIsClearedWhereNoPairIsLeft)
{
    place(s, 30, kBritain, kGarrisonClass, kLondon, AREALOC_CITY_FIRST);
    ainfo[kLondon].siege = 1;
    recheck_siege_flags(-1);
    EXPECT_EQ(ainfo[kLondon].siege, 0);
    // The British garrison is still in its box, but without a besieger opposite it no longer
    // counts as a defender.
    EXPECT_EQ(siege_defender(kLondon), -1);
}

}  // namespace
}  // namespace ardensk
