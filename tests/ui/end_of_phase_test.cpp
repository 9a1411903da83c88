// The map's end of a phase on the usual seven-power game: each check that
// stops with what it showed, the hand-over to the sequencing, the scripted
// event of August 1810 and the end of a game.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/battle_record.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/phase_codes.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/queries/forces_due_texts.h"
#include "rules/orders/phase_orders.h"
#include "rules/phases/phase_end_findings.h"
#include "support/null_map_window.h"
#include "support/sequencing_fixture.h"
#include "ui/end_of_phase.h"
#include "ui/end_of_phase_checks.h"

namespace ardensk {
namespace {

// The table's other areas start at 50 and its other unit classes at 4, so they do not overwrite
// these two.
constexpr int kParis = 10;
constexpr int kLeaderClass = 3;

// Records what the end of a phase asked of the window.
class RecordingWindow final : public NullMapWindow {
public:
    void center_map_on_area(int area) override { centred.push_back(area); }
    void show_victory(int winner) override { victories.push_back(winner); }
    void show_phase_buttons(const PhaseButtonsView&) override { ++button_rebuilds; }
    void run_action(std::string_view name) override { actions.emplace_back(name); }
    void select_map_area(int area) override { selected.push_back(area); }
    std::optional<std::string> choose_battle_file() override { return battle_file; }
    std::vector<int> centred;
    std::vector<int> selected;
    std::optional<std::string> battle_file;  ///< what the player picks in "Load Battle"; nothing cancels
    std::vector<int> victories;
    std::vector<std::string> actions;
    int button_rebuilds = 0;
};

// Each test arranges the game's global state with at() and the builder, then calls end(), which
// runs the whole chain of checks and, if none stops it, the hand-over. The recording window and
// the scripted seam show what the player would have seen and been asked.
class EndOfPhase : public SequencingTest {
protected:
    // Also called by hand for each case of the table below, so it must work on a freshly reset
    // context. The money keeps each major power clear of the treasury check, which stops on a
    // negative balance.
    void SetUp() override
    {
        SequencingTest::SetUp();
        build.land_area(kParis, "Paris", MAJOR_FRANCE, 0);
        build.unit_class(kLeaderClass, "Auvrenac", UNIT_KIND_LEADER, MAJOR_FRANCE);
        for (int n = 0; n < kMajorPowerCount; ++n) nation_info[n].money = 100;
    }
    // Months count from 0: 1 is February, 7 August and 11 December.
    void at(int year, int month, int phase, int nation)
    {
        set_clock_date(year, month);
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = nation;
    }
    // In the outcome, stopped_at is the number of the check that stopped the end, or 0 if none
    // did. After a hand-over end_result holds the next nation, and -2 when a check stopped it
    // first.
    PhaseEndOutcome end() { return end_phase(window); }
    // France's capital Paris, the area and its city held by `holder`.
    void paris_held_by(int holder)
    {
        // The capital and the two controllers are set together, because the area and its city have
        // separate holders and the tests about a fallen capital need both to agree.
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        std::strcpy(ainfo[kParis].city_name, "Paris");
        ainfo[kParis].city_size = 2;
        ainfo[kParis].controller = static_cast<std::int8_t>(holder);
        ainfo[kParis].city_controller = holder;
    }

