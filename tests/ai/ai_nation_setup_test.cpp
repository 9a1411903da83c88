// The computer player's records at game start and at the month end.
#include <gtest/gtest.h>

#include "ai/diplomacy/minor_diplomacy.h"
#include "ai/diplomacy/nation_setup.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

// Checks how a computer nation's record is prepared, reset and refreshed. The fixture gives each
// major 100 victory points of 1000 needed; the tests then write seat types, years, money or units
// straight into the global tables, call a setup function and read the tables and the debug log
// back. Initialising adds the head start and copies the treasury, the reset returns the records to
// their start values, and the evaluation refreshes the computer majors still in play.
constexpr int kVpNeeded = 1000;
constexpr int kCorpsClass = 1;
constexpr int kGarrisonClass = 2;
constexpr int kMinor = 20;

class AiNationSetup : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        for (int major = 0; major < kMajorPowerCount; ++major) {
            nation_info[major].vp = 100;
            nation_info[major].vp_needed = kVpNeeded;
        }
        build.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, -1);
        build.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, -1);
    }
};

TEST_F(AiNationSetup, HeadStartByLevel)
{
    const struct {
        int type;
        int least;
        int most;
    } cases[] = {
        {PLAYER_TYPE_EASY_AI, 100, 100},
        {PLAYER_TYPE_MED_AI, 110, 120},
        {PLAYER_TYPE_HARD_AI, 120, 150},
    };
    for (const auto& c : cases) {
        // Medium and Hard give a range, so a single draw could land inside it by luck; Easy has to
        // stay at exactly 100 on all twenty.
        for (int draw = 0; draw < 20; ++draw) {
            // The head start is added to the points already there, so without this line each draw
            // would build on the one before.
            nation_info[MAJOR_PRUSSIA].vp = 100;
            player_info[MAJOR_PRUSSIA].type = static_cast<std::int8_t>(c.type);
            ai_init_nation(MAJOR_PRUSSIA);
            EXPECT_GE(nation_info[MAJOR_PRUSSIA].vp, c.least) << "type " << c.type;
            EXPECT_LE(nation_info[MAJOR_PRUSSIA].vp, c.most) << "type " << c.type;
        }
    }
    EXPECT_EQ(nation_info[MAJOR_SPAIN].vp, 100) << "only the nation prepared changes";
}

TEST_F(AiNationSetup, InitialisationLogsAndCopiesTheTreasury)
{
    nation_info[MAJOR_AUSTRIA].money = 345;
    // Stale values: the initialisation has to replace the 7 with 0 and the 40 with the starting
    // share, not keep them.
    ai_nation[MAJOR_AUSTRIA].target_type = 7;
    ai_nation[MAJOR_AUSTRIA].minor_diplomacy_percent = 40;
    player_info[MAJOR_AUSTRIA].type = PLAYER_TYPE_EASY_AI;
    ai_init_nation(MAJOR_AUSTRIA);
    const AI_NATION& record = ai_nation[MAJOR_AUSTRIA];
    EXPECT_EQ(record.money, 345);
    EXPECT_EQ(record.target_type, 0);
    EXPECT_EQ(record.minor_diplomacy_percent, kStartingMinorDiplomacyPercent) << "a share to court minors with";
    // The whole log is compared, so an extra line, a changed order or a header without its 51
    // asterisks fails.
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"[AI INIT]" + std::string(51, '*'),
                                                           "Init Nation = Austria", "Austria Target Type = 0"}));
}

TEST_F(AiNationSetup, StartYearsFixTheMajorsVictoryPointsBeforeTheHeadStart)
{
    // In 1812 and 1813 the start year sets both nations' points, though only France is
    // initialised; 1805 leaves the 100 alone.
    const struct {
        int year;
        int france;
        int austria;
    } cases[] = {{1812, 260, 210}, {1813, 290, 240}, {1805, 100, 100}};
    for (const auto& c : cases) {
        game_state.year = c.year;
        nation_info[MAJOR_FRANCE].vp = 100;
        nation_info[MAJOR_AUSTRIA].vp = 100;
        // An Easy seat gets no head start, so the exact start-year figure can be compared.
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EASY_AI;
        ai_init_nation(MAJOR_FRANCE);
        EXPECT_EQ(nation_info[MAJOR_FRANCE].vp, c.france) << c.year;
        EXPECT_EQ(nation_info[MAJOR_AUSTRIA].vp, c.austria) << c.year;
    }
    game_state.year = 1813;
    // Starting from 0 shows that the year's figure replaces the old points: France gets 290 first
    // and the Hard head start on top, which makes 310 to 340.
    nation_info[MAJOR_FRANCE].vp = 0;
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
    ai_init_nation(MAJOR_FRANCE);
    EXPECT_GE(nation_info[MAJOR_FRANCE].vp, 290 + 20);
    EXPECT_LE(nation_info[MAJOR_FRANCE].vp, 290 + 50);
}

