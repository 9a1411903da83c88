// A person's requests to a computer-played ally on the small diplomatic
// world, each decided by one scripted ten-sided die: money within the
// ally's spare money and its limit, a single pending cession, a loaned unit,
// access, and the ally annoyed by a die of 10.
#include <gtest/gtest.h>

#include <fstream>

#include "ai/diplomacy/ally_requests.h"
#include "ai/knowledge/request_codes.h"
#include "model/areas/area_record.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "model/units/unit_record.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// Reads one program text source line by line with the newlines dropped, so the requests answer in
// the wording the game data holds. A file that does not open gives an empty vector and raises no
// error here.
std::vector<std::string> game_text_lines(const char* file)
{
    std::ifstream in(std::string(ARDENSK_SOURCE_DIR) + "/data/content/sources/programtext/" + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A die showing `face`, for the next roll of the rule.
void die_shows(int face) { ardensk::script_dice({face - 1}); }

// Russia's person asks Great Britain, a computer ally with $20 to spare in
// April (no supply to pay, no corps); both fight France.
class AllyRequests : public DiplomacyTest {
protected:
    AllyRequests()
    {
        set_program_text_lines(TEXT_AI_TALK, game_text_lines("kvlaitalktext.txt"));
        set_program_text_lines(TEXT_AI_RESPONSE, game_text_lines("kvlairesponsetext.txt"));
        major_alliances_table(0, {"99", "0", "0", "0", "0", "0", "0"});
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, "2");
        // Months count from 0, so 3 is April; the reserve test below uses 0 for January in the
        // same way.
        game_state.month = 3;
        game_state.current_nation = kRussia;
        computer_plays(kBritain);
        relate(kRussia, kBritain, RELATION_ALLIED);
        relate(kRussia, kFrance, RELATION_WAR);
        relate(kBritain, kFrance, RELATION_WAR);
        nation_info[kBritain].money = 20;
        // Nation and province numbers start at 0, so -1 has to mark "nobody" and "no cession".
        // Left at 0, these fields would name a real nation or province, and a cession could look
        // as if it were already pending.
        for (int n = 0; n < kMajorPowerCount; ++n) {
            nation_info[n].nuisance_from = -1;
            nation_info[n].cede_province = -1;
            nation_info[n].cede_to = -1;
        }
        // Nothing is selected at the start. The tests whose request is about an area or a unit set
        // the selection themselves before asking.
        Edit_Area = -1;
        unit_selected = -1;
    }

    // Sends the request by its text name, as a person would pick it, and returns the answer lines
    // in order. The asking nation is not an argument: it is game_state.current_nation, Russia
    // here. The entry is the typed amount and matters to the money requests.
    static std::vector<std::string> ask(int kind, const std::string& entry = "")
    {
        return send_ally_request({"Great Britain", request_name(kind), entry});
    }
};

// A name that matches nothing gives -1. The third check differs from a real name in the case of
// one letter.
TEST_F(AllyRequests, EachRequestNameGivesItsKindAndAnUnknownNameNone)
{
    EXPECT_EQ(find_request_kind("Request Money"), AI_REQUEST_MONEY);
    EXPECT_EQ(find_request_kind("Help Against A Nation"), AI_REQUEST_HELP);
    EXPECT_EQ(find_request_kind("Request money"), -1) << "names match exactly";
    EXPECT_EQ(find_request_kind(""), -1);
}

// In each row paid and money_left add up to the 20 of the fixture: the ally's treasury drops as
// soon as it agrees, while the asker gains the sum at the next economic phase.
struct MoneyCase {
    const char* entry;
    int paid;        ///< what Great Britain pays at the next economic phase
    int money_left;  ///< its treasury afterwards
    // The complete list of lines is compared, so a missing or extra line fails the case.
    std::vector<std::string> answers;
};

class MoneyRequests : public AllyRequests, public ::testing::WithParamInterface<MoneyCase> {};

// Spare money 20 gives a limit of 5 (no common enemy beyond France's war
// with both of them counts more below $25 spare).
TEST_P(MoneyRequests, MoneyIsGivenWithinTheSpareMoneyAndNoMoreThanTheLimit)
{
    const MoneyCase& c = GetParam();
    // A 1 passes the need of 7 in the rows that roll, so the outcome of a row depends on the
    // amount entered and not on luck.
    die_shows(1);
    EXPECT_EQ(ask(AI_REQUEST_MONEY, c.entry), c.answers);
    // A promised payment stands as a negative number in the payer's row: $5 from Great Britain to
    // Russia is -5. For a refused request this compares with 0.
    EXPECT_EQ(nation_info[kBritain].transfer_to[kRussia], -c.paid);
    EXPECT_EQ(nation_info[kBritain].money, c.money_left);
    // An agreed payment sends exactly one message, a refusal none.
    EXPECT_EQ(seam.messages.size(), c.paid > 0 ? 1u : 0u);
}

// 21 is more than the 20 to spare and is refused outright. 12 is within the 20 but over the limit
// of 5, so it is cut to 5 and 15 remain. 4 is within both and is paid in full, leaving 16. In "4$"
// one stray character spoils the whole entry. The last entry is digits throughout but too large
// for a 32-bit int, and it must still be answered as too much money, not as an invalid amount.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyRequests,
    ::testing::Values(
        MoneyCase{"21", 0, 20, {"We Do Not Have Enough Money"}},
        MoneyCase{"12", 5, 15,
                  {"Your Request Is Excessive!", "1D10 Need 7 Or Less, Mod -1, Roll 1",
                   "Russia Gains $5 From Great Britain At Next Economic Phase"}},
        MoneyCase{"4", 4, 16,
                  {"You Are Asking A Reasonable Amount", "1D10 Need 7 Or Less, Mod -3, Roll 1",
                   "Russia Gains $4 From Great Britain At Next Economic Phase"}},
        MoneyCase{"4$", 0, 20, {"Amount Invalid! Numeric Only!"}},
        MoneyCase{"", 0, 20, {"Amount Invalid! Numeric Only!"}},
        MoneyCase{"99999999999999", 0, 20, {"We Do Not Have Enough Money"}}));