    RecordingWindow window;
};

// Factors due to the nation from turn 1, in a pool whose other entries are free.
void add_to_pool(int nation, int type, int quantity)
{
    NATION& n = nation_info[nation];
    // A first turn of 0 means that the pool is still zeroed, so its 36 entries are freed with -1
    // before use. A later call finds the entry already used and keeps what was added: 3 infantry
    // and then 1 cavalry give "3i,1c".
    if (n.pool_turn[0] == 0)
        for (int i = 0; i < 36; ++i) {
            n.pool_type[i] = -1;
            n.pool_qty[i] = 0;
            n.pool_turn[i] = -1;
        }
    force_pool_add(nation, 1, type, quantity);
}

// Relations are kept once for each side, so a war set on one side alone would leave the two
// nations disagreeing.
void at_war_both_ways(int a, int b)
{
    nation_info[a].relation[b] = RELATION_WAR;
    nation_info[b].relation[a] = RELATION_WAR;
}

// What a case expects: the number that stopped_at must hold and the exact text of the outcome,
// which is empty for a check that stops without a word. The name only labels a failure.
struct StopCase {
    const char* name;
    int check;
    std::string text;
};

// Each case arranges the smallest state that one check objects to while the checks before it pass.
// A new case must leave those earlier checks content, or the end stops at a lower number than
// expected.
TEST_F(EndOfPhase, EachCheckStopsWithItsText)
{
    // The arranging functions only run in the loop below, after the context has been reset and set
    // up again. Where one queues ANSWER_NO, the player declines the question and the end must stop
    // there.
    const std::vector<std::pair<StopCase, std::function<void()>>> cases = {
        {{"pick pending", 2, ""}, [this] {
             // Modes 9 and 13 both hold the end back at check 2 without a text, while mode 4, used
             // in a later test, lets it through.
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             map_action_mode = 9;
         }},
        {{"view only", 2, ""}, [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             map_action_mode = 13;
         }},
        {{"attack not fought", 4, ""}, [this] {
             at(1805, 1, kLandCombatIndex, MAJOR_FRANCE);
             add_pending_battle(build, kParis, MAJOR_FRANCE, BATTLE_TYPE_FIELD);
         }},
        {{"treasury short", 9, "question 47"}, [this] {
             at(1805, 0, kLandMoveIndex, MAJOR_FRANCE);
             // Just below zero, in place of the 100 given by SetUp.
             nation_info[MAJOR_FRANCE].money = -1;
             seam.answer(ANSWER_NO);
         }},
        {{"city not besieged", 9, "Madrid In Spain Is Not Under Siege."}, [this] {
             at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
             build.land_area(50, "Castile", MAJOR_SPAIN, 2);
             std::strcpy(ainfo[50].city_name, "Madrid");
             nation_info[MAJOR_FRANCE].relation[MAJOR_SPAIN] = RELATION_WAR;
             nation_info[MAJOR_SPAIN].relation[MAJOR_FRANCE] = RELATION_WAR;
             build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
             build.unit_class(5, "Garrison", UNIT_KIND_GARRISON, MAJOR_SPAIN);
             // The French corps stands in the field while the garrison holds the city of the same
             // area. With war on both sides that is an enemy city left without a siege.
             build.unit(41, "FR I Corps", MAJOR_FRANCE, 4, 50, AREALOC_FIELD_FIRST).factors[FACTOR_INFANTRY][1] = 5;
             build.unit(42, "Madrid", MAJOR_SPAIN, 5, 50, AREALOC_CITY_FIRST).factors[FACTOR_MILITIA][1] = 2;
             seam.answer(ANSWER_NO);
         }},
        {{"trade against a no-trade term", 20,
          "You Are Violating An Agreement With Prussia\nAnd They Can DOW You In The Next Diplomacy Phase!"},
         [this] {
             at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
             // The term is with Prussia but the trade request goes to Spain. The warning names the
             // partner of the agreement, not the partner of the trade.
             nation_info[MAJOR_FRANCE].trade[MAJOR_PRUSSIA] = 6;
             nation_info[MAJOR_FRANCE].reactions.trade_requests[MAJOR_SPAIN] = 1;
             seam.answer(ANSWER_NO);
         }},
        {{"unassigned leader", 11, "Auvrenac Is An Unassigned Leader!\nLeaders MUST Be Assigned!"},
         [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             // The unit's name is "FR Auvrenac" but the message says "Auvrenac": the nation's
             // prefix is left out of the text, as it is for the corps and the depot further down.
             build.unit(40, "FR Auvrenac", MAJOR_FRANCE, kLeaderClass, kParis, 0);
             seam.answer(ANSWER_NO);
         }},
        {{"ships due in a port", 12, "question 49"}, [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             build.land_area(60, "Brest", MAJOR_FRANCE, 3).port = PORT_SMALL;
             AINFO& brest = ainfo[60];
             // The port has a pool of its own. Its entries are freed first, so that the single
             // heavy ship in entry 0, due on turn 1, is all that the check finds.
             for (int i = 0; i < 36; ++i) brest.pool_type[i] = -1;
             brest.pool_type[0] = FACTOR_HEAVY_SHIPS;
             brest.pool_qty[0] = 1;
             brest.pool_turn[0] = 1;
             seam.answer(ANSWER_NO);
         }},
        {{"awaiting replies", 14, "You Are Awaiting 2 Replies. You Cannot Accept These\nReplies If You Proceed."},
         [this] {
             at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
             nation_info[MAJOR_FRANCE].awaiting_replies = 2;
             seam.answer(ANSWER_NO);
         }},
        {{"unit not placed", 12, "I Corps Is Ready To Be Placed!"}, [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
             // An area of -1 puts the corps off the map but ready to be placed. The builder's
             // other off-map value here, -5, does not lead to this message.
             build.unit_off_map(41, "FR I Corps", MAJOR_FRANCE, 4, -1).factors[FACTOR_INFANTRY][1] = 2;
             seam.answer(ANSWER_NO);
         }},
        {{"factors not placed at setup", 12, "France Factors Not Placed! 3i,1c\nALL Factors Must Be Placed At Setup!"},
         [this] {
             at(1805, 0, kSetupIndex, MAJOR_FRANCE);
             // At setup the factors must be placed, and no answer is queued. In the builds phase
             // of the next case the player is asked instead and says no.
             add_to_pool(MAJOR_FRANCE, FACTOR_INFANTRY, 3);
             add_to_pool(MAJOR_FRANCE, FACTOR_CAVALRY, 1);
         }},
        {{"factors left in builds", 12, "France Factors Not Placed! 2g"}, [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             add_to_pool(MAJOR_FRANCE, FACTOR_GUARD, 2);
             seam.answer(ANSWER_NO);
         }},
        {{"no insurrection areas", 15, "Austria Has Not Set Any Insurrection Areas."}, [this] {
             at(1805, 1, kDiplomacyIndex, MAJOR_AUSTRIA);
             // An entry of -1 is an area not chosen. With all of them so and a levy of 3 militia
             // off the map, Austria has forces for an insurrection but nowhere set for them.
             for (int& area : nation_info[MAJOR_AUSTRIA].insurrection_areas) area = -1;
             build.unit_class(6, "Insurrection", UNIT_KIND_CORPS, MAJOR_AUSTRIA);
             COUNTER& levy = build.unit_off_map(43, "AU Insurrection", MAJOR_AUSTRIA, 6, -5);
             std::strcpy(levy.type_code, "1500000000000000");
             levy.factors[FACTOR_MILITIA][1] = 3;
             seam.answer(ANSWER_NO);
         }},
        {{"money to build", 21, "Forces Are Available To Build"}, [this] {
             at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
             // Manpower alone is enough here, since SetUp has already given France its money.
             nation_info[MAJOR_FRANCE].manpower = 2;
             seam.answer(ANSWER_NO);
         }},
        {{"a free state's money to build", 21, "(Holland) Forces Are Available To Build"}, [this] {
             at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
             // Money and manpower belong to Holland itself, and relation 3 makes it a free state
             // of France. That is why the text names Holland in brackets although France is the
             // nation ending its phase.
             build.nation(20, "Holland", NATION_KIND_MINOR).money = 5;
             nation_info[20].manpower = 3;
             nation_info[MAJOR_FRANCE].relation[20] = 3;
             seam.answer(ANSWER_NO);
         }},
        {{"no counter for the factors due", 22, "Counter May Be Needed For: 2c"}, [this] {
             at(1805, 2, kEconomicIndex, MAJOR_FRANCE);
             build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
             build.unit_off_map(41, "FR I Corps", MAJOR_FRANCE, 4, -5);
             // Adding a quantity of 0 serves to free the pool's entries. Entry 0 is then written
             // by hand, because add_to_pool() always uses turn 1 and this case needs factors due
             // two turns ahead.
             add_to_pool(MAJOR_FRANCE, FACTOR_CAVALRY, 0);
             nation_info[MAJOR_FRANCE].pool_type[0] = FACTOR_CAVALRY;
             nation_info[MAJOR_FRANCE].pool_qty[0] = 2;
             nation_info[MAJOR_FRANCE].pool_turn[0] = game_state.turn + 2;
             seam.answer(ANSWER_NO);
         }},
        {{"battle file not read", 1, "Could Not Load Battle!"}, [this] {
             at(1805, 1, kLandCombatIndex, MAJOR_FRANCE);
             add_pending_interaction(MAJOR_FRANCE, INTERACTION_KIND_MESSAGE, kParis, 0, MAJOR_SPAIN,
                                     "Awaiting Battle File");
             // The test creates no such file, so loading it fails. The window is not rebuilt
             // between cases, so this choice stays set for those that follow; none of them adds a
             // battle message.
             window.battle_file = "Battles/Battle_of_Paris.battle";
         }},
        {{"too many Cossacks out in December", 7, ""}, [this] {
             at(1805, 11, kEconomicIndex, MAJOR_RUSSIA);
             std::strcpy(nation_info[MAJOR_RUSSIA].special_rules, "1001000000000000");
             build.land_area(70, "Ukraine", MAJOR_RUSSIA, 5);
             // The Cossacks' only home province named here, number 5, is held by France, while
             // their 2 cavalry still stand on the map in December.
             build.province(5, "Ukraine", MAJOR_RUSSIA).controller = MAJOR_FRANCE;
             build.unit_class(7, "Cossacks", UNIT_KIND_CORPS, MAJOR_RUSSIA);
             COUNTER& cossacks = build.unit(44, "RU Don Cossacks", MAJOR_RUSSIA, 7, 70, AREALOC_FIELD_FIRST);
             std::strcpy(cossacks.type_code, "1100000000000000");
             cossacks.home_provinces[0] = 5;
             cossacks.factors[FACTOR_CAVALRY][1] = 2;
         }},
        {{"corps out of supply", 9, "I Corps Is Out Of Supply!"}, [this] {
             at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
             build.land_area(50, "Castile", MAJOR_SPAIN, 2);
             build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
             COUNTER& corps = build.unit(41, "FR I Corps", MAJOR_FRANCE, 4, 50, AREALOC_FIELD_FIRST);
             corps.factors[FACTOR_INFANTRY][1] = 3;
             // A supply state of -1 marks a unit as out of supply. The depot in the next case
             // carries the same value but gets a text of its own from the same check.
             corps.supply_state = -1;
             seam.answer(ANSWER_NO);
         }},
        {{"depot cut off", 9, "Bayonne Depot Is Not In A Valid Supply Chain!"}, [this] {
             at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
             build.land_area(50, "Castile", MAJOR_SPAIN, 2);
             build.unit_class(10, "Depot", UNIT_KIND_DEPOT, MAJOR_FRANCE);
             build.unit(47, "FR Bayonne Depot", MAJOR_FRANCE, 10, 50, AREALOC_FIELD_FIRST).supply_state = -1;
             seam.answer(ANSWER_NO);
         }},
        {{"capital held by a minor", 13,
          "Holland Controls Your Capital. You MUST Settle\nA Peace (-1 PP) With Holland To Continue!"},
         [this] {
             at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
             nation_info[MAJOR_FRANCE].status = NATION_STATUS_NO_HOME_MANPOWER;
             build.nation(20, "Holland", NATION_KIND_MINOR);
             at_war_both_ways(MAJOR_FRANCE, 20);
             // A minor power in the capital leads to a question about settling a peace. In the
             // next case the holder is a major power, the text speaks of suing for peace, and no
             // answer is queued.
             paris_held_by(20);
             seam.answer(ANSWER_NO);
         }},
        {{"capital fallen to a major", 13, "Paris Has Fallen To Spain. So You MUST Sue Spain For Peace!"}, [this] {
             at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
             nation_info[MAJOR_FRANCE].status = NATION_STATUS_NO_HOME_MANPOWER;
             paris_held_by(MAJOR_SPAIN);
             nation_info[MAJOR_FRANCE].peace_request[MAJOR_SPAIN] = 2;  // informal: not a suit
         }},
        {{"several powers declare war on one nation", 18,
          "You Are Involved In A Multiple DOW Situation In Holland.\nIf You Proceed You May Be Forced To DOW Another "
          "Major Power!"},
         [this] {
             set_phase(kDiplomacyIndex, 1, "Diplomacy", 1, PHASE_DIPLOMACY_MULTI_DOW);
             at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
             build.nation(20, "Holland", NATION_KIND_MINOR);
             nation_info[MAJOR_FRANCE].relation[20] = RELATION_DOW_PENDING;
             // Two powers with a declaration pending against the same nation make the situation
             // multiple, even though Prussia's is of the ally's kind.
             nation_info[MAJOR_PRUSSIA].relation[20] = RELATION_DOW_PENDING_ALLY;
             seam.answer(ANSWER_NO);
         }},
        {{"war without peace conditions", 19,
          "France Is AT WAR With Prussia But Has Pre-Selected No Victory Conditions!"},
         [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             // No victory conditions are ticked for Prussia, which is what check 19 looks for.
             at_war_both_ways(MAJOR_FRANCE, MAJOR_PRUSSIA);
             seam.answer(ANSWER_NO);
         }},
        {{"waiting for the other powers", 23,
          "Waiting For MP Turns From:\n France, Great Britain, Spain, Prussia, Turkey, Russia"},
         [this] {
             game_state.play_mode = PLAY_MODE_PBEM_HOST;
             at(1805, 1, kDiplomacyIndex, MAJOR_AUSTRIA);
             // Austria ends its own phase, and none of the other six powers is marked as done, so
             // all six appear in the list.
             player_info[MAJOR_AUSTRIA].type = PLAYER_TYPE_EMAIL_HOST;
         }},
        {{"victory", 25, "victory"}, [this] {
             at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
             // Spain has the points while France is to play: the check looks beyond the current
             // nation.
             nation_info[MAJOR_SPAIN].vp = 1000;
         }},
    };
    for (const auto& [expected, arrange] : cases) {
        SCOPED_TRACE(expected.name);
        // The framework calls SetUp() once for the whole test, so each case clears the context and
        // repeats the set-up itself. Otherwise wars, units and pools of one case would trip the
        // checks of the next.
        reset_context();
        SetUp();
        arrange();
        // Kept before the end, because a hand-over would change the current nation.
        const int nation = game_state.current_nation;
        const PhaseEndOutcome outcome = end();
        EXPECT_EQ(outcome.stopped_at, expected.check);
        EXPECT_EQ(outcome.text, expected.text);
        EXPECT_EQ(outcome.end_result, -2);  // not handed over
        EXPECT_EQ(game_state.current_nation, nation);
    }
}

TEST_F(EndOfPhase, FactorsDueAreNamedWithTheirAreaAndFreeStateForces)
{
    build.nation(20, "Holland", NATION_KIND_MINOR);
    nation_info[MAJOR_FRANCE].relation[20] = 3;  // a free state of France
    build.land_area(30, "Amsterdam", 20, 1).port = PORT_SMALL;
    ainfo[30].controller = MAJOR_FRANCE;
    game_state.turn = 1;
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), "");
    add_to_pool(20, FACTOR_MILITIA, 4);
    EXPECT_EQ(forces_due_text(20), "(Holland) 4m");
    // France has nothing of its own due yet, so its part is empty and the text begins with the
    // space before "(FS)". Asked about Holland itself, the same 4 militia are listed under its
    // name.
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), " (FS)4m");
    add_to_pool(MAJOR_FRANCE, FACTOR_ARTILLERY, 1);
    EXPECT_EQ(forces_due_text(MAJOR_FRANCE), "1a (FS)4m");
}

