/*
 * Builds the small world that the economic and diplomacy action tests share and gives them short
 * helpers for driving it. The constructor fills the global tables in steps that lean on each
 * other: nations first, then provinces that name them, then pools and session state, and last the
 * binding of the handlers to the recording window. A test then picks an area with select, starts
 * an action by name with run and reads the result from the game tables or from headlines. The
 * tables, the selection and the headline log are globals, so the constructor sets them anew for
 * each test.
 */
#include "action_fixture.h"

#include <cstdio>
#include <vector>

#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_record.h"
#include "support/scenario_builder.h"
#include "ui/map_action_common.h"

namespace ardensk::test {

namespace {

// Installs the label and error texts under fixed line numbers. Labels not named here stay empty,
// so an action that writes another label needs it added here before its headline can be checked.
void label_lines()
{
    std::vector<std::string> labels(200);
    labels[36] = "Neutral";
    labels[38] = "Economic Manipulation Against";
    labels[41] = "Declares War On";
    labels[51] = "To";
    labels[62] = "Signs A Trade Agreement";
    labels[65] = "Ends Its Trade Agreement";
    labels[74] = "Alliance Broken - Two Political Points Lost:";
    labels[79] = "Status Now";
    labels[81] = "Makes A Free State Of";
    labels[109] = "Loses";
    labels[114] = "PP";
    labels[115] = "Gains";
    labels[129] = "Conquered";
    labels[131] = "Declaration Of War From";
    labels[132] = "Is Recalled";
    labels[176] = "Places A Depot In";
    labels[177] = "Loses The Depot In";
    set_program_text_lines(TEXT_LABELS, labels);
    std::vector<std::string> errors(120);
    for (int i = 0; i < 120; ++i) errors[static_cast<std::size_t>(i)] = "Error " + std::to_string(i);
    set_program_text_lines(TEXT_ERRORS, errors);
}

}  // namespace

ActionTest::ActionTest()
{
    ScenarioBuilder& s = scenario;
    s.header("Test", "T", "tables");
    for (int major : {kFrance, kBritain, kSpain, kAustria}) {
        NATION& n = s.nation(major, kMajorPowerNames[major], NATION_KIND_MAJOR);
        n.money = 40;
        n.manpower = 10;
        n.pp = 20;
        n.capital_area = -1;
    }
    s.nation(kAmerica, "United States", NATION_KIND_MINOR).capital_area = -1;
    s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR).capital_area = kMunich;
    NATION& poland = s.nation(kPoland, "Poland", NATION_KIND_CREATABLE);
    poland.capital_area = kWarsaw;
    // No province is listed for the kingdom: -1 marks a free entry, since 0 would read as a
    // province index.
    for (int& entry : poland.kingdom_provinces) entry = -1;
    s.paying_province(kParis, "Paris", kFrance, kParis, 5, 2);
    s.paying_province(kVienna, "Vienna", kAustria, kVienna, 5, 2);
    s.paying_province(kBrest, "Brest", kFrance, kBrest, 2, 1);
    s.paying_province(kMunich, "Munich", kBavaria, kMunich, 2, 1);
    s.paying_province(kWarsaw, "Warsaw", kPoland, kWarsaw, 2, 1);
    s.paying_province(kLondon, "London", kBritain, kLondon, 5, 2);
    s.sea_area(kChannel, "English Channel");
    // Runs after the provinces are laid, because the city holder and the city name are copied from
    // the area's own nation and name.
    for (int area : {kParis, kVienna, kBrest, kMunich, kWarsaw, kLondon}) {
        ainfo[area].city_controller = ainfo[area].nation;
        ainfo[area].city_size = 1;
        std::snprintf(ainfo[area].city_name, sizeof ainfo[area].city_name, "%s", ainfo[area].name);
        for (int& entry : ainfo[area].pool_type) entry = -1;
        for (int& entry : ainfo[area].pool_turn) entry = -1;
    }
    // Visits the nations in use, so it has to follow the nation calls above. As in the areas, -1
    // empties a pool slot, where a zero would be a valid index or turn.
    for (int nation : nation_info.used_indices()) {
        for (int& entry : nation_info[nation].pool_type) entry = -1;
        for (int& entry : nation_info[nation].pool_turn) entry = -1;
        for (int& target : nation_info[nation].manipulation_target) target = -1;
    }
    game_state.current_nation = kFrance;
    game_state.play_mode = 0;
    game_state.year = 1810;
    game_state.month = 5;
    game_state.turn = 3;
    game_state.phase = 0;
    phase_defs[0].type = PHASE_DIPLOMACY;
    label_lines();
    unit_cost_table();
    Edit_Area = -1;
    unit_selected = -1;
    bind_map_window_actions(handlers, window);
    // Emptied last, so that headlines() gives only what the test itself causes.
    headline_log().headlines.clear();
    show_status("");
}

void ActionTest::select(int area)
{
    Edit_Area = area;
    unit_selected = -1;
}

// The assertion fails for an unknown name, but it ends only this helper; the calling test goes on
// to its next line.
void ActionTest::run(const char* name) { ASSERT_TRUE(run_map_action(handlers, name)); }

std::vector<std::string> ActionTest::headlines()
{
    const std::vector<std::string>& lines = headline_log().headlines;
    std::vector<std::string> texts;
    // The log holds the newest line first, so it is walked from the back. The index is unsigned:
    // it is compared with 0 before it is lowered, which also makes an empty log end at once.
    for (std::size_t i = lines.size(); i-- > 0;) {
        const std::string& line = lines[i];
        const std::size_t comma = line.find(',');
        // Cuts the date by looking for the space after the year. In "June 3, 1810 France Gains"
        // the comma is at 6, the search starts at 8 on the year, finds the space at 12, and the
        // text begins at 13. A line without a comma is kept whole.
        const std::size_t start = comma == std::string::npos ? std::string::npos : line.find(' ', comma + 2);
        texts.push_back(start == std::string::npos ? line : line.substr(start + 1));
    }
    return texts;
}

// Compares the whole text left after the date is cut; a headline that merely contains the text
// does not count.
bool ActionTest::has_headline(const std::string& text)
{
    for (const std::string& line : headlines())
        if (line == text) return true;
    return false;
}

}  // namespace ardensk::test
