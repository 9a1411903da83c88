// Relations changed as a whole: wars and peaces reaching landed
// dependants, minors put under a major or released, the editor's setting of
// a minor's relation and the month-end resets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/relation_reads.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/relations.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

// Checks the functions that change relations between nations and the effects that follow, on land,
// wars, political points and treasuries. The fixture makes Bavaria and landless Westphalia free
// states of France and Saxony one of Prussia, with France at war with Britain. A test sets the
// relations it needs with relate(), calls a rule function and reads back the relations and
// records. Tests that loop over rows do not rebuild the scenario, so a row starts from what the
// previous one left, except for what the loop sets again.
constexpr int kLandless = 63;  ///< a free state of France that owns no area
constexpr int kAugsburg = 18;  ///< a second Bavarian city

class Relations : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        s.nation(kLandless, "Westphalia", NATION_KIND_CREATABLE);
        relate(kLandless, kFrance, RELATION_FREE_STATE);
        relate(kSaxony, kPrussia, RELATION_FREE_STATE);  // Saxony is Prussia's free state
        free_force_pools();
    }
    ScenarioBuilder s;
};

TEST_F(Relations, WarAndPeaceReachOnlyLandedDependants)
{
    struct Case {
        int code;
        int a, b;
        int expected;
    };
    // Both codes must spread. The pairs are put back to allied on each pass, a value neither code
    // uses, so an untouched pair can be told from a changed one and the second pass does not lean
    // on the first.
    for (int code : {RELATION_WAR, RELATION_NEUTRAL}) {
        relate(kFrance, kPrussia, RELATION_ALLIED);
        relate(kBavaria, kPrussia, RELATION_ALLIED);
        relate(kBavaria, kSaxony, RELATION_ALLIED);
        relate(kSaxony, kFrance, RELATION_ALLIED);
        relate(kLandless, kPrussia, RELATION_ALLIED);
        set_relation(kFrance, kPrussia, code);
        const Case cases[] = {
            {code, kFrance, kPrussia, code},
            {code, kBavaria, kPrussia, code},  // France's landed free state against Prussia
            {code, kBavaria, kSaxony, code},   // ... and against Prussia's free state
            {code, kSaxony, kFrance, code},    // Prussia's landed free state against France
            {code, kLandless, kPrussia, RELATION_ALLIED},  // a free state without land stays out
        };
        // A relation is stored once for each direction, so a change written to one side alone
        // would fail here.
        for (const Case& c : cases) {
            EXPECT_EQ(relation_of(c.a, c.b), c.expected) << "code " << c.code << ": " << c.a << " toward " << c.b;
            EXPECT_EQ(relation_of(c.b, c.a), c.expected) << "code " << c.code << ": " << c.b << " toward " << c.a;
        }
    }
}

TEST_F(Relations, OtherCodesTouchOnlyThePair)
{
    set_relation(kFrance, kPrussia, RELATION_ALLIED);
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_ALLIED);
    EXPECT_EQ(relation_of(kPrussia, kFrance), RELATION_ALLIED);
    EXPECT_EQ(relation_of(kBavaria, kPrussia), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kSaxony, kFrance), RELATION_NEUTRAL);
    set_relation(kFrance, -1, RELATION_WAR);  // no nation: nothing happens
    EXPECT_EQ(relation_of(kFrance, kPrussia), RELATION_ALLIED);
}

TEST_F(Relations, DependantsMakePeaceWithEachOther)
{
    relate(kBavaria, kSaxony, RELATION_WAR);
    relate(kLandless, kSaxony, RELATION_WAR);
    relate(kBavaria, kBritain, RELATION_WAR);
    // Works on the pairs formed by France's dependants and Prussia's, here Bavaria and Westphalia
    // against Saxony. Unlike set_relation(), it takes in the one without land.
    set_dependants_relation(kFrance, kPrussia, RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kBavaria, kSaxony), RELATION_NEUTRAL);
    EXPECT_EQ(relation_of(kSaxony, kLandless), RELATION_NEUTRAL);  // land is not asked here
    EXPECT_TRUE(at_war(kBavaria, kBritain));                       // Britain is nobody's dependant
}

TEST_F(Relations, FreeStateTakenFromAnotherMajorMovesAPoliticalPoint)
{
    struct Case {
        int france_before, prussia_before;
        int france_after, prussia_after;
    };
    // In the first row a point moves from Prussia to France, 10 to 11 and 10 to 9. In the second
    // France is already at the ceiling of 39 and Prussia at 0, so neither changes.
    const Case cases[] = {{10, 10, 11, 9}, {39, 0, 39, 0}};  // kept inside 0..39
    for (const Case& c : cases) {
        // The previous row left Saxony with France, so Prussia has to hold it again for a point to
        // move.
        relate(kSaxony, kPrussia, RELATION_FREE_STATE);
        nation_info[kFrance].pp = static_cast<std::int8_t>(c.france_before);
        nation_info[kPrussia].pp = static_cast<std::int8_t>(c.prussia_before);
        change_control(kFrance, kSaxony, RELATION_FREE_STATE);
        EXPECT_EQ(nation_info[kFrance].pp, c.france_after) << c.france_before;
        EXPECT_EQ(nation_info[kPrussia].pp, c.prussia_after) << c.prussia_before;
        EXPECT_EQ(relation_of(kSaxony, kFrance), RELATION_FREE_STATE);
        EXPECT_EQ(relation_of(kSaxony, kPrussia), RELATION_NEUTRAL);
        // The tie is kept in status_code and controller as well as in the relation table, and all
        // of them have to agree after the change.
        EXPECT_EQ(nation_info[kSaxony].status_code, RELATION_FREE_STATE);
        EXPECT_EQ(nation_info[kSaxony].controller, kFrance);
    }
}

