/*
 * Gives the diplomacy tests a known start: points, minor numbers, a current Builds phase and two
 * rules tables filled with "0". The constructor writes the nations and the phase, then
 * build_tables adds the tables and keeps their indices. minor_modifier and status_modifier use
 * those indices later to change single cells, which hold text, so numbers are formatted first.
 */
#include "support/chain_fixture.h"

#include <cstdio>

#include "model/layout/record_layout.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rules_tables.h"

namespace ardensk::diplomacy_test {

namespace {

constexpr int kBuildsIndex = 2;
constexpr int kPointColumns = 40;

}  // namespace

DiplomacyChainTest::DiplomacyChainTest()
{
    for (int n = 0; n < kMajorPowerCount; ++n) nation_info[n].pp = kStartPoints;
    for (int minor = kBavaria; minor <= kHesse; ++minor) {
        nation_info[minor].influence_number = 4;
        nation_info[minor].alliance_number = 7;
    }
    for (int n : nation_info.used_indices()) {
        // Emptied to -1 because 0 is itself a nation's index.
        for (int& received : nation_info[n].dow_received) received = -1;
        nation_info[n].manipulation_target[0] = -1;
        nation_info[n].manipulation_target[1] = -1;
    }
    PHASE_DEF& builds = phase_defs[kBuildsIndex];
    builds.id = kBuildsIndex;
    set_text(builds.name, "Builds");
    builds.period = 1;
    builds.type = PHASE_BUILDS;
    game_state.phase = kBuildsIndex;
    game_state.year = 1806;
    game_state.month = 2;
    game_state.turn = 15;
    build_tables();
}

void DiplomacyChainTest::build_tables()
{
    RulesTableBuilder status(next_table_++, "Politicalstatus");
    status_table_ = status.index();
    status.rows({"sm"}).counts(1, kPointColumns);
    for (int p = 0; p < kPointColumns; ++p) {
        char key[8];
        std::snprintf(key, sizeof key, "%d", p);
        set_text(status.record().column_keys[p], key);
        status.cell(0, p, "0");
    }
    RulesTableBuilder minors(next_table_++, "Minordiplomacy");
    minor_table_ = minors.index();
    minors.rows({"Bavaria", "Saxony", "Hesse"})
        .columns({"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < kMajorPowerCount; ++c) minors.cell(r, c, "0");
}

// The rows follow the order given in build_tables, and any minor other than Bavaria or Saxony
// lands on Hesse's row. The major's index is the column.
void DiplomacyChainTest::minor_modifier(int major, int minor, int value)
{
    const int row = minor == kBavaria ? 0 : minor == kSaxony ? 1 : 2;
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    set_text(rules_tables[minor_table_].cells[0][row][major], text);
}

// The points serve directly as the column, whose key is the same number, so they must lie from 0
// to 39.
void DiplomacyChainTest::status_modifier(int points, int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    set_text(rules_tables[status_table_].cells[0][0][points], text);
}

std::string DiplomacyChainTest::label_line(int line)
{
    return label_text(line);
}

}  // namespace ardensk::diplomacy_test
