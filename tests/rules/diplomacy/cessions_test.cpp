// Provinces ceded by majors and minors, besieged cities surrendering, and a
// major's enforced peace with a minor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/queries/relation_reads.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/diplomacy/cessions.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
using Lines = std::vector<std::string>;

// Areas and provinces.
constexpr int kTyrol = 20;      ///< Austrian, province kTyrolia, a city
constexpr int kSalzburg = 21;   ///< Austrian, province kTyrolia, borders Bavaria
constexpr int kVienna = 30;     ///< Austria's capital, province kAustriaProper
constexpr int kMunich = 40;     ///< Bavarian, province kBavariaProper
constexpr int kStrasbourg = 50; ///< French
constexpr int kTyrolia = 5;
constexpr int kAustriaProper = 6;
constexpr int kBavariaProper = 7;
constexpr int kAlsace = 8;

class Cessions : public DiplomacyTest {
protected:
    Cessions()
    {
        s.land_area(kTyrol, "Tyrol", kAustria, kTyrolia).city_size = 1;
        s.land_area(kSalzburg, "Salzburg", kAustria, kTyrolia);
        s.land_area(kVienna, "Vienna", kAustria, kAustriaProper).city_size = 3;
        s.land_area(kMunich, "Munich", kBavaria, kBavariaProper);
        s.land_area(kStrasbourg, "Strasbourg", kFrance, kAlsace);
        // Salzburg to Munich is the single link from Tyrolia toward France's side, since Tyrol
        // touches only Vienna. The cession tests depend on it: without it no area of Tyrolia would
        // border France or its free state.
        s.connect(kSalzburg, kMunich, 0);
        s.connect(kTyrol, kVienna, 0);
        s.connect(kMunich, kStrasbourg, 0);
        // A city has a holder of its own, kept apart from the area's. Starting both equal lets a
        // test see the city change hands.
        for (int area : {kTyrol, kSalzburg, kVienna, kMunich, kStrasbourg}) ainfo[area].city_controller = ainfo[area].controller;
        s.province(kTyrolia, "Tyrolia", kAustria).controller = kAustria;
        s.province(kAustriaProper, "Austria", kAustria).controller = kAustria;
        s.province(kBavariaProper, "Bavaria", kBavaria).controller = kBavaria;
        s.province(kAlsace, "Alsace", kFrance).controller = kFrance;
        province_info[kTyrolia].capital_area = kTyrol;
        province_info[kAustriaProper].capital_area = kVienna;
        province_info[kBavariaProper].capital_area = kMunich;
        province_info[kAlsace].capital_area = kStrasbourg;
        // This is what bars Vienna's province from cession. The province's own capital_area does
        // not, as Tyrolia has one too and can be ceded.
        nation_info[kAustria].capital_area = kVienna;
        nation_info[kFrance].capital_area = kStrasbourg;
        // Bavaria is France's free state.
        relate(kFrance, kBavaria, RELATION_FREE_STATE);
    }
};

TEST_F(Cessions, AMajorOffersTheFirstAreaNextToTheReceiverButNeverItsCapitalProvince)
{
    // For a major the result is the number of the bordering area, here 21 for Salzburg, and -1
    // means no cession. Tyrol is passed over since it touches only Vienna. Province numbers -1 and
    // 150 are answered with -1 as well.
    EXPECT_EQ(can_cede_area(kAustria, kFrance, kTyrolia), kSalzburg) << "Salzburg borders France's free state";
    EXPECT_EQ(can_cede_area(kAustria, kFrance, kAustriaProper), -1) << "the capital's province";
    EXPECT_EQ(can_cede_area(kAustria, kRussia, kTyrolia), -1) << "nothing borders Russia";
    EXPECT_EQ(can_cede_area(kPrussia, kFrance, kTyrolia), -1) << "Prussia does not hold it";
    EXPECT_EQ(can_cede_area(kAustria, kFrance, -1), -1);
    EXPECT_EQ(can_cede_area(kAustria, kFrance, 150), -1);
}

