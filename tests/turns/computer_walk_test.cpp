// Two years of a game played by the computer alone, January 1805 to
// December 1806, walked by the sequencing with the usual phase layout.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/battle_record.h"
#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

struct Play {
    int turn;
    int year;
    int month;
    int phase;
    int nation;
};

constexpr int kLastTurn = 24;
constexpr int kSeaBattleArea = 100;
constexpr int kLandBattleArea = 200;
constexpr int kRebels = 40;

class ComputerWalk : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_MED_AI;
        computer.on_turn = [this](const ComputerTurn& turn) { play(turn); };
        face_rebels();
    }

    // The corps of the even nations face rebels in the land battle area,
    // so the end of each such nation's land move builds its battle there
    // again after the battles of the last move are cleared.
    void face_rebels()
    {
        build.nation(kRebels, "Rebels", NATION_KIND_MINOR);
        // Rich ground: the corps live off it and still stand there when the
        // land move ends.
        build.land_area(kLandBattleArea, "Vendee", kRebels, 1).forage = 9;
        build.unit_class(0, "Corps", UNIT_KIND_CORPS, kRebels);
        place_corps(kRebels, AREALOC_FIELD_OPPOSING);
        for (int major = 0; major < kMajorPowerCount; major += 2) {
            place_corps(major, AREALOC_FIELD_FIRST);
            nation_info[major].relation[kRebels] = RELATION_WAR;
            nation_info[kRebels].relation[major] = RELATION_WAR;
        }
    }

    void place_corps(int nation, int box)
    {
        COUNTER& u = build.unit(300 + nation, "Corps", nation, 0, kLandBattleArea, box);
        u.lender = -1;
        u.land_flag = 1;
        u.factors[FACTOR_INFANTRY][0] = u.factors[FACTOR_INFANTRY][1] = 3;
    }

    // The computer's movement meets an enemy in some months and leaves a
    // battle to fight; fighting it in the combat phase ends it. Set as the
    // turn begins: the computer's own routines leave the battles alone.
    void play(const ComputerTurn& turn)
    {
        const int nation = turn.nation;
        record(turn);
        const int index = turn.phase;
        if (index == kNavalMoveIndex && (nation + game_state.turn) % 3 == 0)
            add_pending_battle(build, kSeaBattleArea, nation, BATTLE_TYPE_NAVAL);
        if (index == kLandMoveIndex && nation % 2 == 0)
            add_pending_battle(build, kLandBattleArea, nation, BATTLE_TYPE_FIELD);
        if (index == kNavalCombatIndex) clear_area_battles(kSeaBattleArea);
        if (index == kLandCombatIndex) clear_area_battles(kLandBattleArea);
    }

    // Plays until the first month after the walk, then hands every seat to
    // a human so that the sequencing returns.
    void record(const ComputerTurn& turn)
    {
        if (turn.turn > kLastTurn || plays.size() > 10000) {
            for (int major = 0; major < kMajorPowerCount; ++major) player_info[major].type = PLAYER_TYPE_HUMAN;
            return;
        }
        plays.push_back({turn.turn, turn.year, turn.month, turn.phase, turn.nation});
    }

    // The phase indices played in each turn, in order, without repeats.
    std::map<int, std::vector<int>> phases_by_turn() const
    {
        std::map<int, std::vector<int>> result;
        for (const Play& p : plays) {
            std::vector<int>& phases = result[p.turn];
            if (std::find(phases.begin(), phases.end(), p.phase) == phases.end()) phases.push_back(p.phase);
        }
        return result;
    }

    std::vector<Play> plays;
};

TEST_F(ComputerWalk, TwoYearsFollowTheCalendarAndThePhaseLayout)
{
    const int result = end_player_phase();
    EXPECT_EQ(result, MAJOR_GREAT_BRITAIN);  // the first nation after the walk, played by a human now
    ASSERT_FALSE(plays.empty());

    const auto by_turn = phases_by_turn();
    ASSERT_EQ(by_turn.size(), static_cast<std::size_t>(kLastTurn));
    for (const auto& [turn, phases] : by_turn) {
        const int month = (turn - 1) % 12;
        std::vector<int> expected;
        if (turn == 1) expected.push_back(kSetupIndex);
        for (int index : {kDiplomacyIndex, kBuildsIndex, kNavalMoveIndex, kNavalCombatIndex, kLandMoveIndex,
                          kLandCombatIndex})
            expected.push_back(index);
        if (is_quarter_month(month)) expected.push_back(kEconomicIndex);
        EXPECT_EQ(phases, expected) << "turn " << turn;
    }

    for (const Play& p : plays) {
        // Turn numbers follow the calendar: December rolls over to January.
        EXPECT_EQ(p.turn, turn_of_date(p.year, p.month));
        EXPECT_GE(p.month, 0);
        EXPECT_LE(p.month, 11);
    }
    EXPECT_EQ(plays.front().year, 1805);
    EXPECT_EQ(plays.back().year, 1806);
    EXPECT_EQ(plays.back().month, 11);
}

TEST_F(ComputerWalk, EachNationPlaysEachPhaseOnceInOrder)
{
    end_player_phase();
    std::map<std::pair<int, int>, std::vector<int>> nations;  // (turn, phase) -> nations
    for (const Play& p : plays) nations[{p.turn, p.phase}].push_back(p.nation);

    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6};
    for (const auto& [key, played] : nations) {
        const auto [turn, phase] = key;
        if (phase == kNavalCombatIndex || phase == kLandCombatIndex) continue;
        // France's setup was ended by the first call, before the computer took over.
        const std::vector<int> expected =
            phase == kSetupIndex ? std::vector<int>{1, 2, 3, 4, 5, 6} : all;
        EXPECT_EQ(played, expected) << "turn " << turn << " phase " << phase;
    }
}

