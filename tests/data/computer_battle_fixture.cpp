/*
 * Prepares battles that two computer players fight on the demo's rules tables and program texts,
 * and hands the tests the logs. SetUp names the built game folder before it loads the texts, and a
 * failed load ends the test before its body runs. Clearing the debug log comes last, so
 * developer_lines holds no setup lines, while battle_log leaves out the combat block's empty
 * slots.
 */
#include "computer_battle_fixture.h"

#include <gtest/gtest.h>

#include "built_scenario.h"
#include "games/player_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/battle_records.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "model/tables/rules_table_record.h"
#include "model/tables/table_project_file.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

constexpr const char* kDemoTableProject = "wqmnw.tbl";
// SetUp registers this class, which garrison() then gives to its units.
constexpr int kGarrisonClass = 4;

}  // namespace

void ComputerBattleTest::SetUp()
{
    set_game_folder(test::built_game_folder());
    const std::string tables = (test::built_game_folder() / "Data" / "tables" / kDemoTableProject).string();
    ASSERT_EQ(read_tables_file(tables.c_str()), kRulesTableCount);
    ASSERT_EQ(load_program_texts(), "");
    computer_seat(kFrance, PLAYER_TYPE_HARD_AI);
    computer_seat(kAustria, PLAYER_TYPE_MED_AI);
    // Phase 0 gets the land combat type because the next line makes it the current phase.
    game_context.game_definition.phase_defs[0].type = PHASE_LAND_COMBAT;
    game_state.phase = 0;
    game_state.current_nation = kFrance;
    scenario.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, -1);
    clear_debug_log();
}

std::vector<std::string> ComputerBattleTest::developer_lines() { return debug_log_lines(); }

std::vector<std::string> ComputerBattleTest::battle_log()
{
    std::vector<std::string> lines;
    for (const char* line : combat_block.battle_log)
        if (line[0] != '\0') lines.emplace_back(line);
    return lines;
}

int ComputerBattleTest::garrison(int id, int nation, int box, int infantry, int orders)
{
    COUNTER& g = scenario.unit(id, "Garrison", nation, kGarrisonClass, kField, box);
    g.land_flag = 1;
    set_unit_factors(g, {{FACTOR_INFANTRY, infantry}});
    g.standing_orders = static_cast<std::int8_t>(orders);
    return id;
}

}  // namespace ardensk