TEST_F(AiNationSetup, OrdersAreClearedForPlacedUnitsOfTheNationAndItsFreeStates)
{
    build.nation(kMinor, "Bavaria", NATION_KIND_MINOR);
    build.land_area(30, "Munich", kMinor, -1);
    // The three corps in Munich differ only in nation, and the fourth is French but off the map,
    // so each exclusion is tested by one unit.
    const int own = build.unit(1, "I Corps", MAJOR_FRANCE, kCorpsClass, 30, AREALOC_FIELD_FIRST).id;
    const int free_state = build.unit(2, "Bavarian Corps", kMinor, kCorpsClass, 30, AREALOC_FIELD_FIRST).id;
    const int other = build.unit(3, "Austrian Corps", MAJOR_AUSTRIA, kCorpsClass, 30, AREALOC_FIELD_FIRST).id;
    const int pooled = build.unit_off_map(4, "II Corps", MAJOR_FRANCE, kCorpsClass, -5).id;
    for (int unit : {own, free_state, other, pooled}) unit_info[unit].order_target = MAJOR_RUSSIA;

    ai_clear_unit_orders(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[own].order_target, -1);
    EXPECT_EQ(unit_info[free_state].order_target, MAJOR_RUSSIA) << "not held as a free state yet";
    EXPECT_EQ(unit_info[other].order_target, MAJOR_RUSSIA);
    EXPECT_EQ(unit_info[pooled].order_target, MAJOR_RUSSIA) << "off the map";

    // Ownership by a free state is read from the relation table at the time of the call, so the
    // same Bavarian corps is passed over before this line and cleared after it.
    nation_info[MAJOR_FRANCE].relation[kMinor] = RELATION_FREE_STATE;
    ai_clear_unit_orders(MAJOR_FRANCE);
    EXPECT_EQ(unit_info[free_state].order_target, -1);
}

TEST_F(AiNationSetup, ResetKeepsTheRequestsAndTheInitialisationMark)
{
    AI_NATION& record = ai_nation[MAJOR_TURKEY];
    record.init_mark = -1;
    record.grand_strategy = 4;
    record.stance[3] = 2;
    record.land_percent = 70;
    // Requests live in the same record as the fields being reset, so clearing the whole record
    // would lose them.
    record.requests[12].kind = kAreaRequestAttack;
    record.requests[12].asking_nation = MAJOR_RUSSIA;
    reset_ai_nations();
    EXPECT_EQ(record.init_mark, -1);
    EXPECT_EQ(record.grand_strategy, -1);
    EXPECT_EQ(record.stance[3], -1);
    EXPECT_EQ(record.land_percent, 10);
    EXPECT_EQ(record.requests[12].kind, kAreaRequestAttack);
    EXPECT_EQ(record.requests[12].asking_nation, MAJOR_RUSSIA);
}

struct ResetCase {
    const char* what;
    // Returns a reference, so one accessor serves both to spoil the field before the reset and to
    // read it afterwards.
    std::int32_t& (*field)(AI_NATION&);
    std::int32_t value;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.what; }

class AiNationReset : public AiNationSetup, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(AiNationReset, PutsEachFieldAtItsStartValue)
{
    // 77 is none of the expected start values (-1, 0 and 10), so a field the reset skips is
    // noticed. Records 0, 57 and 99 are the first, one in between and the last.
    for (int n : {0, 57, 99}) GetParam().field(ai_nation[n]) = 77;
    reset_ai_nations();
    for (int n : {0, 57, 99}) EXPECT_EQ(GetParam().field(ai_nation[n]), GetParam().value) << n;
}

