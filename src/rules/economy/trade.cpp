/*
 * Works out a nation's domestic, colonial and American trade and keeps the trade flags these sums
 * depend on. Domestic trade adds up the values of open ports, where a port closes through
 * blockade, winter or an enemy facing it; which ports count depends on whether the nation is a
 * major and trades with the United States. The colonial and American sums pay only while the
 * nation holds its own capital. The flag functions write the same `trade` entries that the sums
 * read, so sums taken before and after them can differ.
 */
#include "rules/economy/trade.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "model/areas/area_record.h"
#include "model/areas/box_queries.h"
#include "model/headlines/headline_log.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "rules/areas/area_control.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

constexpr int kColonialTrade = 30;
constexpr int kColonialTradeAtWar = 15;
/// A NATION.trade entry: the partner imposed a no-trade peace term.
constexpr int kTradeAgreement = 1;
// Shares the `trade` array with the agreement value, so an agreement must be tested as equal to 1;
// a test for nonzero would take an imposed ban for trade.
constexpr int kNoTradeTerm = 6;

bool closed_by_winter(const AINFO& area)
{
    const int month = game_state.month;
    // The months run across the turn of the year, 11 to 1, so they are compared one by one and not
    // as a range.
    return area.weather_zone == WEATHER_ZONE_1 && (month == 11 || month == 0 || month == 1);
}

bool has_city(const AINFO& area) { return std::strcmp(area.city_name, "None") != 0; }

// The trade values of the open ports of one nation among the areas a test
// accepts, and how many such ports there were.
struct PortTrade {
    int first = 0;   ///< sum of trade[0]
    int second = 0;  ///< sum of trade[1]
    int ports = 0;   ///< open ports counted
};

// The port nation decides whose enemies can close the port, while `accept` picks the areas; the
// two may name different nations. `accept` runs first, so the port checks are made only for areas
// that can count.
PortTrade open_port_trade(int port_nation, const std::function<bool(const AINFO&)>& accept)
{
    PortTrade sum;
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (!accept(area) || !is_open_port(port_nation, a)) continue;
        sum.first += area.trade[0];
        sum.second += area.trade[1];
        ++sum.ports;
    }
    return sum;
}

PortTrade controlled_open_ports(int nation)
{
    return open_port_trade(nation, [nation](const AINFO& a) { return a.controller == nation; });
}

// The largest doubled second trade value over the land areas with a port
// and a city that `holder` controls, not faced by an enemy of `watcher`
// from the blockade box and not closed by winter; 0 when none.
int best_port_value(int holder, int watcher)
{
    int best = 0;
    for (int a : ainfo.used_indices()) {
        const AINFO& area = ainfo[a];
        if (area.is_sea || area.controller != holder || area.port == 0 || !has_city(area)) continue;
        if (closed_by_winter(area) || enemy_faces_box(watcher, a, AREALOC_PORT, 0) != 0) continue;
        // The best single port counts, not the sum: ports with second values 2 and 3 give 6, not
        // 10.
        best = std::max(best, 2 * area.trade[1]);
    }
    return best;
}

bool has_trade_entry_with_us_trader(const NATION& n)
{
    for (int i = 0; i < kNationCount; ++i)
        if (n.trade[i] == kTradeAgreement && nation_info[i].us_trade != 0) return true;
    return false;
}