TEST_F(Relations, AFormerAllyMadeAFreeStateJoinsTheMajorsWars)
{
    relate(kSaxony, kPrussia, RELATION_NEUTRAL);
    relate(kSaxony, kFrance, RELATION_ALLIED);  // France is at war with Britain
    change_control(kFrance, kSaxony, RELATION_FREE_STATE);
    EXPECT_TRUE(at_war(kSaxony, kBritain));
    EXPECT_TRUE(at_war(kBritain, kSaxony));
    EXPECT_FALSE(at_war(kSaxony, kPrussia));
}

TEST_F(Relations, WarEntriesAreLostOnlyByAConqueredMinor)
{
    struct Case {
        const char* what;
        int status_toward_prussia;
        bool keeps_war;
    };
    // A minor taken from its conqueror loses its old wars, while an independent one keeps them.
    // The first row also shows that influence does not bring in France's wars, or Saxony would be
    // at war with Britain again.
    const Case cases[] = {
        {"held conquered", RELATION_CONQUERED, false},
        {"independent", RELATION_NEUTRAL, true},
    };
    for (const Case& c : cases) {
        relate(kSaxony, kPrussia, c.status_toward_prussia);
        relate(kSaxony, kBritain, RELATION_WAR);
        change_control(kFrance, kSaxony, RELATION_INFLUENCED);
        EXPECT_EQ(at_war(kSaxony, kBritain), c.keeps_war) << c.what;
        EXPECT_EQ(relation_of(kSaxony, kFrance), RELATION_INFLUENCED) << c.what;
        EXPECT_EQ(nation_info[kSaxony].controller, kFrance) << c.what;
    }
}

TEST_F(Relations, ReleasedMinorGetsItsLandsBackButABesiegedCityKeepsItsHolder)
{
    AINFO& augsburg = s.land_area(kAugsburg, "Augsburg", kBavaria, kProvinceBavaria);
    std::strcpy(augsburg.city_name, "Augsburg");
    augsburg.city_size = 1;
    for (int a : {kMunich, kAugsburg}) {
        ainfo[a].controller = kFrance;
        ainfo[a].city_controller = kFrance;
    }
    ainfo[kMunich].siege = 1;  // no besieger stands in its city boxes: the siege stays
    province_info[kProvinceBavaria].controller = kFrance;
    change_control(kFrance, kBavaria, RELATION_NEUTRAL);
    struct Held {
        int area, controller, city_holder;
    };
    // Bavaria recovers both areas, but the siege keeps the city of Munich French. Augsburg, which
    // has no siege, gets its city back too.
    for (const Held& h : {Held{kMunich, kBavaria, kFrance}, Held{kAugsburg, kBavaria, kBavaria}}) {
        EXPECT_EQ(ainfo[h.area].controller, h.controller) << ainfo[h.area].name;
        EXPECT_EQ(ainfo[h.area].city_controller, h.city_holder) << ainfo[h.area].name;
    }
    EXPECT_EQ(province_info[kProvinceBavaria].controller, kBavaria);
    EXPECT_EQ(relation_of(kBavaria, kFrance), RELATION_NEUTRAL);
    EXPECT_EQ(nation_info[kBavaria].controller, -1);
}

TEST_F(Relations, MinorRelationSetByTheEditor)
{
    struct Case {
        int code;
        int toward_france;
        bool at_war_with_britain;
    };
    // The order of the rows matters. The war with Britain joined in the free state row still holds
    // in the conquered row, and the allied row then expects it to be gone. In the first row the
    // pending code is returned as passed, although war is what gets stored.
    const Case cases[] = {
        {RELATION_DOW_PENDING, RELATION_WAR, false},  // a pending declaration takes effect at once
        {RELATION_WAR, RELATION_WAR, false},
        {RELATION_FREE_STATE, RELATION_FREE_STATE, true},  // joins France's war on Britain
        {RELATION_CONQUERED, RELATION_CONQUERED, true},
        {RELATION_ALLIED, RELATION_ALLIED, false},
        {RELATION_NEUTRAL, RELATION_NEUTRAL, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set_minor_relation(kSaxony, c.code, kFrance), c.code);
        EXPECT_EQ(relation_of(kSaxony, kFrance), c.toward_france) << c.code;
        EXPECT_EQ(relation_of(kFrance, kSaxony), c.toward_france) << c.code;
        EXPECT_EQ(at_war(kSaxony, kBritain), c.at_war_with_britain) << c.code;
        // The first call already breaks the tie to Prussia made by the fixture, and no later row
        // may restore it.
        EXPECT_EQ(relation_of(kSaxony, kPrussia), RELATION_NEUTRAL) << c.code;
    }
}

