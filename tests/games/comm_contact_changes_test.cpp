// What a part honestly changes of another nation's records and a turn file
// carries: the pairing of the contacts where forces meet, an enemy city
// taken where the sender's corps entered, the contact flag a battle fought
// there cleared, the mark of a city assaulted, and an enemy unit the
// sender's corps fought put out until a later turn. All are taken on the
// receiving machine.
#include <gtest/gtest.h>

#include <string>

#include "games/comm_file_apply.h"
#include "games/comm_file_writer.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"

namespace ardensk {
namespace {

constexpr int kCommDover = 6;  ///< a British area beside London, made by the tests that need it

class CommContactChanges : public CommTest {
protected:
    // France and Great Britain at war, on the machine that is live.
    static void at_war()
    {
        nation_info[kCommFrance].relation[kCommBritain] = RELATION_WAR;
        nation_info[kCommBritain].relation[kCommFrance] = RELATION_WAR;
    }

    // France's corps marches from Paris into London's field, as the move
    // that takes the city or fights the British there.
    static void french_corps_enters_london()
    {
        ASSERT_GE(remove_from_area(kCommParis, AREALOC_FIELD_FIRST, kCommFrenchCorps), 0);
        ASSERT_EQ(add_to_area(kCommFrenchCorps, kCommLondon, AREALOC_FIELD_OPPOSING), kPlacementDone);
        mark_unit_changed(kCommFrenchCorps);
    }

