// The administration's corrections on a small map of France, Prussia and
// Bavaria: each relation item toward a major power and a minor, a unit's
// factor edits, placing units on the map and taking them off, and a new
// garrison; no placement leaves the placements forced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pbem_admin.h"
#include "games/pbem_admin_tools.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;


constexpr int kOpenField = 10;  ///< a French area without a city
constexpr int kMunich = 11;     ///< Bavaria's area with a city
constexpr int kNorthSea = 12;   ///< a sea where a Prussian fleet stands
constexpr int kBaltic = 13;     ///< an empty sea

constexpr int kCorps = 20;      ///< French, off the map
constexpr int kFleet = 21;      ///< French, off the map
constexpr int kLeader = 22;     ///< French, off the map
constexpr int kGarrison = 23;   ///< French, in the open field's city box
// French, in the open field's first field box
constexpr int kPlacedCorps = 24;
// French leader, in the same box as the corps
constexpr int kPlacedLeader = 25;
// Stands in the North Sea and makes the French fleet's box a blockade
constexpr int kPrussianFleet = 26;
constexpr int kPrussianCorps = 27;  ///< placed in Munich by some cases

// Fixture that builds the whole map in its constructor, so each case starts from the same units.
// The tests name units and areas by the fixed numbers above, which are indexes into unit_info and
// ainfo.
class PbemAdminTools : public ContextTest {
protected:
    PbemAdminTools()
    {
        add_france_and_prussia(build);
        build.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        // Class 5 is the one Kolberg is built with below.
        build.unit_class(5, "Prussian Fleet", UNIT_KIND_FLEET, MAJOR_PRUSSIA);
        build.province(0, "Champagne", MAJOR_FRANCE);
        build.province(1, "Oberbayern", kBavaria);
        build.land_area(kOpenField, "Champagne", MAJOR_FRANCE, 0);
        AINFO& munich = build.land_area(kMunich, "Munich", kBavaria, 1);
        set_text(munich.city_name, "Munich");
        // The size sets a new garrison's strength: 5 times 2 gives the 10 infantry factors
        // expected later.
        munich.city_size = 2;
        // City and area have separate controllers. The garrison tests change only the area's and
        // expect the city's to follow.
        munich.city_controller = kBavaria;
        build.sea_area(kNorthSea, "North Sea");
        build.sea_area(kBaltic, "Baltic");
        // The -1 is the area of a unit that is off the map, and the value a cancelled placement
        // must leave.
        set_unit_factors(build.unit_off_map(kCorps, "I Corps", MAJOR_FRANCE, kCorpsClass, -1), {{FACTOR_INFANTRY, 6}});
        set_unit_factors(build.unit_off_map(kFleet, "Brest Fleet", MAJOR_FRANCE, kFleetClass, -1),
                         {{FACTOR_HEAVY_SHIPS, 4}, {FACTOR_TRANSPORTS, 2}});
        build.unit_off_map(kLeader, "Ney", MAJOR_FRANCE, kLeaderClass, -1);
        set_unit_factors(build.unit(kGarrison, "Reims", MAJOR_FRANCE, kGarrisonClass, kOpenField, AREALOC_CITY_FIRST),
                         {{FACTOR_INFANTRY, 2}});
        // Counter names begin with the nation's two letters and a blank.
        set_unit_factors(build.unit(kPlacedCorps, "FR II", MAJOR_FRANCE, kCorpsClass, kOpenField, AREALOC_FIELD_FIRST),
                         {{FACTOR_INFANTRY, 6}, {FACTOR_CAVALRY, 2}});
        build.unit(kPlacedLeader, "FR Murat", MAJOR_FRANCE, kLeaderClass, kOpenField, AREALOC_FIELD_FIRST);
        set_unit_factors(build.unit(kPrussianFleet, "Kolberg", MAJOR_PRUSSIA, 5, kNorthSea, AREALOC_PORT),
                         {{FACTOR_HEAVY_SHIPS, 3}});
        // The war is what makes Prussian units enemies in the placement cases; it is also the
        // relation the diplomacy tests start from.
        set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
        game_state.current_nation = MAJOR_FRANCE;
        // Building the map may mark what it touches, so the marks are cleared last and any mark
        // found later belongs to the tool under test.
        clear_change_marks();
    }

    // Built before the constructor's body runs, which needs it for the map.
    ScenarioBuilder build;
    ScriptedSeam seam;
};