TEST_F(EndOfPhase, AFeudalUnitWaitsForTheLandPhaseWithoutStopping)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
    COUNTER& feudal = build.unit_off_map(41, "FR Feudal Levy", MAJOR_FRANCE, 4, -1);
    feudal.factors[FACTOR_MILITIA][1] = 2;
    // Chiefly this type code sets the unit apart from the corps that stops the end at check 12.
    // The player is still told of it, but the end goes through.
    std::strcpy(feudal.type_code, "1400000000000000");
    EXPECT_EQ(end().stopped_at, 0);
    EXPECT_EQ(seam.count_messages("Feudal Levy Corps Is Ready To Be Placed During The Land Phase!"), 1);
}

TEST_F(EndOfPhase, AnOverfullCityIsNamedOnTheErrorLineAndSelectedOnTheMap)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    paris_held_by(MAJOR_FRANCE);
    // The support check clears what it can first: only corps in the
    // besiegers' box, which it leaves alone, keep the city overfull.
    at_war_both_ways(MAJOR_FRANCE, MAJOR_PRUSSIA);
    build.unit_class(5, "Corps", UNIT_KIND_CORPS, MAJOR_PRUSSIA);
    // The 11 infantry stand in the besiegers' box of a city of size 2.
    build.unit(42, "I Corps", MAJOR_PRUSSIA, 5, kParis, AREALOC_CITY_OPPOSING).factors[FACTOR_INFANTRY][1] = 11;
    EXPECT_NE(end().stopped_at, 0);
    EXPECT_TRUE(status_line().is_error);
    EXPECT_EQ(status_line().text, error_text(106) + ": Paris");
    // The whole lists are compared, so Paris must be selected and centred exactly once, with no
    // other area.
    EXPECT_EQ(window.selected, std::vector<int>{kParis});
    EXPECT_EQ(window.centred, std::vector<int>{kParis});
}

