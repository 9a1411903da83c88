/*
 * Checks the rules that tie provinces to nations: handing them back to their owners, adding up
 * manpower, finding units on a nation's soil, ending the fall of a capital and looking a province
 * up by name. The tests share one small map in the global tables, where an area points to its
 * province and a province has both an owner and a controller. Sussex is the case where these
 * differ, owned by Britain and controlled by France, and many of the expected answers turn on it.
 * A test changes a few fields or adds units, calls one query or rule, and compares the result or
 * the headlines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// Areas: Paris and Rouen of France, London and Dover of Britain (Dover's
// province held by France), Munich of Bavaria, Kassel of Westphalia, and
// the Channel.
enum Area : int { kParis = 10, kRouen = 11, kLondon = 20, kDover = 21, kMunich = 30, kKassel = 40, kChannel = 50 };

// Six provinces with one land area each, and one sea area outside them. The map starts without
// units, so the numbers a test gives to its units are the only ones a search can return.
class Provinces : public ContextTest {
protected:
    void SetUp() override
    {
        // The date appears in the headlines: month 0 of 1805 is written as "1805, Jan".
        game_state.year = 1805;
        game_state.month = 0;
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE);
        add_french_classes(s);

        province(0, "Ile de France", MAJOR_FRANCE, MAJOR_FRANCE, kParis, 5);
        province(1, "Normandie", MAJOR_FRANCE, MAJOR_FRANCE, kRouen, 4);
        province(2, "Kent", MAJOR_GREAT_BRITAIN, MAJOR_GREAT_BRITAIN, kLondon, 6);
        province(3, "Sussex", MAJOR_GREAT_BRITAIN, MAJOR_FRANCE, kDover, 2);
        province(4, "Bavaria", kBavaria, kBavaria, kMunich, 3);
        province(5, "Hesse", kWestphalia, kWestphalia, kKassel, 1);
        s.land_area(kParis, "Paris", MAJOR_FRANCE, 0);
        s.land_area(kRouen, "Rouen", MAJOR_FRANCE, 1);
        s.land_area(kLondon, "London", MAJOR_GREAT_BRITAIN, 2);
        s.land_area(kDover, "Dover", MAJOR_GREAT_BRITAIN, 3);
        s.land_area(kMunich, "Munich", kBavaria, 4);
        s.land_area(kKassel, "Kassel", kWestphalia, 5);
        s.sea_area(kChannel, "Channel");
        // City control starts with the area's own nation, also in Dover, whose province France
        // controls. The city, the area's nation and the province's controller are thus three
        // separate facts.
        for (int a : {kParis, kRouen, kLondon, kDover, kMunich, kKassel}) ainfo[a].city_controller = ainfo[a].nation;
        // Only these two nations get a capital here; the capital status test sets those of Bavaria
        // and Westphalia itself.
        nation_info[MAJOR_FRANCE].capital_area = kParis;
        nation_info[MAJOR_GREAT_BRITAIN].capital_area = kLondon;
    }

    // Takes the controller apart from the owner, so that a province can start in foreign hands,
    // and gives the record back for further changes.
    PROVINCE& province(int id, const char* name, int owner, int controller, int capital, int manpower)
    {
        PROVINCE& p = s.province(id, name, owner);
        p.controller = controller;
        p.capital_area = capital;
        p.manpower = manpower;
        return p;
    }

    ScenarioBuilder s;
};

// --- Handing provinces back ------------------------------------------------

TEST_F(Provinces, AMajorsProvincesHeldByMinorsOrCreatableStatesComeBack)
{
    province_info[0].controller = kWestphalia;
    province_info[1].controller = kBavaria;
    province_info[2].controller = MAJOR_FRANCE;  // held by another major: stays
    return_provinces_to_owners();

    EXPECT_EQ(province_info[0].controller, MAJOR_FRANCE);
    EXPECT_EQ(province_info[1].controller, MAJOR_FRANCE);
    EXPECT_EQ(province_info[2].controller, MAJOR_FRANCE);
    EXPECT_EQ(province_info[4].controller, kBavaria);
    // The whole log is compared, in its order: Normandie, record 1, stands before Ile de France,
    // record 0. Kent, held by another major, has no line.
    const std::vector<std::string> expected = {"1805, Jan Returning Normandie To France Control!",
                                               "1805, Jan Returning Ile de France To France Control!"};
    EXPECT_EQ(headline_log().headlines, expected);
    EXPECT_EQ(change_marks.changed_provinces[0], 0) << "a freshly loaded game marks nothing";
}

TEST_F(Provinces, AMajorWhoseCapitalProvinceComesBackIsInPlayAgain)
{
    for (int status : {NATION_STATUS_CAPITAL_FALLING_1, NATION_STATUS_CAPITAL_FALLING_2}) {
        nation_info[MAJOR_FRANCE].status = static_cast<std::int8_t>(status);
        nation_info[MAJOR_GREAT_BRITAIN].status = static_cast<std::int8_t>(status);
        // Set again in each pass, because the call before has already handed the provinces back.
        province_info[0].controller = kBavaria;
        province_info[3].controller = kBavaria;  // not Britain's capital province
        return_provinces_to_owners();
        // Paris, the capital of France, lies in province 0, so its return ends the fall. Britain's
        // capital London lies in province 2, so getting province 3 back leaves Britain's status as
        // it was.
        EXPECT_EQ(nation_info[MAJOR_FRANCE].status, NATION_STATUS_NORMAL);
        EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].status, status);
    }
}

TEST_F(Provinces, AProvinceOfAMajorWithoutAControllerGoesBackToIt)
{
    // A controller of -1 means nobody holds the province; it is treated like one held by a minor.
    province_info[1].controller = -1;
    return_provinces_to_owners();
    EXPECT_EQ(province_info[1].controller, MAJOR_FRANCE);
}

TEST_F(Provinces, NothingToHandBackGivesNoHeadline)
{
    return_provinces_to_owners();
    EXPECT_TRUE(headline_log().headlines.empty());
}

// --- Manpower --------------------------------------------------------------

TEST_F(Provinces, ManpowerOfTheOwnedProvinces)
{
    // With 0 as the second argument ownership alone counts: 5 + 4 = 9 for France and 6 + 2 = 8 for
    // Britain.
    EXPECT_EQ(sum_province_manpower(MAJOR_FRANCE, 0), 9);
    EXPECT_EQ(sum_province_manpower(MAJOR_GREAT_BRITAIN, 0), 8) << "Sussex is Britain's though France holds it";
    ainfo[kRouen].city_controller = MAJOR_GREAT_BRITAIN;  // an ally or an enemy: not France
    // With 1 a province counts only while its owner controls the city of the province's capital
    // area. Rouen's city is British now, so Normandie's 4 drop out and 5 remain.
    EXPECT_EQ(sum_province_manpower(MAJOR_FRANCE, 1), 5);
    EXPECT_EQ(sum_province_manpower(MAJOR_FRANCE, 0), 9);
    province_info[0].capital_area = -1;  // a province without a capital never counts as held
    // Normandie is still out because of Rouen, and Ile de France now has no capital area to test,
    // so nothing is left.
    EXPECT_EQ(sum_province_manpower(MAJOR_FRANCE, 1), 0);
    EXPECT_EQ(sum_province_manpower(MAJOR_AUSTRIA, 0), 0);
}

// --- Units on a nation's soil ----------------------------------------------

TEST_F(Provinces, ACorpsOnSoilTheOwnerStillControls)
{
    // Units 1 to 4 stand in London, in a province Britain controls, but have the wrong class. Unit
    // 5 is a corps, but Dover's province is controlled by France.
    s.unit(1, "Fleet", MAJOR_AUSTRIA, kFleetClass, kLondon, AREALOC_PORT);
    s.unit(2, "Garrison", MAJOR_AUSTRIA, kGarrisonClass, kLondon, AREALOC_CITY_FIRST);
    s.unit(3, "Depot", MAJOR_AUSTRIA, kDepotClass, kLondon, AREALOC_FIELD_FIRST);
    s.unit(4, "Leader", MAJOR_AUSTRIA, kLeaderClass, kLondon, AREALOC_FIELD_FIRST);
    s.unit(5, "Corps in Dover", MAJOR_AUSTRIA, kCorpsClass, kDover, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_in_own_province(MAJOR_AUSTRIA, MAJOR_GREAT_BRITAIN), -1) << "only corps, only where Britain still controls";

    s.unit(8, "Corps", MAJOR_AUSTRIA, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(unit_in_own_province(MAJOR_AUSTRIA, MAJOR_GREAT_BRITAIN), 8);
    // The lower number matters: once Bavaria is Austria's free state, both corps qualify and the
    // answer moves from 8 to 7.
    s.unit(7, "Bavarian Corps", kBavaria, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(unit_in_own_province(MAJOR_AUSTRIA, MAJOR_GREAT_BRITAIN), 8) << "Bavaria is not Austria's yet";
    nation_info[kBavaria].relation[MAJOR_AUSTRIA] = RELATION_FREE_STATE;
    EXPECT_EQ(unit_in_own_province(MAJOR_AUSTRIA, MAJOR_GREAT_BRITAIN), 7);
    EXPECT_EQ(unit_in_own_province(MAJOR_AUSTRIA, MAJOR_FRANCE), -1);
    EXPECT_EQ(unit_in_own_province(-1, MAJOR_GREAT_BRITAIN), -1);
}

TEST_F(Provinces, AForeignUnitOnTheNationsHeldSoil)
{
    // Unlike unit_in_own_province, this search answers with an area and not with a unit number.
    // Its second argument names the nation whose units are sought, and -1 accepts a unit of any
    // foreign nation.
    s.unit(1, "French Corps", MAJOR_FRANCE, kCorpsClass, kParis, AREALOC_FIELD_FIRST);
    s.unit(2, "British Corps in Dover", MAJOR_GREAT_BRITAIN, kCorpsClass, kDover, AREALOC_FIELD_FIRST);
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, -1), -1) << "its own units and foreign soil do not count";

    s.unit(3, "Austrian Corps", MAJOR_AUSTRIA, kCorpsClass, kRouen, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, -1), kRouen);
    // Dover is Britain's soil, but its province is held by France.
    s.unit(4, "French Corps in Dover", MAJOR_FRANCE, kCorpsClass, kDover, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(area_of_province_held(MAJOR_GREAT_BRITAIN, -1), -1);
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_AUSTRIA), kRouen);
    // The British corps stands in Dover. France controls that province, but the area is British
    // soil, so it does not count as France's.
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), -1);

    province_info[1].controller = kBavaria;
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, -1), -1) << "a province France no longer controls";
}

TEST_F(Provinces, TheSoilOfANationItControlsCounts)
{
    nation_info[kWestphalia].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
    // Both conditions are set up: Westphalia belongs to France as a free state, and France
    // controls the province of Kassel.
    province_info[5].controller = MAJOR_FRANCE;
    s.unit(1, "British Corps", MAJOR_GREAT_BRITAIN, kCorpsClass, kKassel, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, -1), kKassel);
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), kKassel);
}

TEST_F(Provinces, OtherMeansItsUnitsLoansAndControlledNationsOutsideTheBlockadeBox)
{
    AINFO& rouen = ainfo[kRouen];
    rouen.loc_pos[AREALOC_BLOCKADE] = MAP_POINT{1, 1};
    s.unit(1, "British Fleet", MAJOR_GREAT_BRITAIN, kFleetClass, kRouen, AREALOC_BLOCKADE);
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), -1);
    // The blockading fleet is left out only when its nation is asked for by name; the search for
    // any foreign unit still finds it in Rouen.
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, -1), kRouen) << "any foreign unit counts without other";

    // A Bavarian corps lent to Britain counts as British. Without the lender it stops counting,
    // until Bavaria itself becomes Britain's conquest.
    s.unit(2, "Bavarian Corps", kBavaria, kCorpsClass, kParis, AREALOC_FIELD_OPPOSING).lender = MAJOR_GREAT_BRITAIN;
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), kParis);
    unit_info[2].lender = -1;
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), -1);
    nation_info[kBavaria].relation[MAJOR_GREAT_BRITAIN] = RELATION_CONQUERED;
    EXPECT_EQ(area_of_province_held(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN), kParis);
}

TEST_F(Provinces, OwningAProvince)
{
    // The answer is the nation's own number and not that of the province, which is 5; -1 means it
    // owns none.
    EXPECT_EQ(nation_owns_province(kWestphalia), kWestphalia);
    EXPECT_EQ(nation_owns_province(MAJOR_AUSTRIA), -1);
    // A stale record in an unused slot owns nothing.
    province_info[9].owner = MAJOR_AUSTRIA;
    EXPECT_EQ(nation_owns_province(MAJOR_AUSTRIA), -1);
}

TEST_F(Provinces, TheAreaOfAUnitInAProvince)
{
    s.unit(1, "Fleet", MAJOR_AUSTRIA, kFleetClass, kChannel, AREALOC_PORT);
    EXPECT_EQ(unit_area_in_province(MAJOR_AUSTRIA, 2), -1);
    // Asking for province -1 must not match the fleet in the Channel, although that area has no
    // province.
    EXPECT_EQ(unit_area_in_province(MAJOR_AUSTRIA, -1), -1) << "sea areas are in no province";
    // Leaders count here, unlike in unit_in_own_province. The corps in Dover has the lower number,
    // so the answer for province 2 shows that units elsewhere are passed over.
    s.unit(3, "Leader", MAJOR_AUSTRIA, kLeaderClass, kLondon, AREALOC_FIELD_FIRST);
    s.unit(2, "Corps", MAJOR_AUSTRIA, kCorpsClass, kDover, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_area_in_province(MAJOR_AUSTRIA, 2), kLondon);
    EXPECT_EQ(unit_area_in_province(MAJOR_AUSTRIA, 3), kDover);
    EXPECT_EQ(unit_area_in_province(MAJOR_AUSTRIA, 4), -1);
    EXPECT_EQ(unit_area_in_province(MAJOR_GREAT_BRITAIN, 2), -1);
}

// --- Capital status --------------------------------------------------------

struct CapitalCase {
    // The status is the one before the call and the expected value the one after it; the area need
    // not be the nation's capital, or an area at all.
    int nation;
    int area;
    int status;
    int expected;
};

void PrintTo(const CapitalCase& c, std::ostream* os)
{
    print_fields(os, "nation", c.nation, "area", c.area, "status", c.status);
}

class CapitalStatus : public Provinces, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalStatus, ASettledCapitalEndsItsFall)
{
    const CapitalCase c = GetParam();
    // These capitals are missing from the shared map; without them the rows for Munich and Kassel
    // would not concern a capital.
    nation_info[kBavaria].capital_area = kMunich;
    nation_info[kWestphalia].capital_area = kKassel;
    nation_info[c.nation].status = static_cast<std::int8_t>(c.status);
    reset_capital_status(c.area);
    EXPECT_EQ(nation_info[c.nation].status, c.expected);
}

// Only statuses 4 and 5 in the nation's own capital change: a major goes to 0, a minor or a
// creatable state to 3. Status 6, 1 or 0 stays, and so does 4 when the area is Rouen, the Channel
// or -1.
INSTANTIATE_TEST_SUITE_P(Cases, CapitalStatus,
                         ::testing::Values(CapitalCase{MAJOR_FRANCE, kParis, 4, 0}, CapitalCase{MAJOR_FRANCE, kParis, 5, 0},
                                           CapitalCase{MAJOR_FRANCE, kParis, 6, 6}, CapitalCase{MAJOR_FRANCE, kParis, 1, 1},
                                           CapitalCase{MAJOR_FRANCE, kRouen, 4, 4}, CapitalCase{kBavaria, kMunich, 4, 3},
                                           CapitalCase{kWestphalia, kKassel, 5, 3},
                                           CapitalCase{kBavaria, kMunich, 0, 0}, CapitalCase{MAJOR_FRANCE, kChannel, 4, 4},
                                           CapitalCase{MAJOR_FRANCE, -1, 4, 4}));

// --- By name ---------------------------------------------------------------

TEST_F(Provinces, FoundByTheirExactName)
{
    EXPECT_EQ(find_province("Kent"), 2);
    // The comparison respects case, and neither a shorter text nor one with a trailing blank
    // matches.
    EXPECT_EQ(find_province("kent"), -1);
    EXPECT_EQ(find_province("Ken"), -1);
    EXPECT_EQ(find_province("Kent "), -1);
    EXPECT_EQ(find_province(""), 6) << "the first unused record has an empty name";
    EXPECT_EQ(find_province(nullptr), -1);
    // The text has 28 characters and the record keeps the first 27. The search does not shorten
    // its argument in the same way, so only the 27 characters ending in "Char" find the province.
    set_text(province_info[7].name, "A Name Of Twenty-Seven Chars");
    EXPECT_EQ(find_province("A Name Of Twenty-Seven Char"), 7);
    EXPECT_EQ(find_province("A Name Of Twenty-Seven Chars"), -1);
}

}  // namespace
}  // namespace ardensk
