/*
 * Settles peace suits, access and trade from the requests and answers stored in the nation table,
 * writing the outcome back there and adding headlines. Each chain step walks ordered pairs of
 * nations and hands those that qualify to a helper. Trade is held as two entries, one at each
 * partner, so beginning or ending it writes both. Two majors that both have American trade are met
 * twice, once from each end, and the second visit works on what the first one left.
 */
#include "rules/diplomacy/access_and_trade.h"

#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/ai_trade_answers.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/peace/peace_resolution.h"

namespace ardensk {
namespace {

/// NATION.trade: trade running, and a no-trade term placed by the partner.
constexpr int kTradeRunning = 1;
constexpr int kNoTradeTerm = 6;

bool sues_for_peace(int nation, int enemy)
{
    const int request = nation_info[nation].peace_request[enemy];
    if (request == 1 || request == 3) return true;
    return request == 2 && nation_info[enemy].peace_request[nation] == 2;
}

void settle_access(int granting, int ally)
{
    NATION& g = nation_info[granting];
    const int answer = g.reactions.grant_access[ally];
    const int access = g.access[ally];
    // An answer of 0 recalls voluntary access only; forced access stays as it is.
    if (answer == 0 && access == ACCESS_VOLUNTARY) {
        g.access[ally] = ACCESS_NONE;
        set_access(ally, granting, ACCESS_TEMPORARY_3);
        add_headline(bounded_text("%s Access Into %s Is Recalled", nation_name_of(ally), nation_name_of(granting)));
        return;
    }
    // An answer of 1 also turns temporary access into voluntary, but never touches forced access.
    // A computer player grants whatever its stored answer, though only where there is no access at
    // all.
    const bool none_or_temporary = access == ACCESS_NONE || access > ACCESS_FORCED;
    if ((answer == 1 && none_or_temporary) || (is_computer_player(granting) == 1 && access == ACCESS_NONE)) {
        set_access(ally, granting, ACCESS_VOLUNTARY);
        add_headline(bounded_text("%s Access Into %s Is Granted", nation_name_of(ally), nation_name_of(granting)));
    }
}

// Trade between the two ends, or is refused, with its requests answered.
void end_trade(int i, int j, bool was_running)
{
    if (!nation_info.valid_index(i) || !nation_info.valid_index(j)) return;
    if (was_running)
        add_headline(bounded_text("%s Has Stopped Trade With %s", nation_name_of(i), nation_name_of(j)));
    else
        add_headline(bounded_text("%s Has Refused Trade With %s", nation_name_of(i), nation_name_of(j)));
    nation_info[i].trade[j] = 0;
    nation_info[j].trade[i] = 0;
    // The requests go together with the trade entries. A request of 1 left standing would make
    // settle_trade refuse the pair again, with a second headline, when two majors are met from the
    // other end.
    nation_info[i].reactions.trade_requests[j] = 0;
    nation_info[j].reactions.trade_requests[i] = 0;
    mark_nation_changed(i);
    mark_nation_changed(j);
}

// Trade begins between the two; every no-trade term placed on the major
// breaks, and the peace its placer enforced ends with it.
void begin_trade(int i, int major)
{
    // The scan must come before trade is marked as running. If the partner itself placed a term,
    // its entry goes from 6 to 0 and then to 1; marked first, the term would not be found and its
    // enforced peace would stay.
    for (int k = 0; k < kNationCount; ++k) {
        if (nation_info[major].trade[k] != kNoTradeTerm) continue;
        nation_info[major].trade[k] = 0;
        nation_info[k].enforced_peace[major] = 0;
        mark_nation_changed(k);
        add_headline(bounded_text("%s Has Broken No-Trade Peace Term Placed By %s", nation_name_of(major),
                                  nation_name_of(k)));
    }
    nation_info[i].trade[major] = kTradeRunning;
    nation_info[major].trade[i] = kTradeRunning;
    mark_nation_changed(i);
    mark_nation_changed(major);
    add_headline(bounded_text("%s Has Begun Trade With %s", nation_name_of(major), nation_name_of(i)));
}

void settle_trade(int i, int j)
{
    // A reference, so that the computer player's answer below is stored in the table, not just
    // used here.
    std::int8_t& ti = nation_info[i].reactions.trade_requests[j];
    const int tj = nation_info[j].reactions.trade_requests[i];
    if (is_computer_player(i) == 1 && tj == 1) {
        message_buffer[0] = '\0';
        const int answer = ai_trade_answer(j, i);
        if (message_buffer[0] != '\0') add_headline(message_buffer);
        ti = answer == ANSWER_YES ? 1 : 0;
    }
    // Two requests of 0 leave things as they are, so running trade goes on without renewal. It
    // stops when one side holds 1 and the other 0, and a -1 from the major puts off any decision.
    if ((ti == 0 && tj == 0) || tj == -1) return;
    const bool agreed = ti == 1 && tj == 1 && !at_war(i, j);
    if (nation_info[i].trade[j] == kTradeRunning) {
        if (!agreed) end_trade(i, j, true);
        return;
    }
    const auto closed = [](int code) { return code == 0 || code == kNoTradeTerm; };
    // One closed side is enough to go on; the pair is passed over only when both entries hold some
    // code other than 0 or the no-trade term.
    if (!closed(nation_info[i].trade[j]) && !closed(nation_info[j].trade[i])) return;
    if (agreed)
        begin_trade(i, j);
    else
        end_trade(i, j, false);
}

}  // namespace

void resolve_sue_for_peace()
{
    for (int i = 0; i < kNationCount; ++i) {
        if (!is_major_power(i)) continue;
        for (int j = 0; j < kNationCount; ++j) {
            // The request is read again for each enemy, so a change made by one resolution counts
            // for the enemies after it.
            if (j == i || !is_major_power(j) || !sues_for_peace(i, j)) continue;
            add_headline(bounded_text("%s Sues For Peace With %s", nation_name_of(i), nation_name_of(j)));
            resolve_peace_for_nation(i);
        }
    }
}

void resolve_access()
{
    for (int i = 0; i < kNationCount; ++i) {
        if (!is_major_power(i)) continue;
        // Both orders of a pair are visited, so each ally's access into the other is settled on
        // its own.
        for (int j = 0; j < kNationCount; ++j)
            if (j != i && is_major_power(j) && relation_of(i, j) == RELATION_ALLIED) settle_access(i, j);
    }
}

void resolve_trade_requests()
{
    add_headline("Resolving Trade Requests...");
    for (int i : nation_info.used_indices()) {
        if (nation_info[i].us_trade != 1) continue;
        for (int j = 0; j < kNationCount; ++j)
            if (j != i && is_major_power(j)) settle_trade(i, j);
    }
}

}  // namespace ardensk
