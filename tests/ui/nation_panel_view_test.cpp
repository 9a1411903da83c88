// The top bar and the nation panels as the map window shows them, computed
// without a window: the figures and their formats, the zone colours, the
// lists with their "NONE.", the selected nation by kind and status, the
// free state, the reinforcement schedules and the panels' handlers.
#include "ui/nation_panel_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/areas/force_pools.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rules_tables.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "platform/scripted_seam.h"
#include "platform/window_seam.h"
#include "rules/economy/economic_phase.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/top_bar_view.h"

namespace ardensk {
namespace {

using Lines = std::vector<std::string>;

// Checks the texts, figures and colours of the top bar and the nation panels as plain view values.
// The fixture fills the shared tables with a small world of January 1805 in which France is the
// current nation, and each test changes a few fields before asking for a view. Views are computed
// from the tables on each call, so a test can change a field and ask again. Ties have a direction:
// nation_info[a].relation[b] is a's side alone, and the current nation's lists are mostly filled
// from the other nation's side. Questions go to the scripted seam, which the fixture installs and
// removes.
constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kSpain = 2;
constexpr int kPrussia = 3;
// These numbers index nation_info and also the arrays inside it, such as relation and access. The
// kind of a nation comes from the fixture's nation() calls and not from its number.
constexpr int kBavaria = 20;
constexpr int kHolland = 21;
constexpr int kPortugal = 22;
constexpr int kUnitedStates = 30;
constexpr int kWestphalia = 40;  // a creatable state
constexpr int kKingdom = 76;
constexpr int kParis = 10;
constexpr int kLondon = 11;
constexpr int kMunich = 12;
constexpr int kAmsterdam = 13;
constexpr int kMadrid = 14;
constexpr int kLisbon = 15;

class NationPanels : public ContextTest {
protected:
    NationPanels()
    {
        s.nation(kFrance, "France", NATION_KIND_MAJOR).capital_area = kParis;
        s.nation(kBritain, "Great Britain", NATION_KIND_MAJOR).capital_area = kLondon;
        s.nation(kSpain, "Spain", NATION_KIND_MAJOR).capital_area = kMadrid;
        // Prussia has no capital and no province here. Tests that need income or manpower for it
        // add Brandenburg themselves.
        s.nation(kPrussia, "Prussia", NATION_KIND_MAJOR).capital_area = -1;
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR).capital_area = kMunich;
        s.nation(kHolland, "Holland", NATION_KIND_MINOR).capital_area = kAmsterdam;
        s.nation(kPortugal, "Portugal", NATION_KIND_MINOR).capital_area = kLisbon;
        s.nation(kUnitedStates, "United States", NATION_KIND_MINOR).capital_area = -1;
        s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE).capital_area = -1;
        // The last two arguments are the money and manpower the province pays, so France shows 30
        // and 4 throughout unless a test takes the province away.
        s.paying_province(0, "Ile-de-France", kFrance, kParis, 30, 4);
        s.paying_province(1, "Home Counties", kBritain, kLondon, 20, 3);
        s.paying_province(2, "Bavaria", kBavaria, kMunich, 6, 2);
        s.paying_province(3, "Holland", kHolland, kAmsterdam, 5, 1);
        s.paying_province(4, "Castile", kSpain, kMadrid, 12, 2);
        s.paying_province(5, "Portugal", kPortugal, kLisbon, 4, 1);
        // Type and turn are set to -1 so that no entry holds a factor yet. This is done for France
        // alone, and so the tests add reinforcements to France's pool and no other.
        for (int entry = 0; entry < kNationPoolEntries; ++entry) {
            nation_info[kFrance].pool_type[entry] = -1;
            nation_info[kFrance].pool_turn[entry] = -1;
        }
        // Seats share their numbers with the major powers. The tests of Prussia's manpower change
        // the seat numbered kPrussia to a computer player.
        for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = PLAYER_TYPE_HUMAN;
        game_state.current_nation = kFrance;
        game_state.turn = 1;
        // Months count from 0, so 0 is January and the 2 set in the top bar test is March.
        game_state.month = 0;
        game_state.year = 1805;
        phase(PHASE_LAND_MOVE, "Land Movement");
        // The zone names begin at label 34, one for each zone: zone 0 is "Fiasco" at 34 and zone 3
        // is "Dominant" at 37. For example, 12 points fall in zone 1 and give label 35,
        // "Instability".
        std::vector<std::string> labels(40);
        labels[34] = "Fiasco";
        labels[35] = "Instability";
        labels[36] = "Neutral";
        labels[37] = "Dominant";
        set_program_text_lines(TEXT_LABELS, labels);
        zone_table();
        install_window_seam(&seam);
    }
    // The seam is a member of the fixture and the installed pointer refers to it. This body runs
    // before the members are destroyed, so the pointer is cleared while the seam still exists.
    ~NationPanels() override { install_window_seam(nullptr); }