TEST_F(Relations, ConqueredMinorHandsItsLandsToTheConqueror)
{
    // Conquest passes on what the minor controls, not just its own soil, so Lorraine follows
    // Dresden to Prussia, city included.
    ainfo[kLorraine].controller = kSaxony;  // French soil Saxony holds
    set_minor_relation(kSaxony, RELATION_CONQUERED, kPrussia);
    EXPECT_EQ(ainfo[kDresden].controller, kPrussia);
    EXPECT_EQ(ainfo[kLorraine].controller, kPrussia);
    EXPECT_EQ(ainfo[kLorraine].city_controller, kPrussia);
}

TEST_F(Relations, FirstEnemy)
{
    nation_info[kBritain].pp = 17;
    // Both are output parameters. They hold Britain's values before the second call, so the -1
    // expected there must be written for a nation without enemies and cannot be left over.
    int enemy = 0;
    int pp = 0;
    first_enemy_of(kFrance, enemy, pp);
    EXPECT_EQ(enemy, kBritain);
    EXPECT_EQ(pp, 17);
    first_enemy_of(kSaxony, enemy, pp);
    EXPECT_EQ(enemy, -1);
    EXPECT_EQ(pp, -1);
}

// Adds a created kingdom that is also France's free state, so two month-end rules meet on it: the
// payment to its creator and the emptying of free state treasuries.
class MonthEnd : public Relations {
protected:
    static constexpr int kKingdom = 70;
    void SetUp() override
    {
        Relations::SetUp();
        NATION& k = s.nation(kKingdom, "Rhine", NATION_KIND_CREATABLE);
        k.status = NATION_STATUS_CREATED_KINGDOM;
        k.kingdom_creator = kFrance;
        k.patron_major = kFrance;
        // Rules are flags by position counted from 0, so rule 9 is the tenth character.
        std::strcpy(k.special_rules, "1000000001");  // rule 9: pays its creator
        relate(kKingdom, kFrance, RELATION_FREE_STATE);
    }
};

TEST_F(MonthEnd, ManpowerAndFreeStateTreasuriesAreEmptiedEveryMonth)
{
    // Months count from 0, so 3 is April and the kingdom's December payment stays out of this
    // test.
    game_state.month = 3;
    game_state.turn = 4;
    nation_info[kFrance].manpower = 5;
    nation_info[kBritain].manpower = 6;
    std::strcpy(nation_info[kBritain].special_rules, "101");  // rule 2: keeps its manpower
    nation_info[kBavaria].money = 30;
    nation_info[kSaxony].manpower = 4;  // Prussia's free state
    nation_info[kPrussia].money = 50;
    (void)force_pool_add(kFrance, 2, FACTOR_INFANTRY, 3);   // available by now: emptied
    (void)force_pool_add(kFrance, 9, FACTOR_CAVALRY, 2);    // due later: kept
    month_end_nation_reset();
    EXPECT_EQ(nation_info[kFrance].manpower, 0);
    EXPECT_EQ(nation_info[kBritain].manpower, 6);
    EXPECT_EQ(nation_info[kBavaria].money, 0);
    EXPECT_EQ(nation_info[kSaxony].manpower, 0);
    EXPECT_EQ(nation_info[kPrussia].money, 50);
    // A turn of -1 counts factors whatever turn they are due, as the cavalry of turn 9 shows on
    // the next line.
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(kFrance, -1, FACTOR_CAVALRY), 2);
}

TEST_F(MonthEnd, KingdomPaysItsCreatorOnlyInDecemberWhileTheCreatorIsInPlay)
{
    struct Case {
        int month;
        int creator_status;
        int creator_money;
    };
    // In December, month 11, France gets 100 + 20 = 120. November pays nothing, and neither does
    // December while the creator's capital is falling.
    const Case cases[] = {
        {11, NATION_STATUS_NORMAL, 120},
        {10, NATION_STATUS_NORMAL, 100},
        {11, NATION_STATUS_CAPITAL_FALLING_1, 100},
    };
    for (const Case& c : cases) {
        game_state.month = static_cast<std::int8_t>(c.month);
        nation_info[kFrance].status = static_cast<std::int8_t>(c.creator_status);
        nation_info[kFrance].money = 100;
        nation_info[kKingdom].money = 20;
        month_end_nation_reset();
        EXPECT_EQ(nation_info[kFrance].money, c.creator_money) << c.month << " " << c.creator_status;
        EXPECT_EQ(nation_info[kKingdom].money, 0) << "a free state's treasury is emptied anyway";
    }
}

}  // namespace
}  // namespace ardensk
