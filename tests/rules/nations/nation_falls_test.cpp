// The falls of nations: minors and majors whose capital an enemy holds,
// provinces of majors falling in two calls, kingdoms falling back, the
// clearing of a fallen nation and the handing over of its lands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using query_scenario::place;
using query_scenario::relate;

// The map here is built by hand, with its own nation, area and province numbers. Only place and
// relate are taken from query_scenario, so its constants of the same names stay out of the way.
constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kSpain = 2;
constexpr int kPrussia = 3;
constexpr int kMinor31 = 31;  ///< falls by its fixed capital 625
constexpr int kMinor34 = 34;  ///< falls by its fixed capital 654
constexpr int kMinor36 = 36;  ///< falls by its fixed capital 696
constexpr int kState63 = 63;
constexpr int kFree76 = 76;

constexpr int kParis = 10;
constexpr int kBerlin = 14;
constexpr int kLondon = 16;
constexpr int kSilesia = 20;  ///< a Prussian city France holds
constexpr int kNorthSea = 21;
constexpr int kMadrid = 30;
constexpr int kCapital31 = 625;
// Gives the province an area besides its capital, so a change of hands can be checked over the
// whole province.
constexpr int kBorder31 = 626;  ///< a second area of 31's home province
constexpr int kCapital34 = 654;
constexpr int kCapital36 = 696;

constexpr int kProvinceFrance = 1;
constexpr int kProvincePrussia = 3;
constexpr int kProvinceBritain = 4;
constexpr int kProvinceSpain = 6;
constexpr int kProvinceSilesia = 50;
constexpr int kProvince31 = 60;
constexpr int kProvince34 = 61;
constexpr int kProvince36 = 62;
constexpr int kProvince79 = 79;

// Class numbers registered in SetUp; each is bound there to the unit kind that the rules look at.
constexpr int kCorps = 0;
constexpr int kFleet = 1;
constexpr int kGarrison = 2;
constexpr int kLeader = 3;

// Common starting points of the majors, so expectations can be written as gains and losses from
// it.
constexpr int kStartPp = 10;

// A dated headline ("year, Mon text") that ends with the text.
bool has_headline(const std::string& text)
{
    // A line shorter than the text is skipped before the subtraction, which would otherwise wrap
    // round below zero.
    for (const std::string& h : headline_log().headlines)
        if (h.size() >= text.size() && h.compare(h.size() - text.size(), text.size(), text) == 0) return true;
    return false;
}

// Searches the whole line. It is used to show that no nation at all is reported as fallen, which a
// full text naming one nation could not prove.
bool has_headline_containing(const std::string& text)
{
    for (const std::string& h : headline_log().headlines)
        if (h.find(text) != std::string::npos) return true;
    return false;
}

// Builds four majors and three minors, each with a capital city in its home province, plus Silesia
// as a second Prussian province. A fall takes two calls of resolve_nation_falls, the first marking
// it and the second carrying it out, so most tests run it twice.
class NationFalls : public ContextTest {
protected:
    void SetUp() override
    {
        game_state.month = 5;
        major(kFrance, "France", kParis, kProvinceFrance);
        major(kBritain, "Great Britain", kLondon, kProvinceBritain);
        major(kSpain, "Spain", kMadrid, kProvinceSpain);
        major(kPrussia, "Prussia", kBerlin, kProvincePrussia);
        minor(kMinor31, "Minor31", kCapital31, kProvince31);
        minor(kMinor34, "Minor34", kCapital34, kProvince34);
        minor(kMinor36, "Minor36", kCapital36, kProvince36);
        s.land_area(kBorder31, "Border31", kMinor31, kProvince31);
        // Silesia is kept apart from Prussia's home province, so it can change hands without
        // Berlin being involved.
        s.province(kProvinceSilesia, "Silesia", kPrussia).capital_area = kSilesia;
        city(s.land_area(kSilesia, "Silesia", kPrussia, kProvinceSilesia), "Breslau");
        s.sea_area(kNorthSea, "North Sea");
        s.unit_class(kCorps, "Corps", UNIT_KIND_CORPS, kFrance);
        s.unit_class(kFleet, "Fleet", UNIT_KIND_FLEET, kFrance);
        s.unit_class(kGarrison, "Garrison", UNIT_KIND_GARRISON, kFrance);
        s.unit_class(kLeader, "Leader", UNIT_KIND_LEADER, kFrance);
        // The one war in the starting position. Other wars, alliances and ties are added by the
        // tests that need them.
        relate(kFrance, kBritain, RELATION_WAR);
    }

    // Copies the area's controller to its city, so the area must already have its owner when this
    // is called.
    static void city(AINFO& a, const char* name)
    {
        set_text(a.city_name, name);
        a.city_size = 2;
        a.city_controller = a.controller;
    }