TEST_F(Cessions, AProvinceCededByAMajorChangesHandsWithItsCitiesAndTheEnemyLeaves)
{
    relate(kAustria, kFrance, RELATION_WAR);
    unit(60, "Austrian", kAustria, kCorpsClass, kTyrol, AREALOC_FIELD_FIRST);
    COUNTER& feudal = unit(61, "Feudal", kAustria, kFeudalClass, kSalzburg, AREALOC_FIELD_FIRST);
    std::memcpy(feudal.type_code, "1400000000000000", 16);
    // The home province ties the levy to Tyrolia, the land being ceded, so it returns to the pool
    // while the ordinary corps is moved to Vienna.
    feudal.home_provinces[0] = kTyrolia;
    const ContextSnapshot snapshot;
    EXPECT_EQ(cede_province(kAustria, kFrance, kTyrolia), 1);
    EXPECT_EQ(province_info[kTyrolia].controller, kFrance);
    EXPECT_EQ(province_info[kTyrolia].owner, kAustria) << "ownership by right stays";
    for (int area : {kTyrol, kSalzburg}) EXPECT_EQ(ainfo[area].controller, kFrance);
    EXPECT_EQ(ainfo[kTyrol].city_controller, kFrance);
    EXPECT_FALSE(at_war_either_way(kAustria, kFrance)) << "the cession ends their war";
    EXPECT_EQ(unit_info[61].area, LOCATION_FORCE_POOL) << "feudal levies go home to the pool";
    EXPECT_NE(unit_info[60].area, kTyrol) << "the Austrian corps may not stay";
    EXPECT_EQ(headlines_written(), (Lines{"Tyrol Forces Moved To Vienna"}));
    // Each unmarked change is reported as its own failure, so a failing run names the entries
    // concerned.
    for (const std::string& change : snapshot.unmarked_changes()) ADD_FAILURE() << change;
}

TEST_F(Cessions, InTheEditorACessionMovesNoUnit)
{
    // With the editor on, control changes as before, but the corps stays in Tyrol on what is now
    // French-held land and nothing is logged.
    editor_mode = 1;
    unit(60, "Austrian", kAustria, kCorpsClass, kTyrol, AREALOC_FIELD_FIRST);
    EXPECT_EQ(cede_province(kAustria, kFrance, kTyrolia), 1);
    EXPECT_EQ(ainfo[kTyrol].controller, kFrance);
    EXPECT_EQ(unit_info[60].area, kTyrol);
    EXPECT_TRUE(headlines_written().empty());
}

TEST_F(Cessions, ANationThatDoesNotHoldTheProvinceCedesNothing)
{
    // The giver must control the province, and a province or receiver of -1 is refused. The last
    // check shows that these calls left the controller unchanged.
    EXPECT_EQ(cede_province(kPrussia, kFrance, kTyrolia), 0);
    EXPECT_EQ(cede_province(kFrance, kAustria, kTyrolia), 0);
    EXPECT_EQ(cede_province(kAustria, kFrance, -1), 0);
    EXPECT_EQ(cede_province(kAustria, -1, kTyrolia), 0);
    EXPECT_EQ(province_info[kTyrolia].controller, kAustria);
}

