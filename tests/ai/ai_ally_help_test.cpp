// The help a computer nation receives from its computer-played allies in
// its diplomacy phase, on the small diplomatic world with scripted dice:
// access, corps loaned against France, British money, the defence of a
// capital, the ally's provinces handed back, Warsaw ceded for Poland's
// making, and Prussia's claim on province 63 honoured without rewriting the
// province's owner.
#include <gtest/gtest.h>

#include "ai/diplomacy/diplomacy_steps.h"
#include "ai/knowledge/nation_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"
#include "support/table_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kDepotClass = 5;

// Russia, played by the computer, allied with Great Britain, also the
// computer's; both fight France. Every major is in political zone 2.
class AllyHelp : public DiplomacyTest {
protected:
    AllyHelp()
    {
        major_alliances_table(0, {"99", "0", "0", "0", "0", "0", "0"});
        RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, "2");
        s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, -1);
        game_state.month = 3;
        computer_plays(kRussia);
        computer_plays(kBritain);
        relate(kRussia, kBritain, RELATION_ALLIED);
        relate(kRussia, kFrance, RELATION_WAR);
        relate(kBritain, kFrance, RELATION_WAR);
        clear_debug_log();
    }

    // Russia's main army (9 factors and a depot) at Vilna, and three
    // British corps of 2 near it at Memel, one of them with guards, where a
    // French corps at Tilsit threatens them.
    void armies()
    {
        s.land_area(10, "Vilna", kRussia, 10);
        s.land_area(11, "Memel", kPrussia, 11);
        s.land_area(13, "Tilsit", kPrussia, 11);
        s.connect(10, 11, BORDER_PLAIN);
        s.connect(11, 13, BORDER_PLAIN);
        unit(5, "FR Ney", kFrance, kCorpsClass, 13, 2);
        unit(0, "RU Guard Army", kRussia, kCorpsClass, 10, 2, 9);
        unit(1, "Vilna Depot", kRussia, kDepotClass, 10, 2, 0);
        unit(2, "GB 1st British", kBritain, kCorpsClass, 11, 2);
        unit(3, "GB Guards", kBritain, kCorpsClass, 11, 2);
        unit_info[3].factors[FACTOR_GUARD][COUNTER::factor_maximum] = 1;
        unit(4, "GB 2nd British", kBritain, kCorpsClass, 11, 2);
    }
};

TEST_F(AllyHelp, ABritishAllyGrantsAccessLendsCorpsAndPaysMoney)
{
    armies();
    nation_info[kBritain].money = 40;
    ardensk::script_dice({5, 6});  // the loan's die 6, the money's die 7
    ai_answer_requests(kRussia);
    EXPECT_EQ(nation_info[kBritain].access[kRussia], 1);
    EXPECT_EQ(unit_info[2].nation, kRussia);
    EXPECT_EQ(unit_info[2].lender, kBritain);
    EXPECT_EQ(unit_info[3].nation, kBritain) << "guards are not lent";
    EXPECT_EQ(unit_info[4].nation, kBritain) << "a third of Britain's 6 factors is lent already";
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"Russia Receives Access Granted By Great Britain",
                                                             "Great Britain 1st British Corps Has Been Loaned To Russia",
                                                             "Russia Receives $10 From Great Britain"}));
    EXPECT_EQ(nation_info[kBritain].money, 30);
    EXPECT_EQ(nation_info[kRussia].money, 10);
    EXPECT_EQ(debug_log_lines(), (std::vector<std::string>{"Russia Requesting Land Unit(s) From Great Britain"}));
}

TEST_F(AllyHelp, ALowRollLendsNothingAndWinterNoRollIsMade)
{
    armies();
    ardensk::script_dice({4, 0});  // the loan's die 5, the money's die 1
    ai_answer_requests(kRussia);
    EXPECT_EQ(unit_info[2].nation, kBritain);
    game_state.month = 0;
    clear_debug_log();
    ai_answer_requests(kRussia);
    EXPECT_TRUE(debug_log_lines().empty());
}

TEST_F(AllyHelp, AnAllyWhoseGovernmentTottersOrWhoseCapitalIsUnderAttackHelpsWithNothing)
{
    RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, "1");
    ai_answer_requests(kRussia);
    EXPECT_EQ(nation_info[kBritain].access[kRussia], 0);
    RulesTableBuilder(1, "Politicalstatus").rows({"zone"}).columns({"10"}).cell(0, 0, "2");
    s.land_area(20, "London", kBritain, 20);
    nation_info[kBritain].capital_area = 20;
    unit(6, "FR Soult", kFrance, kCorpsClass, 20, 2);
    ai_answer_requests(kRussia);
    EXPECT_EQ(nation_info[kBritain].access[kRussia], 0);
    EXPECT_TRUE(headlines_written().empty());
}

