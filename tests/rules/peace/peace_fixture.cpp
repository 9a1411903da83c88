/*
 * Sets up the small world in which the peace rules are tested and gives the tests short calls to
 * change it. The constructor runs before each test body and creates nations, areas, unit classes
 * and the term table; the helpers then write wars, units and the winner's lists straight into the
 * shared game records. A test calls the rule under test after that and reads the outcome from
 * those records or from headlines(). Helpers that place units rely on the areas and classes the
 * constructor made.
 */
#include "peace_fixture.h"

#include <algorithm>

#include "model/headlines/headline_log.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/table_fixture.h"

namespace ardensk::peace_test {
namespace {

// One row of the table. The text goes to column 0, the letter to column 2, the excluded keys to
// columns 4 to 6 and against to column 7; an empty string fills an exclusion that is not used.
struct TermRow {
    const char* key;
    const char* text;
    const char* letter;
    const char* excludes[3];
    const char* against;
};

// The demo's "Surrender" table.
constexpr TermRow kTerms[] = {
    {"CL1", "Keep The Army", "CL", {"C1", "C3", ""}, "-1"},
    {"CL2", "No Reparations", "CL", {"B3", "C5", ""}, "-1"},
    {"CL3", "No Enforced Peace", "CL", {"B2", "C4", ""}, "-1"},
    {"CL4", "Free Trade", "CL", {"B6", "C9", ""}, "-1"},
    {"CL5", "Keep Provinces", "CL", {"C6", "", ""}, "-1"},
    {"B1", "Remove 1 Corps", "B", {"C1", "", ""}, "-1"},
    {"B2", "Peace 24 Months", "B", {"C4", "", ""}, "-1"},
    {"B3", "Reparations", "B", {"C5", "", ""}, "-1"},
    {"B4", "Remove 1 Fleet", "B", {"C3", "", ""}, "-1"},
    {"B5", "Royal Marriage", "B", {"", "", ""}, "-1"},
    {"B6", "No Trading", "B", {"C9", "", ""}, "-1"},
    {"B7", "Cede 1 Province", "B", {"C6", "", ""}, "-1"},
    {"C1", "Remove 3 Corps", "U", {"B1", "", ""}, "-1"},
    {"C2", "Remove Garrisons", "C", {"", "", ""}, "-1"},
    {"C3", "Remove 2 Fleets", "C", {"B4", "", ""}, "-1"},
    {"C4", "Peace 36 Months", "U", {"B2", "", ""}, "-1"},
    {"C5", "Full Reparations", "U", {"B3", "", ""}, "-1"},
    {"C6", "Cede 3 Provinces", "U", {"B7", "", ""}, "-1"},
    {"C7", "Enforced Access", "C", {"", "", ""}, "-1"},
    {"C8", "Leader To Exile", "U", {"", "", ""}, "-1"},
    {"C9", "Half British Trade", "C", {"B6", "", ""}, "1"},
};

void build_surrender_table()
{
    RulesTableBuilder table(0, "Surrender");
    table.columns({"Term", "Note", "Kind", "Spare", "Excludes1", "Excludes2", "Excludes3", "Against"});
    int row = 0;
    // The position in kTerms becomes the row number, and tests pass such numbers directly: 2 is
    // "No Enforced Peace". A row put in the middle would shift all that follow.
    for (const TermRow& t : kTerms) {
        table.row_key(row, t.key).cell(row, 0, t.text).cell(row, 2, t.letter).cell(row, 7, t.against);
        for (int i = 0; i < 3; ++i) table.cell(row, 4 + i, t.excludes[i]);
        ++row;
    }
    // After the loop row equals the number of terms, 21, so the last valid row is 20.
    table.counts(row, 8);
}

}  // namespace

PeaceTest::PeaceTest()
{
    for (int n = 0; n < kMajorPowerCount; ++n) {
        NATION& nation = s.nation(n, kMajorPowerNames[n], NATION_KIND_MAJOR);
        // Tests count on this start value: a royal marriage takes France from 10 to 12.
        nation.pp = 10;
        nation.capital_area = -1;
        s.land_area(home_area(n), kMajorPowerNames[n], n, home_province(n));
        PROVINCE& p = s.province(home_province(n), kMajorPowerNames[n], n);
        // 30 divides evenly by 2 and by 3, so the shares of 1/2, 1/3 and 2/3 come out as 15, 10
        // and 20 with no rounding.
        p.income = 30;
        SURRENDER_TERMS& t = nation.surrender_terms;
        for (auto& row : t.separate_peace_allowed) std::fill(std::begin(row), std::end(row), 1);
        for (auto& offer : t.offers) offer.conditional_offer = -1;
        // An unused entry must be -1 because 0 is a real row, "Keep The Army". The unit and
        // province lists below use the same mark.
        for (auto& rows : t.term_rows) std::fill(std::begin(rows), std::end(rows), -1);
        for (auto& list : t.corps_to_remove) std::fill(std::begin(list), std::end(list), -1);
        for (auto& list : t.fleets_to_remove) std::fill(std::begin(list), std::end(list), -1);
        for (auto& list : t.leaders_to_remove) std::fill(std::begin(list), std::end(list), -1);
        for (auto& list : t.provinces_to_annex) std::fill(std::begin(list), std::end(list), -1);
    }
    s.nation(kUnitedStates, "United States", NATION_KIND_MINOR);
    s.sea_area(kSea, "Channel");
    s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, -1);
    s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, -1);
    s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, -1);
    s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, -1);
    build_surrender_table();
    // The year appears in the date before each headline, which headlines() cuts off again.
    game_state.year = 1805;
}