TEST_F(Cessions, AMinorCededPassesWholeWithTheNationsItControls)
{
    // Westphalia, a state France created and holds, holds Hesse.
    constexpr int kWestphalia = 64;
    constexpr int kKassel = 45;
    constexpr int kWestphaliaProper = 9;
    s.nation(kWestphalia, "Westphalia", NATION_KIND_CREATABLE).capital_area = kKassel;
    s.land_area(kKassel, "Kassel", kWestphalia, kWestphaliaProper);
    s.province(kWestphaliaProper, "Westphalia", kWestphalia).controller = kWestphalia;
    relate(kFrance, kWestphalia, RELATION_FREE_STATE);
    relate(kHesse, kWestphalia, RELATION_FREE_STATE);
    nation_info[kWestphalia].status = NATION_STATUS_CREATED_KINGDOM;
    // Both states get a status other than normal so that the reset by the cession can be seen.
    // Hesse is not named in the call and is reached only through Westphalia.
    nation_info[kHesse].status = NATION_STATUS_CAPITAL_FALLING_2;
    // For a minor the result is 1, a plain yes and not an area number: the minor passes whole, so
    // no border area is picked.
    EXPECT_EQ(can_cede_area(kFrance, kAustria, kWestphaliaProper), 1);
    EXPECT_EQ(can_cede_area(kAustria, kFrance, kWestphaliaProper), -1) << "Austria does not control Westphalia";
    EXPECT_EQ(cede_province(kFrance, kAustria, kWestphaliaProper), 1);
    EXPECT_EQ(nation_info[kWestphalia].status, NATION_STATUS_NORMAL);
    EXPECT_EQ(nation_info[kHesse].status, NATION_STATUS_NORMAL) << "Hesse, held by Westphalia, passes too";
    EXPECT_EQ(relation_of(kFrance, kWestphalia), RELATION_NEUTRAL) << "France's hold on Westphalia ends";
    EXPECT_EQ(cede_province(kFrance, kAustria, kBavariaProper), 1) << "a minor France holds passes as well";
}

TEST_F(Cessions, AStateWithoutACapitalGivesTheProvinceBackAndItsOwnerCedesIt)
{
    // Tyrolia was taken into Illyria, a state without a capital that
    // Austria holds; ceded, the province returns to Austria, which hands it on.
    constexpr int kIllyria = 65;
    NATION& illyria = s.nation(kIllyria, "Illyria", NATION_KIND_CREATABLE);
    illyria.capital_area = -1;
    illyria.kingdom_provinces[kTyrolia] = 1;
    // This entry tells the cession whom to give Tyrolia back to. The return changes the owner from
    // Illyria to Austria, and the handover then changes only the controller, to France. Losing the
    // province also sets Illyria's status back to normal.
    illyria.province_prev_owner[kTyrolia] = kAustria;
    illyria.status = NATION_STATUS_CREATED_KINGDOM;
    province_info[kTyrolia].owner = kIllyria;
    EXPECT_EQ(cede_province(kAustria, kFrance, kTyrolia), 1);
    EXPECT_EQ(province_info[kTyrolia].owner, kAustria);
    EXPECT_EQ(province_info[kTyrolia].controller, kFrance);
    EXPECT_EQ(illyria.status, NATION_STATUS_NORMAL);
}

TEST_F(Cessions, AMinorWithAnEnemyOnItsSoilCannotBeCeded)
{
    // Russia is set at war with France, the controller, and not with Bavaria itself. The Russian
    // corps in Munich still counts as an enemy and blocks the cession.
    relate(kRussia, kFrance, RELATION_WAR);
    unit(62, "Russian", kRussia, kCorpsClass, kMunich, AREALOC_FIELD_OPPOSING);
    EXPECT_EQ(can_cede_area(kFrance, kAustria, kBavariaProper), -1);
}

class Surrender : public Cessions {
protected:
    // France besieges Vienna: an Austrian corps and garrison inside, a French
    // corps in the besiegers' box.
    Surrender()
    {
        set_text(ainfo[kVienna].city_name, "Vienna");
        relate(kFrance, kAustria, RELATION_WAR);
        relate(kBavaria, kAustria, RELATION_WAR);
        unit(70, "Austrian", kAustria, kCorpsClass, kVienna, AREALOC_CITY_FIRST);
        unit(71, "Garrison", kAustria, kGarrisonClass, kVienna, AREALOC_CITY_FIRST);
        ainfo[kVienna].siege = 1;
        ainfo[kVienna].battle_pending = 1;
        // The name is taken while the corps is still in Vienna, because the capture moves it to
        // the pool and the headline is compared with this text.
        corps_name = get_unit_display_name(70);
    }
    std::string corps_name;
};

