// The end of a battle at sea and on land: a beaten fleet falls back into a
// port of its own or into the port box of the nearest sea even where the
// placement rules turn it away, a beaten guerrilla nation raises guerrillas,
// and the computer's retreat choice heads for its capital.
#include <gtest/gtest.h>

#include "combat/ai_retreat_area.h"
#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/retreat.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/session/map_selection.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "theatre_fixture.h"

namespace ardensk {
namespace {

class RetreatAndConclusion : public TheatreTest {
protected:
    // A French squadron beaten by a British one in the North Sea.
    BATTLE& beaten_french_squadron()
    {
        fleet(1, MAJOR_FRANCE, kNorthSea, AREALOC_PORT, 4, 0);
        fleet(2, MAJOR_GREAT_BRITAIN, kNorthSea, AREALOC_BLOCKADE, 8, 0);
        BATTLE& b = battle_of(BATTLE_TYPE_NAVAL, kNorthSea, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, {1}, {2});
        b.undecided = 0;
        b.winner = MAJOR_GREAT_BRITAIN;
        combat_block.land_strength[0] = 4;
        combat_block.land_strength[1] = 8;
        return b;
    }
};

TEST_F(RetreatAndConclusion, ABeatenFleetWithAHomePortRetreatsIntoItsPortBox)
{
    french_port();
    beaten_french_squadron();
    conclude_battle(kNorthSea, 0);
    EXPECT_EQ(unit_info[1].area, kBrest);
    EXPECT_EQ(unit_info[1].slot, AREALOC_PORT);
    EXPECT_EQ(unit_info[1].movement_points, 0);
    EXPECT_TRUE(has_headline("France Fleet(s) Retreated To Brest"));
}

TEST_F(RetreatAndConclusion, AFleetTurnedAwayByEveryFleetBoxOfTheSeaStillEndsInItsPortBox)
{
    beaten_french_squadron();
    // British squadrons hold every fleet box of the Channel, the one sea to fall back to.
    const int boxes[] = {AREALOC_PORT, AREALOC_BLOCKADE, 7, 8, 9, 10, 11};
    int id = 40;
    for (int box : boxes) fleet(id++, MAJOR_GREAT_BRITAIN, kChannel, box, 1, 0);
    conclude_battle(kNorthSea, 0);
    EXPECT_EQ(unit_info[1].area, kChannel) << "no fleet stays in the area it is told it left";
    EXPECT_EQ(unit_info[1].slot, AREALOC_PORT);
    EXPECT_TRUE(has_headline("France Fleet(s) Retreated To Channel"));
}

TEST_F(RetreatAndConclusion, ABeatenGuerrillaNationRaisesGuerrillasOnItsOwnGround)
{
    set_text(nation_info[MAJOR_AUSTRIA].special_rules, "11");
    province_info[1].guerrilla = 1;
    COUNTER& band = corps(5, MAJOR_AUSTRIA, kDanube, AREALOC_FIELD_FIRST, {.militia = 2});
    set_text(band.type_code, "1300000000000000");
    band.factors[FACTOR_MILITIA][COUNTER::factor_maximum] = 6;
    ainfo[kUlm].controller = MAJOR_AUSTRIA;
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.infantry = 8});
    corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 3});
    BATTLE& b = battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
    b.undecided = 0;
    b.winner = MAJOR_FRANCE;
    combat_block.land_strength[0] = 8;
    combat_block.land_strength[1] = 3;
    conclude_battle(kUlm, 0);
    EXPECT_EQ(unit_info[5].factors[FACTOR_MILITIA][COUNTER::factor_current], 3);
}

