// The computer's rolls for reinforcements from the areas around its battle
// at Ulm: France attacks Austria, and French corps stand in Danube (plain
// border), Black Forest (forest behind a difficult border) and Alps (behind
// an obstacle), with the French spare dice set for each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/battle_reinforcement_rolls.h"
#include "games/player_record.h"
#include "model/context/developer_dice_switches.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/session/screen_layouts.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "model/util/version.h"
#include "rules/nations/nation_codes.h"
#include "rules/units/leaders.h"
#include "support/case_print.h"
#include "theatre_fixture.h"

namespace ardensk {

namespace {

constexpr int kAttacker = 1;  ///< the French corps in the battle
constexpr int kDanubeArea = 11;       ///< the theatre's Danube
constexpr int kBlackForestArea = 12;  ///< the theatre's Black Forest
constexpr int kDefender = 2;  ///< the Austrian corps in the battle

class BattleReinforcementRolls : public TheatreTest {
protected:
    BattleReinforcementRolls()
    {
        corps(kAttacker, MAJOR_FRANCE, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 10});
        corps(kDefender, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_FIRST, {.infantry = 10});
        battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {kAttacker}, {kDefender}).round = 2;
        computer_seat(MAJOR_FRANCE, PLAYER_TYPE_HARD_AI);
        battle_layout();
        screen_add_unit(kAttacker, "wqmlcombat", "Aunits");
        clear_debug_log();
    }

    // The battle window's layout: 40 controls for each side's units and
    // one for each side's leader.
    static void battle_layout()
    {
        SCREEN& layout = screens[5];
        clear_record(layout);
        set_text(layout.name, "wqmlcombat");
        for (auto& layer : layout.control_unit)
            for (std::int32_t& unit : layer) unit = -1;
        for (int c = 0; c < 40; ++c) {
            set_text(layout.control_name[c], "Aunits");
            set_text(layout.control_name[40 + c], "Dunits");
        }
        set_text(layout.control_name[80], "Aleader");
        set_text(layout.control_name[81], "Dleader");
        screen_select("wqmlcombat");
    }

    // A French corps of the strategic rating, free to march.
    COUNTER& french(int id, int area, int rating)
    {
        COUNTER& u = corps(id, MAJOR_FRANCE, area, AREALOC_FIELD_FIRST, {.infantry = 4});
        u.strategic_rating = static_cast<std::int8_t>(rating);
        u.movement = 4;
        return u;
    }

    // The attacker's spare dice from its cursor on.
    static void dice(std::initializer_list<int> dice)
    {
        battle_dice.spare_cursor[0] = 0;
        int n = 0;
        for (int die : dice) battle_dice.spare_dice[n++] = die;
    }

    static bool joined(int unit) { return battles[kUlm][0].units[0][unit] != -1 && unit_info[unit].area == kUlm; }

