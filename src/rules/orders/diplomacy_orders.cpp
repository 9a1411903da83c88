/*
 * Writes the nations' diplomatic steps into their records: war declarations, alliance requests and
 * breaks, peace, and American trade. The relation code doubles as the memory of a pending step, so
 * a recall or a withdrawal reads it to learn what to restore. Costs take two ways: declarations
 * and withdrawn alliance requests go into pp_adjustment, while American peace lowers pp at once.
 * Each step marks records it changed, and those with something to announce add a headline.
 */
#include "rules/orders/diplomacy_orders.h"

#include <cstdint>

#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_mode_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/economy/american_trade_roll.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {
namespace {

// A declaration is kept for the seats whose player answers for it later:
// a human's, the e-mail host's, and every seat of an e-mail game.
bool declarer_is_recorded(int nation)
{
    // A seat that cannot be found counts as not human, so its declaration is recorded only in an
    // e-mail game.
    const PLAYER* seat = player_info.find(nation);
    const bool human_seat =
        seat != nullptr && (seat->type == PLAYER_TYPE_HUMAN || seat->type == PLAYER_TYPE_EMAIL_HOST);
    return human_seat || is_email_play();
}

// The error lines of the refusals.
constexpr int kNotAMajorPower = 13;
constexpr int kNoDeclarationToRecall = 88;
constexpr int kNotAllied = 49;

// Guards the arrays inside a nation's record that are indexed by another nation's number.
bool in_nation_table(int nation) { return nation >= 0 && nation < NATION::slot_count; }

// What the steps cost in political points.
constexpr int kUsPeaceCost = 5;
constexpr int kAllianceWithdrawalCost = 2;
constexpr int kBrokenAllianceCost = 2;
// The informal peace request's entry: 2 asked by this nation; 1 and 3
// (already suing) the caller refuses.
constexpr int kInformalPeaceAsked = 2;

}  // namespace

void alliance_broken_headlines(int first, int second, int loser, int points)
{
    add_headline(
        bounded_text("%s / %s %s", nation_name_of(first), nation_name_of(second), label_line(LABEL_ALLIANCE_BROKEN)));
    add_headline(bounded_text("%s %s %d %s", nation_name_of(loser), label_line(LABEL_LOSES), points,
                              label_line(LABEL_PP)));
}

void post_declaration_of_war(int declarer, int target)
{
    NATION& record = nation_info[declarer];
    // The pending code remembers what stood before: an ally gets its own code, so that a recall
    // can bring back the alliance and not plain neutrality. The relation must therefore be read
    // before it is overwritten.
    const int code =
        relation_of(declarer, target) == RELATION_ALLIED ? RELATION_DOW_PENDING_ALLY : RELATION_DOW_PENDING;
    record.relation[target] = static_cast<std::int8_t>(code);
    if (declarer_is_recorded(declarer)) record.declared_war[target] = static_cast<std::int8_t>(code);
    // Declarations made during setup are free; later ones add the target's price to the pending
    // adjustment.
    if (current_phase_type() != PHASE_SETUP) record.pp_adjustment -= dow_pp_cost(target);
    mark_nation_changed(declarer);
    mark_nation_changed(target);
}

int recall_declaration_of_war(int nation, int target)
{
    const int code = relation_of(nation, target);
    if (code != RELATION_DOW_PENDING && code != RELATION_DOW_PENDING_ALLY) return kNoDeclarationToRecall;
    // An allied target returns to RELATION_ALLIED, any other to RELATION_NEUTRAL. The test above
    // has already limited the code to the two pending values.
    const int restored = code == RELATION_DOW_PENDING_ALLY ? RELATION_ALLIED : RELATION_NEUTRAL;
    nation_info[nation].relation[target] = static_cast<std::int8_t>(restored);
    nation_info[nation].declared_war[target] = 0;
    mark_nation_changed(nation);
    return kOrderDone;
}

