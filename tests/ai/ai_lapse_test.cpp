// The computer's guard against a lapsing war with a minor, beside the road
// from Paris: Bavaria's Ulm below Reims and Munich below Metz. A free unit
// goes to the minor's lowest reachable area; failing one, corps march by
// force on its capital within the march's limits.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ai/land/lapse.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/layout/record_layout.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/golden_text.h"
#include "support/road_fixture.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace road_fixture;
using namespace unit_fixtures;

// The tests drive two entry points: the guard that looks over a nation's wars with minors, and the
// forced march it falls back on, which can also be called for a chosen target. The constructor
// builds a board on which Bavaria is in danger of a lapse, and each test then adds corps or spoils
// one condition. Results are read from the order fields of the units, where target nation, target
// area and order kind are -1 for a corps without orders, from where the units stand, and from the
// debug log.
constexpr int kReims = 301;
constexpr int kPassau = 320;  // Bavarian, numbered first, out of every reach
constexpr int kUlm = 331;
constexpr int kMunich = 332;
constexpr int kDresden = 333;  // Saxon, at war with France too, beside Munich
constexpr int kSaxony = 41;
constexpr int kGarrisonClass = 12;
constexpr int kAustrianCorps = 13;

class AiLapse : public ContextTest {
protected:
    AiLapse()
    {
        // The road comes first: it supplies Paris, Reims and the French side that the rest of the
        // constructor names and ties Bavaria to.
        build_road(s, PLAYER_TYPE_MED_AI);
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = MAJOR_FRANCE;
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR).capital_area = kMunich;
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        s.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, kBavaria);
        s.unit_class(kAustrianCorps, "Corps", UNIT_KIND_CORPS, MAJOR_AUSTRIA);
        // Passau is connected to nothing, so it has the lowest Bavarian number and still cannot be
        // chosen.
        s.land_area(kPassau, "Passau", kBavaria, 4);
        s.land_area(kUlm, "Ulm", kBavaria, 4);
        set_text(s.land_area(kMunich, "Munich", kBavaria, 4).city_name, "Munich");
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        s.land_area(kDresden, "Dresden", kSaxony, 5);
        // The border kinds matter to the forced march: a corps across a plain border from the
        // target is passed over, one across a difficult border is taken. Ulm therefore has one
        // neighbour of each kind.
        s.connect(kReims, kUlm, BORDER_DIFFICULT).connect(kUlm, kMunich, BORDER_PLAIN);
        s.connect(kMunich, kDresden, BORDER_DIFFICULT);
        set_text(ainfo[kParis].name, "Paris");
        set_text(ainfo[kReims].name, "Reims");
        set_at_war(MAJOR_FRANCE, kBavaria);
        set_at_war(MAJOR_FRANCE, kSaxony);
        // This tie to a major is what puts Bavaria in danger. Saxony is at war with France as well
        // but has no such tie, so by default no lapse is expected there.
        nation_info[kBavaria].relation[MAJOR_AUSTRIA] = RELATION_ALLIED;
    }

    // The unit's name gets the prefix "FR ", which the log leaves out: "FR I" appears there as "I
    // Corps".
    COUNTER& corps(int id, const char* name, int area, std::initializer_list<std::pair<int, int>> factors)
    {
        COUNTER& u = road_corps(s, id, MAJOR_FRANCE, area, factors);
        set_text(u.name, (std::string("FR ") + name).c_str());
        return u;
    }

    // Fills all three order fields so that the corps counts as bound elsewhere and is no longer
    // free to be sent.
    static void give_order(COUNTER& u)
    {
        u.order_target = MAJOR_PRUSSIA;
        u.intercept_mode = kBerlin;
        u.order_kind = 7;
    }

    ScenarioBuilder s;
};

TEST_F(AiLapse, AFreeCorpsGoesToTheMinorsLowestReachableAreaAndGuardCorpsStay)
{
    // The guard corps stands nearer to Ulm than the two line corps, so passing it over shows that
    // its guard factors rule it out, not the distance.
    corps(1, "Guard", kReims, {{FACTOR_GUARD, 6}});
    // Corps 2 and 3 are alike in place and strength; the lower number is the one expected to go.
    corps(2, "I", kParis, {{FACTOR_INFANTRY, 4}});
    corps(3, "II", kParis, {{FACTOR_INFANTRY, 4}});

    ai_prevent_lapse(MAJOR_FRANCE);

    EXPECT_EQ(unit_info[1].order_kind, -1);
    EXPECT_EQ(unit_info[2].intercept_mode, kUlm) << "Ulm, not Passau which no route reaches";
    EXPECT_EQ(unit_info[2].order_target, kBavaria);
    EXPECT_EQ(unit_info[2].order_kind, 14);
    // The unit is moved within the same call, not merely given an order for later.
    EXPECT_EQ(unit_info[2].area, kUlm);
    EXPECT_EQ(unit_info[2].slot, AREALOC_FIELD_FIRST);
    EXPECT_EQ(unit_info[3].order_kind, -1) << "one unit serves the minor";
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"Bavaria Is In Danger Of A Lapse",
                                                          "Preventing Lapse. I Corps Is Assigned To Bavaria"}));
}