TEST_F(EndOfPhase, AnUnfoughtAttackIsShownOnTheMap)
{
    at(1805, 1, kLandCombatIndex, MAJOR_FRANCE);
    add_pending_battle(build, kParis, MAJOR_FRANCE, BATTLE_TYPE_FIELD);
    end();
    // The outcome has no text for this stop, so the centred map and the beep are the player's only
    // signs of it that are tested here.
    EXPECT_EQ(window.centred, std::vector<int>{kParis});
    EXPECT_GE(seam.beeps, 1);
}

TEST_F(EndOfPhase, VictoryShowsTheWinnerUnlessThePlayersPlayOn)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    nation_info[MAJOR_SPAIN].vp = 1000;
    end();
    EXPECT_EQ(window.victories, std::vector<int>{MAJOR_SPAIN});

    // The same points no longer stop the end: it passes each check and the turn goes on from
    // France to Great Britain.
    game_context.end_of_phase.play_on_after_victory = 1;
    EXPECT_EQ(end().stopped_at, 0);
    EXPECT_EQ(game_state.current_nation, MAJOR_GREAT_BRITAIN);
}

TEST_F(EndOfPhase, AnUnassignedLeaderRemovedStillStopsTheEnd)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    build.unit(40, "FR Auvrenac", MAJOR_FRANCE, kLeaderClass, kParis, 0);
    seam.answer(ANSWER_YES);
    EXPECT_EQ(end().stopped_at, 11);
    const int area = unit_info[40].area;
    // A removed leader's area holds -1000 less the turn of his return, which lies 1 to 6 turns
    // ahead. On turn 1 the value must therefore be between -1007 and -1002.
    EXPECT_LE(area, -1000 - (game_state.turn + 1));
    EXPECT_GE(area, -1000 - (game_state.turn + 6));
    EXPECT_EQ(game_state.current_nation, MAJOR_FRANCE);
}