    // Rewrites phase record 0 on each call, so a test can switch phases in the middle and the next
    // view shows the new one.
    static void phase(int type, const char* name)
    {
        phase_defs[0].id = 0;
        phase_defs[0].type = type;
        set_text(phase_defs[0].name, name);
        game_state.phase = 0;
    }

    // "Politicalstatus" with the zone of each political point: 0..9 zone 0,
    // 10..19 zone 1, 20..29 zone 2, 30..39 zone 3.
    static void zone_table()
    {
        RULES_TABLE& t = rules_tables[0];
        // The table is shared, so it is emptied before its single row and 40 columns are written.
        t.clear();
        set_text(t.name, "Politicalstatus");
        t.row_step = 1;
        set_text(t.row_keys[0], "zone");
        t.row_count = 1;
        t.column_count = 40;
        for (int c = 0; c < 40; ++c) {
            set_text(t.column_keys[c], std::to_string(c).c_str());
            // Integer division gives the zone: 39 / 10 is 3. The cells hold text, so the number is
            // written as a string.
            set_text(t.cells[0][0][c], std::to_string(c / 10).c_str());
        }
    }

    // Sets one side only. A war known to both nations takes two calls, and several tests depend on
    // the difference.
    static void relation(int from, int to, int code) { nation_info[from].relation[to] = static_cast<std::int8_t>(code); }

    ScenarioBuilder s;
    ScriptedSeam seam;
};

TEST_F(NationPanels, TheTopBarShowsTheLocalNationsFiguresAndTheDate)
{
    nation_info[kFrance].money = 320;
    game_state.month = 2;
    TopBarView bar = top_bar_view();
    EXPECT_EQ(bar.nation_name, "France");
    EXPECT_EQ(bar.phase, "Land Movement");
    EXPECT_EQ(bar.money, "320");
    EXPECT_EQ(bar.income, "30");
    EXPECT_EQ(bar.manpower, "4");
    EXPECT_EQ(bar.date, "March, 1805");
    EXPECT_EQ(bar.play_flag, kFrance);

    // Editor mode replaces the phase name in the bar, although the phase itself has not changed.
    editor_mode = 1;
    EXPECT_EQ(top_bar_view().phase, "Editor");
}

TEST_F(NationPanels, ANationWhoseCapitalAnEnemyHoldsEarnsNothing)
{
    relation(kFrance, kBritain, RELATION_WAR);
    relation(kBritain, kFrance, RELATION_WAR);
    // The capital's area, its city and the province all pass to Britain, so France keeps no source
    // of income and shows 0.
    ainfo[kParis].controller = kBritain;
    ainfo[kParis].city_controller = kBritain;
    province_info[0].controller = kBritain;
    EXPECT_EQ(top_bar_view().income, "0");
    ainfo[kParis].siege = 1;
    EXPECT_EQ(nation_income(kFrance, 0), 0) << "the province is Britain's now";
}

struct ManpowerCase {
    const char* name;
    int nation;
    int phase_type;
    // Player type given to Prussia's seat. The cases for France leave it human, as the fixture has
    // it.
    int prussia_player;
    int expected;
};

void PrintTo(const ManpowerCase& c, std::ostream* os) { *os << c.name; }