TEST_F(PbemAdminTools, AMajorPowerIsOfferedThreeRelationsAndAMinorSeven)
{
    EXPECT_EQ(admin_diplomacy_items(MAJOR_PRUSSIA), (std::vector<std::string>{"Neutral", "Ally", "War"}));
    EXPECT_EQ(admin_diplomacy_items(kBavaria),
              (std::vector<std::string>{"Neutral", "Influenced", "Free State", "Sponsored", "Conquered", "Ally", "War"}));
}

struct DiplomacyCase {
    const char* name;
    int other;
    const char* item;
    int code;          ///< France's entry toward the other nation afterwards
    int other_code;    ///< the other nation's entry toward France; -1 not looked at
};

void PrintTo(const DiplomacyCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminDiplomacy : public PbemAdminTools, public ::testing::WithParamInterface<DiplomacyCase> {};

// The relation is kept once for each side. Toward a major power both entries must change together;
// toward a minor the table looks at the minor's own entry only for war, where it must follow at
// once.
TEST_P(PbemAdminDiplomacy, EachItemSetsItsRelationAndMarksBothNations)
{
    const DiplomacyCase& c = GetParam();
    ASSERT_EQ(admin_set_diplomacy(MAJOR_FRANCE, c.other, c.item), 1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[c.other], c.code);
    // The table's -1 means the other side is not compared, not that its entry is -1.
    if (c.other_code >= 0) {
        EXPECT_EQ(nation_info[c.other].relation[MAJOR_FRANCE], c.other_code);
    }
    EXPECT_NE(change_marks.changed_nations[MAJOR_FRANCE], 0);
    EXPECT_NE(change_marks.changed_nations[c.other], 0);
}

// France and Prussia are at war from the start, so the case of war between majors writes the code
// 6 that is already there. Its marks must be set even so, which shows that an unchanged relation
// is still passed on.
INSTANTIATE_TEST_SUITE_P(
    Items, PbemAdminDiplomacy,
    ::testing::Values(DiplomacyCase{"MajorNeutral", MAJOR_PRUSSIA, "Neutral", 0, 0},
                      DiplomacyCase{"MajorAlly", MAJOR_PRUSSIA, "Ally", 2, 2},
                      DiplomacyCase{"MajorWar", MAJOR_PRUSSIA, "War", 6, 6},
                      DiplomacyCase{"MinorNeutral", kBavaria, "Neutral", 0, -1},
                      DiplomacyCase{"MinorInfluenced", kBavaria, "Influenced", 1, -1},
                      DiplomacyCase{"MinorFreeState", kBavaria, "Free State", 3, -1},
                      DiplomacyCase{"MinorConquered", kBavaria, "Conquered", 5, -1},
                      DiplomacyCase{"MinorAlly", kBavaria, "Ally", 2, -1},
                      DiplomacyCase{"MinorWarAtOnce", kBavaria, "War", 6, 6}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Sponsored is offered for a minor but refused when set, Influenced is no item for a major power,
// and a nation has no relation to itself. The last line shows that a refusal leaves the old
// relation standing.
TEST_F(PbemAdminTools, NoRelationIsSetForOneselfOrBySponsoring)
{
    EXPECT_EQ(admin_set_diplomacy(MAJOR_FRANCE, MAJOR_FRANCE, "War"), 0);
    EXPECT_EQ(admin_set_diplomacy(MAJOR_FRANCE, kBavaria, "Sponsored"), 0);
    EXPECT_EQ(admin_set_diplomacy(MAJOR_FRANCE, MAJOR_PRUSSIA, "Influenced"), 0);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA], RELATION_WAR);
}

TEST_F(PbemAdminTools, TheRelationShownIsTheItemOfTheCode)
{
    EXPECT_EQ(admin_show_relation(MAJOR_FRANCE, MAJOR_PRUSSIA), "War");
    // This code lies between two items and has none of its own, so the text shown is empty.
    nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_DOW_PENDING;
    EXPECT_EQ(admin_show_relation(MAJOR_FRANCE, kBavaria), "");
}

// The list has an entry for each slot, used or not, so that an entry's place equals the unit's
// number. Slot 19 lies just below the first unit of the map and shows the text for an unused one.
TEST_F(PbemAdminTools, TheUnitListNamesEachSlotByItsNumber)
{
    const std::vector<std::string> entries = admin_fill_unit_combo();
    ASSERT_EQ(entries.size(), 550u);
    EXPECT_EQ(entries[19], "19 Not Used");
    EXPECT_NE(entries[kCorps].find("(France)"), std::string::npos);
}

TEST_F(PbemAdminTools, ACorpsShowsTheEditsOfTheFactorsItCanHold)
{
    const auto edits = admin_show_unit_factor_edits(kPlacedCorps);
    // Gathers the visible edits in their order, so the comparison checks the order as well as the
    // choice.
    std::vector<int> shown;
    for (const AdminFactorEdit& e : edits)
        if (e.shown) shown.push_back(e.factor_type);
    EXPECT_EQ(shown, (std::vector<int>{FACTOR_INFANTRY, FACTOR_CAVALRY}));
    EXPECT_EQ(edits[1].highest, 6);
    // The fleet was built with heavy ships and transports but no other factor, so the middle edit
    // of the three stays hidden.
    const auto fleet = admin_show_unit_factor_edits(kFleet);
    EXPECT_TRUE(fleet[0].shown);
    EXPECT_FALSE(fleet[1].shown);
    EXPECT_TRUE(fleet[2].shown);
    // A leader has no factors to edit, so even the first edit is hidden.
    EXPECT_FALSE(admin_show_unit_factor_edits(kLeader)[0].shown);
}

// Changes the current strength only: with 6 as the maximum, setting 3 leaves 3 of 6. Too high a
// value is not refused but cut, so 99 gives 6 and the result is still 1.
TEST_F(PbemAdminTools, AFactorChangeMarksTheUnitForTheOtherPlayers)
{
    ASSERT_EQ(admin_set_unit_factor(kPlacedCorps, FACTOR_INFANTRY, 3), 1);
    EXPECT_EQ(unit_info[kPlacedCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 3);
    EXPECT_EQ(unit_info[kPlacedCorps].factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 6);
    EXPECT_NE(change_marks.changed_units[kPlacedCorps], 0);
    EXPECT_EQ(admin_set_unit_factor(kPlacedCorps, FACTOR_INFANTRY, 99), 1);
    EXPECT_EQ(unit_info[kPlacedCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 6) << "kept to the maximum";
}

// One placement: what stands in the area before, what is answered, and where the unit ends up.
struct PlaceCase {
    const char* name;
    int unit;
    int area;
    int answer;   ///< to "Move Unit Into City?"; -1 none asked
    int placed;   ///< admin_place_unit's result
    int at_area;  ///< where the unit stands afterwards
    int at_box;   ///< its box; -100 not looked at
    // The default lets the rows without an enemy leave this field out.
    int enemy_box = -1;  ///< the box of Munich where a Prussian corps stands; -1 none
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminPlace : public PbemAdminTools, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PbemAdminPlace, PutsTheUnitInTheBoxItsRulesGive)
{
    const PlaceCase& c = GetParam();
    // The enemy must stand there before the placement, since the box is chosen by what is found in
    // the area.
    if (c.enemy_box >= 0)
        set_unit_factors(build.unit(kPrussianCorps, "Prussian I", MAJOR_PRUSSIA, kCorpsClass, kMunich, c.enemy_box),
                         {{FACTOR_INFANTRY, 5}});
    // An answer is queued only for the cases in which a question is expected.
    if (c.answer >= 0) seam.answer(c.answer);
    EXPECT_EQ(admin_place_unit(c.unit, c.area), c.placed);
    EXPECT_EQ(unit_info[c.unit].area, c.at_area);
    if (c.at_box != -100) {
        EXPECT_EQ(unit_info[c.unit].slot, c.at_box);
    }
    // Placing by hand may force the placement for a moment; left set, it would reach into later,
    // ordinary placements. This is checked for cancelled and refused cases too.
    EXPECT_EQ(forced_placement, 0);
}

// In Munich the answer picks city or field, and an enemy's box then decides the side. Into the
// city, only an enemy in the city leads to the opposing box; one in the field is passed by. In the
// field, an enemy in either place puts the corps in the opposing field box. At sea, facing Kolberg
// gives the blockade box and the empty Baltic the port box. A unit already on the map is refused
// and stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Units, PbemAdminPlace,
    ::testing::Values(PlaceCase{"CorpsInTheOpenField", kCorps, kOpenField, -1, 1, kOpenField, AREALOC_FIELD_FIRST},
                      PlaceCase{"CorpsIntoTheCity", kCorps, kMunich, ANSWER_YES, 1, kMunich, AREALOC_CITY_FIRST},
                      PlaceCase{"CorpsBesideTheCity", kCorps, kMunich, ANSWER_NO, 1, kMunich, AREALOC_FIELD_FIRST},
                      PlaceCase{"CancelPlacesNothing", kCorps, kMunich, ANSWER_CANCEL, 0, -1, -100},
                      PlaceCase{"FleetFacingAnEnemyFleet", kFleet, kNorthSea, -1, 1, kNorthSea, AREALOC_BLOCKADE},
                      PlaceCase{"FleetOnAnEmptySea", kFleet, kBaltic, -1, 1, kBaltic, AREALOC_PORT},
                      PlaceCase{"LeaderMovesToo", kLeader, kOpenField, -1, 1, kOpenField, AREALOC_FIELD_FIRST},
                      PlaceCase{"AUnitOnTheMapIsNotPlaced", kPlacedCorps, kMunich, -1, 0, kOpenField, -100},
                      PlaceCase{"CorpsIntoTheCityPastAnEnemyInTheField", kCorps, kMunich, ANSWER_YES, 1, kMunich,
                                AREALOC_CITY_FIRST, AREALOC_FIELD_FIRST},
                      PlaceCase{"CorpsFacingAnEnemyInTheField", kCorps, kMunich, ANSWER_NO, 1, kMunich,
                                AREALOC_FIELD_OPPOSING, AREALOC_FIELD_FIRST},
                      PlaceCase{"CorpsIntoTheCityAgainstAnEnemyThere", kCorps, kMunich, ANSWER_YES, 1, kMunich,
                                AREALOC_CITY_OPPOSING, AREALOC_CITY_FIRST},
                      PlaceCase{"CorpsInTheFieldAgainstAnEnemyInTheCity", kCorps, kMunich, ANSWER_NO, 1, kMunich,
                                AREALOC_FIELD_OPPOSING, AREALOC_CITY_FIRST}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// One removal, with the place, the id and the log line expected after it.
struct OffMapCase {
    const char* name;
    int unit;
    int at_area;  ///< where the unit stands afterwards; -100 not looked at
    int id;       ///< its id afterwards
    const char* logged;  ///< the line the other players read
};

void PrintTo(const OffMapCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminOffMap : public PbemAdminTools, public ::testing::WithParamInterface<OffMapCase> {};

// The kind of unit decides where it goes: a corps to the force pool, a leader into exile, while a
// garrison ceases to exist and its slot is freed by the id -1. All three count as success.
TEST_P(PbemAdminOffMap, TakesTheUnitOffTheBoardByItsKind)
{
    const OffMapCase& c = GetParam();
    // In a game by e-mail whose current seat plays far away, the others
    // read of it.
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    // Without a current seat played by e-mail elsewhere, the line for the other players could not
    // be expected.
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_CLIENT;
    EXPECT_EQ(admin_move_unit_off_map(c.unit), 1);
    ASSERT_FALSE(headline_log().headlines.empty());
    EXPECT_NE(headline_log().headlines.front().find(c.logged), std::string::npos) << headline_log().headlines.front();
    // A deleted unit's area has no meaning any more, so the garrison's case does not compare it.
    if (c.at_area != -100) {
        EXPECT_EQ(unit_info[c.unit].area, c.at_area);
    }
    EXPECT_EQ(unit_info[c.unit].id, c.id);
    // Holds for the deleted garrison too: the other machines must learn that its slot is empty.
    EXPECT_NE(change_marks.changed_units[c.unit], 0);
    EXPECT_EQ(forced_placement, 0);
}

// The log drops the nation's letters from a counter's name, so FR II is read as II Corps and FR
// Murat as Murat. Reims has no such letters and is logged whole.
INSTANTIATE_TEST_SUITE_P(Units, PbemAdminOffMap,
                         ::testing::Values(OffMapCase{"CorpsToTheForcePool", kPlacedCorps, LOCATION_FORCE_POOL,
                                                      kPlacedCorps, "ADMIN Moved II Corps Off Of Map"},
                                           OffMapCase{"LeaderIntoExile", kPlacedLeader, LOCATION_EXILE, kPlacedLeader,
                                                      "ADMIN Moved Murat Into Exile"},
                                           OffMapCase{"GarrisonDeleted", kGarrison, -100, -1, "ADMIN Deleted Reims"}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// France holds the area while the city is still Bavaria's and under siege. The new garrison
// belongs to the area's controller, takes the city over for him and ends the siege.
TEST_F(PbemAdminTools, AGarrisonIsCreatedForTheControllerOfTheCity)
{
    ainfo[kMunich].siege = 1;
    ainfo[kMunich].controller = MAJOR_FRANCE;
    const AdminGarrisonButton button = admin_update_garrison_button(kMunich);
    EXPECT_TRUE(button.shown);
    EXPECT_EQ(button.hint, "Create France Garrison In Munich");

    // The result is the new unit's slot, or a negative number when none was made.
    const int unit = admin_create_garrison(kMunich);
    // Stops the test on failure, since the slot is used as an index right below.
    ASSERT_GE(unit, 0);
    EXPECT_EQ(unit_info[unit].nation, MAJOR_FRANCE);
    EXPECT_EQ(unit_info[unit].area, kMunich);
    EXPECT_EQ(unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 10) << "5 x the city size";
    EXPECT_EQ(ainfo[kMunich].city_controller, MAJOR_FRANCE);
    EXPECT_EQ(ainfo[kMunich].siege, 0);
    EXPECT_EQ(forced_placement, 0);
    EXPECT_FALSE(admin_update_garrison_button(kOpenField).shown) << "no city";
}

// One attempt at a city, or at an area without one, with what must come of it.
struct GarrisonCase {
    const char* name;
    int area;
    int controller;         ///< of the area
    bool minor_class;       ///< the scenario has a garrison class for minors
    bool owner_garrisoned;  ///< the area's owner already keeps a garrison there
    bool created;
    int militia;            ///< the new garrison's militia maximum
    const char* message;    ///< shown; nullptr none
};

void PrintTo(const GarrisonCase& c, std::ostream* os) { *os << c.name; }

class PbemAdminGarrison : public PbemAdminTools, public ::testing::WithParamInterface<GarrisonCase> {};

TEST_P(PbemAdminGarrison, IsCreatedForTheControllerOnlyWhereTheCityHasNoneOfItsOwner)
{
    const GarrisonCase& c = GetParam();
    // Changes the area's controller only; the city's is left to the function under test.
    ainfo[c.area].controller = c.controller;
    // Bavaria can raise a garrison only if the scenario has a class for it, and the fixture builds
    // none.
    if (c.minor_class) build.unit_class(6, "Bavarian Garrison", UNIT_KIND_GARRISON, kBavaria);
    // Gives Munich a garrison of Bavaria, its owner, even though France controls the area in this
    // case.
    if (c.owner_garrisoned)
        set_unit_factors(build.unit(30, "Munich Guard", kBavaria, kGarrisonClass, kMunich, AREALOC_CITY_FIRST),
                         {{FACTOR_INFANTRY, 2}});
    const int unit = admin_create_garrison(c.area);
    EXPECT_EQ(unit >= 0, c.created);
    // The check above does not stop the test, so the slot is tested again before it is used as an
    // index.
    if (c.created && unit >= 0) {
        EXPECT_EQ(unit_info[unit].nation, c.controller);
        EXPECT_EQ(unit_info[unit].factors[FACTOR_MILITIA][COUNTER::factor_maximum], c.militia);
        EXPECT_EQ(ainfo[c.area].city_controller, c.controller);
        EXPECT_NE(change_marks.changed_areas[c.area], 0);
        EXPECT_NE(change_marks.changed_units[unit], 0);
    }
    // Counts all messages, so a refusal that should be silent fails on any message at all.
    EXPECT_EQ(seam.messages.size(), c.message != nullptr ? 1U : 0U);
    if (c.message != nullptr) {
        EXPECT_EQ(seam.count_messages(c.message), 1);
    }
    EXPECT_EQ(forced_placement, 0);
}

// A major's garrison gets 10 militia factors and a minor's none. Of the three refusals only the
// missing class is told to the host; a city that already has its owner's garrison and an area
// without a city are passed over in silence.
INSTANTIATE_TEST_SUITE_P(
    Cities, PbemAdminGarrison,
    ::testing::Values(GarrisonCase{"AMajorsWithMilitia", kMunich, MAJOR_FRANCE, false, false, true, 10, nullptr},
                      GarrisonCase{"AMinorsWithoutMilitia", kMunich, kBavaria, true, false, true, 0, nullptr},
                      GarrisonCase{"NoneWithoutAGarrisonClass", kMunich, kBavaria, false, false, false, 0,
                                   kAdminGarrisonNotCreated},
                      GarrisonCase{"NoneBesideTheOwnersGarrison", kMunich, MAJOR_FRANCE, false, true, false, 0,
                                   nullptr},
                      GarrisonCase{"NoneWithoutACity", kOpenField, MAJOR_FRANCE, false, false, false, 0, nullptr}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace ardensk