TEST_F(AllyRequests, TheReserveKeepsBackHalfTheCorpsOnLandTimesTheMonthsFactor)
{
    s.land_area(1, "Kent", kBritain, 0);
    // Four corps stand on land, so half of them is 2. January multiplies that by five and gives
    // 10.
    for (int id = 0; id < 4; ++id) unit(id, "Corps", kBritain, kCorpsClass, 1, 2);
    game_state.month = 0;  // January: five times
    EXPECT_EQ(ally_money_reserve(kBritain), 2 * 5);
    game_state.month = 2;
    // In March the factor is 1, which leaves the plain half: 4 / 2 = 2.
    EXPECT_EQ(ally_money_reserve(kBritain), 2);
}

// Austria's person asks France, its computer ally, for Saxony's province,
// which France holds conquered.
class CessionRequests : public AllyRequests {
protected:
    CessionRequests()
    {
        computer_plays(kFrance);
        relate(kAustria, kFrance, RELATION_ALLIED);
        // Replaces Russia, which the base fixture made the asking nation.
        game_state.current_nation = kAustria;
        s.province(20, "Saxony", kSaxony);
        s.land_area(5, "Dresden", kSaxony, 20);
        // The conquest is written in Saxony's row alone, and this is the relation that makes
        // France the holder; the test that turns it neutral gets a refusal.
        relate_one_way(kSaxony, kFrance, RELATION_CONQUERED);
        // The person selects an area, but the cession is about its province: area 5 lies in
        // province 20, and 20 is what the agreement records.
        Edit_Area = 5;
    }
    // A counterpart to ask(), which is bound to Great Britain.
    static std::vector<std::string> ask_france()
    {
        return send_ally_request({"France", request_name(AI_REQUEST_PROVINCE), ""});
    }
};

TEST_F(CessionRequests, OneCessionIsAgreedAndASecondWaitsUntilTheFirstIsCarriedOut)
{
    // A 7 against a need of 7 or less is the highest roll that still succeeds here.
    die_shows(7);
    EXPECT_EQ(ask_france(), (std::vector<std::string>{"1D10 Need 7 Or Less, Mod 0, Roll 7",
                                                      "France Will Cede Saxony To Austria At Next Economic Phase."}));
    EXPECT_EQ(nation_info[kFrance].cede_province, 20);
    EXPECT_EQ(nation_info[kFrance].cede_to, kAustria);
    // The agreement is published as a headline in the same words as the answer.
    EXPECT_EQ(headlines_written().back(), "France Will Cede Saxony To Austria At Next Economic Phase.");
    // A 6 would have been good enough, so the refusal can only come from the cession already
    // pending.
    die_shows(6);
    EXPECT_EQ(ask_france(), (std::vector<std::string>{"We Already Have A Cede Agreement In Place."}));
    // The script holds faces less one, so the 6 prepared above is stored as 5. Drawing that 5 now
    // shows that the refused request left the die untouched.
    EXPECT_EQ(random(10), 5) << "the die was not rolled";
}