class TopBarManpower : public NationPanels, public ::testing::WithParamInterface<ManpowerCase> {};

TEST_P(TopBarManpower, MeansTheProvincesOutsideTheEconomicPhase)
{
    const ManpowerCase& c = GetParam();
    // Gives Prussia 7 manpower from a province. With 50, 60 and 8 set below and France's own 4,
    // each possible source has a value of its own, so the result tells which one was read.
    s.paying_province(6, "Brandenburg", kPrussia, 16, 9, 7);
    nation_info[kFrance].manpower = 50;
    nation_info[kPrussia].manpower = 60;
    nation_info[kPrussia].manpower_reserve = 8;
    player_info[kPrussia].type = c.prussia_player;
    phase(c.phase_type, "Phase");
    EXPECT_EQ(top_bar_manpower(c.nation), c.expected);
}

// Outside the economic phase the bar shows what the provinces pay, 4 or 7. In that phase it shows
// the stored manpower, 50 for France and 60 for a computer Prussia, while a human Prussia shows
// its reserve of 8. The case names become part of the test names, so they have to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopBarManpower,
    ::testing::Values(ManpowerCase{"FranceMoving", kFrance, PHASE_LAND_MOVE, PLAYER_TYPE_HUMAN, 4},
                      ManpowerCase{"FranceEconomic", kFrance, PHASE_ECONOMIC, PLAYER_TYPE_HUMAN, 50},
                      ManpowerCase{"PrussiaMoving", kPrussia, PHASE_LAND_MOVE, PLAYER_TYPE_HUMAN, 7},
                      ManpowerCase{"HumanPrussiaEconomic", kPrussia, PHASE_ECONOMIC, PLAYER_TYPE_HUMAN, 8},
                      ManpowerCase{"ComputerPrussiaEconomic", kPrussia, PHASE_ECONOMIC, PLAYER_TYPE_EASY_AI, 60}),
    [](const auto& param) { return std::string(param.param.name); });

struct ZoneCase {
    int points;
    ZoneColour colour;
    const char* text;
};

void PrintTo(const ZoneCase& c, std::ostream* os) { print_fields(os, "points", c.points); }

class PoliticalZones : public NationPanels, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(PoliticalZones, ColourTheTopBarAndNameTheZone)
{
    // One number feeds both views: the colour in the top bar and the zone's name in the panel.
    nation_info[kFrance].pp = static_cast<std::int8_t>(GetParam().points);
    EXPECT_EQ(top_bar_view().colour, GetParam().colour);
    EXPECT_EQ(current_nation_panel_view().zone, GetParam().text);
}

// One value from each zone of ten points; 39 is the last column the table has.
INSTANTIATE_TEST_SUITE_P(Cases, PoliticalZones,
                         ::testing::Values(ZoneCase{5, ZoneColour::red, "Fiasco"},
                                           ZoneCase{12, ZoneColour::yellow, "Instability"},
                                           ZoneCase{25, ZoneColour::white, "Neutral"},
                                           ZoneCase{39, ZoneColour::green, "Dominant"}));

TEST_F(NationPanels, ANationWithoutTiesShowsNoneInEveryList)
{
    CurrentNationPanelView view = current_nation_panel_view();
    EXPECT_EQ(view.name, "France");
    EXPECT_EQ(view.funds, "Funds: $0");
    EXPECT_EQ(view.income, "Income: $30");
    EXPECT_EQ(view.manpower, "Manpower: 4");
    EXPECT_EQ(view.vps, "VPs: 0");
    EXPECT_EQ(view.enforced_peace_caption, "France");
    // An empty list is never shown as empty: it holds the single line "NONE.".
    for (const Lines* list : {&view.allies, &view.influenced, &view.conquered, &view.free_states, &view.wars,
                              &view.enforced_peace, &view.enforced_peace_to_us, &view.marriages, &view.alliance_bans,
                              &view.accesses})
        EXPECT_EQ(*list, Lines{"NONE."});
}

