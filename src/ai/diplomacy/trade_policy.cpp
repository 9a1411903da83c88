/*
 * Seeks or drops trade for a computer-played nation by writing trade requests. Seeking looks up
 * the host and writes either the nation's own request or, for a computer host, the host's answer
 * at once. ai_stop_trades checks the current partners and uses the stop mode of ai_set_trade,
 * which withdraws requests for the whole nation and not for one partner.
 */
#include "ai/diplomacy/trade_policy.h"

#include "ai/knowledge/stance_codes.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/diplomacy/ai_trade_answers.h"
#include "rules/diplomacy/relation_entries.h"

namespace ardensk {

namespace {

constexpr int kTrading = 1;
// With a modifier of 0 a computer host accepts on 6 to 10, half of the rolls.
constexpr int kHostNeeds = 5;

int trade_host()
{
    // Counting down makes the highest index win when several majors qualify.
    for (int i = kNationCount - 1; i >= 0; --i)
        if (is_major_power(i) && nation_info[i].us_trade == 1) return i;
    return -1;
}

void stop_all(int nation)
{
    withdraw_trade_requests(nation);
    debug_log("<TRADE STOPPED>");
}

void seek(int nation)
{
    const int host = trade_host();
    if (host == -1) {
        debug_log("<TRADEERROR> [Could Not Find Trade Host]");
        return;
    }
    if (at_war(nation, host)) {
        debug_log("<TRADEERROR> [At War With Trade Host]");
        return;
    }
    // A host a person plays, here or at another machine, answers through
    // the trade resolution: the computer writes only its own nation's
    // request, never the reaction of a seat it does not play.
    if (is_computer_player(host) != 1) {
        set_trade_request(nation, host, 1);
        return;
    }
    const int roll = roll_d10() + get_major_alliance_mod(nation, host);
    const bool granted = roll > kHostNeeds;
    // The host comes first here, unlike in the human case: the entry written is the host's toward
    // the nation. A refusal writes 0 and so also clears an earlier consent.
    set_trade_request(host, nation, granted ? 1 : 0);
    debug_log(bounded_text(granted ? "<TRADE> (WITH)%d" : "<TRADEDENIED> (WITH)%d", host));
}

}  // namespace

void ai_set_trade(int nation, int mode)
{
    if (!nation_info.used(nation)) return;
    if (mode == kTradeStop) stop_all(nation);
    else if (mode == kTradeSeek) seek(nation);
}

void ai_stop_trades(int nation)
{
    if (!nation_info.used(nation)) return;
    for (int i = 0; i < kNationCount; ++i) {
        if (nation_info[nation].trade[i] != kTrading) continue;
        const char* partner = nation_name_of(i);
        const int offended = ai_trade_stance_conflict(nation, i);
        if (offended != -1 && relation_of(nation, i) != RELATION_ALLIED) {
            add_headline(bounded_text("%s Stance To %s Forces %s To Stop %s Trade!", partner, nation_name_of(offended),
                                      nation_name_of(nation), partner));
            ai_set_trade(nation, kTradeStop);
        }
        // This is tested even if the stance check has just stopped the trade, so one partner can
        // cause two headlines.
        if (is_computer_player(i) == 1 && ai_nation[nation].stance[i] == STANCE_WINNING) {
            add_headline(bounded_text("%s Winning Status Forces %s To Stop %s Trade!", partner, nation_name_of(nation),
                                      partner));
            ai_set_trade(nation, kTradeStop);
        }
    }
}

}  // namespace ardensk