TEST_F(ComputerWalk, CombatFollowsTheMovementOfTheNationThatFoundABattle)
{
    end_player_phase();
    int combats = 0;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const Play& p = plays[i];
        const bool naval = p.phase == kNavalMoveIndex;
        const bool land = p.phase == kLandMoveIndex;
        if (naval || land) {
            const bool battle = naval ? (p.nation + p.turn) % 3 == 0 : p.nation % 2 == 0;
            const bool combat_next = i + 1 < plays.size() && plays[i + 1].phase == p.phase + 1 &&
                                     plays[i + 1].nation == p.nation && plays[i + 1].turn == p.turn;
            EXPECT_EQ(combat_next, battle) << "turn " << p.turn << " nation " << p.nation << " phase " << p.phase;
        }
        if (p.phase == kNavalCombatIndex || p.phase == kLandCombatIndex) {
            ++combats;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(plays[i - 1].phase, p.phase - 1);
            EXPECT_EQ(plays[i - 1].nation, p.nation);
        }
    }
    EXPECT_GT(combats, 0);
}

TEST_F(ComputerWalk, EconomicPhaseOnlyInQuarterMonths)
{
    end_player_phase();
    std::set<int> months;
    int economic_plays = 0;
    for (const Play& p : plays) {
        if (p.phase != kEconomicIndex) continue;
        months.insert(p.turn);
        ++economic_plays;
        EXPECT_TRUE(is_quarter_month(p.month)) << "turn " << p.turn;
    }
    EXPECT_EQ(months, (std::set<int>{3, 6, 9, 12, 15, 18, 21, 24}));
    EXPECT_EQ(economic_plays, 8 * kMajorPowerCount);
}

TEST_F(ComputerWalk, SkipFlagsOnceAndAlways)
{
    set_skip_flag(MAJOR_SPAIN, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    set_skip_flag(MAJOR_PRUSSIA, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ONCE);
    set_skip_flag(MAJOR_TURKEY, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);
    set_skip_flag(MAJOR_RUSSIA, PHASE_SKIP_SLOT_DIPLOMACY, PHASE_SKIP_ALWAYS);
    end_player_phase();

    std::map<std::pair<int, int>, int> count;  // (nation, phase) -> plays
    std::set<int> prussia_build_turns;
    std::set<int> turkey_naval_turns;
    for (const Play& p : plays) {
        ++count[{p.nation, p.phase}];
        if (p.nation == MAJOR_PRUSSIA && p.phase == kBuildsIndex) prussia_build_turns.insert(p.turn);
        if (p.nation == MAJOR_TURKEY && p.phase == kNavalMoveIndex) turkey_naval_turns.insert(p.turn);
    }
    EXPECT_EQ((count[{MAJOR_SPAIN, kBuildsIndex}]), 0);
    EXPECT_EQ((count[{MAJOR_RUSSIA, kDiplomacyIndex}]), 0);
    EXPECT_EQ((count[{MAJOR_RUSSIA, kBuildsIndex}]), kLastTurn);
    EXPECT_EQ(prussia_build_turns.size(), static_cast<std::size_t>(kLastTurn - 1));
    EXPECT_EQ(prussia_build_turns.count(1), 0u);
    EXPECT_EQ(turkey_naval_turns.size(), static_cast<std::size_t>(kLastTurn - 1));
    EXPECT_EQ(turkey_naval_turns.count(1), 0u);

    // Announced each time the phase was passed over.
    EXPECT_EQ(count_headlines("Spain Passed The Builds Phase"), kLastTurn);
    EXPECT_EQ(count_headlines("Prussia Passed The Builds Phase"), 1);
    EXPECT_EQ(count_headlines("Turkey Passed The Naval Movement Phase"), 1);
    EXPECT_EQ(count_headlines("Russia Passed The Diplomacy Phase"), kLastTurn);
    EXPECT_EQ(nation_info[MAJOR_SPAIN].phase_skip[1], PHASE_SKIP_ALWAYS);
}

TEST_F(ComputerWalk, HeadlinesOfComputerTurns)
{
    end_player_phase();
    // France opens January 1807 before the seats go back to humans.
    EXPECT_EQ(count_headlines("All Playing Diplomacy ..."), kLastTurn * kMajorPowerCount + 1);
    EXPECT_EQ(count_headlines("Spain Playing Land Movement ..."), kLastTurn);
    EXPECT_EQ(count_headlines("Great Britain Playing Setup ..."), 1);
}

TEST_F(ComputerWalk, VictoryEndsTheWalk)
{
    nation_info[MAJOR_RUSSIA].vp = 40;
    nation_info[MAJOR_RUSSIA].vp_needed = 40;
    EXPECT_EQ(end_player_phase(), kVictoryResult);
    EXPECT_EQ(game_state.turn, 3);
    EXPECT_EQ(game_state.phase, kEconomicIndex);
    EXPECT_EQ(game_state.current_nation, MAJOR_RUSSIA);
    ASSERT_FALSE(plays.empty());
    const Play& last = plays.back();
    EXPECT_EQ(last.phase, kEconomicIndex);
    EXPECT_EQ(last.nation, MAJOR_TURKEY);
}

}  // namespace
}  // namespace ardensk