TEST_F(NationPanels, TheListsNameEachTieOfTheLocalNation)
{
    // The other nation's relation toward France puts it on a list. France's own side stays as the
    // fixture left it.
    relation(kSpain, kFrance, RELATION_ALLIED);
    relation(kBavaria, kFrance, RELATION_INFLUENCED);
    relation(kHolland, kFrance, RELATION_CONQUERED);
    relation(kPortugal, kFrance, RELATION_FREE_STATE);
    relation(kBritain, kFrance, RELATION_WAR);
    NATION& france = nation_info[kFrance];
    france.enforced_peace[kUnitedStates] = 3;  // not listed for France
    france.enforced_peace[kSpain] = 2;
    // The same field read from the other side: a peace in Bavaria's record that names France goes
    // to the "to us" list, while one in France's record goes to the plain list.
    nation_info[kBavaria].enforced_peace[kFrance] = 4;
    france.royal_marriage[kSpain] = 1;
    france.alliance_ban[kBritain] = 6;
    nation_info[kSpain].access[kFrance] = 1;  // France's access into Spain
    france.access[kSpain] = 4;                // Spain's temporary access into France
    nation_info[kBavaria].access[kFrance] = 2;

    CurrentNationPanelView view = current_nation_panel_view();
    EXPECT_EQ(view.allies, Lines{"Spain."});
    EXPECT_EQ(view.influenced, Lines{"Bavaria."});
    // Conquered nations and free states carry their money and manpower in brackets; allied and
    // influenced ones have the name alone.
    EXPECT_EQ(view.conquered, Lines{"Holland. ($5/1)"});
    EXPECT_EQ(view.free_states, Lines{"Portugal. ($8/2)"}) << "a free state counts twice";
    EXPECT_EQ(view.wars, Lines{"Great Britain."});
    EXPECT_EQ(view.enforced_peace, Lines{"Spain. 2 Months"});
    EXPECT_EQ(view.enforced_peace_to_us, Lines{"Bavaria. 4 Months"});
    EXPECT_EQ(view.marriages, Lines{"Spain."});
    EXPECT_EQ(view.alliance_bans, Lines{"Great Britain. 6 Months"});
    // For a pair of nations France's access comes before the access into France, so both lines for
    // Spain stand before Bavaria's. The codes 1, 4 and 2 read as ACC, TEMPACC and FACC. The outer
    // brackets keep the commas of the list from splitting the macro's arguments.
    EXPECT_EQ(view.accesses, (Lines{"France (ACC Into) Spain", "Spain (TEMPACC Into) France", "France (FACC Into) Bavaria"}));
}

TEST_F(NationPanels, GreatBritainListsItsEnforcedPeaceWithTheUnitedStatesFirst)
{
    game_state.current_nation = kBritain;
    nation_info[kBritain].enforced_peace[kFrance] = 2;
    // The United States have the higher number, 30 against France's 0, and still come first.
    // France's list leaves them out altogether.
    nation_info[kBritain].enforced_peace[kUnitedStates] = 5;
    EXPECT_EQ(current_nation_panel_view().enforced_peace, (Lines{"United States. 5 Months", "France. 2 Months"}));
}

TEST_F(NationPanels, AWarOfANationWhoseCapitalAKingdomTookIsLeftOut)
{
    s.nation(kKingdom, "Kingdom", NATION_KIND_CREATABLE);
    relation(kBavaria, kFrance, RELATION_WAR);
    relation(kHolland, kFrance, RELATION_WAR);
    // Two ways for a war to drop out. The kingdom owns Bavaria's province now, and for Holland its
    // record names Holland as the previous owner of province 3. Without these two lines both wars
    // would be listed.
    province_info[2].owner = kKingdom;
    nation_info[kKingdom].province_prev_owner[3] = kHolland;
    EXPECT_EQ(current_nation_panel_view().wars, Lines{"NONE."});
}