TEST_F(RetreatAndConclusion, BesideItsHomeAreasABeatenCorpsHeadsForItsCapitalRatherThanItsDepot)
{
    constexpr int kAlsace = 14;
    scenario.province(3, "Alsace", MAJOR_FRANCE);
    AINFO& alsace = scenario.land_area(kAlsace, "Alsace", MAJOR_FRANCE, 3);
    alsace.city_controller = MAJOR_FRANCE;
    alsace.controller = MAJOR_FRANCE;
    scenario.connect(kUlm, kAlsace, BORDER_PLAIN);
    nation_info[MAJOR_FRANCE].capital_area = kAlsace;
    placed(5, MAJOR_FRANCE, UNIT_KIND_DEPOT, kBlackForest, AREALOC_FIELD_FIRST, "Depot ");
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.infantry = 3});
    corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 8});
    battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
    EXPECT_EQ(find_retreat_area(kUlm, 0, 0), kAlsace);
    ainfo[kAlsace].battle_pending = 1;  // a capital being fought over is no target
    EXPECT_EQ(find_retreat_area(kUlm, 0, 0), kBlackForest);
}

TEST_F(RetreatAndConclusion, TheComputersRetreatHeadsForTheCapitalAndSaysSo)
{
    nation_info[MAJOR_AUSTRIA].capital_area = kDanube;
    ainfo[kDanube].city_controller = MAJOR_AUSTRIA;
    clear_debug_log();
    EXPECT_EQ(ai_find_retreat_area(MAJOR_AUSTRIA, kUlm), kDanube);
    corps(3, MAJOR_FRANCE, kDanube, AREALOC_FIELD_FIRST, {.infantry = 4});
    EXPECT_EQ(ai_find_retreat_area(MAJOR_AUSTRIA, kUlm), -1) << "the capital is held by the enemy's corps";
    expect_golden("combat/golden/computer_retreat.txt", debug_log_lines());
}

constexpr int kDanubeArea = 11;  // the theatre's Danube

// Who owns the ground behind a beaten French corps at Ulm decides whether it
// may fall back there: Danube and the Black Forest both belong to `owner`.
struct OwnerCase {
    const char* what;
    int owner;               ///< owner of both neighbours
    int france_to_owner;     ///< France's relation toward the owner
    int minor_partner;       ///< the minor owner's partner (influenced), -1 none
    bool partner_at_war;     ///< the partner is at war with France
    int expected;            ///< the retreat area, -1 none
};

void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.what; }

class RetreatOwnerTest : public RetreatAndConclusion, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(RetreatOwnerTest, ABeatenCorpsFallsBackOnlyWhereTheOwnerLetsItIn)
{
    const OwnerCase c = GetParam();
    constexpr int kBavaria = 20;
    scenario.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
    for (int area : {kDanube, kBlackForest}) ainfo[area].nation = static_cast<std::int8_t>(c.owner);
    nation_info[MAJOR_FRANCE].relation[c.owner] = static_cast<std::int8_t>(c.france_to_owner);
    if (c.minor_partner != -1) nation_info[kBavaria].relation[c.minor_partner] = RELATION_INFLUENCED;
    if (c.partner_at_war) set_war(MAJOR_SPAIN, MAJOR_FRANCE);
    corps(1, MAJOR_FRANCE, kUlm, AREALOC_FIELD_FIRST, {.infantry = 3});
    corps(2, MAJOR_AUSTRIA, kUlm, AREALOC_FIELD_OPPOSING, {.infantry = 8});
    battle_of(BATTLE_TYPE_FIELD, kUlm, MAJOR_FRANCE, MAJOR_AUSTRIA, {1}, {2});
    EXPECT_EQ(find_retreat_area(kUlm, 0, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, RetreatOwnerTest,
    ::testing::Values(OwnerCase{"a neutral major", MAJOR_SPAIN, RELATION_NEUTRAL, -1, false, -1},
                      OwnerCase{"an ally", MAJOR_SPAIN, RELATION_ALLIED, -1, false, kDanubeArea},
                      OwnerCase{"a neutral minor", 20, RELATION_NEUTRAL, -1, false, kDanubeArea},
                      OwnerCase{"a minor whose partner is at peace", 20, RELATION_NEUTRAL, MAJOR_SPAIN, false, -1},
                      OwnerCase{"a minor whose partner is at war with France", 20, RELATION_NEUTRAL, MAJOR_SPAIN, true,
                                kDanubeArea}));

}  // namespace
}  // namespace ardensk