TEST_F(CessionRequests, AustriasClaimIsGrantedWhateverTheDieButAHomeProvinceIsNot)
{
    // France owns this province itself, which makes it a home province. The request is turned down
    // with a beep and no die is needed.
    s.province(83, "Dalmatia", kFrance);
    s.land_area(6, "Zara", kFrance, 83);
    Edit_Area = 6;
    EXPECT_EQ(ask_france(), (std::vector<std::string>{"Unceded Home Provinces Not Eligible!"}));
    EXPECT_EQ(seam.beeps, 1);
    // With Bavaria as owner the province is no longer France's home land, although the area in it
    // is still French.
    province_info[83].owner = kBavaria;
    // A 10 would normally be the worst roll, yet the answer reports a roll of 1: for this province
    // the claim decides the result, not the die.
    die_shows(10);
    EXPECT_EQ(ask_france(), (std::vector<std::string>{"1D10 Need 7 Or Less, Mod 0, Roll 1",
                                                      "France Will Cede Dalmatia To Austria At Next Economic Phase."}));
    EXPECT_EQ(nation_info[kFrance].cede_province, 83);
}

TEST_F(CessionRequests, AMinorTheAllyDoesNotHoldIsNotItsToCede)
{
    // Undoes the conquest set up by the fixture. No die is scripted, since the request has to fail
    // on ownership before any roll, and no cession may be recorded.
    relate_one_way(kSaxony, kFrance, RELATION_NEUTRAL);
    EXPECT_EQ(ask_france(), (std::vector<std::string>{"Saxony Not Owned By France"}));
    EXPECT_EQ(seam.beeps, 1);
    EXPECT_EQ(nation_info[kFrance].cede_province, -1);
}

TEST_F(AllyRequests, ALoanedUnitChangesSidesAndItsLeaderLeavesTheMap)
{
    s.land_area(1, "Kent", kBritain, 0);
    COUNTER& corps = unit(0, "GB Wellington", kBritain, kCorpsClass, 1, 2);
    COUNTER& leader = unit(1, "GB Arthur Wellesley", kBritain, kLeaderClass, 1, 2);
    // The link has two ends: the corps holds the unit number of its leader, and the leader holds a
    // marker saying that it commands.
    corps.leader_link = 1;
    leader.leader_link = kLeaderLinkCommanding;
    unit_selected = 0;
    die_shows(3);
    const std::vector<std::string> answers = ask(AI_REQUEST_LOAN);
    // The answer uses the display name, so "GB Wellington" appears as "Wellington Corps".
    EXPECT_EQ(answers.back(), "Great Britain Loans Wellington Corps To Russia");
    // The lender field keeps the owner while nation changes to the borrower, so both sides of the
    // loan can be read from the unit.
    EXPECT_EQ(corps.lender, kBritain);
    EXPECT_EQ(corps.nation, kRussia);
    // The leader is not part of the loan. The corps drops its link, and the leader stays British,
    // keeps its commanding marker and goes off the map.
    EXPECT_EQ(corps.leader_link, -1);
    EXPECT_EQ(leader.nation, kBritain);
    EXPECT_EQ(leader.leader_link, kLeaderLinkCommanding);
    EXPECT_LT(leader.area, 0) << "off the map";
}

TEST_F(AllyRequests, AUnitTheAllyDoesNotCommandOrHasOnLoanIsNotLent)
{
    s.land_area(1, "Kent", kBritain, 0);
    COUNTER& spanish = unit(0, "SP Castile", kSpain, kCorpsClass, 1, 2);
    COUNTER& borrowed = unit(1, "GB Hessians", kBritain, kCorpsClass, 1, 2);
    // This corps counts as British by its nation field but belongs to Hesse, so Great Britain may
    // not pass it on.
    borrowed.lender = kHesse;
    for (int u : {0, 1}) {
        unit_selected = u;
        EXPECT_EQ(ask(AI_REQUEST_LOAN).back(), "Great Britain Does Not Own " + std::string(get_unit_display_name(u)));
    }
    // Each of the two refusals beeps once. The count is taken before the request without a
    // selection, which has an answer of its own.
    EXPECT_EQ(seam.beeps, 2);
    EXPECT_EQ(spanish.lender, -1);
    EXPECT_EQ(borrowed.lender, kHesse);
    unit_selected = -1;
    EXPECT_EQ(ask(AI_REQUEST_LOAN), (std::vector<std::string>{"No Unit Selected"}));
}