TEST_F(NationPanels, HumanPrussiaShowsItsSavedManpowerInBrackets)
{
    s.paying_province(6, "Brandenburg", kPrussia, 16, 9, 7);
    game_state.current_nation = kPrussia;
    // The bracket shows special_counter beside the 7 paid by Brandenburg. It goes away when a
    // computer plays Prussia, although the counter keeps its value.
    nation_info[kPrussia].special_counter = 12;
    EXPECT_EQ(current_nation_panel_view().manpower, "Manpower: 7 (12)");
    player_info[kPrussia].type = PLAYER_TYPE_HARD_AI;
    EXPECT_EQ(current_nation_panel_view().manpower, "Manpower: 7");
}

struct SelectedCase {
    const char* name;
    int nation;
    int status;        ///< NATION.status
    int partner;       ///< the nation holding a tie to it, -1 none
    int code;          ///< its relation toward the partner
    bool with_corps;   ///< it has a unit other than a garrison
    const char* status_text;
    const char* figures;
    bool numbers_shown;
    const char* numbers;
};

void PrintTo(const SelectedCase& c, std::ostream* os) { *os << c.name; }

class SelectedNation : public NationPanels, public ::testing::WithParamInterface<SelectedCase> {};

TEST_P(SelectedNation, ShowsItsStatusFiguresAndNumbers)
{
    const SelectedCase& c = GetParam();
    NATION& n = nation_info[c.nation];
    n.status = static_cast<std::int8_t>(c.status);
    // Three different numbers, so the text shows which were used: minors show alliance and
    // influence as 3/5, and Prussia shows the counter as (9).
    n.alliance_number = 3;
    n.influence_number = 5;
    n.special_counter = 9;
    // A partner of -1 means no tie and must not reach the array as an index.
    if (c.partner != -1) relation(c.nation, c.partner, c.code);
    if (c.with_corps) {
        // The class is defined before the unit that belongs to it.
        s.unit_class(1, "Corps", UNIT_KIND_CORPS, c.nation);
        s.unit(1, "Corps", c.nation, 1, kMunich, 0);
    }
    SelectedNationPanelView view = selected_nation_panel_view(c.nation);
    EXPECT_EQ(view.nation, c.nation);
    EXPECT_EQ(view.status, c.status_text);
    EXPECT_EQ(view.figures, c.figures);
    EXPECT_EQ(view.diplomacy_numbers_shown, c.numbers_shown);
    // Where the numbers are hidden the view's text is not checked, so the empty string in those
    // cases promises nothing.
    if (c.numbers_shown) {
        EXPECT_EQ(view.diplomacy_numbers, c.numbers);
    }
}