TEST_F(AiLapse, ACorpsAloneOnAnotherEnemyMinorsSoilStaysToKeepThatWarAlive)
{
    // Gives Saxony the same tie as Bavaria, so its war could lapse too if corps 1, the sole French
    // presence there, were sent away.
    nation_info[kSaxony].relation[MAJOR_AUSTRIA] = RELATION_ALLIED;
    corps(1, "I", kDresden, {{FACTOR_INFANTRY, 4}});
    corps(2, "II", kParis, {{FACTOR_INFANTRY, 4}});
    ai_prevent_lapse(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].area, kDresden);
    EXPECT_EQ(unit_info[1].order_kind, -1);
    EXPECT_EQ(unit_info[2].intercept_mode, kUlm);
}

TEST_F(AiLapse, WithoutAUnitToSendTheLapseIsLoggedAsNotPrevented)
{
    corps(1, "Guard", kReims, {{FACTOR_GUARD, 6}});
    // The infantry does not make this corps eligible: its artillery keeps it out of both the free
    // choice and the forced march, as the guard does for the other.
    corps(2, "Artillery", kParis, {{FACTOR_INFANTRY, 4}, {FACTOR_ARTILLERY, 2}});
    ai_prevent_lapse(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[1].order_kind, -1);
    EXPECT_EQ(unit_info[2].order_kind, -1);
    expect_golden("ai/golden/lapse_not_prevented.txt", debug_log_lines());
}

// The only corps is bound elsewhere, so no free unit is found: the forced
// march takes it off its order and onto the minor's soil.
TEST_F(AiLapse, TheForcedMarchPreventsTheLapseWhenNoFreeUnitIsFound)
{
    give_order(corps(1, "I", kParis, {{FACTOR_INFANTRY, 4}}));

    ai_prevent_lapse(MAJOR_FRANCE);

    const COUNTER& u = unit_info[1];
    // The forced march heads for the capital, Munich, whereas a free unit would have gone to Ulm,
    // the lowest reachable area.
    EXPECT_EQ(u.area, kMunich);
    EXPECT_EQ(u.order_target, kBavaria);
    EXPECT_EQ(u.intercept_mode, kMunich);
    EXPECT_EQ(u.order_kind, 14);
    EXPECT_EQ(u.forage_status, 1) << "marked as force-marched";
    expect_golden("ai/golden/lapse_forced_march.txt", debug_log_lines());
}

struct DangerCase {
    const char* name;
    // Edits the finished board before the guard runs. A plain function pointer is enough because
    // the lambdas in the table capture nothing.
    void (*change)(ScenarioBuilder& s);
    bool danger;
};

void PrintTo(const DangerCase& c, std::ostream* os) { *os << c.name; }

class LapseDanger : public AiLapse, public ::testing::WithParamInterface<DangerCase> {};

TEST_P(LapseDanger, OnlyATiedMinorAtWarBothWaysWithoutPresenceIsInDanger)
{
    // Every case has a corps free to send, so whether the warning appears depends on the danger
    // alone and not on a lack of units.
    corps(2, "I", kParis, {{FACTOR_INFANTRY, 4}});
    GetParam().change(s);
    ai_prevent_lapse(MAJOR_FRANCE);
    const std::vector<std::string> lines = debug_log_lines();
    // The emptiness test must come first, since front() may not be called on an empty list, and a
    // case without danger can leave the log empty.
    EXPECT_EQ(!lines.empty() && lines.front() == "Bavaria Is In Danger Of A Lapse", GetParam().danger);
}

