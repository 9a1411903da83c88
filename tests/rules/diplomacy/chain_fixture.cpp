/*
 * Builds the game state that the diplomacy tests start from and gives them helpers to bend it. The
 * constructor fills the store in order: nations first, then their defaults, the phase and date,
 * the label texts and last the two rules tables. build_tables keeps the index of each table it
 * makes, and the modifier helpers later write single cells through those indices, so they depend
 * on it having run. The headline helper reads back what the rules wrote to the log.
 */
#include "rules/diplomacy/chain_fixture.h"

#include <cstdio>
#include <fstream>

#include "model/headlines/headline_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rules_tables.h"
#include "model/store/record_layout.h"
#include "ui/program_texts.h"

namespace ardensk {

namespace {

constexpr int kBuildsIndex = 2;
constexpr int kMinors[] = {kBavaria, kSaxony, kHesse};
constexpr const char* kMinorNames[] = {"Bavaria", "Saxony", "Hesse"};
constexpr int kPointColumns = 40;

void load_labels()
{
    std::ifstream file(std::string(ARDENSK_SOURCE_DIR) + "/data/content/sources/programtext/kvllabels.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Files with CRLF endings may leave a carriage return on each line, which would then sit
        // inside the label texts. Blank lines are kept, so the labels after them hold their
        // positions.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    set_program_text_lines(TEXT_LABELS, lines);
}

}  // namespace

DiplomacyChainTest::DiplomacyChainTest()
{
    for (int n = 0; n < kMajorPowerCount; ++n) {
        NATION& major = scenario.nation(n, kMajorPowerNames[n], NATION_KIND_MAJOR);
        major.pp = kStartPoints;
        player_info[n].type = PLAYER_TYPE_HUMAN;
    }
    for (int i = 0; i < 3; ++i) {
        NATION& minor = scenario.nation(kMinors[i], kMinorNames[i], NATION_KIND_MINOR);
        minor.influence_number = 4;
        minor.alliance_number = 7;
    }
    // Runs after the nations are made, because it goes over the used entries only. A target of 0
    // would name a major power, so -1 marks an empty slot.
    for (int n : nation_info.used_indices()) {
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
    // Months count from 0, so 2 is March.
    game_state.month = 2;
    game_state.turn = 15;
    load_labels();
    build_tables();
}

void DiplomacyChainTest::build_tables()
{
    RulesTableBuilder status(next_table_++, "Politicalstatus");
    status_table_ = status.index();
    status.rows({"sm"}).counts(1, kPointColumns);
    // The column keys are the points as text, "0" to "39", so a column's position equals its
    // points. status_modifier indexes by points directly and needs them within that range.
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

void DiplomacyChainTest::relate(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
}

void DiplomacyChainTest::relate_both(int a, int b, int code)
{
    relate(a, b, code);
    relate(b, a, code);
}

void DiplomacyChainTest::minor_modifier(int major, int minor, int value)
{
    // The row numbers repeat the row order given in build_tables. Any other minor would land in
    // the row of Hesse.
    const int row = minor == kBavaria ? 0 : minor == kSaxony ? 1 : 2;
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    set_text(rules_tables[minor_table_].cells[0][row][major], text);
}

void DiplomacyChainTest::status_modifier(int points, int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%d", value);
    set_text(rules_tables[status_table_].cells[0][0][points], text);
}

std::vector<std::string> DiplomacyChainTest::headlines()
{
    std::vector<std::string> texts;
    const std::vector<std::string>& lines = headline_log().headlines;
    // The log holds the newest headline first, so walking it backwards gives the oldest first.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        // "1806, Mar text"
        const std::size_t start = line->find(' ', line->find(',') + 2);
        // In "1806, Mar text" the comma is at 4, the search starts at 6 on the month and finds the
        // space at 9, so the text starts at 10. A line with no such space is kept whole.
        texts.push_back(start == std::string::npos ? *line : line->substr(start + 1));
    }
    return texts;
}

std::string DiplomacyChainTest::label_line(int line)
{
    return label_text(line);
}

}  // namespace ardensk