TEST_F(AllyRequests, AccessIsGrantedOnceAndThenSaidToStand)
{
    die_shows(2);
    EXPECT_EQ(ask(AI_REQUEST_ACCESS).back(), "Access Granted By Great Britain To Russia");
    EXPECT_EQ(nation_info[kBritain].access[kRussia], 1);
    // The second request comes back with this single line and no roll line, because a standing
    // grant is noticed before the die.
    EXPECT_EQ(ask(AI_REQUEST_ACCESS),
              (std::vector<std::string>{"Access Into Great Britain Is Already Granted!"}));
}

TEST_F(AllyRequests, AnAttackIsPlannedOnTheSelectedArea)
{
    s.land_area(3, "Calais", kFrance, 1);
    Edit_Area = 3;
    die_shows(5);
    EXPECT_EQ(ask(AI_REQUEST_ATTACK).back(), "Will Attempt Attack On Calais");
    // Agreeing leaves a record for the ally's later planning: who asked, and the selected area 3
    // as the land target.
    EXPECT_EQ(ai_nation[kBritain].requests[3].kind, 2);
    EXPECT_EQ(ai_nation[kBritain].requests[3].asking_nation, kRussia);
    EXPECT_EQ(ai_nation[kBritain].request_land_area, 3);
}

// A die of 10 annoys Great Britain: it refuses, and while its alliance with
// Russia is worth less than 1 to it every later request is refused with a
// nuisance roll of 1d12 + 2 that costs a point when Russia's rating is above it.
TEST_F(AllyRequests, ADieOfTenAnnoysTheAllyWhoThenRefusesAndMayCostAPoliticalPoint)
{
    // Gathers the answers of three requests in one list: the access request that draws the 10,
    // then two money requests refused because of the annoyance. The golden file covers them
    // together, so their order matters.
    die_shows(10);
    std::vector<std::string> answers = ask(AI_REQUEST_ACCESS);
    EXPECT_EQ(nation_info[kBritain].nuisance_from, kRussia);
    EXPECT_EQ(nation_info[kBritain].access[kRussia], 0);
    // A rating of 13 is above the first nuisance roll of 11, so that refusal costs Russia a point.
    // The rating then grows with the refusals and stands at 15 after the two money requests.
    nation_info[kRussia].nuisance_rating = 13;
    die_shows(9);  // 1d12 + 2 = 11
    for (const std::string& line : ask(AI_REQUEST_MONEY, "1")) answers.push_back(line);
    die_shows(12);  // 14
    for (const std::string& line : ask(AI_REQUEST_MONEY, "1")) answers.push_back(line);
    expect_golden("ai/golden/ally_request_nuisance.txt", answers);
    EXPECT_EQ(nation_info[kRussia].pp, 9);
    EXPECT_EQ(nation_info[kRussia].nuisance_rating, 15);
    EXPECT_EQ(nation_info[kBritain].transfer_to[kRussia], 0);
    // The annoyance itself is not cleared here. Raising the alliance's worth to 1 is enough for
    // the next request to be decided by the die again.
    set_major_alliance_mod(kBritain, kRussia, 1);
    die_shows(1);
    EXPECT_EQ(ask(AI_REQUEST_ACCESS).back(), "Access Granted By Great Britain To Russia")
        << "an alliance worth 1 outweighs the annoyance";
}

// Each call lacks one thing: the ally, the kind, or an ally that exists. All three return no lines
// at all, beep once each and grant nothing.
TEST_F(AllyRequests, ARequestWithoutAnAllyOrAKindIsOnlyABeep)
{
    EXPECT_TRUE(send_ally_request({"", request_name(AI_REQUEST_ACCESS), ""}).empty());
    EXPECT_TRUE(send_ally_request({"Great Britain", "", ""}).empty());
    EXPECT_TRUE(send_ally_request({"Atlantis", request_name(AI_REQUEST_ACCESS), ""}).empty());
    EXPECT_EQ(seam.beeps, 3);
    EXPECT_EQ(nation_info[kBritain].access[kRussia], 0);
}

}  // namespace
}  // namespace ardensk
