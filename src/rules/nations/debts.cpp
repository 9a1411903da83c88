/*
 * Settles money between nations in one step and forecasts the next one. pay_debts clears the
 * step's totals, delivers transfers, then lets each major in play pay its instalments, so money
 * just received can go toward debts. Penalties go through lose_points after all of a debtor's
 * creditors have been served. debt_balance reads the same transfer and instalment fields without
 * changing them.
 */
#include "rules/nations/debts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

constexpr int kBankruptcyPoints = 3;
constexpr int kShortPaymentPoints = 1;

bool major_in_play(int nation)
{
    const NATION* n = nation_info.find(nation);
    return n != nullptr && n->kind == NATION_KIND_MAJOR && n->status != NATION_STATUS_OUT;
}

void lose_points(int nation, int points)
{
    // The difference is stored before it is clamped: 2 points less 3 stands as -1 until
    // clamp_political_points runs.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - points);
    clamp_political_points(nation);
}

void deliver_transfers()
{
    for (int r = 0; r < kNationCount; ++r) {
        if (!major_in_play(r)) continue;
        for (int s = 0; s < kNationCount; ++s) {
            int& pending = nation_info[s].transfer_to[r];
            // A pending transfer is stored as a negative amount: -50 gives the receiver 50 and is
            // then zeroed so that it is not delivered twice. The sender's treasury is not charged
            // here.
            if (pending >= 0) continue;
            nation_info[r].payments_received += -pending;
            nation_info[r].money += -pending;
            pending = 0;
            mark_nation_changed(r);
            mark_nation_changed(s);
        }
    }
}

// The payments still owed to a creditor: only the majors have a count; an
// instalment toward any other nation (never made by the peace terms) has
// none and ends after the payment it is settled with.
int* remaining_payments(NATION& debtor, int creditor)
{
    if (creditor < 0 || creditor >= static_cast<int>(std::size(debtor.debt_months))) return nullptr;
    return &debtor.debt_months[creditor];
}

// With 10 money and instalments of 6 and 5, the first creditor gets 6 and the second the remaining
// 4; the debtor is then both bankrupt and short and loses 3 + 1 points.
void pay_instalments(int d)
{
    NATION& debtor = nation_info[d];
    // Taken before any payment, so that a debtor that began its payments with nothing takes the
    // short-payment penalty but is not bankrupted.
    const bool no_money = debtor.money <= 0;
    bool short_paid = false;
    bool bankrupted = false;
    int paid = 0;
    for (int c = 0; c < kNationCount; ++c) {
        int& instalment = debtor.debt_instalment[c];
        if (instalment <= 0) continue;
        int* remaining = remaining_payments(debtor, c);
        int amount = 0;
        if (instalment < debtor.money) {
            amount = instalment;
            debtor.money -= amount;
        } else {
            short_paid = true;
            if (debtor.money < 0) {
                instalment = 0;
                if (remaining != nullptr) *remaining = 0;
            } else {
                amount = debtor.money;
                debtor.money = 0;
                if (!no_money) bankrupted = true;
            }
        }
        // A short payment still uses up one of the remaining payments, and the instalment is
        // cleared when the count reaches 0.
        const int left = remaining != nullptr ? std::max(0, *remaining - 1) : 0;
        if (remaining != nullptr) *remaining = left;
        if (left <= 0) instalment = 0;
        nation_info[c].money += amount;
        nation_info[c].payments_received += amount;
        paid += amount;
    }
    debtor.debts_paid = -paid;
    if (bankrupted) {
        add_headline(bounded_text("Debt Payments Have Bankrupted %s -3 PP", debtor.name));
        lose_points(d, kBankruptcyPoints);
        debtor.money = 0;
    }
    if (short_paid) {
        add_headline(bounded_text("Debt Relief Penalty %s -1 PP", debtor.name));
        lose_points(d, kShortPaymentPoints);
    }
}

}  // namespace

void pay_debts()
{
    for (NATION& n : nation_info) {
        n.debts_paid = 0;
        n.payments_received = 0;
    }
    deliver_transfers();
    for (int d = 0; d < kNationCount; ++d)
        if (major_in_play(d)) pay_instalments(d);
}

// Instalments count in full, whether or not the debtor can pay them: a pending -20 toward the
// nation, 5 owed by it and 8 owed to it give 20 - 5 + 8 = 23.
int debt_balance(int nation)
{
    if (!nation_info.valid_index(nation)) return 0;
    const NATION& n = nation_info[nation];
    int balance = 0;
    for (int i = 0; i < kNationCount; ++i) {
        const NATION& other = nation_info[i];
        if (other.transfer_to[nation] < 0) balance += std::abs(other.transfer_to[nation]);
        if (n.debt_instalment[i] > 0) balance -= n.debt_instalment[i];
        if (other.debt_instalment[nation] > 0) balance += other.debt_instalment[nation];
    }
    return balance;
}

}  // namespace ardensk
