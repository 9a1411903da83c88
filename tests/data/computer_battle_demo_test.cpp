// A field battle on the demo scenario between two computer nations, fought
// at once by the computer with seeded dice: France's first corps in the
// field joins the first Austrian corps in the field in the land combat
// phase, and the battle is fought to its end with its developer log and
// headlines; then France's whole land combat phase with a siege beside it,
// and what the battle window's layout shows, untouched by a battle the
// computer fights without the window and by one the window showed, once it
// closed.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "built_scenario.h"
#include "ai/phase_entries.h"
#include "combat/battle_lists.h"
#include "combat/battle_screen_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/battle_setup.h"
#include "combat/battle_start.h"
#include "combat/computer_battle.h"
#include "combat/phase_battles.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/session/screen_layouts.h"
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
#include "support/battle_window_steps.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/headline_lines.h"
#include "support/recording_host.h"

namespace ardensk {
namespace {

class DemoComputerBattle : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(test::load_built_scenario(), DB_OK);
        set_game_folder(test::built_game_folder());
        char gdf[kGdfNameSize] = {};
        ASSERT_EQ(find_gdf_file(gdf), 1);
        load_gdf(gdf, 1);
        const std::string tables = (test::built_game_folder() / "Data" / "tables" / "wqmnw.tbl").string();
        ASSERT_EQ(read_tables_file(tables.c_str()), kRulesTableCount);
        ASSERT_EQ(load_program_texts(), "");
    }

    // The nation's lowest-numbered corps in a field box of a land area; -1.
    static int field_corps(int nation)
    {
        for (int u : unit_info.used_indices()) {
            const COUNTER& c = unit_info[u];
            const bool field = c.slot == AREALOC_FIELD_FIRST || c.slot == AREALOC_FIELD_OPPOSING;
            if (c.nation == nation && unit_is_kind(u, UNIT_KIND_CORPS) && ainfo.used(c.area) &&
                ainfo[c.area].is_sea == 0 && field)
                return u;
        }
        return -1;
    }

    // The battle at the area, made as the land combat's start makes it.
    static void make_phase_battle(int area)
    {
        clear_all_battles();
        reset_combat_state();
        mark_battle_areas(area);
        create_phase_battles(PHASE_LAND_COMBAT, area);
    }

    static int land_combat_phase()
    {
        for (int i = 0; i < kPhaseCount; ++i)
            if (phase_defs[i].type == PHASE_LAND_COMBAT) return i;
        return -1;
    }

    // France, on a Hard seat, and Austria, on an Easy one, at war in the land
    // combat phase, France moving; France's first field corps stands facing
    // Austria's first, in whose area the battle is. The area, -1 when either
    // has no corps in the field.
    int armies_meet()
    {
        const int french = field_corps(MAJOR_FRANCE);
        const int austrian = field_corps(MAJOR_AUSTRIA);
        if (french == -1 || austrian == -1) return -1;
        const int area = unit_info[austrian].area;
        const int box = unit_info[austrian].slot == AREALOC_FIELD_FIRST ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
        nation_info[MAJOR_FRANCE].relation[MAJOR_AUSTRIA] = RELATION_WAR;
        nation_info[MAJOR_AUSTRIA].relation[MAJOR_FRANCE] = RELATION_WAR;
        if (remove_from_area(unit_info[french].area, unit_info[french].slot, french) < 0) return -1;
        if (add_to_area(french, area, box) != kPlacementDone) return -1;
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
        player_info[MAJOR_AUSTRIA].type = PLAYER_TYPE_EASY_AI;
        game_state.phase = land_combat_phase();
        game_state.current_nation = MAJOR_FRANCE;
        return area;
    }
};