    void major(int id, const char* name, int capital, int province)
    {
        NATION& n = s.nation(id, name, NATION_KIND_MAJOR);
        n.capital_area = capital;
        // No second capital, which leaves the main capital as the one place that decides a fall.
        n.second_capital_area = -1;
        n.pp = kStartPp;
        // -1 marks a pool slot as unused, so tests can fill chosen slots and know the rest are
        // empty.
        for (int& t : n.pool_type) t = -1;
        s.province(province, name, id).capital_area = capital;
        city(s.land_area(capital, name, id, province), name);
    }

    // The minors' records name no capital: the falls use their fixed ones.
    void minor(int id, const char* name, int capital, int province)
    {
        NATION& n = s.nation(id, name, NATION_KIND_MINOR);
        n.capital_area = -1;
        n.second_capital_area = -1;
        for (int& t : n.pool_type) t = -1;
        // The province still names its capital area, even though the nation's own record does not.
        s.province(province, name, id).capital_area = capital;
        city(s.land_area(capital, name, id, province), name);
    }

    // Returns the placed record, so a test can add a lender or a leader link to the same corps.
    COUNTER& corps(int id, int nation, int area, int infantry)
    {
        return place(s, id, nation, kCorps, area, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, infantry}});
    }

    static void seat(int major, int type) { player_info[major].type = static_cast<std::int8_t>(type); }

    ScenarioBuilder s;
};

// --- minors -----------------------------------------------------------------

struct MinorCase {
    // One row: the ties of Minor34, who occupies its capital, and what the two calls make of it.
    const char* what;
    int tie_to_france;      ///< Minor34's relation with France
    bool holds_36;          ///< Minor34 holds Minor36 conquered
    int occupier;           ///< the nation whose corps holds Minor34's capital
    int status_first_call;  ///< Minor34's status after the first call
    int winner;             ///< who takes Minor34 at the second call; -1 nobody
    // Points of the winner after the second call. Where nobody wins, this is read from Great
    // Britain's record and stays at the start value.
    int winner_pp;
    int france_pp;
};

void PrintTo(const MinorCase& c, std::ostream* os) { *os << c.what; }

class MinorFalls : public NationFalls, public ::testing::WithParamInterface<MinorCase> {};

// Britain is at war with Minor34 in every row, so what separates a fall from none is the tie to
// France: a free state falls, an ally or an influenced minor does not.
TEST_P(MinorFalls, AMinorWhoseCapitalAnEnemyHoldsFallsAtTheSecondCallWithItsPoints)
{
    const MinorCase& c = GetParam();
    relate(kMinor34, kFrance, c.tie_to_france);
    relate(kMinor34, kBritain, RELATION_WAR);
    if (c.holds_36) relate(kMinor36, kMinor34, RELATION_CONQUERED);
    // Minor31 needs its own war with Minor34 to count as an enemy in the capital. As Prussia's
    // free state it does not keep the prize, which passes to Prussia.
    if (c.occupier == kMinor31) {
        relate(kMinor31, kPrussia, RELATION_FREE_STATE);
        relate(kMinor31, kMinor34, RELATION_WAR);
    }
    corps(100, c.occupier, kCapital34, 4);
    // In the rows without a winner Britain is checked in its place, to show that the nation most
    // likely to have gained took nothing.
    const int taker = c.winner != -1 ? c.winner : kBritain;

    // The first call may only mark the minor as falling. The line after it makes sure that nothing
    // has been handed over yet.
    resolve_nation_falls();
    EXPECT_EQ(nation_info[kMinor34].status, c.status_first_call) << c.what;
    EXPECT_NE(relation_of(taker, kMinor34), RELATION_CONQUERED) << c.what;

    // Taken between the calls, so the check of change marks covers the step that hands the lands
    // over.
    const ContextSnapshot snapshot;
    resolve_nation_falls();
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    const bool falls = c.winner != -1;
    EXPECT_EQ(nation_info[kMinor34].status, NATION_STATUS_NORMAL) << c.what;
    EXPECT_EQ(relation_of(taker, kMinor34) == RELATION_CONQUERED, falls) << c.what;
    EXPECT_EQ(relation_of(kMinor34, taker) == RELATION_CONQUERED, falls) << c.what;
    // Minor36 follows its fallen conqueror to the new one, but only where Minor34 really held it.
    EXPECT_EQ(relation_of(taker, kMinor36) == RELATION_CONQUERED, falls && c.holds_36) << c.what;
    EXPECT_EQ(nation_info[taker].pp, c.winner_pp) << c.what;
    EXPECT_EQ(nation_info[kFrance].pp, c.france_pp) << c.what;
    const std::string falls_to = bounded_text("Minor34 Falls To %s", nation_info[taker].name);
    EXPECT_EQ(has_headline(falls_to), falls) << c.what;
    if (falls) {
        // The headlines give the number of minors taken, not the whole change of points: with
        // Minor36 included they say 2, while the winner goes from 10 to 14 and France from 10 to
        // 6.
        const int taken = c.holds_36 ? 2 : 1;
        EXPECT_TRUE(has_headline(bounded_text("%s Gains %d PP", nation_info[taker].name, taken))) << c.what;
        EXPECT_TRUE(has_headline(bounded_text("France Loses %d PP", taken))) << c.what;
        EXPECT_EQ(ainfo[kCapital34].controller, taker) << c.what;
        EXPECT_EQ(ainfo[kCapital34].city_controller, taker) << c.what;
        EXPECT_EQ(province_info[kProvince34].controller, taker) << c.what;
    }
    // Checked for Britain alone, because Britain is at war with France here and Prussia is not.
    if (taker == kBritain && falls) {
        EXPECT_EQ(relation_of(kMinor34, kFrance), RELATION_WAR) << "it joins its conqueror's wars";
    }
}