TEST_F(Surrender, ABesiegedCitySurrendersAndItsDefendersAreCaptured)
{
    unit(72, "French", kFrance, kCorpsClass, kVienna, AREALOC_CITY_OPPOSING);
    const ContextSnapshot snapshot;
    // A captor of -1 leaves the choice to the function, which takes the nation of the besieging
    // corps. The Austrian corps returns to the pool with its 2 infantry factors counted as French
    // prisoners, whereas the garrison's counter is removed outright.
    area_surrenders(kVienna, -1);
    EXPECT_EQ(headlines_written(), (Lines{"Vienna Surrenders To France", corps_name + " Has Been Captured By France"}));
    EXPECT_EQ(unit_info[70].area, LOCATION_FORCE_POOL);
    EXPECT_EQ(nation_info[kFrance].prisoners[kAustria][FACTOR_INFANTRY], 2) << "the factors go to the captor";
    EXPECT_FALSE(unit_info.used(71)) << "the garrison is gone";
    EXPECT_EQ(ainfo[kVienna].city_controller, kFrance);
    EXPECT_EQ(ainfo[kVienna].siege, 0);
    EXPECT_EQ(ainfo[kVienna].battle_pending, 0);
    EXPECT_EQ(unit_info[72].area, kVienna);
    EXPECT_TRUE(unit_info[72].slot == AREALOC_FIELD_FIRST || unit_info[72].slot == AREALOC_FIELD_OPPOSING)
        << "the besiegers leave their box for the field";
    for (const std::string& change : snapshot.unmarked_changes()) ADD_FAILURE() << change;
}

TEST_F(Surrender, ACityBesiegedByAMinorThatIsNoValidFreeStateGoesToItsController)
{
    // This replaces the free state relation set by the base fixture. A conquered Bavaria does not
    // take the city itself, so France gets it even with no French corps present.
    relate(kFrance, kBavaria, RELATION_CONQUERED);
    unit(73, "Bavarian", kBavaria, kCorpsClass, kVienna, AREALOC_CITY_OPPOSING);
    area_surrenders(kVienna, -1);
    EXPECT_EQ(headlines_written().front(), "Vienna Surrenders To France");
    EXPECT_EQ(ainfo[kVienna].city_controller, kFrance);
}

TEST_F(Surrender, ACityNobodyBesiegesDoesNotSurrenderToNobody)
{
    // The fixture places no besieger, so -1 finds nobody to surrender to and the result is 0, with
    // the city left to Austria. Areas -1 and 900 give 0 even with a captor named.
    EXPECT_EQ(area_surrenders(kVienna, -1), 0);
    EXPECT_EQ(area_surrenders(-1, kFrance), 0);
    EXPECT_EQ(area_surrenders(900, kFrance), 0);
    EXPECT_TRUE(headlines_written().empty());
    EXPECT_EQ(ainfo[kVienna].city_controller, kAustria);
}

TEST_F(Cessions, AnEnforcedPeaceWithAMinorEndsItsWarsAndGivesTheCitiesBack)
{
    relate(kAustria, kSaxony, RELATION_WAR);
    // Hesse's war with Saxony ends only through this tie, as the peace call names just Austria and
    // Saxony.
    relate(kAustria, kHesse, RELATION_FREE_STATE);
    relate(kHesse, kSaxony, RELATION_WAR);
    s.land_area(31, "Linz", kAustria, kAustriaProper).city_size = 1;
    // Linz lies on Austrian soil with only its city in Saxon hands, so the return shows in
    // city_controller alone. The peace costs Austria one PP, 10 to 9, with nothing extra for
    // Hesse.
    ainfo[31].city_controller = kSaxony;
    enforce_peace_with_minor(kAustria, kSaxony);
    EXPECT_EQ(headlines_written(), (Lines{"Austria Enforced Peace With Minor Saxony", "Austria -1 PP"}));
    EXPECT_FALSE(at_war_either_way(kAustria, kSaxony));
    EXPECT_FALSE(at_war_either_way(kHesse, kSaxony)) << "Austria's free state makes peace too";
    EXPECT_EQ(nation_info[kAustria].pp, 9);
    EXPECT_EQ(ainfo[31].city_controller, kAustria);
}

}  // namespace
}  // namespace ardensk
