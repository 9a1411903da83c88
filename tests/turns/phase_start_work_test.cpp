// The work that starts a phase and a nation's part of it: the skips of a
// major attacked this turn cancelled at the end of the diplomacy chain, the
// corps lent to France in 1812, Britain's subsidy to Prussia and the
// victory test of the economic phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/layout/record_layout.h"
#include "model/queries/dice.h"
#include "model/queries/phase_codes.h"
#include "model/queries/relation_reads.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/phases/scripted_turn_rules.h"
#include "support/case_print.h"
#include "support/chain_fixture.h"
#include "support/sequencing_fixture.h"
#include "turns/phase_work.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

// The diplomacy, builds and naval slots are the ones an attacked major gets cleared; the test sets
// and checks the same list, so a slot added here is covered on both sides.
constexpr int kSkipSlots[] = {PHASE_SKIP_SLOT_DIPLOMACY, PHASE_SKIP_SLOT_BUILDS, PHASE_SKIP_SLOT_NAVAL};

class AttackedMajor : public DiplomacyChainTest {};

// France and Austria start with identical skips, so the difference afterwards can come only from
// who declared war on whom.
TEST_F(AttackedMajor, LosesItsThreeSkipsWhileTheDeclarerKeepsItsOwn)
{
    // The pending declaration is put on France's side alone; the work at the start of the builds
    // phase, when diplomacy has just ended, turns it into war.
    relate_one_way(kFrance, kAustria, RELATION_DOW_PENDING);
    for (int slot : kSkipSlots) {
        nation_info[kFrance].set_slot_value(slot, PHASE_SKIP_ALWAYS);
        nation_info[kAustria].set_slot_value(slot, PHASE_SKIP_ALWAYS);
    }
    // Fourteen fixed rolls, 0 to 6 twice over, keep chance out of whatever the diplomacy chain
    // rolls.
    script_dice({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6});

    new_phase_work(PHASE_BUILDS);

    // The war is checked first: without it the skip checks below would say nothing about an
    // attacked major.
    EXPECT_EQ(relation_of(kFrance, kAustria), RELATION_WAR);
    for (int slot : kSkipSlots) {
        EXPECT_EQ(nation_info[kAustria].slot_value(slot), PHASE_SKIP_NONE) << slot;
        EXPECT_EQ(nation_info[kFrance].slot_value(slot), PHASE_SKIP_ALWAYS) << slot;
    }
}

constexpr int kCorpsClass = 0;
constexpr int kMoscow = 311;
constexpr int kNearMoscow = 310;  // 120 from Moscow on the builder's grid
constexpr int kFarFromMoscow = 1;  // about 1700 away
constexpr int kPrussianCorps = 123;
constexpr int kAustrianCorps = 228;

// One corps and the conditions for its loan. Months count from 0, so 7 is August and 10 is
// November.
struct LoanCase {
    int unit;
    int lender;
    int month;
    int area;
    int peace;     ///< the lender's enforced peace toward France
    int infantry;
    int militia;
    int cavalry;
    bool lent;
};

// Prints the inputs but not the expected outcome. GoogleTest finds this overload through the
// namespace of its argument, so it has to stay beside the struct.
void PrintTo(const LoanCase& c, std::ostream* os)
{
    print_fields(os, "unit", c.unit, "lender", c.lender, "month", c.month, "area", c.area, "peace", c.peace,
                 "infantry", c.infantry, "militia", c.militia, "cavalry", c.cavalry);
}

class LoansOf1812 : public SequencingTest, public ::testing::WithParamInterface<LoanCase> {};

