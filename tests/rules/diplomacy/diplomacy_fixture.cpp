/*
 * Fills the store for diplomacy tests with the major powers and three minors at 10 political
 * points each, human seats, five unit classes and the program's label texts. The unit classes are
 * made in the constructor because the unit helper looks up a class's kind to decide which factors
 * to fill. The other helpers change relations, hand a major to the computer, and read or clear the
 * headline log.
 */
#include "diplomacy_fixture.h"

#include <fstream>

#include "model/headlines/headline_log.h"
#include "support/headline_lines.h"
#include "model/store/store.h"
#include "model/tables/dice.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "ui/program_texts.h"

namespace ardensk::diplomacy_test {
namespace {

std::vector<std::string> game_label_lines()
{
    std::ifstream in(std::string(ARDENSK_SOURCE_DIR) + "/data/content/sources/programtext/kvllabels.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

DiplomacyTest::DiplomacyTest()
{
    for (int major = 0; major < kMajorPowerCount; ++major) {
        NATION& n = s.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        n.pp = 10;
        n.capital_area = -1;
    }
    const char* minors[] = {"Bavaria", "Saxony", "Hesse"};
    for (int i = 0; i < 3; ++i) {
        // The minors take consecutive indices from kBavaria on, so the names must stay in index
        // order.
        NATION& n = s.nation(kBavaria + i, minors[i], NATION_KIND_MINOR);
        n.pp = 10;
        n.capital_area = -1;
    }
    for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = PLAYER_TYPE_HUMAN;
    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, -1);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, -1);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, -1);
    s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, -1);
    s.unit_class(kFeudalClass, "Feudal", UNIT_KIND_CORPS, -1);
    set_program_text_lines(TEXT_LABELS, game_label_lines());
}

void DiplomacyTest::relate(int a, int b, int code)
{
    // Both directions get the same code, so a one-sided state such as a pending declaration cannot
    // be set through this helper.
    nation_info[a].relation[b] = static_cast<std::int8_t>(code);
    nation_info[b].relation[a] = static_cast<std::int8_t>(code);
}

void DiplomacyTest::computer_plays(int major)
{
    // The major's index is used as the seat number, so each major sits at the seat of its own
    // number.
    player_info[major].type = PLAYER_TYPE_MED_AI;
}

std::vector<std::string> DiplomacyTest::headlines_written()
{
    return headlines_in_written_order();
}

void DiplomacyTest::headline_log_clear()
{
    clear_headlines();
}

COUNTER& DiplomacyTest::unit(int id, const char* name, int nation, int class_index, int area, int box, int factor)
{
    COUNTER& u = s.unit(id, name, nation, class_index, area, box);
    // Only the fleet kind counts in heavy ships. A Feudal unit is registered with the corps kind
    // and so gets infantry.
    const int type = unit_classes[class_index].kind == UNIT_KIND_FLEET ? FACTOR_HEAVY_SHIPS : FACTOR_INFANTRY;
    // For a leader the factor argument has no effect. Other units start with current equal to
    // maximum, that is, at full strength.
    if (unit_classes[class_index].kind != UNIT_KIND_LEADER) {
        u.factors[type][COUNTER::factor_current] = factor;
        u.factors[type][COUNTER::factor_maximum] = factor;
    }
    return u;
}

}  // namespace ardensk::diplomacy_test
