/*
 * Prepares nations for diplomacy tests, together with the label texts read from the game's own
 * source file. One fixture makes the majors and three minors, seats humans everywhere and offers
 * setters for relations and computer players; the other sets points and capitals, registers unit
 * classes and makes units with a single factor.
 */
#include "support/diplomacy_fixture.h"

#include <fstream>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/headline_lines.h"

namespace ardensk::diplomacy_test {
namespace {

std::vector<std::string> game_label_lines()
{
    std::ifstream in(std::string(ARDENSK_SOURCE_DIR) + "/data/content/sources/programtext/kvllabels.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Reading a line drops only the newline, so a carriage return from a Windows file is
        // removed here. Blank lines are kept, as each text is found by its position. A file that
        // cannot be opened gives an empty list.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

DiplomaticWorldTest::DiplomaticWorldTest()
{
    for (int major = 0; major < kMajorPowerCount; ++major) scenario.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
    const char* minors[] = {"Bavaria", "Saxony", "Hesse"};
    // The three minors take consecutive codes from kBavaria on, so the order of the names must
    // follow the order of the codes.
    for (int i = 0; i < 3; ++i) scenario.nation(kBavaria + i, minors[i], NATION_KIND_MINOR);
    for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = PLAYER_TYPE_HUMAN;
    set_program_text_lines(TEXT_LABELS, game_label_lines());
}

void DiplomaticWorldTest::relate(int a, int b, int code)
{
    relate_one_way(a, b, code);
    relate_one_way(b, a, code);
}

// Leaves the entry of b towards a as it was, which allows relations that differ by direction.
void DiplomaticWorldTest::relate_one_way(int a, int b, int code)
{
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
}

void DiplomaticWorldTest::computer_plays(int major)
{
    player_info[major].type = PLAYER_TYPE_MED_AI;
}

std::vector<std::string> DiplomaticWorldTest::headlines_written()
{
    return headlines_in_written_order();
}

void DiplomaticWorldTest::headline_log_clear()
{
    clear_headlines();
}

DiplomacyTest::DiplomacyTest()
{
    for (int n = 0; n < kMajorPowerCount; ++n) {
        nation_info[n].pp = 10;
        nation_info[n].capital_area = -1;
    }
    // The upper bound is included, so kHesse must stay the last of the three minor codes.
    for (int n = kBavaria; n <= kHesse; ++n) {
        nation_info[n].pp = 10;
        nation_info[n].capital_area = -1;
    }
    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, -1);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, -1);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, -1);
    s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, -1);
    s.unit_class(kFeudalClass, "Feudal", UNIT_KIND_CORPS, -1);
}

// The class must be registered first, since its kind decides what the factor means. A factor of 5
// gives a fleet 5 heavy ships and a corps or garrison 5 infantry; for a leader it is ignored.
COUNTER& DiplomacyTest::unit(int id, const char* name, int nation, int class_index, int area, int box, int factor)
{
    COUNTER& u = s.unit(id, name, nation, class_index, area, box);
    const int type = unit_classes[class_index].kind == UNIT_KIND_FLEET ? FACTOR_HEAVY_SHIPS : FACTOR_INFANTRY;
    if (unit_classes[class_index].kind != UNIT_KIND_LEADER) set_unit_factors(u, {{type, factor}});
    return u;
}

}  // namespace ardensk::diplomacy_test