// Codes 1, 2, 3 and 5 toward France read as influenced, ally, free state and conquered. Status 4
// and 5 share one text, and 3 gives none. The figures of a free state are not doubled here, 6/2
// for Bavaria, unlike in the free state panel; the case with a corps adds [FS].
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectedNation,
    ::testing::Values(
        SelectedCase{"MajorInPlay", kFrance, 0, -1, 0, false, "Major Status OK", "30/4", false, ""},
        SelectedCase{"MajorOutOfTheGame", kSpain, 1, -1, 0, false, "Out Of Game", "12/2", false, ""},
        SelectedCase{"MajorFalling", kSpain, 4, -1, 0, false, "Imminent Collapse!", "12/2", false, ""},
        SelectedCase{"MajorCollapsing", kSpain, 5, -1, 0, false, "Imminent Collapse!", "12/2", false, ""},
        SelectedCase{"MajorCreatedKingdomState", kSpain, 3, -1, 0, false, "", "12/2", false, ""},
        SelectedCase{"PrussiaSavedManpower", kPrussia, 0, -1, 0, false, "Major Status OK", "0/0", true, "     (9)"},
        SelectedCase{"NeutralMinor", kBavaria, 0, -1, 0, false, "Neutral", "6/2", true, "3/5"},
        SelectedCase{"InfluencedMinor", kBavaria, 0, kFrance, 1, false, "France Influenced", "6/2", true, "3/5"},
        SelectedCase{"AlliedMinor", kBavaria, 0, kFrance, 2, false, "France Ally", "6/2", true, "3/5"},
        SelectedCase{"FreeStateWithUnits", kBavaria, 0, kFrance, 3, true, "France Free State", "6/2 [FS]", true, "3/5"},
        SelectedCase{"ConqueredMinor", kBavaria, 0, kFrance, 5, false, "France Conquered", "6/2", true, "3/5"},
        SelectedCase{"CreatableStateIsNoMinor", kWestphalia, 0, -1, 0, false, "Neutral", "0/0", false, ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(NationPanels, ANationOutOfRangeHidesTheSelectedAndFreeStatePanels)
{
    // Numbers below and above the valid range all give a view whose nation is -1, so a caller can
    // pass a number on without testing it first.
    for (int nation : {-1, 99, 100, 5000}) {
        EXPECT_EQ(selected_nation_panel_view(nation).nation, -1) << nation;
        EXPECT_EQ(free_state_panel_view(nation).nation, -1) << nation;
    }
}

TEST_F(NationPanels, TheSelectedNationListsItsWarsAccessesAndThePhasesDiplomacy)
{
    // Spain's side alone is enough to list the war, because Spain is a major power.
    relation(kSpain, kBritain, RELATION_WAR);
    nation_info[kSpain].access[kFrance] = 2;
    EXPECT_EQ(selected_nation_panel_view(kSpain).relations,
              (Lines{"France Forced Access", "At War With Great Britain"}));
    // A minor is at war only where both sides are.
    relation(kBavaria, kBritain, RELATION_WAR);
    EXPECT_EQ(selected_nation_panel_view(kBavaria).relations, Lines{"NONE."});
    relation(kBritain, kBavaria, RELATION_WAR);
    EXPECT_EQ(selected_nation_panel_view(kBavaria).relations, Lines{"At War With Great Britain"});

    phase(PHASE_DIPLOMACY, "Diplomacy");
    relation(kFrance, kPortugal, RELATION_DOW_PENDING);
    nation_info[kFrance].peace_request[kPortugal] = 1;
    // Target and money belong together through their index, here 1 in both arrays.
    nation_info[kFrance].manipulation_target[1] = kPortugal;
    nation_info[kFrance].manipulation_money[1] = 15;
    EXPECT_EQ(selected_nation_panel_view(kPortugal).relations,
              (Lines{"France DOW", "France Suing For Peace!", "Manipulating ($15)"}));
    // The peace request and the manipulation are still stored, but this phase lists the
    // declaration alone.
    phase(PHASE_DIPLOMACY_MULTI_DOW, "Declarations");
    EXPECT_EQ(selected_nation_panel_view(kPortugal).relations, Lines{"France DOW"});
}

TEST_F(NationPanels, AFreeStateCountsItsIncomeAndManpowerTwice)
{
    relation(kPortugal, kFrance, RELATION_FREE_STATE);
    nation_info[kPortugal].money = 7;
    relation(kSpain, kPortugal, RELATION_WAR);
    // A phase without land movement comes first, to show that the supply cost stays empty until
    // the phase changes below.
    phase(PHASE_BUILDS, "Builds");
    FreeStatePanelView view = free_state_panel_view(kPortugal);
    EXPECT_EQ(view.name, "Portugal");
    EXPECT_EQ(view.funds, "Funds: $7");
    // Portugal's province pays 4 and 1, shown as 8 and 2. Its funds of 7 are not doubled.
    EXPECT_EQ(view.income, "Income: $8");
    EXPECT_EQ(view.manpower, "Manpower: 2");
    EXPECT_EQ(view.supply_cost, "") << "shown only while land units move";
    // This list names nations without the full stop that the current nation's lists put after
    // them.
    EXPECT_EQ(view.wars, Lines{"Spain"});
    EXPECT_EQ(view.date, "January, 1805");
    phase(PHASE_LAND_MOVE, "Land Movement");
    EXPECT_EQ(free_state_panel_view(kPortugal).supply_cost, "Current Supply Cost: 0");
    relation(kSpain, kPortugal, RELATION_NEUTRAL);
    EXPECT_EQ(free_state_panel_view(kPortugal).wars, Lines{"NONE."});
}

struct ScheduleCase {
    int position;
    int highest;
    const char* date;
};

void PrintTo(const ScheduleCase& c, std::ostream* os)
{
    print_fields(os, "position", c.position, "highest", c.highest);
}

class Schedules : public NationPanels, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(Schedules, DateThePositionFromJanuary1805)
{
    const ReinforcementScheduleView view = reinforcement_schedule(kFrance, GetParam().position, GetParam().highest);
    EXPECT_EQ(view.date, GetParam().date);
}

// A position counts months from January 1805, so 13 is one year and one month later, February
// 1806. Below 0 it is raised to 0, and above the highest it is lowered to that. For a nation 999
// ends at May 1838, which is 33 * 12 + 4 = 400; for a free state April 1888 is 83 * 12 + 3 = 999
// itself.
INSTANTIATE_TEST_SUITE_P(Cases, Schedules,
                         ::testing::Values(ScheduleCase{0, kNationScheduleMax, "1805, January"},
                                           ScheduleCase{11, kNationScheduleMax, "1805, December"},
                                           ScheduleCase{13, kNationScheduleMax, "1806, February"},
                                           ScheduleCase{-5, kNationScheduleMax, "1805, January"},
                                           ScheduleCase{999, kNationScheduleMax, "1838, May"},
                                           ScheduleCase{999, kFreeStateScheduleMax, "1888, April"}));

TEST_F(NationPanels, AScheduleShowsTheFactorsDueAtItsDateAndThoseAvailableNow)
{
    game_state.turn = 3;
    // Turn 2 lies before the current turn 3, so these 4 infantry count as available.
    force_pool_add(kFrance, 2, FACTOR_INFANTRY, 4);  // available now
    force_pool_add(kFrance, 5, FACTOR_INFANTRY, 6);  // due in May
    force_pool_add(kFrance, 5, FACTOR_ARTILLERY, 1);
    // Positions start at 0 and turns at 1, so position 4 shows what is due on turn 5. Infantry is
    // the second figure of the five and artillery the last.
    const ReinforcementScheduleView may = reinforcement_schedule(kFrance, 4, kNationScheduleMax);
    EXPECT_EQ(may.date, "1805, May");
    EXPECT_EQ(may.upcoming, (std::array<std::string, kScheduleTroops>{"0", "6", "0", "0", "1"}));
    EXPECT_EQ(may.current, (std::array<std::string, kScheduleTroops>{"0", "4", "0", "0", "0"}));
    // The schedule opens at the current turn's own position: turn 3 gives 2.
    EXPECT_EQ(first_schedule_position(), 2);
}

TEST_F(NationPanels, AListEntrySelectsTheCapitalOfTheNationItNames)
{
    EXPECT_EQ(nation_entry_capital("Bavaria."), kMunich);
    // The name ends at the full stop, so an entry copied from a list works with its figures still
    // attached.
    EXPECT_EQ(nation_entry_capital("Holland. ($5/1)"), kAmsterdam);
    EXPECT_EQ(nation_entry_capital("NONE."), -1);
    EXPECT_EQ(nation_entry_capital("Atlantis."), -1);
    EXPECT_EQ(nation_entry_capital("Prussia."), -1) << "no capital";
    EXPECT_EQ(nation_entry_capital(""), -1);
}

TEST_F(NationPanels, ReinforcementsBecomeInfantryOnlyInABuildsPhaseAndOnYes)
{
    game_state.turn = 2;
    force_pool_add(kFrance, 2, FACTOR_GUARD, 1);
    // The cavalry was due a turn before the current one and still takes part in the conversion.
    force_pool_add(kFrance, 1, FACTOR_CAVALRY, 2);
    force_pool_add(kFrance, 2, FACTOR_MILITIA, 3);
    EXPECT_EQ(convert_reinforcements_to_infantry(kFrance), "");
    EXPECT_TRUE(seam.questions.empty()) << "outside a builds phase nothing is asked";

    phase(PHASE_BUILDS, "Builds");
    seam.answer(ANSWER_NO);
    EXPECT_EQ(convert_reinforcements_to_infantry(kFrance), "");
    EXPECT_EQ(force_pool_count(kFrance, 2, FACTOR_INFANTRY), 0);

    seam.answer(ANSWER_YES);
    EXPECT_EQ(convert_reinforcements_to_infantry(kFrance), "ALL Remaining Factors Converted To Infantry!");
    // One guard and the two cavalry make 3 infantry, all counted under the current turn 2.
    EXPECT_EQ(force_pool_count(kFrance, 2, FACTOR_INFANTRY), 3);
    EXPECT_EQ(force_pool_count(kFrance, 2, FACTOR_GUARD), 0);
    EXPECT_EQ(force_pool_count(kFrance, 2, FACTOR_CAVALRY), 0);
    EXPECT_EQ(force_pool_count(kFrance, 2, FACTOR_MILITIA), 3) << "militia stays";
    // One question for the refusal and one for the consent; the call outside the builds phase
    // added none.
    ASSERT_EQ(seam.questions.size(), 2u);
}

struct DominanceCase {
    int nation;
    int level;
    bool option_on;
    const char* text;
};

void PrintTo(const DominanceCase& c, std::ostream* os)
{
    print_fields(os, "nation", c.nation, "level", c.level, "option_on", c.option_on);
}

class Dominance : public NationPanels, public ::testing::WithParamInterface<DominanceCase> {};

TEST_P(Dominance, ShiftsTheLeadingPowersDownAndTheOthersUp)
{
    // The option has to be in place before the text is asked for. With it off, a level of 2 still
    // gives an empty text.
    s.option(0, "Alternate Dominant Powers", GetParam().option_on);
    nation_info[GetParam().nation].dominance = GetParam().level;
    EXPECT_EQ(dominance_text(GetParam().nation), GetParam().text);
}

// Each level is worth 0.50, so level 2 gives 1.00. France and Britain get a minus, Spain and
// Prussia a plus. Level 0, the option switched off and a minor power all give an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, Dominance,
                         ::testing::Values(DominanceCase{kFrance, 1, true, "  - 0.50"},
                                           DominanceCase{kBritain, 2, true, "  - 1.00"},
                                           DominanceCase{kSpain, 1, true, "  + 0.50"},
                                           DominanceCase{kPrussia, 2, true, "  + 1.00"},
                                           DominanceCase{kSpain, 0, true, ""},
                                           DominanceCase{kSpain, 2, false, ""},
                                           DominanceCase{kBavaria, 2, true, ""}));

TEST_F(NationPanels, TheTradeReportTellsDomesticAndAmericanTrade)
{
    EXPECT_EQ(trade_report(kFrance), "No Domestic Trade\nAmerican Trade Active: $0");
    // The denial stands in Britain's record under the number of the nation it is aimed at, not in
    // France's.
    nation_info[kBritain].us_trade_denied[kFrance] = 1;
    EXPECT_EQ(trade_report(kFrance), "No Domestic Trade\nAmerican Trade Denied");
    relation(kBritain, kUnitedStates, RELATION_WAR);
    // The war adds its own line and the denial stays below it. Setting Britain's side alone is
    // enough.
    EXPECT_EQ(trade_report(kFrance), "No Domestic Trade\nNo American Trade\nAmerican Trade Denied");
    nation_info[kBritain].domestic_trade = 14;
    EXPECT_EQ(trade_report(kBritain), "Domestic Trade: $14") << "Britain itself gets no American line";
}

TEST_F(NationPanels, GreatBritainsReportTellsItsColonialTradeAndItsWarWithTheUnitedStates)
{
    // This flag brings the colonial trade and the line on the war into Britain's report. The test
    // above leaves it unset and gets the domestic line alone, even with the war on.
    nation_info[kBritain].us_trade = 1;
    EXPECT_EQ(trade_report(kBritain), "No Domestic Trade\nColonial Trade: $30\nGreat Britain Not At War With United States");
    relation(kBritain, kUnitedStates, RELATION_WAR);
    // War with the United States halves the colonial trade, from 30 to 15.
    EXPECT_EQ(trade_report(kBritain), "No Domestic Trade\nColonial Trade: $15\nGreat Britain AT WAR With United States");
}

}  // namespace
}  // namespace ardensk