// The first row is the full danger; each of the others takes away one condition. A single factor
// in Passau is presence enough, although no route leads there. In the row with a power at war with
// the nation, the tie to Austria still stands, so the added alliance with Prussia is enough by
// itself to end the danger. In the last row France is still at war with Bavaria, but Bavaria is
// not with France.
INSTANTIATE_TEST_SUITE_P(
    AiLapse, LapseDanger,
    ::testing::Values(
        DangerCase{"tied and absent", [](ScenarioBuilder&) {}, true},
        DangerCase{"a corps of its own on the minor's soil",
                   [](ScenarioBuilder& s) { road_corps(s, 4, MAJOR_FRANCE, kPassau, {{FACTOR_INFANTRY, 1}}); }, false},
        DangerCase{"an ally's corps in the minor's capital",
                   [](ScenarioBuilder& s) {
                       // Each nation keeps its own relation to the other, so the alliance is
                       // entered on both sides.
                       nation_info[MAJOR_FRANCE].relation[MAJOR_AUSTRIA] = RELATION_ALLIED;
                       nation_info[MAJOR_AUSTRIA].relation[MAJOR_FRANCE] = RELATION_ALLIED;
                       COUNTER& u = s.unit(4, "AU Corps", MAJOR_AUSTRIA, kAustrianCorps, kMunich, AREALOC_FIELD_FIRST);
                       set_factor(u, FACTOR_INFANTRY, 4, 4);
                       u.land_flag = 1;
                       u.movement = u.movement_points = 6;
                   },
                   false},
        DangerCase{"no political tie",
                   [](ScenarioBuilder&) { nation_info[kBavaria].relation[MAJOR_AUSTRIA] = RELATION_NEUTRAL; }, false},
        DangerCase{"conquered",
                   [](ScenarioBuilder&) { nation_info[kBavaria].relation[MAJOR_AUSTRIA] = RELATION_CONQUERED; }, false},
        DangerCase{"tied to a power at war with the nation",
                   [](ScenarioBuilder&) { nation_info[kBavaria].relation[MAJOR_PRUSSIA] = RELATION_ALLIED; }, false},
        DangerCase{"at war one way only",
                   [](ScenarioBuilder&) { nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_NEUTRAL; }, false}));

// factors is what the caller asks for, sent the total the march returns, and marched the number of
// corps that received the order. sent can exceed the request because corps go whole.
struct MarchCase {
    const char* name;
    int factors;
    int corps;  ///< corps of 2 factors at Paris
    int sent;
    int marched;
};

void PrintTo(const MarchCase& c, std::ostream* os) { *os << c.name; }

class ForcedMarch : public AiLapse, public ::testing::WithParamInterface<MarchCase> {};

// Marching on Ulm, which is no capital: no garrison is left on arrival to
// take factors from the corps counted.
TEST_P(ForcedMarch, TheMarchSendsHalfAgainTheFactorsAskedAndAtMostNineCorps)
{
    const MarchCase& c = GetParam();
    for (int i = 0; i < c.corps; ++i) corps(10 + i, "Line", kParis, {{FACTOR_INFANTRY, 2}});
    EXPECT_EQ(ai_lapse_forced_march(MAJOR_FRANCE, kBavaria, kUlm, c.factors, 14), c.sent);
    int marched = 0;
    // Counts corps by the target area in their orders; arrival is checked below for the first
    // corps alone.
    for (int i = 0; i < c.corps; ++i) marched += unit_info[10 + i].intercept_mode == kUlm ? 1 : 0;
    EXPECT_EQ(marched, c.marched);
    if (c.marched > 0) {
        EXPECT_EQ(unit_info[10].area, kUlm);
    }
}

// Half again 3 is 4.5, cut to 4, which two corps of 2 fill. Half again 1 is cut back to 1, yet the
// one corps that goes brings 2. Asking 20 makes 30, more than the 24 at Paris, and the limit of
// nine corps stops the march at 18. Zero and negative requests send nobody.
INSTANTIATE_TEST_SUITE_P(AiLapse, ForcedMarch,
                         ::testing::Values(MarchCase{"3 asks 4", 3, 4, 4, 2}, MarchCase{"1 asks 1", 1, 4, 2, 1},
                                           MarchCase{"0 asks nothing", 0, 4, 0, 0},
                                           MarchCase{"-1 asks nothing", -1, 4, 0, 0},
                                           MarchCase{"nine corps at most", 20, 12, 18, 9}));

TEST_F(AiLapse, TheMarchTakesNoCorpsAcrossAPlainBorderFromTheTarget)
{
    corps(1, "I", kMunich, {{FACTOR_INFANTRY, 4}});  // Munich borders Ulm plainly
    // Corps 1 is the sole candidate in this first call, so the 0 can be put down to the plain
    // border. The second corps is added afterwards for that reason.
    EXPECT_EQ(ai_lapse_forced_march(MAJOR_FRANCE, kBavaria, kUlm, 1, 14), 0);
    EXPECT_EQ(unit_info[1].order_kind, -1);
    corps(2, "II", kReims, {{FACTOR_INFANTRY, 4}});  // across a difficult border
    EXPECT_EQ(ai_lapse_forced_march(MAJOR_FRANCE, kBavaria, kUlm, 1, 14), 4);
    EXPECT_EQ(unit_info[1].order_kind, -1);
    EXPECT_EQ(unit_info[2].area, kUlm);
    EXPECT_EQ(unit_info[2].forage_status, 1);
}