TEST_F(EndOfPhase, PrussiaIsAskedToLetAComputerRussiaIn)
{
    const auto arrange = [this] {
        at(1805, 1, kDiplomacyIndex, MAJOR_PRUSSIA);
        player_info[MAJOR_RUSSIA].type = PLAYER_TYPE_HARD_AI;
        nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_WAR;
        nation_info[MAJOR_RUSSIA].relation[MAJOR_FRANCE] = RELATION_WAR;
        // Prussia and Russia are both at war with France but Prussia has not given Russia access,
        // which is the situation the question is about.
        nation_info[MAJOR_PRUSSIA].relation[MAJOR_RUSSIA] = 2;
    };
    arrange();
    seam.answer(ANSWER_YES);
    // Yes grants the access and still stops the end, so the player must end the phase again.
    EXPECT_EQ(end().stopped_at, 16);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].access[MAJOR_RUSSIA], 1);

    // Cancel goes on without granting access.
    nation_info[MAJOR_PRUSSIA].access[MAJOR_RUSSIA] = 0;
    seam.answer(ANSWER_CANCEL);
    EXPECT_NE(end().stopped_at, 16);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].access[MAJOR_RUSSIA], 0);
}

TEST_F(EndOfPhase, WithEveryCheckPassedTheGameIsHandedToTheNextNation)
{
    at(1805, 1, kBuildsIndex, MAJOR_GREAT_BRITAIN);
    // Leftovers of the player's last action, which the hand-over must clear so that the next
    // nation does not inherit them.
    map_action_mode = 4;
    unit_selected = 7;
    const PhaseEndOutcome outcome = end();
    EXPECT_EQ(outcome.stopped_at, 0);
    // A hand-over reports the nation that plays next, not a plain success value.
    EXPECT_EQ(outcome.end_result, MAJOR_SPAIN);
    EXPECT_EQ(game_state.current_nation, MAJOR_SPAIN);
    EXPECT_EQ(saves(), (std::vector<std::string>{"AutoSave Game Builds.sav"}));
    EXPECT_EQ(map_action_mode, 0);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(game_context.phase_buttons.phase_button_page, 0);
}

