/*
 * Sets up the phase records, major powers, battles and clock of a small game, and reads back what
 * the sequencing left in the logs and the save folder. The fixture's builder member resets the
 * store when it is constructed, before SetUp fills it. A test can call forget_walk between steps,
 * so that saves and turn_files report only what followed.
 */
#include "support/sequencing_fixture.h"

#include <filesystem>
#include <system_error>

#include "games/pbem_turn_flow.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/layout/record_layout.h"
#include "model/tables/game_definition_file.h"
#include "rules/phases/phase_skips.h"

namespace ardensk {

void set_phase(int index, int id, const char* name, int period, int type)
{
    PHASE_DEF& phase = phase_defs[index];
    clear_record(phase);
    phase.id = id;
    set_text(phase.name, name);
    phase.period = period;
    phase.type = type;
}

void set_usual_phases()
{
    // Index and id are the same number from 0 to 8; the unused record at 9 has the id -1.
    set_phase(kSetupIndex, 0, "Setup", 0, PHASE_SETUP);
    set_phase(kDiplomacyIndex, 1, "Diplomacy", 1, PHASE_DIPLOMACY);
    set_phase(kBuildsIndex, 2, "Builds", 1, PHASE_BUILDS);
    set_phase(kNavalMoveIndex, 3, "Naval Movement", 1, PHASE_NAVAL_MOVE);
    set_phase(kNavalCombatIndex, 4, "Naval Combat", 1, PHASE_NAVAL_COMBAT);
    set_phase(kLandMoveIndex, 5, "Land Movement", 1, PHASE_LAND_MOVE);
    set_phase(kLandCombatIndex, 6, "Land Combat", 1, PHASE_LAND_COMBAT);
    set_phase(kEconomicIndex, 7, "Economic", 3, PHASE_ECONOMIC);
    set_phase(kMonthEndIndex, 8, "Month End", 1, PHASE_MONTH_END);
    set_phase(kUnusedIndex, -1, "", 0, 0);
}

void add_majors(ScenarioBuilder& build, int seat_type)
{
    for (int major = 0; major < kMajorPowerCount; ++major) {
        NATION& n = build.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        for (int group = 0; group < kPhaseGroupCount; ++group) n.play_order[group][1] = major;
        n.vp_needed = 1000;
        player_info[major].type = static_cast<std::int8_t>(seat_type);
    }
}

void set_skip_flag(int nation, int slot, int flag)
{
    nation_info[nation].set_slot_value(slot, flag);
}

int count_headlines(const std::string& text)
{
    int count = 0;
    for (const std::string& line : headline_log().headlines) {
        // "1805, Jan text"
        const std::size_t start = line.find(' ', line.find(',') + 2);
        // With "1805, Jan text" the search starts at 6, past the comma, and finds the space at 9,
        // so the text is compared from 10 to the end of the line; a longer headline with the same
        // beginning does not count.
        if (start != std::string::npos && line.compare(start + 1, std::string::npos, text) == 0) ++count;
    }
    return count;
}

// The battle goes into slot 0, so a second call for the same area replaces the first. The defender
// is left at -1.
void add_pending_battle(ScenarioBuilder& build, int area, int attacker, int type)
{
    BATTLE& battle = build.battle(area, 0, attacker, -1);
    battle.area = area;
    battle.type = type;
    ainfo[area].battle_pending = 1;
}

void clear_area_battles(int area)
{
    battles[area].clear();
    ainfo[area].battle_pending = 0;
}

std::vector<std::string> SequencingTest::saves() const
{
    return folder.saved_games();
}

std::vector<std::string> SequencingTest::turn_files()
{
    std::vector<std::string> lines;
    // rfind from position 0 can only match at the start of the line, so this is a prefix test.
    for (const std::string& line : debug_log_lines())
        if (line.rfind("Turn File Due:", 0) == 0) lines.push_back(line);
    return lines;
}

std::string SequencingTest::turn_file(int phase, int nation, int year, int month, int marker)
{
    return turn_file_due_line(phase, nation, year, month, marker);
}

void SequencingTest::forget_walk()
{
    host.calls.clear();
    // With an error code remove_all does not throw, and a Save folder that was never made is no
    // error.
    std::error_code ec;
    std::filesystem::remove_all(folder.path() / "Save", ec);
    clear_debug_log();
}

void SequencingTest::SetUp()
{
    set_usual_phases();
    add_majors(build, PLAYER_TYPE_HUMAN);
    set_clock_date(1805, 0);
    game_state.phase = kSetupIndex;
    game_state.current_nation = MAJOR_FRANCE;
}

}  // namespace ardensk