// Each minor taken moves one point with the transfer of its lands and one
// more with the count of minors taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinorFalls,
    ::testing::Values(
        MinorCase{"a free state of France with the minor it conquered", RELATION_FREE_STATE, true, kBritain,
                  NATION_STATUS_CAPITAL_FALLING_1, kBritain, kStartPp + 4, kStartPp - 4},
        MinorCase{"a free state of France alone", RELATION_FREE_STATE, false, kBritain,
                  NATION_STATUS_CAPITAL_FALLING_1, kBritain, kStartPp + 2, kStartPp - 2},
        MinorCase{"taken by a minor, it goes to that free state's protector", RELATION_FREE_STATE, true, kMinor31,
                  NATION_STATUS_CAPITAL_FALLING_1, kPrussia, kStartPp + 4, kStartPp - 4},
        MinorCase{"an ally of France never falls this way", RELATION_ALLIED, true, kBritain, NATION_STATUS_NORMAL,
                  -1, kStartPp, kStartPp},
        MinorCase{"a minor France influences never falls this way", RELATION_INFLUENCED, false, kBritain,
                  NATION_STATUS_NORMAL, -1, kStartPp, kStartPp}));

// Both are put in the position that makes Minor34 fall: a free state of France, at war with
// Britain, with a British corps in the capital. The number in one case and the star in the other
// are what save them.
TEST_F(NationFalls, Nation32AndNationsNamedWithAStarNeverFall)
{
    for (int id : {32, 33}) {
        minor(id, id == 32 ? "Minor32" : "*Rebels", 640 + id, 70 + id);
        // These two get their capital in the nation record, since the minors built by the helper
        // carry -1 there. The corps below then stands in a capital that the record names.
        nation_info[id].capital_area = 640 + id;
        relate(id, kFrance, RELATION_FREE_STATE);
        relate(id, kBritain, RELATION_WAR);
        corps(100 + id, kBritain, 640 + id, 3);
    }
    resolve_nation_falls();
    resolve_nation_falls();
    for (int id : {32, 33}) {
        EXPECT_EQ(nation_info[id].status, NATION_STATUS_NORMAL) << id;
        EXPECT_EQ(relation_of(id, kFrance), RELATION_FREE_STATE) << id;
    }
}

// --- majors -----------------------------------------------------------------

struct MajorCase {
    // One row: which major is occupied, who plays its seat, and how far it gets towards its fall.
    const char* what;
    int nation;
    int seat_type;
    bool spain_beside_britain;  ///< Spain at war with France and allied with Great Britain
    int status_second_call;
};

void PrintTo(const MajorCase& c, std::ostream* os) { *os << c.what; }

class MajorFalls : public NationFalls, public ::testing::WithParamInterface<MajorCase> {};

