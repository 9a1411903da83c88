/*
 * Moves a blocked nation's American trade to Great Britain and decides by a die whether the
 * blockade leads to war with the United States. block_american_trade_of raises the United States'
 * blocked_nations, and american_trade_roll reads that count as its threshold, so the roll does
 * nothing until a nation has been blocked.
 */
#include "rules/economy/american_trade_roll.h"

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "rules/economy/trade.h"
#include "rules/questions/questions.h"

namespace ardensk {
namespace {

// From this year on a roll equal to the count of blocked nations starts the war too.
constexpr int kLateRollYear = k1811;

}  // namespace

void block_american_trade_of(int britain, int blocked_nation, int us)
{
    if (!nation_info.used(britain) || !nation_info.used(blocked_nation)) return;
    NATION& gb = nation_info[britain];
    NATION& blocked = nation_info[blocked_nation];
    add_headline(bounded_text("%s Is Blocking American Trade To %s!", gb.name, blocked.name));
    mark_nation_changed(blocked_nation);
    // The blocked nation's american_trade is used three times and must be cleared last. With 6 on
    // record, it loses 6 and Britain gains 6 in both money and american_trade.
    blocked.money -= blocked.american_trade;
    gb.money += blocked.american_trade;
    gb.american_trade += blocked.american_trade;
    blocked.american_trade = 0;
    gb.us_trade_denied[blocked_nation] = 1;
    // Without a United States in the game there are no entries of its own
    // to close.
    if (!nation_info.used(us)) return;
    // With this entry at 0, the blocked nation's next economic phase sets its american_trade to 0,
    // unless its us_trade is 1.
    blocked.trade[us] = 0;
    nation_info[us].trade[blocked_nation] = 0;
    // Raised on each call, so blocking the same nation twice would count it twice.
    ++nation_info[us].blocked_nations;
}

void american_trade_roll()
{
    const int us = united_states_nation();
    const int gb = find_nation("Great Britain");
    if (us < 0 || gb < 0) return;
    const int blocked = nation_info[us].blocked_nations;
    if (blocked <= 0 || relation_of(gb, us) == RELATION_WAR) return;
    const int roll = roll_d6();
    add_headline(bounded_text("American Trade Roll: %d  Blocked Nations: %d", roll, blocked));
    // With two nations blocked, only a 1 brings war before 1811, and a 1 or 2 from then on. With
    // one blocked, no roll can bring war before 1811.
    const int threshold = blocked + (game_state.year >= kLateRollYear ? 1 : 0);
    if (roll >= threshold) return;
    NATION& britain = nation_info[gb];
    // Taken while the trade entries still stand, before the loop below closes them.
    britain.money -= colonial_trade_income(gb) / 2 + american_trade_income(gb);
    britain.american_trade = 0;
    NATION& america = nation_info[us];
    for (int i = 0; i < NATION::slot_count; ++i) {
        NATION* other = nation_info.find(i);
        if (other == nullptr) continue;
        if (other->trade[us] != 0 || america.trade[i] != 0) mark_nation_changed(i);
        other->trade[us] = 0;
        america.trade[i] = 0;
    }
    const std::string war = bounded_text("%s and %s Are Now AT WAR!", britain.name, america.name);
    add_headline(war);
    show_game_message(game_state.current_nation, war, false);
    // Only this pair goes to war; no free states or dependants are drawn in here.
    britain.relation[us] = RELATION_WAR;
    america.relation[gb] = RELATION_WAR;
    mark_nation_changed(gb);
    mark_nation_changed(us);
}

}  // namespace ardensk
