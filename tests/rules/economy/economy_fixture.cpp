/*
 * Prepares the map, nations and rules tables that the economy tests share, and counts headlines
 * for them. The set-up builds the common scenario, adds Spain with its port, and then gives the
 * nations and provinces present equal starting values, so that a test changes just what it is
 * about. The rules tables come last, with the political status table fixed at number 0 and the
 * others numbered after it. A test can therefore rebuild the status table later without disturbing
 * the rest.
 */
#include "rules/economy/economy_fixture.h"

#include <cstdint>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

using namespace query_scenario;

// The order matters: Spain and its province are added before the loops over used indices, so they
// receive the same defaults as the rest of the map. Whatever a derived fixture adds afterwards
// does not.
void EconomyTest::SetUp()
{
    build_held_in_summer(scenario);
    scenario.nation(kSpain, "Spain", NATION_KIND_MAJOR).capital_area = kCadiz;
    NATION& spain = nation_info[kSpain];
    spain.second_capital_area = -1;
    for (int m = 0; m < kNationCount; ++m) spain.relation[m] = RELATION_NEUTRAL;
    scenario.province(kProvinceSpain, "Andalusia", kSpain).capital_area = kCadiz;
    AINFO& cadiz = scenario.land_area(kCadiz, "Cadiz", kSpain, kProvinceSpain);
    cadiz.port = PORT_MEDIUM;
    cadiz.weather_zone = WEATHER_ZONE_3;
    set_text(cadiz.city_name, "Cadiz");
    cadiz.city_controller = kSpain;
    scenario.connect(kCadiz, kNorthSea, 6);
    for (int n : nation_info.used_indices()) {
        nation_info[n].pp = kSteadyPoints;
        // In the manipulation table built below, the column headed 3 holds 0 for money, psa and
        // manpower, so this level leaves those figures alone until a test picks another.
        nation_info[n].manipulation_level = 3;
        nation_info[n].eln_result = -1;
    }
    // Every major draws manpower from a province whose capital it holds.
    province_info[kProvinceFrance].capital_area = kParis;
    province_info[kProvinceBritain].capital_area = kLondon;
    province_info[kProvincePrussia].capital_area = kBerlin;
    for (int p : province_info.used_indices()) province_info[p].manpower = 1;
    political_status_table();
    // Number 0 is already taken by the status table, so the tables that follow start at 1 and do
    // not overwrite it.
    next_table = 1;

    RulesTableBuilder manipulation = table("0emd");
    manipulation.rows({"money", "psa", "manpower"}).columns({"0", "1", "2", "3", "4", "5", "6"});
    const char* cells[3][7] = {{"40", "25", "10", "0", "-5", "-10", "-20"},
                               {"-2", "-1", "0", "0", "0", "-1", "-2"},
                               {"0", "0", "0", "0", "2", "4", "6"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c) manipulation.cell(r, c, cells[r][c]);

    RulesTableBuilder gold = table("Spanishgold");
    gold.rows({"Gold"}).columns({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    gold.column_numbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Column c stands for the roll c + 2 and holds 5 * (c + 1): a roll of 2 gives 5, a roll of 7
    // gives 30 and a roll of 12 gives 55.
    for (int c = 0; c < 11; ++c) gold.cell(0, c, std::to_string(5 * (c + 1)).c_str());
}

void EconomyTest::political_status_table(bool with_vp)
{
    // The demo's table: by points 0..39, vp, psa, ELN, status modifier, zone.
    static const int rows[5][40] = {
        {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
         5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9},
        {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1},
        {4, 4, 4, 4, 4, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {-2, -2, -2, -2, -2, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0,
         0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2,
         2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    };
    static const char* keys[5] = {"vp", "psa", "eln", "sm", "zone"};
    // Always table 0, so that a second call replaces the first.
    RulesTableBuilder status(0, "Politicalstatus");
    // Without "vp" the copy starts at source row 1 and each row moves up by one, so "psa" becomes
    // row 0 and the table has 4 rows instead of 5. Keys move along with their values.
    const int first = with_vp ? 0 : 1;
    status.counts(5 - first, 40);
    for (int c = 0; c < 40; ++c) set_text(status.record().column_keys[c], std::to_string(c).c_str());
    for (int r = first; r < 5; ++r) {
        status.row_key(r - first, keys[r]);
        for (int c = 0; c < 40; ++c) status.cell(r - first, c, std::to_string(rows[r][c]).c_str());
    }
}

int EconomyTest::headlines(const std::string& text)
{
    int count = 0;
    // A line counts when it ends in the text and the text is the whole line or follows a space. A
    // shorter tail that starts at a word would match too, so callers pass the full headline. The
    // size test comes first because the subtraction is unsigned and would wrap on a line shorter
    // than the text.
    for (const std::string& line : headline_log().headlines)
        if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0 &&
            (line.size() == text.size() || line[line.size() - text.size() - 1] == ' '))
            ++count;
    return count;
}

}  // namespace ardensk