    static bool logged(const std::string& line)
    {
        const std::vector<std::string>& lines = debug_log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static std::string attempt(int unit, const char* area, int total, int modifier, int die, bool success)
    {
        return std::string(get_unit_display_name(unit)) + " In " + area + " Attempting Reinforcement\nSR " +
               std::to_string(total) + "(" + std::to_string(modifier) + ") ROLL " + std::to_string(die) +
               (success ? " SUCCESS!" : " FAILURE!");
    }
};

// One neighbour's roll: a leader for its area or a corps for itself.
struct RollCase {
    const char* name;
    int seat;           ///< PLAYER_TYPE of France's seat
    bool leader;        ///< a French leader rolls for the area
    int rating;         ///< the strategic rating that rolls
    int area;           ///< the neighbour
    int first_die;      ///< the die of the first (counting) pass
    int second_die;     ///< the die of the roll that decides
    bool always;        ///< the developer switch "Always Reinf"
    int total;          ///< modifier + rating, as the log shows it
    int modifier;       ///< the modifier the log shows
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class ReinforcementRollCases : public BattleReinforcementRolls, public ::testing::WithParamInterface<RollCase> {};

TEST_P(ReinforcementRollCases, ARollSucceedsWhenModifierAndRatingReachTheDie)
{
    const RollCase& c = GetParam();
    player_info[MAJOR_FRANCE].type = c.seat;
    developer_dice_switches().always_reinforce = c.always;
    const int corps = 5;
    COUNTER& u = french(corps, c.area, c.leader ? 0 : c.rating);
    if (c.leader) {
        leader(4, MAJOR_FRANCE, c.area, AREALOC_FIELD_FIRST, c.rating, 1, 1);
        u.strategic_rating = 0;
    }
    dice({c.first_die, c.second_die});
    roll_battle_reinforcements(kUlm, 0, 0);

    const bool switch_on = c.always && developer_switches_active();
    const int die = switch_on ? 0 : c.second_die;
    const bool success = c.total >= die;
    const int rolled = c.leader ? 4 : corps;
    EXPECT_TRUE(logged(attempt(rolled, ainfo[c.area].name, c.total, c.modifier, die, success)));
    EXPECT_EQ(joined(corps), success);
    EXPECT_EQ(battle_dice.spare_cursor[0], 2) << "both passes use the side's dice";
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, ReinforcementRollCases,
    ::testing::Values(
        // A Hard leader of rating 2 in the forest behind a difficult border:
        // 2 - 1 + 2, the -1 counted once.
        RollCase{"HardLeaderOnThree", PLAYER_TYPE_HARD_AI, true, 2, kBlackForestArea, 1, 3, false, 3, 1},
        RollCase{"HardLeaderNotOnFour", PLAYER_TYPE_HARD_AI, true, 2, kBlackForestArea, 1, 4, false, 3, 1},
        // A Medium corps on the plain rolls for itself with +1.
        RollCase{"MediumCorpsOnTwo", PLAYER_TYPE_MED_AI, false, 1, kDanubeArea, 1, 2, false, 2, 1},
        // "Always Reinf" reads the die as 0: rating 1 behind -1 succeeds
        // (a build without the developer switches rolls the 6).
        RollCase{"AlwaysReinfWithRatingOneBehindMinusOne", PLAYER_TYPE_EASY_AI, false, 1, kBlackForestArea,
                 0, 6, true, 0, -1}));

// A neighbour that never sends: behind an obstacle, with a battle of its
// own pending, or at sea in the land combat phase.
enum class Closed { obstacle, pending, sea };

class ClosedNeighbours : public BattleReinforcementRolls, public ::testing::WithParamInterface<Closed> {};

TEST_P(ClosedNeighbours, NeverSendReinforcements)
{
    int area = kAlps;
    if (GetParam() == Closed::pending) {
        area = kDanube;
        ainfo[kDanube].battle_pending = 1;
    }
    if (GetParam() == Closed::sea) {
        area = kNorthSea;
        scenario.connect(kUlm, kNorthSea, BORDER_PLAIN);
        set_phase_type(PHASE_LAND_COMBAT);
    }
    COUNTER& u = corps(5, MAJOR_FRANCE, area, area == kNorthSea ? 4 : AREALOC_FIELD_FIRST, {.infantry = 4});
    u.strategic_rating = 6;
    u.movement = 4;
    dice({1, 1});
    roll_battle_reinforcements(kUlm, 0, 0);
    EXPECT_FALSE(joined(5));
    EXPECT_EQ(battle_dice.spare_cursor[0], 0) << "nothing rolled";
    EXPECT_TRUE(debug_log_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Neighbours, ClosedNeighbours,
                         ::testing::Values(Closed::obstacle, Closed::pending, Closed::sea));

// A corps that Prussia lent France, alone in Danube beside an Austrian
// corps, with or without a French leader rolling for the area.
struct LoanCase {
    bool lender_at_war;  ///< Prussia is at war with Austria
    bool leader;         ///< a French leader rolls for Danube
    bool joins;
};

void PrintTo(const LoanCase& c, std::ostream* os)
{
    print_fields(os, "lender_at_war", c.lender_at_war, "leader", c.leader);
}

class LoanedCorps : public BattleReinforcementRolls, public ::testing::WithParamInterface<LoanCase> {};

TEST_P(LoanedCorps, JoinsOnlyWhenItsLenderIsAtWarWithTheEnemy)
{
    if (GetParam().lender_at_war) set_war(MAJOR_PRUSSIA, MAJOR_AUSTRIA);
    french(5, kDanube, 6).lender = MAJOR_PRUSSIA;
    corps(6, MAJOR_AUSTRIA, kDanube, AREALOC_FIELD_OPPOSING, {.infantry = 4}).movement = 4;
    if (GetParam().leader) leader(4, MAJOR_FRANCE, kDanube, AREALOC_FIELD_FIRST, 6, 1, 1);
    dice({1, 1, 1, 1});
    roll_battle_reinforcements(kUlm, 0, 0);
    EXPECT_EQ(joined(5), GetParam().joins);
    EXPECT_FALSE(joined(6)) << "an enemy corps never joins";
    EXPECT_EQ(unit_info[6].area, kDanube);
}

INSTANTIATE_TEST_SUITE_P(Loans, LoanedCorps,
                         ::testing::Values(LoanCase{true, false, true}, LoanCase{false, false, false},
                                           LoanCase{true, true, true}, LoanCase{false, true, false}));

// With the side's list full no corps rolls for itself.
class ListRoom : public BattleReinforcementRolls, public ::testing::WithParamInterface<int> {};

TEST_P(ListRoom, ThirtyListedUnitsLeaveNoRoom)
{
    for (int n = 1; n < GetParam(); ++n) {
        corps(100 + n, MAJOR_FRANCE, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 1});
        screen_add_unit(100 + n, "wqmlcombat", "Aunits");
    }
    ASSERT_EQ(screen_count_units("Aunits"), GetParam());
    french(5, kDanube, 6);
    dice({1, 1});
    roll_battle_reinforcements(kUlm, 0, 0);
    const bool room = GetParam() < 30;
    EXPECT_EQ(joined(5), room);
    EXPECT_EQ(logged(attempt(5, "Danube", 8, 2, 1, true)), room);
}

INSTANTIATE_TEST_SUITE_P(Listed, ListRoom, ::testing::Values(29, 30));

TEST_F(BattleReinforcementRolls, AJoiningCorpsAndItsLeaderAreToldInTheLogAndTheHeadlines)
{
    french(5, kDanube, 0);
    leader(4, MAJOR_FRANCE, kDanube, AREALOC_FIELD_FIRST, 2, 1, 1).land_flag = 1;
    ASSERT_EQ(attach_leader(5, 4), 1);
    dice({1, 1});
    roll_battle_reinforcements(kUlm, 0, 0);

    ASSERT_TRUE(joined(5));
    EXPECT_EQ(screen_find_unit_control(5), "Aunits");
    EXPECT_EQ(unit_info[4].area, kUlm) << "the leader marched with its corps";
    EXPECT_NE(battles[kUlm][0].units[0][4], -1);
    EXPECT_EQ(screen_find_unit_control(4), "Aleader") << "the side had no commander";
    EXPECT_EQ(battles[kUlm][0].units[0][5], get_unit_size_class(5)) << "listed at its size class";
    EXPECT_TRUE(logged("AI Rolling For Reinforcements"));
    for (const int unit : {5, 4}) {
        const std::string line = std::string("R2: France ") + get_unit_display_name(unit) + " Reinforced Battle";
        EXPECT_TRUE(has_headline(line + " At Ulm")) << line;
        EXPECT_TRUE(std::any_of(std::begin(combat_block.battle_log), std::end(combat_block.battle_log),
                                [&](const auto& entry) { return line == entry; }))
            << line;
    }
}

}  // namespace

}  // namespace ardensk
