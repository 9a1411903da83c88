// The end of France's land movement on the demo scenario: a French corps
// that moved into an Austrian corps's area, with France and Austria at
// war, makes a field battle that the land-combat phase finds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "built_scenario.h"
#include "combat/battle_record_leaders.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/phase_battles.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_morale.h"
#include "model/queries/battle_records.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/tables/rules_table_record.h"
#include "model/tables/table_project_file.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "support/battle_days.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;

class DemoPhaseBattles : public ContextTest {
protected:
    void SetUp() override { load_demo(); }

    // The demo scenario, its game definition, combat tables and texts, on a
    // fresh program state.
    static void load_demo()
    {
        reset_context();
        ASSERT_EQ(test::load_built_scenario(), DB_OK);
        set_game_folder(test::built_game_folder());
        char name[kGdfNameSize] = {};
        ASSERT_EQ(find_gdf_file(name), 1);
        load_gdf(name, 1);
        const std::string tables = (test::built_game_folder() / "Data" / "tables" / "wqmnw.tbl").string();
        ASSERT_EQ(read_tables_file(tables.c_str()), kRulesTableCount);
        ASSERT_EQ(load_program_texts(), "");
    }

    // The first corps of the nation standing in a field box of a land area.
    static int corps_in_the_field(int nation)
    {
        for (int u : unit_info.used_indices()) {
            const COUNTER& c = unit_info[u];
            if (c.nation != nation || !unit_is_kind(u, UNIT_KIND_CORPS) || !ainfo.used(c.area)) continue;
            if (ainfo[c.area].is_sea == 0 && (c.slot == AREALOC_FIELD_FIRST || c.slot == AREALOC_FIELD_OPPOSING))
                return u;
        }
        return -1;
    }

    static int phase_of_type(int type)
    {
        for (int i = 0; i < kPhaseCount; ++i)
            if (phase_defs[i].type == type) return i;
        return -1;
    }

    // A French corps moved onto an Austrian corps's field box, France and
    // Austria at war, and the end of France's land move; the battle's area.
    int battle_after_french_move(int& french, int& austrian)
    {
        austrian = corps_in_the_field(kAustria);
        french = corps_in_the_field(kFrance);
        if (austrian == -1 || french == -1) return -1;
        const int area = unit_info[austrian].area;
        const int facing =
            unit_info[austrian].slot == AREALOC_FIELD_FIRST ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
        nation_info[kFrance].relation[kAustria] = RELATION_WAR;
        nation_info[kAustria].relation[kFrance] = RELATION_WAR;
        // The two corps are a match, so that the battle is fought rather than trivial.
        unit_info[french].factors[FACTOR_INFANTRY][COUNTER::factor_current] =
            static_cast<std::int8_t>(land_factors(austrian));
        if (remove_from_area(unit_info[french].area, unit_info[french].slot, french) < 0) return -1;
        if (add_to_area(french, area, facing) != kPlacementDone) return -1;

        game_state.phase = phase_of_type(PHASE_LAND_MOVE);
        game_state.current_nation = kFrance;
        // What the end of France's land movement does.
        clear_all_battles();
        reset_combat_state();
        mark_battle_areas(-1);
        create_phase_battles(PHASE_LAND_MOVE, -1);
        return area;
    }

    static int land_factors(int unit)
    {
        int sum = 0;
        for (int t = 0; t < FACTOR_FIRST_SHIP; ++t) sum += unit_info[unit].factors[t][COUNTER::factor_current];
        return sum;
    }
};

TEST_F(DemoPhaseBattles, AFrenchCorpsMovedOntoAnAustrianCorpsMakesAFieldBattle)
{
    int french = -1, austrian = -1;
    const int area = battle_after_french_move(french, austrian);
    ASSERT_NE(area, -1);
    ASSERT_EQ(unit_info[french].area, area);

    const int land_combat = phase_of_type(PHASE_LAND_COMBAT);
    ASSERT_NE(land_combat, -1);
    EXPECT_EQ(ainfo[area].battle_pending, 1);
    const BATTLE& b = battles[area][0];
    ASSERT_TRUE(b.in_use()) << "area " << area;
    EXPECT_EQ(b.undecided, 1);
    EXPECT_EQ(b.type, BATTLE_TYPE_FIELD);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kAustria);
    EXPECT_NE(b.units[0][french], -1);
    EXPECT_NE(b.units[1][austrian], -1);
    EXPECT_EQ(b.winner, kBattleNoWinner);
    EXPECT_GE(count_battle_side_corps(area, 0, 0), 1);
    EXPECT_GE(count_battle_side_corps(area, 0, 1), 1);

    game_state.phase = land_combat;
    EXPECT_EQ(find_attacker_battle_slot(kFrance, area), 0);
    const int first = find_next_battle_area(kFrance, land_combat);
    ASSERT_NE(first, -1);
    EXPECT_LE(first, area) << "the battle list is walked in area order";
    EXPECT_EQ(find_attacker_battle_slot(kAustria, area), -1) << "Austria defends";
}

// What a battle fought after the move leaves behind.
struct BattleOutcome {
    int area = -1;
    int days = 0;
    int winner = kBattleNoWinner;
    int french_area = -1, austrian_area = -1;
    int french_factors = 0, austrian_factors = 0;
    std::vector<std::string> headlines;

    bool operator==(const BattleOutcome&) const = default;
};

TEST_F(DemoPhaseBattles, TheBattleFoughtFromCodeEndsInARetreatAndTheSameSeedFightsItAgain)
{
    const auto fight = [this](std::uint32_t seed) {
        int french = -1, austrian = -1;
        const int area = battle_after_french_move(french, austrian);
        BattleOutcome outcome;
        outcome.area = area;
        if (area == -1) return outcome;
        game_state.phase = phase_of_type(PHASE_LAND_COMBAT);
        Edit_Area = area;
        battle_slot = 0;
        // What the battle window's setup gives the battle: the sides' factors
        // and, for a side of one corps, that corps's morale.
        tally_battle_side_factors(area, 0);
        battles[area][0].morale[0] = get_unit_morale(french);
        battles[area][0].morale[1] = get_unit_morale(austrian);
        seed_dice(seed);
        outcome.days = fight_battle_to_its_end(area, 0);
        conclude_battle(area, 0);
        outcome.winner = last_battle.winner;
        outcome.french_area = unit_info[french].area;
        outcome.austrian_area = unit_info[austrian].area;
        outcome.french_factors = land_factors(french);
        outcome.austrian_factors = land_factors(austrian);
        outcome.headlines = headline_log().headlines;
        return outcome;
    };
    const int start_factors = [this] {
        int french = -1, austrian = -1;
        battle_after_french_move(french, austrian);
        return land_factors(french) + land_factors(austrian);
    }();

    load_demo();
    const BattleOutcome first = fight(1805);
    ASSERT_GE(first.days, 1);
    ASSERT_NE(first.winner, kBattleNoWinner) << "decided within its six days";
    EXPECT_LT(first.french_factors + first.austrian_factors, start_factors) << "both armies lost factors";
    const bool french_won = first.winner == kFrance;
    EXPECT_NE(french_won ? first.austrian_area : first.french_area, first.area) << "the loser retreated";
    const auto told = [&](const char* words) {
        for (const std::string& line : first.headlines)
            if (line.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(told("Wins The Battle Of")) << "the conclusion is in the headlines";

    load_demo();
    EXPECT_EQ(fight(1805), first) << "the same seed fights the same battle";
}

}  // namespace
}  // namespace ardensk