// For the arrays a single element stands for the rest, such as stance[99] or area_mask[849]; a
// reset loop that stopped short of it would fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiNationReset,
    ::testing::Values(
        ResetCase{"grand strategy", [](AI_NATION& r) -> std::int32_t& { return r.grand_strategy; }, -1},
        ResetCase{"strategy target type", [](AI_NATION& r) -> std::int32_t& { return r.target_type; }, 0},
        ResetCase{"stance", [](AI_NATION& r) -> std::int32_t& { return r.stance[99]; }, -1},
        ResetCase{"invasion base", [](AI_NATION& r) -> std::int32_t& { return r.invasion_base[6]; }, -1},
        ResetCase{"area marks", [](AI_NATION& r) -> std::int32_t& { return r.area_mask[849]; }, 0},
        ResetCase{"borders", [](AI_NATION& r) -> std::int32_t& { return r.borders[78]; }, -1},
        ResetCase{"war months", [](AI_NATION& r) -> std::int32_t& { return r.war_months[0]; }, 0},
        ResetCase{"money", [](AI_NATION& r) -> std::int32_t& { return r.money; }, 0},
        ResetCase{"minor diplomacy share", [](AI_NATION& r) -> std::int32_t& { return r.minor_diplomacy_percent; }, 0},
        ResetCase{"naval strength", [](AI_NATION& r) -> std::int32_t& { return r.sea_percent; }, 10},
        ResetCase{"land strength", [](AI_NATION& r) -> std::int32_t& { return r.land_percent; }, 10},
        ResetCase{"requested land area", [](AI_NATION& r) -> std::int32_t& { return r.request_land_area; }, -1},
        ResetCase{"requested sea area", [](AI_NATION& r) -> std::int32_t& { return r.request_sea_area; }, -1}));

TEST_F(AiNationSetup, EvaluationCoversComputerMajorsInPlayOnly)
{
    player_info[MAJOR_SPAIN].type = PLAYER_TYPE_MED_AI;
    player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_MED_AI;
    // Prussia has a computer seat like Spain's, so its status alone keeps it out of the
    // evaluation.
    nation_info[MAJOR_PRUSSIA].status = NATION_STATUS_OUT;
    // Each nation gets a different sum, so money copied from the wrong nation would show.
    for (int major : {MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_TURKEY}) nation_info[major].money = 50 + major;
    ai_eval_status();
    EXPECT_EQ(ai_nation[MAJOR_SPAIN].money, 50 + MAJOR_SPAIN);
    EXPECT_EQ(ai_nation[MAJOR_PRUSSIA].money, 0) << "out of the game";
    EXPECT_EQ(ai_nation[MAJOR_TURKEY].money, 0) << "a human seat";
    // Three lines in all, with Spain's name on the second; evaluating another nation would name it
    // in the log too.
    EXPECT_EQ(debug_log_lines().size(), 3u);
    EXPECT_EQ(debug_log_lines()[1], "Eval Nation = Spain");
}

TEST_F(AiNationSetup, FranceRollsItsCampaignOnceAndAGarrisonSetsItBack)
{
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
    // The roll waits on who controls the city, so only the controller changes between the first
    // two evaluations.
    build.land_area(kCampaignRollArea, "Roll Area", MAJOR_AUSTRIA, -1).city_controller = MAJOR_AUSTRIA;
    build.land_area(kCampaignGarrisonArea, "Garrison Area", MAJOR_PRUSSIA, -1);
    NATION& france = nation_info[MAJOR_FRANCE];

    ai_eval_status();
    EXPECT_EQ(france.ai_campaign_rolled, 0) << "the city is not French";

    ainfo[kCampaignRollArea].city_controller = MAJOR_FRANCE;
    ai_eval_status();
    EXPECT_EQ(france.ai_campaign_rolled, 1);
    EXPECT_TRUE(france.ai_campaign_target == 0 || france.ai_campaign_target == 1);

    // The roll may give 0 or 1. Forcing 1 makes the value known for the next check, and lets the
    // garrison's return to 0 be seen further down.
    france.ai_campaign_target = 1;
    ai_eval_status();
    EXPECT_EQ(france.ai_campaign_target, 1) << "rolled only once";

    // The garrison stands in the city box of an area that stays Prussian; its presence is enough
    // to put the target back to 0, although the campaign has been rolled.
    build.unit(5, "Garrison", MAJOR_FRANCE, kGarrisonClass, kCampaignGarrisonArea, AREALOC_CITY_FIRST);
    ai_eval_status();
    EXPECT_EQ(france.ai_campaign_target, 0);
}

}  // namespace
}  // namespace ardensk
