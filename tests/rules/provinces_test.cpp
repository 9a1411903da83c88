/*
 * Checks the rules on who owns, controls and stands in a province, using one small map that SetUp
 * builds afresh for each test. A province has both an owner and a controller, and the nation of
 * its area and the controller of its city are kept apart from these; the queries differ in which
 * of them they read. Tests change one field or add a unit, ask again, and expect the answer to
 * turn on that change. Searches that find nothing answer -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/provinces.h"
#include "support/scenario_builder.h"
#include "ui/headline_log.h"

namespace ardensk {
namespace {

constexpr int kFrance = 0;
constexpr int kBritain = 1;
constexpr int kAustria = 6;
constexpr int kBavaria = 40;
constexpr int kWestphalia = 63;

enum ClassIndex : int { kCorpsClass = 0, kFleetClass = 1, kGarrisonClass = 2, kLeaderClass = 3, kDepotClass = 4 };

// Areas: Paris and Rouen of France, London and Dover of Britain (Dover's
// province held by France), Munich of Bavaria, Kassel of Westphalia, and
// the Channel.
enum Area : int { kParis = 10, kRouen = 11, kLondon = 20, kDover = 21, kMunich = 30, kKassel = 40, kChannel = 50 };

// Sussex is the odd one out on the map: Britain owns the province and its area and city, but
// France controls it. It separates rules that go by owner from rules that go by controller.
class Provinces : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The headline log outlives a single test, so it is emptied before the date is set.
        // Headlines begin with that date, and month 0 gives "Jan".
        clear_headlines();
        game_state.year = 1805;
        game_state.month = 0;
        s.nation(kFrance, "France", NATION_KIND_MAJOR);
        s.nation(kBritain, "Great Britain", NATION_KIND_MAJOR);
        s.nation(kAustria, "Austria", NATION_KIND_MAJOR);
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE);
        // The classes are all set up for France, yet the tests hand them to units of other
        // nations, so the kind of the class and the nation of the unit are what the results turn
        // on.
        s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, kFrance);
        s.unit_class(kFleetClass, "Fleet", UNIT_KIND_FLEET, kFrance);
        s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, kFrance);
        s.unit_class(kLeaderClass, "Leader", UNIT_KIND_LEADER, kFrance);
        s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, kFrance);

        province(0, "Ile de France", kFrance, kFrance, kParis, 5);
        province(1, "Normandie", kFrance, kFrance, kRouen, 4);
        province(2, "Kent", kBritain, kBritain, kLondon, 6);
        province(3, "Sussex", kBritain, kFrance, kDover, 2);
        province(4, "Bavaria", kBavaria, kBavaria, kMunich, 3);
        province(5, "Hesse", kWestphalia, kWestphalia, kKassel, 1);
        s.land_area(kParis, "Paris", kFrance, 0);
        s.land_area(kRouen, "Rouen", kFrance, 1);
        s.land_area(kLondon, "London", kBritain, 2);
        s.land_area(kDover, "Dover", kBritain, 3);
        s.land_area(kMunich, "Munich", kBavaria, 4);
        s.land_area(kKassel, "Kassel", kWestphalia, 5);
        s.sea_area(kChannel, "Channel");
        // Each city starts in the hands of its area's nation, so every owner holds its own
        // capitals until a test says otherwise. Dover's city is therefore British although its
        // province is controlled by France.
        for (int a : {kParis, kRouen, kLondon, kDover, kMunich, kKassel}) ainfo[a].city_controller = ainfo[a].nation;
        nation_info[kFrance].capital_area = kParis;
        nation_info[kBritain].capital_area = kLondon;
    }

    // Adds the fields the builder's own call does not take. The capital is an area number, not a
    // province id, and manpower is what sum_province_manpower adds up.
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
    // Both French provinces are in the hands of nations that are not majors, one creatable and one
    // minor, and must come back. Kent, held by the major France, must not.
    province_info[0].controller = kWestphalia;
    province_info[1].controller = kBavaria;
    province_info[2].controller = kFrance;  // held by another major: stays
    return_provinces_to_owners();

    EXPECT_EQ(province_info[0].controller, kFrance);
    EXPECT_EQ(province_info[1].controller, kFrance);
    EXPECT_EQ(province_info[2].controller, kFrance);
    EXPECT_EQ(province_info[4].controller, kBavaria);
    // Province 1 is listed before province 0, and the comparison fixes that order as well as the
    // wording.
    const std::vector<std::string> expected = {"1805, Jan Returning Normandie To France Control!",
                                               "1805, Jan Returning Ile de France To France Control!"};
    EXPECT_EQ(headline_log().headlines, expected);
    EXPECT_EQ(change_marks.changed_provinces[0], 0) << "a freshly loaded game marks nothing";
}

TEST_F(Provinces, AMajorWhoseCapitalProvinceComesBackIsInPlayAgain)
{
    for (int status : {NATION_STATUS_CAPITAL_FALLING_1, NATION_STATUS_CAPITAL_FALLING_2}) {
        // Both majors start each round with a falling capital and both get a province back, but
        // only France gets the one with its capital. Sussex is not the province of London, so
        // Britain's status has to stay as it was.
        nation_info[kFrance].status = static_cast<std::int8_t>(status);
        nation_info[kBritain].status = static_cast<std::int8_t>(status);
        province_info[0].controller = kBavaria;
        province_info[3].controller = kBavaria;  // not Britain's capital province
        return_provinces_to_owners();
        EXPECT_EQ(nation_info[kFrance].status, NATION_STATUS_NORMAL);
        EXPECT_EQ(nation_info[kBritain].status, status);
    }
}

TEST_F(Provinces, AProvinceOfAMajorWithoutAControllerGoesBackToIt)
{
    // A controller of -1 means nobody holds the province, which is treated like being held by a
    // minor: the owner gets it back.
    province_info[1].controller = -1;
    return_provinces_to_owners();
    EXPECT_EQ(province_info[1].controller, kFrance);
}

TEST_F(Provinces, NothingToHandBackGivesNoHeadline)
{
    // The untouched map still has Sussex under French control, so an empty log also shows that a
    // province held by another major is passed over.
    return_provinces_to_owners();
    EXPECT_TRUE(headline_log().headlines.empty());
}

// --- Manpower --------------------------------------------------------------

TEST_F(Provinces, ManpowerOfTheOwnedProvinces)
{
    // With 0 as the second argument all owned provinces count: 5 + 4 = 9 for France and 6 + 2 = 8
    // for Britain, whoever controls them.
    EXPECT_EQ(sum_province_manpower(kFrance, 0), 9);
    EXPECT_EQ(sum_province_manpower(kBritain, 0), 8) << "Sussex is Britain's though France holds it";
    // With 1 as the second argument a province counts only while its owner also holds the city of
    // the province's capital area. Losing Rouen takes away Normandie's 4 and leaves 5, while the
    // plain sum stays at 9.
    ainfo[kRouen].city_controller = kBritain;  // an ally or an enemy: not France
    EXPECT_EQ(sum_province_manpower(kFrance, 1), 5);
    EXPECT_EQ(sum_province_manpower(kFrance, 0), 9);
    // Normandie is still lost from the step above, so once Ile de France has no capital area to
    // check, nothing is left to count.
    province_info[0].capital_area = -1;  // a province without a capital never counts as held
    EXPECT_EQ(sum_province_manpower(kFrance, 1), 0);
    EXPECT_EQ(sum_province_manpower(kAustria, 0), 0);
}

// --- Units on a nation's soil ----------------------------------------------

TEST_F(Provinces, ACorpsOnSoilTheOwnerStillControls)
{
    // Four units that are not corps stand in London, and the one corps stands in Dover, which
    // Britain owns but does not control. Each fails exactly one of the two conditions.
    s.unit(1, "Fleet", kAustria, kFleetClass, kLondon, AREALOC_PORT);
    s.unit(2, "Garrison", kAustria, kGarrisonClass, kLondon, AREALOC_CITY_FIRST);
    s.unit(3, "Depot", kAustria, kDepotClass, kLondon, AREALOC_FIELD_FIRST);
    s.unit(4, "Leader", kAustria, kLeaderClass, kLondon, AREALOC_FIELD_FIRST);
    s.unit(5, "Corps in Dover", kAustria, kCorpsClass, kDover, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_in_own_province(kAustria, kBritain), -1) << "only corps, only where Britain still controls";

    s.unit(8, "Corps", kAustria, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(unit_in_own_province(kAustria, kBritain), 8);
    // Unit 7 is added after unit 8 but has the lower number. Once Bavaria is Austria's free state
    // its corps counts as Austrian, and the answer changes to 7, so the lowest number wins and not
    // the first one placed.
    s.unit(7, "Bavarian Corps", kBavaria, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(unit_in_own_province(kAustria, kBritain), 8) << "Bavaria is not Austria's yet";
    nation_info[kBavaria].relation[kAustria] = RELATION_FREE_STATE;
    EXPECT_EQ(unit_in_own_province(kAustria, kBritain), 7);
    EXPECT_EQ(unit_in_own_province(kAustria, kFrance), -1);
    EXPECT_EQ(unit_in_own_province(-1, kBritain), -1);
}

TEST_F(Provinces, AForeignUnitOnTheNationsHeldSoil)
{
    // A French corps in Paris is no foreigner there, and the British corps in Dover stands on
    // British soil even though France controls the province.
    s.unit(1, "French Corps", kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST);
    s.unit(2, "British Corps in Dover", kBritain, kCorpsClass, kDover, AREALOC_FIELD_FIRST);
    EXPECT_EQ(area_of_province_held(kFrance, -1), -1) << "its own units and foreign soil do not count";

    s.unit(3, "Austrian Corps", kAustria, kCorpsClass, kRouen, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(area_of_province_held(kFrance, -1), kRouen);
    // Dover is Britain's soil, but its province is held by France.
    s.unit(4, "French Corps in Dover", kFrance, kCorpsClass, kDover, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(area_of_province_held(kBritain, -1), -1);
    // The second argument narrows the search to one nation's units: Austria's corps is in Rouen,
    // while Britain has nothing on French soil. With -1 any foreign unit will do.
    EXPECT_EQ(area_of_province_held(kFrance, kAustria), kRouen);
    EXPECT_EQ(area_of_province_held(kFrance, kBritain), -1);

    province_info[1].controller = kBavaria;
    EXPECT_EQ(area_of_province_held(kFrance, -1), -1) << "a province France no longer controls";
}

TEST_F(Provinces, TheSoilOfANationItControlsCounts)
{
    // Two things are needed here: Westphalia must be France's free state, and France must control
    // the province. The British corps in Kassel then counts as standing on French soil.
    nation_info[kWestphalia].relation[kFrance] = RELATION_FREE_STATE;
    province_info[5].controller = kFrance;
    s.unit(1, "British Corps", kBritain, kCorpsClass, kKassel, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(area_of_province_held(kFrance, -1), kKassel);
    EXPECT_EQ(area_of_province_held(kFrance, kBritain), kKassel);
}

TEST_F(Provinces, OtherMeansItsUnitsLoansAndControlledNationsOutsideTheBlockadeBox)
{
    AINFO& rouen = ainfo[kRouen];
    // Gives Rouen's blockade box a place on the map. A fleet there is ignored when a particular
    // nation is asked about, but still counts as a foreign unit when the second argument is -1.
    rouen.loc_pos[AREALOC_BLOCKADE] = MAP_POINT{1, 1};
    s.unit(1, "British Fleet", kBritain, kFleetClass, kRouen, AREALOC_BLOCKADE);
    EXPECT_EQ(area_of_province_held(kFrance, kBritain), -1);
    EXPECT_EQ(area_of_province_held(kFrance, -1), kRouen) << "any foreign unit counts without other";

    // The corps is Bavarian throughout. It counts as British first because Britain lent it, then
    // not at all once the lender is cleared, and again when Bavaria is conquered by Britain, so
    // either tie is enough.
    s.unit(2, "Bavarian Corps", kBavaria, kCorpsClass, kParis, AREALOC_FIELD_OPPOSING).lender = kBritain;
    EXPECT_EQ(area_of_province_held(kFrance, kBritain), kParis);
    unit_info[2].lender = -1;
    EXPECT_EQ(area_of_province_held(kFrance, kBritain), -1);
    nation_info[kBavaria].relation[kBritain] = RELATION_CONQUERED;
    EXPECT_EQ(area_of_province_held(kFrance, kBritain), kParis);
}

TEST_F(Provinces, OwningAProvince)
{
    // The answer is the nation's own number when it owns something and -1 when it does not; it is
    // not the number of the province, which would be 5 here.
    EXPECT_EQ(nation_owns_province(kWestphalia), kWestphalia);
    EXPECT_EQ(nation_owns_province(kAustria), -1);
    // A stale record in an unused slot owns nothing.
    province_info[9].owner = kAustria;
    EXPECT_EQ(nation_owns_province(kAustria), -1);
}

TEST_F(Provinces, TheAreaOfAUnitInAProvince)
{
    // The fleet stands in the Channel, which belongs to no province. Asking for province -1 must
    // not match on that.
    s.unit(1, "Fleet", kAustria, kFleetClass, kChannel, AREALOC_PORT);
    EXPECT_EQ(unit_area_in_province(kAustria, 2), -1);
    EXPECT_EQ(unit_area_in_province(kAustria, -1), -1) << "sea areas are in no province";
    // Units of any kind count here, so a leader is enough, unlike in unit_in_own_province. The
    // result is the area, not the unit.
    s.unit(3, "Leader", kAustria, kLeaderClass, kLondon, AREALOC_FIELD_FIRST);
    s.unit(2, "Corps", kAustria, kCorpsClass, kDover, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_area_in_province(kAustria, 2), kLondon);
    EXPECT_EQ(unit_area_in_province(kAustria, 3), kDover);
    EXPECT_EQ(unit_area_in_province(kAustria, 4), -1);
    EXPECT_EQ(unit_area_in_province(kBritain, 2), -1);
}

// --- Capital status --------------------------------------------------------

struct CapitalCase {
    int nation;
    int area;
    int status;
    // The status expected after reset_capital_status; it equals the starting status in cases where
    // nothing may change.
    int expected;
};

class CapitalStatus : public Provinces, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalStatus, ASettledCapitalEndsItsFall)
{
    const CapitalCase c = GetParam();
    // SetUp gives capitals only to France and Britain, so the minor and the creatable state get
    // theirs here. Without them their cases could not match on the area.
    nation_info[kBavaria].capital_area = kMunich;
    nation_info[kWestphalia].capital_area = kKassel;
    nation_info[c.nation].status = static_cast<std::int8_t>(c.status);
    reset_capital_status(c.area);
    EXPECT_EQ(nation_info[c.nation].status, c.expected);
}

// Statuses 4 and 5 end when the area is the nation's capital: a major goes to 0, a minor or
// creatable state to 3. Other statuses (0, 1, 6) stay, and so does a falling one when the area is
// another city, a sea area or -1.
INSTANTIATE_TEST_SUITE_P(Cases, CapitalStatus,
                         ::testing::Values(CapitalCase{kFrance, kParis, 4, 0}, CapitalCase{kFrance, kParis, 5, 0},
                                           CapitalCase{kFrance, kParis, 6, 6}, CapitalCase{kFrance, kParis, 1, 1},
                                           CapitalCase{kFrance, kRouen, 4, 4}, CapitalCase{kBavaria, kMunich, 4, 3},
                                           CapitalCase{kWestphalia, kKassel, 5, 3},
                                           CapitalCase{kBavaria, kMunich, 0, 0}, CapitalCase{kFrance, kChannel, 4, 4},
                                           CapitalCase{kFrance, -1, 4, 4}));

// --- By name ---------------------------------------------------------------

TEST_F(Provinces, FoundByTheirExactName)
{
    EXPECT_EQ(find_province("Kent"), 2);
    EXPECT_EQ(find_province("kent"), -1);
    EXPECT_EQ(find_province("Ken"), -1);
    EXPECT_EQ(find_province("Kent "), -1);
    // Ids 0 to 5 are taken by SetUp, so the search for an empty name stops at record 6.
    EXPECT_EQ(find_province(""), 6) << "the first unused record has an empty name";
    EXPECT_EQ(find_province(nullptr), -1);
    // The name has 28 characters and the record keeps 27, so the final "s" is lost. The cut name
    // is found and the full one is not, as the search does not shorten what it is given.
    set_text(province_info[7].name, "A Name Of Twenty-Seven Chars");
    EXPECT_EQ(find_province("A Name Of Twenty-Seven Char"), 7);
    EXPECT_EQ(find_province("A Name Of Twenty-Seven Chars"), -1);
}

}  // namespace
}  // namespace ardensk