// A major's domestic trade while it trades with the United States: the
// ports of other majors' provinces it holds, of its free states, conquered
// nations and the independent minors, and of its trade partners.
int us_trader_domestic_trade(int n, int partner, int& t1, int& t2, int& t3)
{
    int value = 0;
    bool applies = false;
    // Own trade goes into both the return value and t3. Open ports are counted apart from their
    // value, so a port worth 0 still makes the trade apply.
    const auto own_share = [&](const PortTrade& s, bool both_values) {
        const int v = s.first + (both_values ? s.second : 0);
        value += v;
        t3 += v;
        applies = applies || s.ports > 0;
    };
    for (int p : province_info.used_indices()) {
        const PROVINCE& province = province_info[p];
        if (province.owner == n || !is_major_power(province.owner) || province.controller != n) continue;
        own_share(open_port_trade(n, [p](const AINFO& a) { return a.province == p; }), true);
    }
    // Asking for a single partner leaves out the minors, but the provinces taken from other majors
    // above are counted either way.
    if (partner == -1) {
        for (int m : nation_info.used_indices()) {
            if (is_major_power(m)) continue;
            const int relation = relation_of(n, m);
            if (relation == RELATION_FREE_STATE) own_share(controlled_open_ports(m), false);
            // Ports in a conquered nation are the nation's own holdings: they are checked against
            // its enemies and bring both trade values, while free states and independent minors
            // bring the first only.
            if (relation == RELATION_CONQUERED)
                own_share(open_port_trade(n, [n, m](const AINFO& a) { return a.nation == m && a.controller == n; }),
                          true);
            if (controlling_power(m) == -1) own_share(controlled_open_ports(m), false);
        }
    }
    for (int i : nation_info.used_indices()) {
        // A trade agreement counts; a no-trade peace term imposed on the
        // nation is no agreement.
        if (nation_info[n].trade[i] != kTradeAgreement || (partner != -1 && i != partner)) continue;
        const PortTrade s = controlled_open_ports(i);
        value += s.first;
        t1 += s.first;
        // The second values are only reported to the caller; the partner's first values are what
        // the income gains.
        t2 += s.second;
        applies = applies || s.ports > 0;
        // The ports of the partner's self-governing free states swell the
        // partner's shown trade, not the income.
        t1 += open_port_trade(i, [i](const AINFO& a) {
                  return relation_of(i, a.nation) == RELATION_FREE_STATE && a.controller == a.nation;
              }).first;
    }
    // The free-state ports of a partner do not set `applies`, so t1 can be above 0 here; clearing
    // all three keeps them in step with the returned 0.
    if (!applies) {
        t1 = t2 = t3 = 0;
        return 0;
    }
    return value;
}

}  // namespace

int united_states_nation() { return find_nation("United States"); }

int is_open_port(int nation, int area)
{
    const AINFO* a = ainfo.find(area);
    if (a == nullptr || !nation_info.valid_index(nation)) return 0;
    if (a->port == 0 || a->portblockade != 0 || closed_by_winter(*a)) return 0;
    return enemy_faces_box(nation, area, AREALOC_PORT, 0) == 0 ? 1 : 0;
}

int holds_own_capital(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    const int capital = nation_info[nation].capital_area;
    // A nation whose capital is not an area in use has none to lose and counts as holding it.
    if (!ainfo.used(capital)) return 1;
    message_buffer[0] = '\0';
    const int holder = resolve_area_control(capital);
    if (message_buffer[0] != '\0') add_headline(message_buffer);
    // A capital held by a nation under this one's control, such as its free state, counts as held.
    return holder != -1 && (holder == nation || controlling_power(holder) == nation) ? 1 : 0;
}

int domestic_trade_value(int nation, int partner, int check_capital, int& partner_trade, int& partner_second_trade,
                         int& own_trade)
{
    // Cleared before any early return, so the caller never reads stale totals;
    // `us_trader_domestic_trade` relies on it too, since it only adds to them.
    partner_trade = partner_second_trade = own_trade = 0;
    if (!nation_info.used(nation) || (partner != -1 && !nation_info.valid_index(partner))) return 0;
    if (partner != -1 && partner == united_states_nation()) return 0;
    if (check_capital != 0 && holds_own_capital(nation) == 0) return 0;
    const NATION& n = nation_info[nation];
    if (n.kind == NATION_KIND_MAJOR) {
        if (n.us_trade != 0)
            return us_trader_domestic_trade(nation, partner, partner_trade, partner_second_trade, own_trade);
        // Without United States trade a major earns the second values of its own open ports, and
        // only if it has an agreement with a nation that does trade there. The three totals stay 0
        // on this path.
        return has_trade_entry_with_us_trader(n) ? controlled_open_ports(nation).second : 0;
    }
    // A minor earns only through its controlling power's link to the United States trade.
    if (us_trade_link(controlling_power(nation)) == -1) return 0;
    return controlled_open_ports(nation).second;
}