// The first call puts any of these majors into its first turn of falling. The second moves most of
// them on to the next status, while a third must leave the status as it is.
TEST_P(MajorFalls, AMajorReachesItsSecondTurnOfFallingByItsSeatsLevel)
{
    const MajorCase& c = GetParam();
    seat(c.nation, c.seat_type);
    // France is already at war with Britain, so a British corps will do for its capital. Spain is
    // taken by France instead and needs a war declared for it.
    int occupier = kBritain;
    if (c.nation == kSpain) {
        occupier = kFrance;
        relate(kSpain, kFrance, RELATION_WAR);
        // The alliance is the one difference between the two Spanish rows, and it keeps Spain in
        // its first turn of falling.
        if (c.spain_beside_britain) relate(kSpain, kBritain, RELATION_ALLIED);
    }
    corps(100, occupier, nation_info[c.nation].capital_area, 6);

    resolve_nation_falls();
    EXPECT_EQ(nation_info[c.nation].status, NATION_STATUS_CAPITAL_FALLING_1) << c.what;
    // The count is still 0 after the first call; the status alone shows that the fall has begun.
    EXPECT_EQ(nation_info[c.nation].fall_count, 0) << c.what;

    const ContextSnapshot snapshot;
    resolve_nation_falls();
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(nation_info[c.nation].status, c.status_second_call) << c.what;
    resolve_nation_falls();
    EXPECT_EQ(nation_info[c.nation].status, c.status_second_call) << c.what << ", a third call";
    // For the rows that stay in the first turn the count must be back at 0 after the third call
    // too, or a later call would push them on.
    if (c.status_second_call == NATION_STATUS_CAPITAL_FALLING_1) {
        EXPECT_EQ(nation_info[c.nation].fall_count, 0) << c.what << ": the count never passes 1";
    }
}

// A Hard computer major never passes to status 5: its count goes back to 0
// at every call, so it stays in its first turn of falling.
INSTANTIATE_TEST_SUITE_P(
    Cases, MajorFalls,
    ::testing::Values(MajorCase{"a human seat", kFrance, PLAYER_TYPE_HUMAN, false, NATION_STATUS_CAPITAL_FALLING_2},
                      MajorCase{"an easy computer", kFrance, PLAYER_TYPE_EASY_AI, false,
                                NATION_STATUS_CAPITAL_FALLING_2},
                      MajorCase{"a medium computer", kFrance, PLAYER_TYPE_MED_AI, false,
                                NATION_STATUS_CAPITAL_FALLING_2},
                      MajorCase{"a hard computer", kFrance, PLAYER_TYPE_HARD_AI, false,
                                NATION_STATUS_CAPITAL_FALLING_1},
                      MajorCase{"a remote human", kFrance, PLAYER_TYPE_EMAIL_CLIENT, false,
                                NATION_STATUS_CAPITAL_FALLING_2},
                      MajorCase{"Spain beside Great Britain against France", kSpain, PLAYER_TYPE_HUMAN, true,
                                NATION_STATUS_CAPITAL_FALLING_1},
                      MajorCase{"Spain at war with France alone", kSpain, PLAYER_TYPE_HUMAN, false,
                                NATION_STATUS_CAPITAL_FALLING_2}));

// --- provinces --------------------------------------------------------------

struct ProvinceCase {
    // One row: the relation between occupier and controller, whether the city is under siege at
    // the second call, and what becomes of the province and its mark.
    const char* what;
    bool britain_at_war_with_france;  ///< the controller of Silesia
    bool besieged_at_second_call;
    int controller_after;
    int mark_after;
};

void PrintTo(const ProvinceCase& c, std::ostream* os) { *os << c.what; }

class ProvinceFalls : public NationFalls, public ::testing::WithParamInterface<ProvinceCase> {};

// Silesia belongs to Prussia and is controlled by France when a British corps enters. The first
// call marks it with 4 in each row; the second call looks at the war and the siege again before it
// decides.
TEST_P(ProvinceFalls, AnOccupiedProvinceOfAMajorIsMarkedFallingThenFalls)
{
    const ProvinceCase& c = GetParam();
    // Britain is made an enemy of the owner, Prussia, but not of the controller, France. That is
    // enough for the mark, but not for the fall.
    if (!c.britain_at_war_with_france) {
        relate(kFrance, kBritain, RELATION_NEUTRAL);
        relate(kPrussia, kBritain, RELATION_WAR);
    }
    province_info[kProvinceSilesia].controller = kFrance;
    ainfo[kSilesia].controller = kFrance;
    ainfo[kSilesia].city_controller = kFrance;
    corps(100, kBritain, kSilesia, 5);

    resolve_nation_falls();
    EXPECT_EQ(province_info[kProvinceSilesia].falling, 4) << c.what;
    EXPECT_EQ(province_info[kProvinceSilesia].controller, kFrance) << c.what;

    // The siege is set after the mark exists, so it tests whether a fall already begun is held up.
    ainfo[kSilesia].siege = c.besieged_at_second_call ? 1 : 0;
    const ContextSnapshot snapshot;
    resolve_nation_falls();
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(province_info[kProvinceSilesia].controller, c.controller_after) << c.what;
    EXPECT_EQ(ainfo[kSilesia].controller, c.controller_after) << c.what;
    EXPECT_EQ(province_info[kProvinceSilesia].falling, c.mark_after) << c.what;
    // Only control passes to the occupier. Prussia remains the owner in all three rows.
    EXPECT_EQ(province_info[kProvinceSilesia].owner, kPrussia) << c.what;
    EXPECT_EQ(has_headline("Silesia Falls To Great Britain"), c.controller_after == kBritain) << c.what;
}