TEST_F(EndOfPhase, TheHandOverClearsTheCommandsOfTheNationThatEnded)
{
    at(1805, 1, kBuildsIndex, MAJOR_GREAT_BRITAIN);
    // A slot of 0 is enough for a command to count as in use. Both nations get one, to show that
    // only the list of the nation that ended is emptied.
    minicode[MAJOR_FRANCE][0].slot = 0;
    minicode[MAJOR_GREAT_BRITAIN][0].slot = 0;
    end();
    EXPECT_TRUE(minicode[MAJOR_FRANCE][0].in_use());
    EXPECT_FALSE(minicode[MAJOR_GREAT_BRITAIN][0].in_use());
}

// A fleet's move leaves its one-fleet stack formed; the next part of the
// game starts without it, so that the next unit selected moves alone.
TEST_F(EndOfPhase, TheHandOverLetsGoTheMoveStackOfTheNationThatEnded)
{
    at(1805, 1, kBuildsIndex, MAJOR_GREAT_BRITAIN);
    move_stack[0] = 0;
    move_stack_formed = 1;
    end();
    EXPECT_EQ(move_stack_formed, 0);
    EXPECT_EQ(move_stack[0], -1);
}

TEST_F(EndOfPhase, CheckTenReadsTheLocalNationsNavalSkip)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    at(1805, 1, kLandMoveIndex, MAJOR_FRANCE);
    // Skips that are always on need no verifying. Great Britain's naval skip for one time is there
    // to show that it does not count when France is asked about.
    set_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_ALWAYS);
    set_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ALWAYS);
    set_skip_flag(MAJOR_GREAT_BRITAIN, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);
    EXPECT_FALSE(phase_skips_need_verifying(MAJOR_FRANCE, MAJOR_FRANCE));
    set_skip_flag(MAJOR_FRANCE, PHASE_SKIP_SLOT_NAVAL, PHASE_SKIP_ONCE);
    // Only France's naval skip has changed since the first call, so it alone turns the answer.
    EXPECT_TRUE(phase_skips_need_verifying(MAJOR_FRANCE, MAJOR_FRANCE));
    // Only the nation to play is asked.
    EXPECT_FALSE(phase_skips_need_verifying(MAJOR_GREAT_BRITAIN, MAJOR_FRANCE));
}

TEST_F(EndOfPhase, AuvrenacLeavesOnceInAugust1810)
{
    build.unit(40, "FR Auvrenac", MAJOR_FRANCE, kLeaderClass, kParis, 0);
    at(1810, 7, kBuildsIndex, MAJOR_FRANCE);
    EXPECT_TRUE(run_scripted_1810_event());
    // Both area and slot take -7, which is neither the -5 nor the dated -1000 values used for
    // other units off the map.
    EXPECT_EQ(unit_info[40].area, -7);
    EXPECT_EQ(unit_info[40].slot, -7);
    EXPECT_EQ(seam.count_messages(
                  "French Leader Auvrenac Removed From Game.\nAugust, 1810. Auvrenac Becomes Crown Prince of Sweden!"),
              1);
    // The leader is already gone, so a second run in the same month finds nothing to do.
    EXPECT_FALSE(run_scripted_1810_event());
    at(1810, 6, kBuildsIndex, MAJOR_FRANCE);
    // Put back on the map, so that only the date can hold the event back.
    unit_info[40].area = kParis;
    unit_info[40].slot = 0;
    EXPECT_FALSE(run_scripted_1810_event());  // July: not yet
}

TEST_F(EndOfPhase, AGameAtItsEndShowsTheVictoryWindow)
{
    // Austria ends the land combat of March; France, first in the economic
    // phase, has reached its victory points.
    game_context.end_of_phase.play_on_after_victory = 1;
    at(1805, 2, kLandCombatIndex, MAJOR_AUSTRIA);
    nation_info[MAJOR_FRANCE].vp = 1000;
    // France draws manpower from a province whose capital it holds, so that
    // its economic phase leaves it in play.
    build.province(0, "Ile de France", MAJOR_FRANCE).manpower = 3;
    province_info[0].capital_area = kParis;
    ainfo[kParis].city_controller = MAJOR_FRANCE;
    const PhaseEndOutcome outcome = end();
    EXPECT_EQ(outcome.end_result, kVictoryResult);
    EXPECT_EQ(window.victories, std::vector<int>{MAJOR_FRANCE});
    // The final manpower headline must be written exactly once, even though the game ends in the
    // middle of a hand-over.
    EXPECT_EQ(count_headlines(final_manpower_headline()), 1);
    EXPECT_NE(final_manpower_headline().find("Austria Final Manpower Level =0\n"), std::string::npos);
}

