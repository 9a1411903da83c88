/*
 * Writes single entries into a nation's record in nation_info and marks that record changed. Each
 * setter checks nation indices first and then touches one nation's side only, so a change meant to
 * hold both ways takes a second call with the nations swapped.
 */
#include "rules/diplomacy/relation_entries.h"

#include <cstdint>

#include "model/store/change_marks.h"
#include "model/store/store.h"

namespace ardensk {

namespace {

constexpr int kTrading = 1;  ///< a trade entry while the two nations trade

bool both_nations(int a, int b) { return nation_info.valid_index(a) && nation_info.valid_index(b); }

}  // namespace

void set_relation_toward(int nation, int other, int code)
{
    if (!both_nations(nation, other)) return;
    nation_info[nation].relation[other] = static_cast<std::int8_t>(code);
    mark_nation_changed(nation);
}

void grant_access(int host, int guest)
{
    if (!both_nations(host, guest)) return;
    nation_info[host].access[guest] = 1;
    mark_nation_changed(host);
}

void set_trade_request(int holder, int other, int value)
{
    if (!both_nations(holder, other)) return;
    nation_info[holder].reactions.trade_requests[other] = static_cast<std::int8_t>(value);
    mark_nation_changed(holder);
}

void withdraw_trade_requests(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    NATION& n = nation_info[nation];
    // Requests toward nations it does not trade with stay as they are.
    for (int k = 0; k < kNationCount; ++k)
        if (n.trade[k] == kTrading) n.reactions.trade_requests[k] = 0;
    mark_nation_changed(nation);
}

void set_cession_request(int nation, int province, int receiver)
{
    // Province and receiver are stored unchecked, which lets -1 and -1 clear the cession.
    if (!nation_info.valid_index(nation)) return;
    nation_info[nation].cede_province = province;
    nation_info[nation].cede_to = receiver;
    mark_nation_changed(nation);
}

}  // namespace ardensk