// A siege keeps the mark at 4, so the fall is only delayed; peace with the controller clears it to
// 0, and a fall would have to start anew.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProvinceFalls,
    ::testing::Values(ProvinceCase{"held at war with its controller", true, false, kBritain, 0},
                      ProvinceCase{"a siege holds the fall", true, true, kFrance, 4},
                      ProvinceCase{"at peace with its controller the mark ends", false, false, kFrance, 0}));

// Three calls in turn: the first marks, the second is held by the siege with the mark still 4, and
// the third completes the fall. Lifting the siege does not require a new mark.
TEST_F(NationFalls, AProvinceHeldByASiegeFallsOnceTheSiegeIsLifted)
{
    province_info[kProvinceSilesia].controller = kFrance;
    ainfo[kSilesia].controller = kFrance;
    corps(100, kBritain, kSilesia, 5);
    resolve_nation_falls();
    ainfo[kSilesia].siege = 1;
    resolve_nation_falls();
    EXPECT_EQ(province_info[kProvinceSilesia].falling, 4);
    ainfo[kSilesia].siege = 0;
    resolve_nation_falls();
    EXPECT_EQ(province_info[kProvinceSilesia].controller, kBritain);
    EXPECT_EQ(province_info[kProvinceSilesia].falling, 0);
}

// --- kingdoms and free states -----------------------------------------------

TEST_F(NationFalls, AFreeStateFallsBackToThePreviousOwnerWhoseCapitalIsRetaken)
{
    NATION& k = s.nation(kFree76, "Free76", NATION_KIND_CREATABLE);
    k.capital_area = -1;
    // The whole table is cleared to -1 first, so the state lists one province and remembers one
    // previous owner.
    for (int p = 0; p < kProvinceCount; ++p) {
        k.kingdom_provinces[p] = -1;
        k.province_prev_owner[p] = -1;
    }
    // The state is written as if it had already been formed from Minor31's province: listed, with
    // the previous owner remembered, and with land, control and city in its name.
    k.kingdom_provinces[kProvince31] = 1;
    k.province_prev_owner[kProvince31] = kMinor31;
    province_info[kProvince31].owner = kFree76;
    province_info[kProvince31].controller = kFree76;
    for (int a : {kCapital31, kBorder31}) {
        ainfo[a].nation = kFree76;
        ainfo[a].controller = kFree76;
    }
    ainfo[kCapital31].city_controller = kFree76;
    relate(kFree76, kFrance, RELATION_FREE_STATE);
    // The war makes the British corps an enemy of the state, while France as its protector is the
    // one to pay for the loss.
    relate(kFree76, kBritain, RELATION_WAR);
    corps(100, kBritain, kCapital31, 5);
    corps(101, kFree76, kBorder31, 2).lender = kMinor31;  // lent when the state took the land

    // The state's province is marked falling like a major's, and its ownership must not move until
    // the second call.
    resolve_nation_falls();
    EXPECT_EQ(province_info[kProvince31].falling, 4);
    EXPECT_EQ(province_info[kProvince31].owner, kFree76);

    const ContextSnapshot snapshot;
    resolve_nation_falls();
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    EXPECT_EQ(province_info[kProvince31].owner, kMinor31);
    EXPECT_EQ(province_info[kProvince31].controller, kMinor31);
    EXPECT_EQ(province_info[kProvince31].falling, 0);
    for (int a : {kCapital31, kBorder31}) {
        EXPECT_EQ(ainfo[a].nation, kMinor31) << a;
        EXPECT_EQ(ainfo[a].controller, kMinor31) << a;
    }
    EXPECT_EQ(unit_info[101].area, LOCATION_FORCE_POOL) << "the units its owner lent the state go";
    // The land returns to Minor31 in name, but Minor31 itself becomes Britain's conquest in the
    // same step.
    EXPECT_EQ(relation_of(kBritain, kMinor31), RELATION_CONQUERED);
    EXPECT_EQ(nation_info[kMinor31].status, NATION_STATUS_NORMAL);
    EXPECT_TRUE(has_headline("Minor31 Falls To Great Britain"));
    EXPECT_TRUE(has_headline("Great Britain Gains 1 PP"));
    EXPECT_TRUE(has_headline("France Loses 1 PP"));
    // Britain ends two points up although the headline counts one, while France ends one down.
    // Gain and loss are not mirror images in this kind of fall.
    EXPECT_EQ(nation_info[kBritain].pp, kStartPp + 2);
    EXPECT_EQ(nation_info[kFrance].pp, kStartPp - 1);
}