bool toggle_alliance_request(int nation, int target)
{
    NATION& record = nation_info[nation];
    // The state is taken before the change because it decides both the branch and the return
    // value. Asking is free and withdrawing costs 2, so asking and then withdrawing leaves the
    // nation 2 points down.
    const bool withdrawn = record.relation[target] == RELATION_ALLIANCE_REQUESTED;
    if (withdrawn) {
        record.relation[target] = RELATION_NEUTRAL;
        record.pp_adjustment -= kAllianceWithdrawalCost;
    } else {
        record.relation[target] = RELATION_ALLIANCE_REQUESTED;
    }
    mark_nation_changed(nation);
    return withdrawn;
}

int break_alliance_with_major(int nation, int target)
{
    if (relation_of(nation, target) != RELATION_ALLIED) return kNotAllied;
    if (!is_major_power(target)) return kNotAMajorPower;
    break_alliance(nation, target);
    // The constant only feeds the headline here; this function does not itself subtract the
    // points, so changing the constant alters just the announced number.
    alliance_broken_headlines(nation, target, nation, kBrokenAllianceCost);
    // Access is closed in both directions, since each nation's record holds what it grants the
    // other. That is why both are marked.
    nation_info[nation].access[target] = ACCESS_NONE;
    nation_info[target].access[nation] = ACCESS_NONE;
    mark_nation_changed(nation);
    mark_nation_changed(target);
    return kOrderDone;
}

void sue_informal_peace(int nation, int target, bool cancel)
{
    std::int32_t& request = nation_info[nation].peace_request[target];
    // A request already standing at 2 is either cleared or left alone; repeating it adds no second
    // headline.
    if (request == kInformalPeaceAsked) {
        if (cancel) request = 0;
    } else {
        request = kInformalPeaceAsked;
        add_headline(
            bounded_text("%s Attempting Informal Peace With %s!", nation_name_of(nation), nation_name_of(target)));
    }
    mark_nation_changed(nation);
}

void set_american_trade(int nation, int us, bool trading)
{
    NATION* trader = nation_info.find(nation);
    NATION* america = nation_info.find(us);
    // Both records must exist and both numbers must fit the trade arrays, because each nation's
    // entry is written into the other's record.
    if (trader != nullptr && america != nullptr && in_nation_table(nation) && in_nation_table(us)) {
        const int value = trading ? 1 : 0;
        trader->trade[us] = static_cast<std::int8_t>(value);
        america->trade[nation] = static_cast<std::int8_t>(value);
        // The trader also keeps a single flag for American trade, which must agree with its trade
        // entry.
        trader->us_trade = value;
        mark_nation_changed(nation);
        mark_nation_changed(us);
    }
    add_headline(bounded_text(trading ? "%s Has Started Trade With %s" : "%s Has Stopped Trade With %s",
                              nation_name_of(nation), nation_name_of(us)));
}

void deny_american_trade(int britain, int target, int us)
{
    block_american_trade_of(britain, target, us);
    mark_nation_changed(britain);
    // The count is read after the block has been made, and the roll follows only when it stands at
    // exactly 1; with 2 or more blocked nations no roll is made here.
    if (nation_info[us].blocked_nations == 1) american_trade_roll();
}

void make_american_peace(int nation, int us)
{
    if (!in_nation_table(nation) || !in_nation_table(us)) return;
    nation_info[nation].relation[us] = RELATION_NEUTRAL;
    nation_info[us].relation[nation] = RELATION_NEUTRAL;
    // Only the nation making peace pays, not the American side. The clamp works on the stored
    // value, so it has to follow the subtraction.
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp - kUsPeaceCost);
    clamp_political_points(nation);
    add_headline(bounded_text("%s Is At Peace With %s", nation_name_of(nation), nation_name_of(us)));
    mark_nation_changed(nation);
    mark_nation_changed(us);
}

}  // namespace ardensk