// change receives the corps as well as the builder, so a case can alter either the unit or the
// ground around it.
struct MarcherCase {
    const char* name;
    void (*change)(ScenarioBuilder& s, COUNTER& u);
    bool marches;
};

void PrintTo(const MarcherCase& c, std::ostream* os) { *os << c.name; }

class Marcher : public AiLapse, public ::testing::WithParamInterface<MarcherCase> {};

TEST_P(Marcher, OnlyALineCorpsThatItsCapitalCanSpareIsForceMarched)
{
    COUNTER& u = corps(1, "I", kParis, {{FACTOR_INFANTRY, 4}});
    GetParam().change(s, u);
    // The returned total and the corps's own order must tell the same story: something was sent
    // exactly when this corps got Ulm as its target.
    EXPECT_EQ(ai_lapse_forced_march(MAJOR_FRANCE, kBavaria, kUlm, 1, 14) > 0, GetParam().marches);
    EXPECT_EQ(unit_info[1].intercept_mode == kUlm, GetParam().marches);
}

// The first row changes nothing and must march, which shows that each refusal below comes from its
// own single change. In the last row Saxony has no tie to a major, yet the lone corps in Dresden
// is still held there.
INSTANTIATE_TEST_SUITE_P(
    AiLapse, Marcher,
    ::testing::Values(
        MarcherCase{"a line corps", [](ScenarioBuilder&, COUNTER&) {}, true},
        MarcherCase{"a corps with guard", [](ScenarioBuilder&, COUNTER& u) { set_factor(u, FACTOR_GUARD, 2, 2); }, false},
        MarcherCase{"a corps with artillery",
                    [](ScenarioBuilder&, COUNTER& u) { set_factor(u, FACTOR_ARTILLERY, 1, 1); }, false},
        MarcherCase{"a Cossack corps", [](ScenarioBuilder&, COUNTER& u) { set_text(u.type_code, "1100000000000000"); },
                    false},
        MarcherCase{"a battle pending where it stands",
                    [](ScenarioBuilder&, COUNTER&) { ainfo[kParis].battle_pending = 1; }, false},
        MarcherCase{"its capital besieged", [](ScenarioBuilder&, COUNTER&) { ainfo[kParis].siege = 1; }, false},
        MarcherCase{"its capital threatened by more than twice what holds it",
                    [](ScenarioBuilder& s, COUNTER&) {
                        // Paris is held by the 4 factors of corps 1. Twice that is 8, so 9
                        // Prussian factors are just over the limit; 8 would not be more than
                        // twice.
                        road_corps(s, 40, MAJOR_PRUSSIA, kReims, {{FACTOR_INFANTRY, 9}});
                    },
                    false},
        MarcherCase{"alone on another enemy minor's soil",
                    [](ScenarioBuilder&, COUNTER&) { move_unit(1, kDresden, AREALOC_FIELD_FIRST); },
                    false}));

TEST_F(AiLapse, ACorpsMarchingOnACityOnlyTheEnemyHoldsBesiegesIt)
{
    // The garrison sits in the first city box with no Bavarian unit in the field, so the arriving
    // corps can go straight into the opposite city box.
    COUNTER& garrison = s.unit(5, "BA Munich", kBavaria, kGarrisonClass, kMunich, AREALOC_CITY_FIRST);
    set_factor(garrison, FACTOR_INFANTRY, 2, 2);
    garrison.land_flag = 1;
    corps(1, "I", kReims, {{FACTOR_INFANTRY, 4}});

    // One factor is asked for and 4 come back, the whole strength of the single corps that
    // marches.
    EXPECT_EQ(ai_lapse_forced_march(MAJOR_FRANCE, kBavaria, kMunich, 1, 14), 4);

    EXPECT_EQ(unit_info[1].area, kMunich);
    EXPECT_EQ(unit_info[1].slot, AREALOC_CITY_OPPOSING);
    // The march must leave the same marks as any other siege: the area besieged and a battle
    // pending there.
    EXPECT_EQ(ainfo[kMunich].siege, 1);
    EXPECT_EQ(ainfo[kMunich].battle_pending, 1);
}

}  // namespace
}  // namespace ardensk