TEST_P(LoansOf1812, ACorpsNearMoscowIsLentToFranceWhenADiplomacyPhaseStarts)
{
    const LoanCase& c = GetParam();
    build.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, c.lender);
    // Moscow and the corps's own area both have to exist, because the distance between them is one
    // of the conditions.
    build.land_area(kMoscow, "Moscow", MAJOR_RUSSIA, 1);
    build.land_area(c.area, "Front", MAJOR_RUSSIA, 1);
    // Held by reference, so the checks at the end read the very record that the phase work
    // changes.
    COUNTER& corps = build.unit(c.unit, "I", c.lender, kCorpsClass, c.area, AREALOC_FIELD_FIRST);
    // Both entries of each factor pair get the same number, so the case does not hang on which of
    // the two is read.
    corps.factors[FACTOR_INFANTRY][0] = corps.factors[FACTOR_INFANTRY][1] = static_cast<std::int8_t>(c.infantry);
    corps.factors[FACTOR_MILITIA][0] = corps.factors[FACTOR_MILITIA][1] = static_cast<std::int8_t>(c.militia);
    corps.factors[FACTOR_CAVALRY][0] = corps.factors[FACTOR_CAVALRY][1] = static_cast<std::int8_t>(c.cavalry);
    // -1 means not on loan; a refused case must still show it at the end.
    corps.lender = -1;
    nation_info[c.lender].enforced_peace[MAJOR_FRANCE] = c.peace;
    set_clock_date(1812, c.month);

    new_phase_work(PHASE_DIPLOMACY);

    // The headline names the lender although the corps is French by then: unit "I" of class
    // "Corps" gives "Prussia I Corps Has Been Loaned To France".
    const std::string headline =
        std::string(c.lender == MAJOR_PRUSSIA ? "Prussia" : "Austria") + " I Corps Has Been Loaned To France";
    EXPECT_EQ(count_headlines(headline), c.lent ? 1 : 0);
    EXPECT_EQ(corps.nation, c.lent ? MAJOR_FRANCE : c.lender);
    EXPECT_EQ(corps.lender, c.lent ? c.lender : -1);
}

// For Prussia, August is lent and September is not; the April rows fail in turn on one militia
// factor fewer (5+1+1 = 7 instead of 8), on distance and on an enforced peace of 0. Austria is
// still lent in November. Its refused row has more factors in all, 11 against 8, but one cavalry
// instead of two, so the total alone does not decide.
INSTANTIATE_TEST_SUITE_P(
    PrussiaAndAustria, LoansOf1812,
    ::testing::Values(LoanCase{kPrussianCorps, MAJOR_PRUSSIA, 7, kNearMoscow, 2, 5, 2, 1, true},
                      LoanCase{kPrussianCorps, MAJOR_PRUSSIA, 8, kNearMoscow, 2, 5, 2, 1, false},
                      LoanCase{kPrussianCorps, MAJOR_PRUSSIA, 3, kNearMoscow, 2, 5, 1, 1, false},
                      LoanCase{kPrussianCorps, MAJOR_PRUSSIA, 3, kFarFromMoscow, 2, 5, 2, 1, false},
                      LoanCase{kPrussianCorps, MAJOR_PRUSSIA, 3, kNearMoscow, 0, 5, 2, 1, false},
                      LoanCase{kAustrianCorps, MAJOR_AUSTRIA, 10, kNearMoscow, 1, 6, 0, 2, true},
                      LoanCase{kAustrianCorps, MAJOR_AUSTRIA, 10, kNearMoscow, 1, 6, 4, 1, false}));

struct SubsidyCase {
    int britain_seat;   ///< PLAYER.type of Great Britain
    int relation;       ///< Great Britain toward Prussia
    int peace;          ///< Prussia's enforced peace toward France
    int counter;        ///< Great Britain's subsidy set aside
    // Both the expected return value and the sum that changes hands; 0 when a condition fails.
    int paid;
};

void PrintTo(const SubsidyCase& c, std::ostream* os)
{
    print_fields(os, "britain_seat", c.britain_seat, "relation", c.relation, "peace", c.peace, "counter", c.counter);
}

class BritishSubsidy : public SequencingTest, public ::testing::WithParamInterface<SubsidyCase> {};

TEST_P(BritishSubsidy, AComputerBritainPaysItsPrussianAllyWhatItSetAside)
{
    const SubsidyCase& c = GetParam();
    // The headline takes its verb from label 115, so the list must reach past that index.
    std::vector<std::string> labels(120, "");
    labels[115] = "Gains";
    set_program_text_lines(TEXT_LABELS, labels);
    player_info[MAJOR_GREAT_BRITAIN].type = static_cast<std::int8_t>(c.britain_seat);
    nation_info[MAJOR_GREAT_BRITAIN].relation[MAJOR_PRUSSIA] = static_cast<std::int8_t>(c.relation);
    nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] = c.peace;
    nation_info[MAJOR_GREAT_BRITAIN].special_counter = c.counter;
    nation_info[MAJOR_GREAT_BRITAIN].money = 100;
    nation_info[MAJOR_PRUSSIA].money = 10;

    EXPECT_EQ(pay_british_subsidy(), c.paid);
    // With 25 paid, Britain goes from 100 to 75 and Prussia from 10 to 35; a refusal leaves both
    // as they were.
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].money, 100 - c.paid);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].money, 10 + c.paid);
    // Paying empties what was set aside, so it cannot be paid twice; a refusal keeps it.
    EXPECT_EQ(nation_info[MAJOR_GREAT_BRITAIN].special_counter, c.paid > 0 ? 0 : c.counter);
    // The amount is spelled out in the text, so a paying case with a sum other than 25 needs this
    // line changed too.
    EXPECT_EQ(count_headlines("Prussia Gains $25 From Great Britain"), c.paid > 0 ? 1 : 0);
}