TEST_F(EndOfPhase, ACancelledBattleFileDialogLetsTheChecksGoOn)
{
    at(1805, 1, kLandCombatIndex, MAJOR_FRANCE);
    add_pending_interaction(MAJOR_FRANCE, INTERACTION_KIND_MESSAGE, kParis, 0, MAJOR_SPAIN, "Awaiting Battle File");
    // Nothing chosen: the message opened puts the map in view mode, which
    // holds the end back without a word.
    const PhaseEndOutcome outcome = end();
    EXPECT_EQ(outcome.stopped_at, 2);
    EXPECT_EQ(outcome.text, "");
    EXPECT_EQ(seam.count_messages("Could Not Load Battle!"), 0);
}

TEST_F(EndOfPhase, GuerrillasGoHomeAtTheEndOfALandMoveWithoutStoppingIt)
{
    at(1805, 1, kLandMoveIndex, MAJOR_SPAIN);
    std::strcpy(nation_info[MAJOR_SPAIN].special_rules, "1100000000000000");
    build.land_area(50, "Castile", MAJOR_SPAIN, 2);
    build.unit_class(8, "Guerrilla", UNIT_KIND_CORPS, MAJOR_SPAIN);
    COUNTER& band = build.unit(45, "SP Guerrilla", MAJOR_SPAIN, 8, 50, AREALOC_FIELD_FIRST);
    std::strcpy(band.type_code, "1300000000000000");
    band.factors[FACTOR_MILITIA][1] = 2;
    EXPECT_EQ(end().stopped_at, 0);
    // The band is off the map, stripped of its militia and gone from the area's list of units. All
    // three must change together, or the area would still point to a unit that is no longer there.
    EXPECT_EQ(unit_info[45].area, -5);
    EXPECT_EQ(unit_info[45].factors[FACTOR_MILITIA][1], 0);
    EXPECT_EQ(ainfo[50].loc_units[AREALOC_FIELD_FIRST][0], -1);
    EXPECT_EQ(count_headlines("Spain Removing ALL Guerrilla Units!"), 1);
}

TEST_F(EndOfPhase, GuerrillasStayWhileAnEnemyCorpsStandsOnTheNationsSoil)
{
    at(1805, 1, kLandMoveIndex, MAJOR_SPAIN);
    std::strcpy(nation_info[MAJOR_SPAIN].special_rules, "1100000000000000");
    build.land_area(50, "Castile", MAJOR_SPAIN, 2);
    at_war_both_ways(MAJOR_SPAIN, MAJOR_FRANCE);
    build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
    // This enemy corps and the war are the only differences from the test before. The outcome
    // itself is not tested, only that the band stays.
    build.unit(41, "FR I Corps", MAJOR_FRANCE, 4, 50, AREALOC_FIELD_OPPOSING).factors[FACTOR_INFANTRY][1] = 5;
    build.unit_class(8, "Guerrilla", UNIT_KIND_CORPS, MAJOR_SPAIN);
    COUNTER& band = build.unit(45, "SP Guerrilla", MAJOR_SPAIN, 8, 50, AREALOC_FIELD_FIRST);
    std::strcpy(band.type_code, "1300000000000000");
    band.factors[FACTOR_MILITIA][1] = 2;
    end();
    EXPECT_EQ(unit_info[45].area, 50);
    EXPECT_EQ(count_headlines("Spain Removing ALL Guerrilla Units!"), 0);
}

TEST_F(EndOfPhase, ANationHoldingItsOwnCapitalIsNotToldToSueItselfForPeace)
{
    at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
    nation_info[MAJOR_FRANCE].status = NATION_STATUS_NO_HOME_MANPOWER;
    // The status is the same as in the cases of a fallen capital, so only the holder can make the
    // difference.
    paris_held_by(MAJOR_FRANCE);
    EXPECT_NE(end().stopped_at, 13);
    EXPECT_EQ(seam.count_messages("Paris Has Fallen To France. So You MUST Sue France For Peace!"), 0);
}

TEST_F(EndOfPhase, ASuitForPeaceLetsTheNationWhoseCapitalFellEndItsPhase)
{
    at(1805, 1, kDiplomacyIndex, MAJOR_FRANCE);
    nation_info[MAJOR_FRANCE].status = NATION_STATUS_NO_HOME_MANPOWER;
    paris_held_by(MAJOR_SPAIN);
    // The value 3 counts as a suit for peace, while the informal 2 in the table above does not.
    nation_info[MAJOR_FRANCE].peace_request[MAJOR_SPAIN] = 3;
    EXPECT_NE(end().stopped_at, 13);
}