// The city of area 763 takes over the controller of its province at the end of one call, without
// any corps having to stand there.
TEST_F(NationFalls, TheCityOfArea763FollowsTheControllerOfProvince79)
{
    s.province(kProvince79, "Province79", kPrussia).capital_area = 763;
    city(s.land_area(763, "Area763", kPrussia, kProvince79), "City763");
    province_info[kProvince79].controller = kFrance;
    resolve_nation_falls();
    EXPECT_EQ(ainfo[763].city_controller, kFrance);
    corps(100, kBritain, 763, 3);  // an enemy of France there holds the city back
    // Set back to Prussia by hand, so that the next call would visibly change it to France if the
    // British corps did not prevent that.
    ainfo[763].city_controller = kPrussia;
    resolve_nation_falls();
    EXPECT_EQ(ainfo[763].city_controller, kPrussia);
}

// --- clearing a fallen nation -----------------------------------------------

TEST_F(NationFalls, AClearedMajorIsOutOfTheGameWithItsForcesOffTheMap)
{
    // Prussia gets one example of each kind of thing to be cleared: a corps under a leader, a
    // garrison, a lent corps, a fleet, relations, trade, pools and land held by France.
    COUNTER& c = corps(40, kPrussia, kBerlin, 5);
    COUNTER& leader = place(s, 41, kPrussia, kLeader, kBerlin, AREALOC_FIELD_FIRST);
    // The link has two ends: the corps names leader 41, and the leader carries the commanding
    // mark. Both must be back at -1 afterwards, or one would refer to a unit that has left.
    c.leader_link = 41;
    leader.leader_link = kLeaderLinkCommanding;
    place(s, 42, kPrussia, kGarrison, kBerlin, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    // Serves France in Paris but was lent by Prussia, so it has to be found by its lender and not
    // by its nation or place.
    corps(43, kFrance, kParis, 3).lender = kPrussia;
    place(s, 44, kPrussia, kFleet, kNorthSea, AREALOC_PORT, {{FACTOR_HEAVY_SHIPS, 2}, {FACTOR_LIGHT_SHIPS, 1}});
    relate(kPrussia, kFrance, RELATION_ALLIED);
    relate(kPrussia, kBritain, RELATION_WAR);
    nation_info[kPrussia].trade[kBritain] = 1;
    nation_info[kBritain].trade[kPrussia] = 1;
    NATION& p = nation_info[kPrussia];
    // Type and quantity share a slot number. Three types are filled, because the clearing empties
    // infantry and cavalry and leaves the three artillery.
    p.pool_type[0] = FACTOR_INFANTRY;
    p.pool_qty[0] = 4;
    p.pool_type[1] = FACTOR_CAVALRY;
    p.pool_qty[1] = 2;
    p.pool_type[2] = FACTOR_ARTILLERY;
    p.pool_qty[2] = 3;
    // The home area and province are put under France, so that getting them back is a change that
    // can be seen.
    ainfo[kBerlin].controller = kFrance;
    province_info[kProvincePrussia].controller = kFrance;

    const ContextSnapshot snapshot;
    clear_fallen_nation(kPrussia);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    EXPECT_EQ(p.status, NATION_STATUS_OUT);
    EXPECT_EQ(unit_info[40].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[40].factors[FACTOR_INFANTRY][COUNTER::factor_current], 0);
    EXPECT_EQ(unit_info[40].leader_link, -1);
    EXPECT_EQ(unit_info[41].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[41].leader_link, -1);
    EXPECT_FALSE(unit_info.used(42)) << "the garrison is deleted";
    EXPECT_EQ(unit_info[43].nation, kPrussia) << "the lent corps goes back";
    EXPECT_EQ(unit_info[43].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(unit_info[44].area, LOCATION_FORCE_POOL);
    // The fleet leaves the map, but its ships are kept in the nation's saved forces: two heavy and
    // one light, as placed above.
    EXPECT_EQ(p.saved_forces[FACTOR_HEAVY_SHIPS], 2);
    EXPECT_EQ(p.saved_forces[FACTOR_LIGHT_SHIPS], 1);
    // The corps and leader stood in the field and the garrison in the city. A first entry of -1
    // means the list of units in that box is empty.
    for (int box = 0; box < 2; ++box) EXPECT_EQ(ainfo[kBerlin].loc_units[box][0], -1) << "box " << box;
    EXPECT_EQ(relation_of(kPrussia, kFrance), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kBritain, kPrussia), RELATION_NEUTRAL);
    // Trade is recorded on both sides, so the partner's entry has to go as well as Prussia's own.
    EXPECT_EQ(nation_info[kBritain].trade[kPrussia], 0);
    EXPECT_EQ(p.trade[kBritain], 0);
    EXPECT_EQ(p.pool_qty[0], 0);
    EXPECT_EQ(p.pool_qty[1], 0);
    EXPECT_EQ(p.pool_qty[2], 3) << "only infantry and cavalry are emptied";
    EXPECT_EQ(ainfo[kBerlin].controller, kPrussia);
    EXPECT_EQ(province_info[kProvincePrussia].controller, kPrussia);
}

// Areas 763 to 765 belong to Prussia and are controlled by France, yet clearing nation 63 gives
// their control to 63. The province that has 763 as its capital follows them.
TEST_F(NationFalls, ClearingNation63TakesBackItsOwnAreas)
{
    s.nation(kState63, "State63", NATION_KIND_CREATABLE).capital_area = 763;
    s.province(kProvince79, "Province79", kPrussia).capital_area = 763;
    for (int a = 763; a <= 765; ++a) s.land_area(a, "Own63", kPrussia, kProvince79).controller = kFrance;
    const ContextSnapshot snapshot;
    clear_fallen_nation(kState63);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    for (int a = 763; a <= 765; ++a) EXPECT_EQ(ainfo[a].controller, kState63) << a;
    EXPECT_EQ(province_info[kProvince79].controller, kState63);
    EXPECT_EQ(nation_info[kState63].status, NATION_STATUS_NORMAL) << "only a major goes out of the game";
}

// --- handing lands over -----------------------------------------------------

struct TransferCase {
    // One row: who conquers Minor34, who held it before, and who ends up with the land and the
    // points.
    const char* what;
    int conqueror;
    int previous;
    bool quiet;
    bool minor31_prussian;  ///< Minor31 is Prussia's free state
    int controller;         ///< who takes Minor34
    int france_pp;
    int britain_pp;
    int prussia_pp;
    const char* headline;   ///< the "Falls To" text, "" for none
};

void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.what; }