// An enemy corps in Vilna, Russia's capital, and Britain stronger on land:
// Britain plans the capital's defence on a die of 7.
TEST_F(AllyHelp, AStrongerAllyPlansTheDefenceOfACapitalUnderAttack)
{
    s.land_area(10, "Vilna", kRussia, 10);
    nation_info[kRussia].capital_area = 10;
    unit(5, "FR Ney", kFrance, kCorpsClass, 10, 2);
    s.land_area(11, "Memel", kPrussia, 11);
    unit(2, "GB 1st British", kBritain, kCorpsClass, 11, 2);
    ardensk::script_dice({6, 0});  // the defence's die 7, the money's die 1
    ai_answer_requests(kRussia);
    EXPECT_EQ(ai_nation[kBritain].requests[10].kind, kAreaRequestDefend);
    EXPECT_EQ(ai_nation[kBritain].requests[10].asking_nation, kRussia);
    expect_golden("ai/golden/ally_help_capital.txt", debug_log_lines());
}

// France leads as a computer power and has forced Prussia and Austria to
// peace: Prussia hands Warsaw to its Russian ally for Poland's making.
TEST_F(AllyHelp, PrussiaCedesWarsawToRussiaWhenFranceDictatesPolandsMaking)
{
    s.nation(63, "Poland", NATION_KIND_CREATABLE).special_counter = 1;
    computer_plays(kFrance);
    nation_info[kFrance].vp = 50;
    nation_info[kPrussia].enforced_peace[kFrance] = 6;
    nation_info[kAustria].enforced_peace[kFrance] = 6;
    nation_info[kPrussia].pp = 22;
    relate(kPrussia, kRussia, RELATION_ALLIED);
    s.province(79, "Warsaw", kPrussia);
    s.land_area(14, "Warsaw", kPrussia, 79);
    ai_answer_requests(kPrussia);
    EXPECT_EQ(province_info[79].controller, kRussia);
    EXPECT_EQ(headlines_written().back(), "Prussia Ceded Prussia To Russia");
    relate_one_way(kAustria, 63, 4);
    province_info[79].controller = kPrussia;
    ai_answer_requests(kPrussia);
    EXPECT_EQ(province_info[79].controller, kPrussia) << "Austria holds Poland in the making";
}

// Great Britain's refused money ends its help before the provinces; France's
// refusal does not.
TEST_F(AllyHelp, OnlyBritainsRefusedMoneyKeepsItsProvincesWithTheAlly)
{
    s.province(30, "Hanoverian Coast", kBritain).controller = kRussia;
    ardensk::script_dice({0});
    ai_answer_requests(kRussia);
    EXPECT_EQ(province_info[30].controller, kRussia);

    computer_plays(kSpain);
    computer_plays(kFrance);
    relate(kSpain, kFrance, RELATION_ALLIED);
    relate(kSpain, kBritain, RELATION_WAR);
    s.province(31, "Roussillon", kFrance).controller = kSpain;
    ardensk::script_dice({0, 0});  // France's money die 1, the return's die 1
    headline_log_clear();
    ai_answer_requests(kSpain);
    EXPECT_EQ(province_info[31].controller, kFrance);
    EXPECT_EQ(headlines_written(), (std::vector<std::string>{"Spain Receives Access Granted By France",
                                                             "Spain Ceded Roussillon To France"}));
}

// Province 63 is Prussia's claim: Russia hands it to its Prussian ally, and
// the minor that owns it by right still does.
TEST_F(AllyHelp, PrussiasClaimIsHandedBackWithoutRewritingTheOwner)
{
    computer_plays(kPrussia);
    relate(kRussia, kPrussia, RELATION_ALLIED);
    s.province(63, "Hanover", kHesse).controller = kRussia;
    s.land_area(12, "Hanover", kHesse, 63).controller = kRussia;
    s.province(83, "Dalmatia", kBavaria).controller = kFrance;
    ardensk::script_dice({0, 0});
    ai_answer_requests(kRussia);
    EXPECT_EQ(province_info[63].controller, kPrussia);
    EXPECT_EQ(province_info[63].owner, kHesse);
    EXPECT_EQ(ainfo[12].controller, kPrussia);
    EXPECT_EQ(province_info[83].owner, kBavaria) << "no other owner is touched";
    EXPECT_EQ(headlines_written().back(), "Russia Ceded Hanover To Prussia");
}

}  // namespace
}  // namespace ardensk