void PeaceTest::at_war(int a, int b)
{
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

void PeaceTest::computer(int nation) { player_info[nation].type = PLAYER_TYPE_EASY_AI; }

COUNTER& PeaceTest::corps(int id, int nation, int area)
{
    // The name is two letters of the nation, a space and the number, such as "Pr 50". Headlines
    // show it without that prefix, as "50 Corps".
    const std::string name = std::string(kMajorPowerNames[nation]).substr(0, 2) + " " + std::to_string(id);
    COUNTER& u = s.unit(id, name.c_str(), nation, kCorpsClass, area < 0 ? home_area(nation) : area, 0);
    // Both entries start at 4, and tests look for 0 in factors[1][1] once the corps is removed.
    u.factors[1][0] = u.factors[1][1] = 4;
    return u;
}

COUNTER& PeaceTest::fleet(int id, int nation)
{
    const std::string name = std::string(kMajorPowerNames[nation]).substr(0, 2) + " " + std::to_string(id);
    COUNTER& u = s.unit(id, name.c_str(), nation, kFleetClass, kSea, 7);
    u.factors[5][0] = u.factors[5][1] = 4;
    return u;
}

COUNTER& PeaceTest::garrison(int id, int nation)
{
    COUNTER& u = s.unit(id, "Garrison", nation, kGarrisonClass, home_area(nation), 1);
    // A garrison has its strength in row 2 and starts with 2, unlike a corps, which has 4 in row
    // 1.
    u.factors[2][0] = u.factors[2][1] = 2;
    return u;
}

COUNTER& PeaceTest::leader(int id, int nation, int area)
{
    const std::string name = std::string(kMajorPowerNames[nation]).substr(0, 2) + " General " + std::to_string(id);
    return s.unit(id, name.c_str(), nation, kLeaderClass, area < 0 ? home_area(nation) : area, 0);
}

void PeaceTest::terms(int winner, int loser, std::initializer_list<int> rows)
{
    SURRENDER_TERMS& t = nation_info[winner].surrender_terms;
    int n = 0;
    for (int row : rows) {
        // Row and tick share the index n, which moves on only after both are written. Writing
        // starts at entry 0, so a second call replaces the first rows and leaves any later ones;
        // the caller must not pass more rows than the arrays hold.
        t.term_rows[loser][n] = row;
        t.term_ticks[loser][n++] = 1;
    }
}

namespace {

// Entries beyond the given ones keep their old value, which is -1 after the constructor. A tick of
// 0 lists an entry without choosing it.
void fill_list(std::int32_t* list, std::int32_t* ticks, std::initializer_list<int> entries, int tick)
{
    int n = 0;
    for (int entry : entries) {
        list[n] = entry;
        ticks[n++] = tick;
    }
}

}  // namespace

void PeaceTest::corps_list(int winner, int loser, std::initializer_list<int> units, int tick)
{
    SURRENDER_TERMS& t = nation_info[winner].surrender_terms;
    fill_list(t.corps_to_remove[loser], t.corps_ticks[loser], units, tick);
}

void PeaceTest::fleet_list(int winner, int loser, std::initializer_list<int> units)
{
    SURRENDER_TERMS& t = nation_info[winner].surrender_terms;
    fill_list(t.fleets_to_remove[loser], t.fleet_ticks[loser], units, 1);
}

void PeaceTest::leader_list(int winner, int loser, std::initializer_list<int> units)
{
    SURRENDER_TERMS& t = nation_info[winner].surrender_terms;
    fill_list(t.leaders_to_remove[loser], t.leader_ticks[loser], units, 1);
}

void PeaceTest::province_list(int winner, int loser, std::initializer_list<int> provinces)
{
    SURRENDER_TERMS& t = nation_info[winner].surrender_terms;
    fill_list(t.provinces_to_annex[loser], t.province_ticks[loser], provinces, 1);
}

void PeaceTest::sue(int loser, int enemy, int request) { nation_info[loser].peace_request[enemy] = request; }

// Returns a reference so that a test can assign through it: 0 for a conditional surrender, 1 for
// an unconditional one.
int& PeaceTest::mode(int winner, int loser) { return nation_info[winner].surrender_terms.surrender_mode[loser]; }

std::vector<std::string> PeaceTest::headlines()
{
    std::vector<std::string> out;
    for (const std::string& line : headline_log().headlines) {
        // "1805, Jan text": the text after the date.
        const std::size_t comma = line.find(", ");
        // The search starts two past the comma to miss the space that follows it. In "1805, Jan
        // text" the comma is at 4, the search begins at 6 and finds the space at 9, and the text
        // starts at 10. A line without such a date is kept whole.
        const std::size_t space = comma == std::string::npos ? std::string::npos : line.find(' ', comma + 2);
        out.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    // The log has its newest line first, so the copy is turned round to let tests list headlines
    // in the order they were made.
    std::reverse(out.begin(), out.end());
    return out;
}

bool PeaceTest::has_headline(const std::string& text)
{
    const std::vector<std::string> all = headlines();
    return std::find(all.begin(), all.end(), text) != all.end();
}

}  // namespace ardensk::peace_test