class Transfers : public NationFalls, public ::testing::WithParamInterface<TransferCase> {};

// Calls the transfer directly, without the two steps of a fall, so that the choice of the final
// controller and the moving of points can be seen alone.
TEST_P(Transfers, TheLandsOfAFallenMinorPassToItsNewController)
{
    const TransferCase& c = GetParam();
    if (c.minor31_prussian) relate(kMinor31, kPrussia, RELATION_FREE_STATE);
    // Emptied first, so a text found there afterwards must have been written by this transfer.
    message_buffer[0] = '\0';
    const ContextSnapshot snapshot;
    transfer_nation(kMinor34, c.previous, c.conqueror, c.quiet);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{}) << c.what;
    EXPECT_EQ(relation_of(c.controller, kMinor34), RELATION_CONQUERED) << c.what;
    EXPECT_EQ(relation_of(kMinor34, c.controller), RELATION_CONQUERED) << c.what;
    // France's relation with the minor stays neutral unless France itself takes it; the conquest
    // is recorded for one controller only.
    if (c.controller != kFrance) {
        EXPECT_EQ(relation_of(kFrance, kMinor34), RELATION_NEUTRAL) << c.what;
    }
    EXPECT_EQ(ainfo[kCapital34].controller, c.controller) << c.what;
    EXPECT_EQ(ainfo[kCapital34].city_controller, c.controller) << c.what;
    EXPECT_EQ(province_info[kProvince34].controller, c.controller) << c.what;
    EXPECT_EQ(nation_info[kFrance].pp, c.france_pp) << c.what;
    EXPECT_EQ(nation_info[kBritain].pp, c.britain_pp) << c.what;
    EXPECT_EQ(nation_info[kPrussia].pp, c.prussia_pp) << c.what;
    const std::string headline = c.headline;
    // A quiet transfer must leave no such headline for any nation, so the general search is used
    // here and the exact text is tested only when one is expected.
    EXPECT_EQ(has_headline_containing("Falls To"), !headline.empty()) << c.what;
    if (!headline.empty()) {
        EXPECT_TRUE(has_headline(headline)) << c.what;
        EXPECT_EQ(std::string(message_buffer), headline) << c.what;
    }
}

// Points move only between majors. A minor conqueror or a minor previous controller is replaced by
// its protector: Minor31 loses the land and Prussia pays, 10 to 9. A minor without a protector
// takes the land and nobody's points change.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transfers,
    ::testing::Values(
        TransferCase{"a major takes a minor and a point from its previous controller", kFrance, kBritain, false,
                     false, kFrance, kStartPp + 1, kStartPp - 1, kStartPp, "Minor34 Falls To France"},
        TransferCase{"quiet: no points and no text", kFrance, kBritain, true, false, kFrance, kStartPp, kStartPp,
                     kStartPp, ""},
        TransferCase{"a minor previous controller costs its protector the point", kFrance, kMinor31, false, true,
                     kFrance, kStartPp + 1, kStartPp, kStartPp - 1, "Minor34 Falls To France"},
        TransferCase{"a free state's conquest goes to its protector", kMinor31, -1, false, true, kPrussia, kStartPp,
                     kStartPp, kStartPp + 1, "Minor34 Falls To Prussia"},
        TransferCase{"a minor that is nobody's free state keeps its conquest", kMinor31, -1, false, false, kMinor31,
                     kStartPp, kStartPp, kStartPp, "Minor34 Falls To Minor31"}));