int american_trade_income(int nation)
{
    if (!nation_info.used(nation) || holds_own_capital(nation) == 0) return 0;
    const int us = united_states_nation();
    if (us == -1) return 0;
    const NATION& n = nation_info[nation];
    if (n.us_trade == 1) {
        int income = 0;
        // Adds one best port per enemy major that has no trade entry with the United States: two
        // such enemies with best second values 3 and 2 bring 6 + 4 = 10.
        for (int i : nation_info.used_indices())
            if (is_major_power(i) && at_war(nation, i) && nation_info[i].trade[us] == 0)
                income += best_port_value(i, nation);
        return income;
    }
    // An agreement entered on either side is enough; the nation then earns from its own best port.
    if (nation_info[us].trade[nation] == 1 || n.trade[us] == 1) return best_port_value(nation, nation);
    return 0;
}

int colonial_trade_income(int nation)
{
    if (!nation_info.used(nation) || holds_own_capital(nation) == 0) return 0;
    const int us = united_states_nation();
    if (us == -1 || nation_info[nation].us_trade != 1) return 0;
    return at_war(nation, us) ? kColonialTradeAtWar : kColonialTrade;
}

void update_us_trade_flags()
{
    const int gb = find_nation("Great Britain");
    const int us = united_states_nation();
    if (gb == -1 || us == -1) return;
    NATION& britain = nation_info[gb];
    NATION& america = nation_info[us];
    const bool britain_in_play = britain.status != NATION_STATUS_OUT;
    for (int i : nation_info.used_indices()) {
        NATION& major = nation_info[i];
        if (major.kind != NATION_KIND_MAJOR || major.status == NATION_STATUS_OUT || !britain_in_play) continue;
        if (!at_war(gb, us)) {
            // A major that Britain is at war with and has denied keeps its flags, and the
            // `continue` also leaves the denial itself in place for the next update.
            if (at_war(gb, i) && britain.us_trade_denied[i] != 0) continue;
            // Must read the entry before the next line sets it, or no opening would be noticed.
            // With 2 blocked, three majors newly opened bring the count to 1, 0 and 0.
            if (major.trade[us] == 0) america.blocked_nations = std::max(0, america.blocked_nations - 1);
            major.trade[us] = 1;
        } else {
            major.trade[us] = 0;
            america.blocked_nations = 0;
        }
        // Reached in peace and in war alike, so once a major's flag has been settled an old denial
        // does not linger.
        britain.us_trade_denied[i] = 0;
    }
}

void reset_trade_flags(int nation)
{
    NATION* n = nation_info.find(nation);
    if (n == nullptr) return;
    std::fill(std::begin(n->reactions.trade_requests), std::end(n->reactions.trade_requests), std::int8_t{-1});
    for (int i : nation_info.used_indices()) {
        // Only agreements with nations trading with the United States are ended; an imposed
        // no-trade term (6) in this nation's list stays.
        if (nation_info[i].us_trade != 1 || n->trade[i] != 1) continue;
        n->trade[i] = 0;
        nation_info[i].trade[nation] = 0;
    }
}

int first_no_trade_imposer(int nation)
{
    if (!nation_info.valid_index(nation)) return -1;
    for (int i = 0; i < kNationCount; ++i)
        if (nation_info[nation].trade[i] == kNoTradeTerm) return i;
    return -1;
}

void first_trade_partner(int nation, int& partner, int& partner_pp)
{
    partner = partner_pp = -1;
    if (!nation_info.valid_index(nation)) return;
    for (int i = 0; i < kNationCount; ++i) {
        // Looks at the other nations' entries for this one, not at its own list, and the lowest
        // number wins. Without a partner both outputs stay -1.
        if (nation_info[i].trade[nation] != 1) continue;
        partner = i;
        partner_pp = nation_info[i].pp;
        return;
    }
}

}  // namespace ardensk
