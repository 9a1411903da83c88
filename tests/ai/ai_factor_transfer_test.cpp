// Two small judgements the computer's reinforcements rest on, on a small
// France: what a garrison spares for the corps beside it, and the odds a
// corps faces from the Prussians two areas away.
#include <gtest/gtest.h>

#include <string>

#include "ai/economy/transfer_factors.h"
#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_record.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using namespace unit_fixtures;

// These tests check two calculations on the same small French board: how many factors a garrison
// hands to a corps, and the odds a corps faces. The fixture's helpers create the units with chosen
// maximum and current strengths, and each test adds what its case needs before calling. The
// transfer changes both units, so its tests read the strengths back, while the odds tests look
// only at the returned number. Both calls use -1 for a unit or pair they do not accept, which is
// different from a valid result of 0.
constexpr int kParis = 10;
constexpr int kChampagne = 11;
constexpr int kSaxony = 13;

class AiFactorTransfer : public FrenchCitiesScenario {
protected:
    // The infantry maximum also serves as the militia maximum, with no militia present, so a corps
    // has room for both kinds unless a test changes it.
    COUNTER& corps(int id, int area, int infantry_max, int infantry)
    {
        COUNTER& c = s.unit(id, "I Corps", MAJOR_FRANCE, kCorpsClass, area, AREALOC_FIELD_FIRST);
        set_factor(c, FACTOR_INFANTRY, infantry_max, infantry);
        set_factor(c, FACTOR_MILITIA, infantry_max, 0);
        c.land_flag = 1;
        return c;
    }

    COUNTER& garrison(int id, int area, int infantry)
    {
        COUNTER& g = s.unit(id, "Garrison", MAJOR_FRANCE, kGarrisonClass, area, AREALOC_CITY_FIRST);
        set_factor(g, FACTOR_INFANTRY, 20, infantry);
        set_factor(g, FACTOR_MILITIA, 20, 0);
        return g;
    }
};

struct TransferCase {
    const char* name;
    int area;
    bool fleet_in_port;
    int garrison_infantry;
    // What the call returns: the factors moved, 0 when the garrison has none to spare, or -1 when
    // the transfer is refused.
    int moved;
};

class AiGarrisonHandOver : public AiFactorTransfer, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(AiGarrisonHandOver, AGarrisonKeepsWhatItsCityNeedsAndHandsOverTheRest)
{
    const TransferCase& c = GetParam();
    if (c.fleet_in_port) {
        ainfo[c.area].port = PORT_MEDIUM;
        s.unit(5, "Fleet", MAJOR_FRANCE, kFleetClass, c.area, AREALOC_PORT);
    }
    garrison(1, c.area, c.garrison_infantry);
    corps(2, c.area, 12, 4);  // room for 8
    EXPECT_EQ(ai_transfer_factors(1, 2), c.moved);
    // The -1 of a refusal is raised to 0 here, so a refused transfer must leave both units
    // unchanged. Otherwise what the garrison loses must equal what the corps gains.
    EXPECT_EQ(current(1, FACTOR_INFANTRY), c.garrison_infantry - std::max(0, c.moved));
    EXPECT_EQ(current(2, FACTOR_INFANTRY), 4 + std::max(0, c.moved));
}

// At the capital a garrison of 20 gives 5 and keeps 15, so one of 14 has nothing to spare. With a
// fleet in port it gives 8, which is all the room the corps has, 12 - 4.
INSTANTIATE_TEST_SUITE_P(Cases, AiGarrisonHandOver,
                         ::testing::Values(TransferCase{"CapitalOfFourteen", kParis, false, 14, 0},
                                           TransferCase{"CapitalOfTwenty", kParis, false, 20, 5},
                                           TransferCase{"PortCapitalWithAFleet", kParis, true, 20, 8},
                                           TransferCase{"PlainCity", kChampagne, false, 9, 0},
                                           TransferCase{"TooSmall", kChampagne, false, 1, -1}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The corps still has room for 8 infantry, but that does not help: the garrison has only militia,
// and the corps is full at 3 of 3. The answer is a refusal, not a transfer of 0.
TEST_F(AiFactorTransfer, AGarrisonOfMilitiaAloneIsRefusedByACorpsWithNoMilitiaRoom)
{
    COUNTER& g = garrison(1, kParis, 0);
    set_factor(g, FACTOR_MILITIA, 20, 20);
    COUNTER& r = corps(2, kParis, 12, 4);
    set_factor(r, FACTOR_MILITIA, 3, 3);
    EXPECT_EQ(ai_transfer_factors(1, 2), -1);
}

struct OddsCase {
    const char* name;
    int year;
    int seat_type;
    int odds;
};

class AiCorpsOdds : public AiFactorTransfer, public ::testing::WithParamInterface<OddsCase> {};

// The forces stay the same in each case, so only the year and the kind of player can change the
// result. 63 Prussians against 20 French is just over three to one, so a modest strengthening of
// the corps is enough to turn 3 into 2.
TEST_P(AiCorpsOdds, FrancesLevelStrengthensItsCorpsUntil1813)
{
    const OddsCase& c = GetParam();
    game_state.year = c.year;
    player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(c.seat_type);
    s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
    set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    s.land_area(kSaxony, "Saxony", MAJOR_PRUSSIA, 5);
    corps(1, kChampagne, 30, 20);
    COUNTER& prussians = s.unit(2, "Prussian Army", MAJOR_PRUSSIA, kCorpsClass, kSaxony, AREALOC_FIELD_FIRST);
    set_factor(prussians, FACTOR_INFANTRY, 70, 63);
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 1), c.odds);
}

// Hard and medium computer players get the better odds in 1812, while easy and human players do
// not. The hard player is repeated in 1813 to show that the year alone takes the advantage away.
INSTANTIATE_TEST_SUITE_P(Cases, AiCorpsOdds,
                         ::testing::Values(OddsCase{"HardIn1812", 1812, PLAYER_TYPE_HARD_AI, 2},
                                           OddsCase{"MediumIn1812", 1812, PLAYER_TYPE_MED_AI, 2},
                                           OddsCase{"EasyIn1812", 1812, PLAYER_TYPE_EASY_AI, 3},
                                           OddsCase{"HumanIn1812", 1812, PLAYER_TYPE_HUMAN, 3},
                                           OddsCase{"HardIn1813", 1813, PLAYER_TYPE_HARD_AI, 3}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// With no enemy placed, an accepted unit gets 0. A garrison, or a corps in the force pool, gets
// -1, so callers must not read that value as very good odds.
TEST_F(AiFactorTransfer, OnlyACorpsOrDepotOnTheMapHasOdds)
{
    corps(1, kChampagne, 10, 5);
    garrison(2, kParis, 5);
    s.unit(3, "Depot", MAJOR_FRANCE, kDepotClass, kChampagne, AREALOC_FIELD_FIRST);
    s.unit_off_map(4, "II Corps", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 1), 0);
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 2), -1);
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 3), 0);
    EXPECT_EQ(ai_unit_odds(MAJOR_FRANCE, 4), -1);
}

}  // namespace
}  // namespace ardensk