// France is at war with Britain, so the conquered minor enters that war too, and the relation must
// be written from both sides.
TEST_F(NationFalls, AFallenMinorJoinsTheWarsOfItsConqueror)
{
    transfer_nation(kMinor34, -1, kFrance, false);
    EXPECT_EQ(relation_of(kMinor34, kBritain), RELATION_WAR);
    EXPECT_EQ(relation_of(kBritain, kMinor34), RELATION_WAR);
}

// Two minors held by Minor34 pass to Britain and the call returns how many it moved. Afterwards
// Minor34 holds none, so a second call returns 0.
TEST_F(NationFalls, ReleasedDependantsPassToTheConquerorAndAreCounted)
{
    relate(kMinor36, kMinor34, RELATION_CONQUERED);
    relate(kMinor31, kMinor34, RELATION_CONQUERED);
    relate(kMinor34, kFrance, RELATION_FREE_STATE);
    const ContextSnapshot snapshot;
    EXPECT_EQ(release_conquered_dependants(kMinor34, kBritain), 2);
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    for (int m : {kMinor31, kMinor36}) {
        EXPECT_EQ(relation_of(kBritain, m), RELATION_CONQUERED) << m;
        EXPECT_EQ(relation_of(m, kMinor34), RELATION_NEUTRAL) << m;
        EXPECT_EQ(nation_info[m].status, NATION_STATUS_NORMAL) << m;
    }
    // Minor34 is France's free state, so France pays for what Minor34 loses: one point for each of
    // the two, 10 to 8.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPp - 2) << "the fallen minor's protector loses each";
    EXPECT_EQ(release_conquered_dependants(kMinor34, kBritain), 0);
}

// --- records naming nothing -------------------------------------------------

TEST_F(NationFalls, RecordsNamingNoNationOrAreaAreLeftAlone)
{
    // A valid relation among the broken records. It must still be in place after the invalid calls
    // further down.
    relate(kMinor34, kFrance, RELATION_FREE_STATE);
    // From here on the records are given capitals, a controller and a previous owner that name
    // nothing, both below and above the tables. Two whole calls must then run without leaving an
    // unmarked change.
    nation_info[kFrance].capital_area = 900;
    province_info[kProvinceBritain].capital_area = -1;
    province_info[kProvinceSpain].capital_area = 900;
    province_info[kProvinceSilesia].controller = 120;
    NATION& k = s.nation(kFree76, "Free76", NATION_KIND_CREATABLE);
    k.capital_area = 900;
    k.province_prev_owner[kProvince36] = 150;
    province_info[kProvince36].owner = kFree76;
    ainfo[kCapital36].nation = kFree76;
    const ContextSnapshot snapshot;
    resolve_nation_falls();
    resolve_nation_falls();
    EXPECT_EQ(snapshot.unmarked_changes(), std::vector<std::string>{});
    clear_fallen_nation(-1);
    clear_fallen_nation(kNationCount);
    // Each of these calls has an unusable nation or conqueror, the last one a minor conquering
    // itself. They must return before writing, which the unchanged tie to France confirms.
    transfer_nation(-1, -1, kFrance, false);
    transfer_nation(kMinor34, -1, -1, false);
    transfer_nation(kMinor34, -1, kNationCount, false);
    transfer_nation(kMinor34, kMinor34, kMinor34, false);
    EXPECT_EQ(release_conquered_dependants(-1, kFrance), 0);
    EXPECT_EQ(release_conquered_dependants(kNationCount, kFrance), 0);
    EXPECT_EQ(relation_of(kMinor34, kFrance), RELATION_FREE_STATE);
    // The range is checked for the previous controller as well, but a bad value there does not
    // stop the transfer; it only means that nobody loses a point.
    transfer_nation(kMinor36, 500, kFrance, false);  // a previous controller out of range is none
    EXPECT_EQ(relation_of(kFrance, kMinor36), RELATION_CONQUERED);
    // Exactly one point more than at the start, which also shows that none of the refused calls
    // above had moved France's points.
    EXPECT_EQ(nation_info[kFrance].pp, kStartPp + 1);
}

}  // namespace
}  // namespace ardensk