// The first two rows mark the limit: an enforced peace of 3 still pays, 4 does not. The others
// fail on a human seat, a neutral relation and an empty counter.
INSTANTIATE_TEST_SUITE_P(
    ByConditions, BritishSubsidy,
    ::testing::Values(SubsidyCase{PLAYER_TYPE_MED_AI, RELATION_ALLIED, 3, 25, 25},
                      SubsidyCase{PLAYER_TYPE_MED_AI, RELATION_ALLIED, 4, 25, 0},
                      SubsidyCase{PLAYER_TYPE_HUMAN, RELATION_ALLIED, 0, 25, 0},
                      SubsidyCase{PLAYER_TYPE_MED_AI, RELATION_NEUTRAL, 0, 25, 0},
                      SubsidyCase{PLAYER_TYPE_MED_AI, RELATION_ALLIED, 0, 0, 0}));

struct VictoryCase {
    int vp;
    int vp_needed;
    int result;
};

void PrintTo(const VictoryCase& c, std::ostream* os) { print_fields(os, "vp", c.vp, "vp_needed", c.vp_needed); }

class EconomicVictory : public SequencingTest, public ::testing::WithParamInterface<VictoryCase> {};

// Ending Britain's part starts Spain's, and the test for victory is made there. Reaching the mark
// is enough: 40 of 40 wins, while 39 of 40 just hands the turn to Spain.
TEST_P(EconomicVictory, AMajorWithThePointsItNeedsWinsWhenItsEconomicPartStarts)
{
    const VictoryCase& c = GetParam();
    nation_info[MAJOR_SPAIN].vp = c.vp;
    nation_info[MAJOR_SPAIN].vp_needed = c.vp_needed;
    // Month 2 is March, a month in which the economic phase is played.
    set_clock_date(1805, 2);
    game_state.phase = kEconomicIndex;
    game_state.current_nation = MAJOR_GREAT_BRITAIN;
    EXPECT_EQ(end_player_phase(), c.result);
}

INSTANTIATE_TEST_SUITE_P(AtAndBelowTheMark, EconomicVictory,
                         ::testing::Values(VictoryCase{40, 40, kVictoryResult}, VictoryCase{39, 40, MAJOR_SPAIN}));

class OccupiedCapital : public SequencingTest {};

TEST_F(OccupiedCapital, LeavesNoEconomicManipulationWhenTheEconomicPartStarts)
{
    AINFO& madrid = build.land_area(20, "Madrid", MAJOR_SPAIN, 1);
    set_text(madrid.city_name, "Madrid");
    // Links the area to Spain as its capital; the holder of this area's city then decides the
    // outcome.
    nation_info[MAJOR_SPAIN].capital_area = 20;
    nation_info[MAJOR_SPAIN].manipulation_level = 5;
    // Spain holds Madrid in the first pass and France, at war with it, in the second. The clock
    // and the current nation are set again each time because ending the part moves the turn on to
    // Spain.
    for (const int holder : {MAJOR_SPAIN, MAJOR_FRANCE}) {
        madrid.city_controller = holder;
        nation_info[MAJOR_SPAIN].relation[MAJOR_FRANCE] = RELATION_WAR;
        set_clock_date(1805, 2);
        game_state.phase = kEconomicIndex;
        game_state.current_nation = MAJOR_GREAT_BRITAIN;
        EXPECT_EQ(end_player_phase(), MAJOR_SPAIN);
    }
    // The level drops from 5 to 3, not to 0. The single headline after two passes shows that
    // Spain's own hold on Madrid triggered nothing.
    EXPECT_EQ(nation_info[MAJOR_SPAIN].manipulation_level, 3);
    EXPECT_EQ(count_headlines("Spain Economic Manipulation Not Possible. Madrid Is Occupied!"), 1);
}

}  // namespace
}  // namespace ardensk