TEST_F(EndOfPhase, EachWarWithoutConditionsIsAskedAboutInTurn)
{
    at(1805, 1, kBuildsIndex, MAJOR_FRANCE);
    at_war_both_ways(MAJOR_FRANCE, MAJOR_PRUSSIA);
    at_war_both_ways(MAJOR_FRANCE, MAJOR_AUSTRIA);
    at_war_both_ways(MAJOR_FRANCE, MAJOR_RUSSIA);
    nation_info[MAJOR_FRANCE].surrender_terms.term_ticks[MAJOR_RUSSIA][4] = 1;  // conditions for Russia chosen
    // Yes goes past the war with Prussia and No stops at Austria. Were Russia asked about in
    // between, it would use up the No and the text would name Russia instead.
    seam.answer(ANSWER_YES);
    seam.answer(ANSWER_NO);
    const PhaseEndOutcome outcome = end();
    EXPECT_EQ(outcome.stopped_at, 19);
    EXPECT_EQ(outcome.text, "France Is AT WAR With Austria But Has Pre-Selected No Victory Conditions!");
}

TEST_F(EndOfPhase, TheLastPowerOfAnEmailDiplomacyGoesOnOnceTheOthersHaveEnded)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    at(1805, 1, kDiplomacyIndex, MAJOR_AUSTRIA);
    player_info[MAJOR_AUSTRIA].type = PLAYER_TYPE_EMAIL_HOST;
    for (int n = 0; n < MAJOR_AUSTRIA; ++n) nation_info[n].pbem_phase_done = 2;
    // Turkey has not ended its phase, but its standing skip of diplomacy means that nobody waits
    // for it. Without the skip the end would stop at check 23.
    nation_info[MAJOR_TURKEY].pbem_phase_done = 0;
    set_skip_flag(MAJOR_TURKEY, PHASE_SKIP_SLOT_DIPLOMACY, PHASE_SKIP_ALWAYS);  // Turkey skips diplomacy
    // The victory test, the last check, stops the end instead: the wait is over.
    nation_info[MAJOR_SPAIN].vp = 1000;
    EXPECT_EQ(end().stopped_at, 25);
}

TEST_F(EndOfPhase, TheHandOverTidiesTheEndedPhaseAndResetsTheNextNationsTurn)
{
    at(1805, 1, kBuildsIndex, MAJOR_GREAT_BRITAIN);
    // A stale path start of the nation that ends its builds.
    build.unit_class(4, "Corps", UNIT_KIND_CORPS, MAJOR_GREAT_BRITAIN);
    COUNTER& corps = build.unit(41, "GB I Corps", MAJOR_GREAT_BRITAIN, 4, kParis, AREALOC_FIELD_FIRST);
    corps.factors[FACTOR_INFANTRY][1] = 2;
    // Only the first step of the path and its slot are cleared by the hand-over; the second step,
    // Paris, must survive.
    corps.move_path[0] = -5;
    corps.move_path[1] = kParis;
    corps.move_slots[0] = 2;
    // A city without a holder.
    ainfo[kParis].city_size = 2;
    // The area belongs to France, so the hand-over must give the city to France.
    ainfo[kParis].city_controller = -1;
    // Spain, next to play, still carries last turn's values.
    NATION& spain = nation_info[MAJOR_SPAIN];
    spain.manipulation_target[0] = MAJOR_FRANCE;
    spain.manipulation_money[1] = 30;
    spain.playback_direction = -1;
    spain.nuisance_rating = 2;
    spain.trade_refused = 1;
    spain.mutual_dow = 1;
    spain.cessions = 1;
    spain.pp_adjustment = -2;

    const PhaseEndOutcome outcome = end();
    // The checks on Spain below mean something only if the turn really passed to Spain, so the
    // test ends here otherwise.
    ASSERT_EQ(outcome.end_result, MAJOR_SPAIN);
    EXPECT_EQ(unit_info[41].move_path[0], -1);
    EXPECT_EQ(unit_info[41].move_slots[0], -1);
    EXPECT_EQ(unit_info[41].move_path[1], kParis);
    EXPECT_EQ(ainfo[kParis].city_controller, MAJOR_FRANCE);
    // The reset values differ by field: no target is -1, playback runs forward with 1, and the
    // sums and flags go to 0. The reference still points into nation_info, so it reads the values
    // after the hand-over.
    EXPECT_EQ(spain.manipulation_target[0], -1);
    EXPECT_EQ(spain.manipulation_money[1], 0);
    EXPECT_EQ(spain.playback_direction, 1);
    EXPECT_EQ(spain.nuisance_rating, 0);
    EXPECT_EQ(spain.trade_refused, 0);
    EXPECT_EQ(spain.mutual_dow, 0);
    EXPECT_EQ(spain.cessions, 0);
    EXPECT_EQ(spain.pp_adjustment, 0);
    EXPECT_EQ(spain.reserved_6256, -1);
}

}  // namespace
}  // namespace ardensk
