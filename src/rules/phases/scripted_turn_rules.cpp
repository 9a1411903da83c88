/*
 * Applies two scripted events directly to the unit and nation records: corps that pass to France,
 * and money that passes from Great Britain to Prussia. Each event tests all its conditions before
 * it writes anything, so one that does not apply leaves the records as they were. One that applies
 * adds a headline and marks what it changed.
 */
#include "rules/phases/scripted_turn_rules.h"

#include "model/areas/geography.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kLoanYear = k1812;
// The Prussian corps goes only while the campaign season lasts.
constexpr int kLastPrussianLoanMonth = 7;
constexpr int kLoanDistance = 1500;
constexpr int kLoanFactors = 7;
constexpr int kPrussianCorps = kPrussianFirstCorps;
constexpr int kAustrianCorps = kAustrianFirstCorps;
constexpr int kSubsidyPeaceMonths = 4;

struct CorpsLoan {
    int unit;
    int lender;
    bool militia_counts;  ///< the corps' militia counts toward its strength
    const char* corps_name;  ///< as the headline names it
};

int current_factors(const COUNTER& u, int type) { return u.factors[type][1]; }

bool lend_corps(const CorpsLoan& loan)
{
    COUNTER* u = unit_info.find(loan.unit);
    const NATION* lender = nation_info.find(loan.lender);
    if (u == nullptr || lender == nullptr || u->area <= 0 || lender->enforced_peace[MAJOR_FRANCE] <= 0) return false;
    // The limit is exclusive: a corps at distance 1499 can go, one at 1500 cannot.
    if (area_distance(u->area, kMoscow) >= kLoanDistance) return false;
    int strength = current_factors(*u, FACTOR_INFANTRY) + current_factors(*u, FACTOR_CAVALRY);
    if (loan.militia_counts) strength += current_factors(*u, FACTOR_MILITIA);
    // The strength must exceed 7. A corps of 5 infantry, 1 cavalry and 2 militia counts 8 and goes
    // when militia counts, but only 6 and stays when it does not.
    if (strength <= kLoanFactors) return false;
    // The lender is recorded because the next line overwrites the corps' nation, which would
    // otherwise lose whose corps it is.
    u->lender = loan.lender;
    u->nation = MAJOR_FRANCE;
    mark_unit_changed(loan.unit);
    add_headline(bounded_text("%s Has Been Loaned To %s", loan.corps_name, nation_name_of(MAJOR_FRANCE)));
    return true;
}

}  // namespace

int lend_corps_of_1812()
{
    if (game_state.year != kLoanYear) return 0;
    int lent = 0;
    // Month 7 still lends and month 8 does not; the Austrian loan below has no month limit.
    if (game_state.month <= kLastPrussianLoanMonth &&
        lend_corps({kPrussianCorps, MAJOR_PRUSSIA, true, "Prussia I Corps"}))
        ++lent;
    if (lend_corps({kAustrianCorps, MAJOR_AUSTRIA, false, "Austria I Corps"})) ++lent;
    return lent;
}

int pay_british_subsidy()
{
    NATION* britain = nation_info.find(MAJOR_GREAT_BRITAIN);
    NATION* prussia = nation_info.find(MAJOR_PRUSSIA);
    if (britain == nullptr || prussia == nullptr || is_computer_player(MAJOR_GREAT_BRITAIN) == 0) return 0;
    if (britain->relation[MAJOR_PRUSSIA] != RELATION_ALLIED) return 0;
    // An enforced peace of 3 months or less passes, and so does none at all.
    if (prussia->enforced_peace[MAJOR_FRANCE] >= kSubsidyPeaceMonths || britain->special_counter <= 0) return 0;
    const int amount = britain->special_counter;
    add_headline(bounded_text("%s %s $%d From %s", prussia->name, label_line(LABEL_GAINS), amount, britain->name));
    britain->money -= amount;
    prussia->money += amount;
    // Emptying the counter keeps the same sum from being paid again. With 30 set aside, Britain
    // loses 30, Prussia gains 30 and the call returns 30, which is why the amount was copied
    // first.
    britain->special_counter = 0;
    mark_nation_changed(MAJOR_GREAT_BRITAIN);
    mark_nation_changed(MAJOR_PRUSSIA);
    return amount;
}

}  // namespace ardensk