TEST_F(DemoComputerBattle, TwoComputerNationsFightTheirFieldBattleAtOnce)
{
    const int area = armies_meet();
    ASSERT_NE(area, -1);
    const int french = field_corps(MAJOR_FRANCE);
    const int austrian = field_corps(MAJOR_AUSTRIA);
    make_phase_battle(area);
    ASSERT_TRUE(battles[area][0].in_use());
    clear_debug_log();
    seed_dice(1805);
    ai_resolve_battle(MAJOR_FRANCE, area, 0);

    EXPECT_FALSE(battles[area][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(ainfo[area].battle_pending, 0);
    std::vector<std::string> lines = debug_log_lines();
    lines.push_back("winner " + std::to_string(last_battle.winner));
    lines.push_back("french corps in area " + std::to_string(unit_info[french].area));
    lines.push_back("austrian corps in area " + std::to_string(unit_info[austrian].area));
    for (const std::string& headline : headlines_in_written_order()) lines.push_back(headline);
    expect_golden("data/golden/computer_battle_demo.txt", lines);
}

// France's land combat phase with two battles, each fought through the
// computer's battle resolution in area order: a siege of Vienna by a
// one-factor French corps, whose walls hold, and the field battle above.
TEST_F(DemoComputerBattle, FrancesCombatPhaseFightsItsSiegeAndItsFieldBattleInAreaOrder)
{
    const int field = armies_meet();
    ASSERT_NE(field, -1);
    const int french = field_corps(MAJOR_FRANCE);

    // A one-factor French corps besieges Vienna.
    const int vienna = nation_info[MAJOR_AUSTRIA].capital_area;
    ASSERT_NE(vienna, field);
    int besieger = -1;
    for (int u : unit_info.used_indices())
        if (u != french && unit_info[u].nation == MAJOR_FRANCE && unit_is_kind(u, UNIT_KIND_CORPS) &&
            ainfo.used(unit_info[u].area) && ainfo[unit_info[u].area].is_sea == 0)
            besieger = u;
    ASSERT_NE(besieger, -1);
    ASSERT_GE(remove_from_area(unit_info[besieger].area, unit_info[besieger].slot, besieger), 0);
    for (auto& factor : unit_info[besieger].factors) factor[COUNTER::factor_current] = 0;
    unit_info[besieger].factors[FACTOR_INFANTRY][COUNTER::factor_current] = 1;
    ASSERT_EQ(add_to_area(besieger, vienna, AREALOC_CITY_OPPOSING), kPlacementDone);
    ainfo[vienna].siege = 1;

    clear_all_battles();
    reset_combat_state();
    for (int area : {field, vienna}) {
        mark_battle_areas(area);
        create_phase_battles(PHASE_LAND_COMBAT, area);
    }
    ASSERT_TRUE(battles[field][0].in_use());
    clear_debug_log();
    seed_dice(1805);
    ai_play_combat(MAJOR_FRANCE, 5, -1);

    EXPECT_FALSE(battles[field][0].in_use()) << "the field battle is concluded";
    EXPECT_FALSE(battles[vienna][0].in_use()) << "the siege is fought";
    EXPECT_EQ(ainfo[vienna].battle_pending, 0);
    EXPECT_EQ(ainfo[vienna].siege, 1) << "the walls hold";
    expect_golden("data/golden/computer_combat_phase_demo.txt", debug_log_lines());
}

// What the land battle layout shows: its labels' and controls' shown marks.
std::vector<int> shown_marks(const SCREEN& s)
{
    std::vector<int> marks(std::begin(s.label_visible), std::end(s.label_visible));
    marks.insert(marks.end(), std::begin(s.control_visible), std::end(s.control_visible));
    return marks;
}

bool label_shown(const SCREEN& s, const char* name)
{
    for (int i = 0; i < 100; ++i)
        if (std::strcmp(s.label_name[i], name) == 0) return s.label_visible[i] != 0;
    return false;
}

// The window hides the outflanking groups' counts when it sets a battle up
// (and shows them as the battle's groups call for); a battle the computer
// fights without the window leaves the layout as it was, so that two
// machines of a game by e-mail hold the same layout whichever played it.
TEST_F(DemoComputerBattle, ABattleTheComputerFightsLeavesWhatTheBattleWindowsLayoutShows)
{
    const int area = armies_meet();
    ASSERT_NE(area, -1);
    const int layout = screen_find("wqmlcombat");
    ASSERT_GE(layout, 0);
    const SCREEN as_loaded = screens[layout];
    ASSERT_TRUE(label_shown(as_loaded, "AOgds")) << "the scenario holds the count shown";
    make_phase_battle(area);
    ASSERT_TRUE(battles[area][0].in_use());
    setup_battle_screen(area, 0);
    EXPECT_FALSE(label_shown(screens[layout], "AOgds")) << "the window's set-up hides it";

    screens[layout] = as_loaded;
    make_phase_battle(area);
    ASSERT_TRUE(battles[area][0].in_use());
    seed_dice(1805);
    ai_resolve_battle(MAJOR_FRANCE, area, 0);
    EXPECT_FALSE(battles[area][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(shown_marks(screens[layout]), shown_marks(as_loaded));
}

// A battle the window shows sets the layout up for it; once the window
// closes, the layout shows again what it showed before it opened, so that
// the machine whose window showed a battle holds the layout the other does.
TEST_F(DemoComputerBattle, ABattleTheWindowShowsLeavesTheLayoutAsItWasOnceTheWindowCloses)
{
    const int area = armies_meet();
    ASSERT_NE(area, -1);
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HUMAN;
    player_info[MAJOR_AUSTRIA].type = PLAYER_TYPE_HUMAN;
    const int layout = screen_find("wqmlcombat");
    ASSERT_GE(layout, 0);
    const SCREEN as_loaded = screens[layout];
    make_phase_battle(area);
    ASSERT_TRUE(battles[area][0].in_use());
    seed_dice(1805);
    RecordingHost window;
    bool hidden_while_shown = false;
    window.on_battle_window = [&](int at, int slot) {
        hidden_while_shown = !label_shown(screens[layout], "AOgds");
        EXPECT_TRUE(test::play_battle_window_steps(at, slot)) << "the window closed";
    };
    Edit_Area = area;  // the area the map's click chose
    ASSERT_EQ(start_battle(battles[area][0].attacker, area, 0), BATTLE_START_DONE);
    EXPECT_TRUE(hidden_while_shown) << "the window's set-up hid the count";
    EXPECT_FALSE(battles[area][0].in_use()) << "the battle is concluded";
    EXPECT_EQ(shown_marks(screens[layout]), shown_marks(as_loaded));
}

}  // namespace
}  // namespace ardensk