    // France's turn file of what it changed, taken on Britain's machine at
    // war as France's is (London's city held by the British there when
    // `british_city`): nothing refused.
    void take_frances_file_at_war(bool british_city)
    {
        const std::string path = write_turn_file(kCommFrance);
        ASSERT_FALSE(path.empty());
        become_machine(kCommBritain);
        at_war();
        if (british_city) ainfo[kCommLondon].city_controller = kCommBritain;
        EXPECT_EQ(process_move_file(path), 1);
        EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    }
};

TEST_F(CommContactChanges, AnotherNationsUnitPairedAfreshForTheContactsOfThePhaseIsTaken)
{
    unit_info[kCommBritishCorps].battle_state = 1;
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    staged->units[staged->header.unit_count] = unit_info[kCommBritishCorps];
    staged->units[staged->header.unit_count].battle_state = 0;
    ++staged->header.unit_count;
    write_staged(path, *staged);

    become_machine(kCommBritain);
    unit_info[kCommBritishCorps].battle_state = 1;
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(unit_info[kCommBritishCorps].battle_state, 0);
}

TEST_F(CommContactChanges, TheCityOfAnEnemysAreaTakenIsTaken)
{
    at_war();
    french_corps_enters_london();
    ainfo[kCommLondon].city_controller = kCommFrance;
    mark_area_changed(kCommLondon);
    take_frances_file_at_war(false);
    EXPECT_EQ(ainfo[kCommLondon].city_controller, kCommFrance);
    EXPECT_EQ(ainfo[kCommLondon].controller, kCommBritain);
}

// The writer's corps marched into London against the British and fought its
// battle there, which cleared the contact flag; placing the corps on the
// receiving machine sets it again, as the march did, and the writer's flag
// is taken after it.
TEST_F(CommContactChanges, TheContactFlagABattleClearedStaysClearedWhereTheReceivedUnitsMeetTheEnemy)
{
    at_war();
    ainfo[kCommLondon].city_controller = kCommBritain;
    ASSERT_GE(remove_from_area(kCommParis, AREALOC_FIELD_FIRST, kCommFrenchCorps), 0);
    ASSERT_EQ(add_to_area(kCommFrenchCorps, kCommLondon, AREALOC_FIELD_OPPOSING), kPlacementDone);
    ASSERT_EQ(ainfo[kCommLondon].battle_pending, 1) << "the march into London meets the British";
    ainfo[kCommLondon].battle_pending = 0;
    mark_unit_changed(kCommFrenchCorps);
    take_frances_file_at_war(true);
    EXPECT_EQ(unit_info[kCommFrenchCorps].area, kCommLondon);
    EXPECT_EQ(ainfo[kCommLondon].battle_pending, 0);
}

// The writer's corps assaulted London's city this turn, which no other
// assault may follow; the receiving machine holds the same mark.
TEST_F(CommContactChanges, TheMarkOfACityAssaultedThisTurnTravelsWithTheArea)
{
    at_war();
    ainfo[kCommLondon].siege_battle_done = 1;
    mark_area_changed(kCommLondon);
    take_frances_file_at_war(false);
    EXPECT_EQ(ainfo[kCommLondon].siege_battle_done, 1);
}

// A unit the writer's battle put out of the game until a later turn (as a
// wounded leader is) has no box to be placed in: the reader keeps the turn
// of its return as its place.
TEST_F(CommContactChanges, AnEnemyUnitOutUntilALaterTurnKeepsTheTurnOfItsReturn)
{
    at_war();
    french_corps_enters_london();
    constexpr int kBackAtTurnFour = LOCATION_AVAILABLE_BASE - 4;
    ASSERT_GE(remove_from_area(kCommLondon, AREALOC_FIELD_FIRST, kCommBritishCorps), 0);
    unit_info[kCommBritishCorps].area = kBackAtTurnFour;
    unit_info[kCommBritishCorps].slot = LOCATION_FORCE_POOL;
    mark_unit_changed(kCommBritishCorps);
    take_frances_file_at_war(false);
    EXPECT_EQ(unit_info[kCommBritishCorps].area, kBackAtTurnFour);
    EXPECT_EQ(unit_info[kCommBritishCorps].slot, LOCATION_FORCE_POOL);
    EXPECT_EQ(ainfo[kCommLondon].loc_units[AREALOC_FIELD_FIRST][0], -1);
}

// A move off the map (into the force pool) changes a unit's place only:
// the slot stays as it was, and the reader keeps it so.
TEST_F(CommContactChanges, AnEnemyUnitMovedIntoItsPoolKeepsTheSlotItsMoveLeft)
{
    at_war();
    french_corps_enters_london();
    ASSERT_GE(remove_from_area(kCommLondon, AREALOC_FIELD_FIRST, kCommBritishCorps), 0);
    unit_info[kCommBritishCorps].area = LOCATION_FORCE_POOL;
    ASSERT_EQ(unit_info[kCommBritishCorps].slot, -1);
    mark_unit_changed(kCommBritishCorps);
    take_frances_file_at_war(false);
    EXPECT_EQ(unit_info[kCommBritishCorps].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[kCommBritishCorps].slot, -1);
}

// The battle France's corps fought in London cost the British corps its
// factors and sent it back to a neighbouring area: both are what the
// battle gives, and are taken.
TEST_F(CommContactChanges, AnEnemyCorpsLossesAndRetreatFromTheSendersBattleAreTaken)
{
    at_war();
    build.land_area(kCommDover, "Dover", kCommBritain, 1);
    build.connect(kCommLondon, kCommDover, 1);
    french_corps_enters_london();
    ASSERT_GE(remove_from_area(kCommLondon, AREALOC_FIELD_FIRST, kCommBritishCorps), 0);
    ASSERT_EQ(add_to_area(kCommBritishCorps, kCommDover, AREALOC_FIELD_FIRST), kPlacementDone);
    unit_info[kCommBritishCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    mark_unit_changed(kCommBritishCorps);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    at_war();
    build.land_area(kCommDover, "Dover", kCommBritain, 1);
    build.connect(kCommLondon, kCommDover, 1);
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(unit_info[kCommBritishCorps].area, kCommDover);
    EXPECT_EQ(unit_info[kCommBritishCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 2);
}

// France's corps carries the corps of the state France holds free: a unit
// France plays, which its file may name as cargo.
TEST_F(CommContactChanges, CargoOfAUnitTheSenderPlaysIsTaken)
{
    unit_info[kCommFrenchCorps].cargo[0] = kCommMinorCorps;
    mark_unit_changed(kCommFrenchCorps);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    become_machine(kCommBritain);
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(unit_info[kCommFrenchCorps].cargo[0], kCommMinorCorps);
}

}  // namespace
}  // namespace ardensk
