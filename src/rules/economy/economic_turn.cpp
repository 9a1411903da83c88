/*
 * Carries out the quarterly economic turn as one fixed sequence over the shared nation and game
 * records. Scripted British steps go first and can change relations, the trade flags are refreshed
 * after them, and a single pass in index order then sends majors and dependants through their
 * economic phases. The American trade roll and the debts wait until that pass has ended.
 */
#include "rules/economy/economic_turn.h"

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/economy/american_trade_roll.h"
#include "rules/economy/economic_phase.h"
#include "rules/economy/piracy.h"
#include "rules/economy/trade.h"
#include "rules/movement/unit_pool_relocation.h"
#include "rules/nations/debts.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"

namespace ardensk {
namespace {

constexpr int kPeacePointsMinimum = 30;
constexpr int kPeacePointsCost = 5;

// Britain at war with a major allied to France takes that major's American
// trade of the last phase for itself and shuts it out of the American trade.
void block_american_trade(int us)
{
    NATION& britain = nation_info[MAJOR_GREAT_BRITAIN];
    for (int i = MAJOR_SPAIN; i < kMajorPowerCount; ++i) {
        if (!nation_info.used(i) || britain.relation[i] != RELATION_WAR) continue;
        if (relation_of(MAJOR_FRANCE, i) != RELATION_ALLIED || britain.us_trade_denied[i] != 0) continue;
        block_american_trade_of(MAJOR_GREAT_BRITAIN, i, us);
    }
}

// A strong Britain at war with the United States makes peace when enough
// majors are at war with it and the blockade holds few nations.
void british_american_peace(int us)
{
    // The die is thrown before the tests, so each call uses up one draw even when no peace is
    // possible.
    const int roll = roll_dice(0, 6);
    if (us < 0 || us >= kNationCount) return;
    NATION& britain = nation_info[MAJOR_GREAT_BRITAIN];
    const int extra = game_state.year > k1810 ? 1 : 0;
    if (britain.relation[us] != RELATION_WAR || britain.pp <= kPeacePointsMinimum) return;
    // With five enemies, no extra and one blocked nation the limit is 4: a roll of 2 gives 3 and
    // peace follows, a roll of 3 gives 4 and the war goes on.
    if (roll + 1 >= count_major_enemies(MAJOR_GREAT_BRITAIN) + extra - nation_info[us].blocked_nations) return;
    britain.relation[us] = RELATION_NEUTRAL;
    nation_info[us].relation[MAJOR_GREAT_BRITAIN] = RELATION_NEUTRAL;
    add_headline(bounded_text("%s Is At Peace With %s", britain.name, nation_info[us].name));
    // The points were above 30, so at least 26 remain and the narrow type cannot wrap.
    britain.pp = static_cast<std::int8_t>(britain.pp - kPeacePointsCost);
    clamp_political_points(MAJOR_GREAT_BRITAIN);
    mark_nation_changed(MAJOR_GREAT_BRITAIN);
    mark_nation_changed(us);
}

bool pays_as_dependant(int nation)
{
    int partner = -1;
    int code = 0;
    political_status(nation, partner, code);
    return code == RELATION_FREE_STATE || code == RELATION_DEPENDANT;
}

}  // namespace

void run_economic_turn()
{
    const int us = united_states_nation();
    if (nation_info.used(MAJOR_GREAT_BRITAIN) && is_computer_player(MAJOR_GREAT_BRITAIN) != 0) {
        block_american_trade(us);
        british_american_peace(us);
    }
    update_us_trade_flags();
    for (int nation = 0; nation < kNationCount; ++nation) {
        if (!nation_info.used(nation)) continue;
        if (nation_info[nation].kind == NATION_KIND_MAJOR) {
            mark_nation_changed(nation);
            piracy_check(nation);
            // The result is not looked at, so a nation whose phase returns -1 does not stop the
            // turn.
            economic_phase(nation, false);
            return_unplaced_units_to_pool(nation);
            // Status is read when the loop reaches the nation, so earlier phases' changes already
            // count.
            release_special_units(nation);
        } else if (pays_as_dependant(nation)) {
            economic_phase(nation, false);
            mark_nation_changed(nation);
        }
    }
    american_trade_roll();
    pay_debts();
}

}  // namespace ardensk
