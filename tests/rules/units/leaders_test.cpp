// Leaders taking and leaving command, found, repaired and returned.
#include <gtest/gtest.h>

#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/leaders.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// The fixture puts a French leader, two corps, a fleet and a garrison in Paris, but only corps 20
// shares box 0 with the leader, so each attachment can succeed or fail by box and class alone.
class Leaders : public ContextTest {
protected:
    void SetUp() override
    {
        build(s);
        general = &place(s, 10, kFrance, kLeaderClass, kParis, 0);
        // The leader gets the land flag and no naval flag, which is what makes attaching it to
        // fleet 22 fail later on.
        general->land_flag = 1;
        place(s, 20, kFrance, kCorpsClass, kParis, 0, {{FACTOR_INFANTRY, 5}});
        place(s, 21, kFrance, kCorpsClass, kParis, 2);
        place(s, 22, kFrance, kFleetClass, kParis, 4);
        place(s, 23, kFrance, kGarrisonClass, kParis, 1);
    }
    ScenarioBuilder s;
    COUNTER* general = nullptr;
};

TEST_F(Leaders, AttachAndDetach)
{
    // Command is stored at both ends: the corps holds the leader's number, while the leader holds
    // only a marker that it commands someone. Finding the commanded unit therefore means looking
    // for the unit that names the leader.
    EXPECT_EQ(attach_leader(20, 10), 1);
    EXPECT_EQ(unit_info[20].leader_link, 10);
    EXPECT_EQ(unit_info[10].leader_link, kLeaderLinkCommanding);
    EXPECT_EQ(find_unit_commanded_by(10), 20);
    detach_leader(10);
    EXPECT_EQ(unit_info[20].leader_link, -1);
    EXPECT_EQ(unit_info[10].leader_link, -1);
    EXPECT_EQ(find_unit_commanded_by(10), -1);
    EXPECT_EQ(find_unit_commanded_by(-1), -1);
}

TEST_F(Leaders, RefusedAttachmentsStillDetach)
{
    struct Case {
        const char* what;
        int unit;
        int expected;
    };
    const Case cases[] = {
        {"a fleet needs the naval flag", 22, 0},
        {"a corps in another box", 21, 0},
        {"a garrison in another box", 23, 1},
        {"the leader itself", 10, 0},
    };
    for (const Case& c : cases) {
        // The leader goes back to corps 20 before each case, so the cleared link below shows that
        // the second call dropped the old command even when it returned 0.
        ASSERT_EQ(attach_leader(20, 10), 1);
        EXPECT_EQ(attach_leader(c.unit, 10), c.expected) << c.what;
        EXPECT_EQ(unit_info[20].leader_link, -1) << c.what;  // detached from its former unit
    }
    EXPECT_EQ(attach_leader(20, 21), 0);  // not a leader
}

TEST_F(Leaders, FindingLeaders)
{
    game_state.current_nation = kFrance;
    EXPECT_EQ(find_leader_for_unit(20), 10);
    EXPECT_EQ(find_leader_for_unit(21), -1);  // another box
    EXPECT_EQ(find_leader_for_unit(23), -1);  // garrisons take none
    // Only the current nation changes here, and the same corps no longer finds its leader. The
    // search for an unassigned leader takes its nation as an argument and still answers 10.
    game_state.current_nation = kBritain;
    EXPECT_EQ(find_leader_for_unit(20), -1);
    EXPECT_EQ(find_unassigned_leader(kFrance), 10);
    attach_leader(20, 10);
    EXPECT_EQ(find_unassigned_leader(kFrance), -1);
}

TEST_F(Leaders, RejoinKeepsCommand)
{
    attach_leader(20, 10);
    EXPECT_EQ(rejoin_leader(10), 20);
    // The corps marches off to Lorraine without its leader.
    ainfo[kParis].loc_units[0][1] = -1;
    // Corps 20 is set up again in Lorraine and its link to the leader written anew, so the leader
    // must follow the corps to area and slot.
    s.unit(20, "Fr 20", kFrance, kCorpsClass, kLorraine, 0).leader_link = 10;
    EXPECT_EQ(rejoin_leader(10), 20);
    EXPECT_EQ(unit_info[10].area, kLorraine);
    EXPECT_EQ(unit_info[10].slot, 0);
    EXPECT_EQ(unit_info[10].leader_link, kLeaderLinkCommanding);
    EXPECT_EQ(unit_info[20].leader_link, 10);
    detach_leader(10);
    EXPECT_EQ(rejoin_leader(10), -1);
}

TEST_F(Leaders, FixLinksFreesLeadersNoUnitNames)
{
    unit_info[10].leader_link = kLeaderLinkCommanding;
    fix_leader_links(kFrance);
    EXPECT_EQ(unit_info[10].leader_link, -1);
    attach_leader(20, 10);
    // A corps in the force pool cannot keep its leader, so the repair has to clear both ends of
    // the link.
    unit_info[20].area = LOCATION_FORCE_POOL;
    fix_leader_links(kFrance);
    EXPECT_EQ(unit_info[10].leader_link, -1);
    EXPECT_EQ(unit_info[20].leader_link, -1);
}

TEST_F(Leaders, ReturnFromPoolAndExileButNotCaptivity)
{
    s.unit_off_map(30, "Fr Pooled", kFrance, kLeaderClass, LOCATION_FORCE_POOL);
    s.unit_off_map(31, "Fr Captured", kFrance, kLeaderClass, LOCATION_CAPTURED);
    s.unit_off_map(32, "Fr Corps", kFrance, kCorpsClass, LOCATION_FORCE_POOL);
    return_leaders_from_exile();
    EXPECT_EQ(unit_info[30].area, LOCATION_UNPLACED);
    EXPECT_EQ(change_marks.changed_units[30], 1);
    EXPECT_EQ(unit_info[31].area, LOCATION_CAPTURED);
    EXPECT_EQ(unit_info[32].area, LOCATION_FORCE_POOL);
}

TEST_F(Leaders, AdmiralAtLocation)
{
    COUNTER& admiral = place(s, 40, kFrance, kLeaderClass, kNorthSea, 4);
    admiral.naval_flag = 1;
    place(s, 41, kFrance, kFleetClass, kNorthSea, 4);
    EXPECT_EQ(has_admiral_at_location(41), 1);
    place(s, 42, kFrance, kFleetClass, kNorthSea, 4);
    place(s, 43, kFrance, kFleetClass, kNorthSea, 4);
    // The admiral has not moved; the answer changes because units 40, 42 and 43 now stand beside
    // fleet 41, where before there was only unit 40.
    EXPECT_EQ(has_admiral_at_location(41), 0);  // three others of its nation
    EXPECT_EQ(has_admiral_at_location(-1), 0);
}

TEST_F(Leaders, UnprotectedEnemyLeader)
{
    place(s, 50, kBritain, kLeaderClass, kKent, 0);
    place(s, 51, kBritain, kLeaderClass, kKent, 2);
    EXPECT_EQ(find_unprotected_enemy_leader(kFrance, kKent), 51);  // the higher number
    // The guard shares box 2 with leader 51, yet leader 50 in box 0 is not reported either.
    COUNTER& guard = place(s, 52, kBritain, kCorpsClass, kKent, 2);
    EXPECT_EQ(find_unprotected_enemy_leader(kFrance, kKent), -1);
    guard.movement = 0;
    EXPECT_EQ(find_unprotected_enemy_leader(kFrance, kKent), 51);  // no movement, no factors
    EXPECT_EQ(find_unprotected_enemy_leader(kPrussia, kKent), -1);
}

}  // namespace
}  // namespace ardensk
