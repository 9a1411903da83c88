// Political points of a concluded battle: what it is worth, who gains and
// who loses, and the bonus or penalty of a glory-seeking commander.
#include <algorithm>

#include "combat/battle_conclusion.h"
#include "combat/battle_record_leaders.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_record.h"
#include "rules/movement/move_step_context.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kMostBattlePoints = 3;
// The loops look at nations 0 to 9, and is_major_power then decides which of them can gain or lose
// points.
constexpr int kPointNations = 10;

// Start counts: attacker corps, attacker fleets, defender corps, defender fleets.
constexpr int kStartCorps[2] = {0, 2};
constexpr int kStartFleets[2] = {1, 3};

// Each change is clamped on its own. A battle gain and the glory bonus after it are therefore two
// clamped steps and not one sum.
void change_points(int nation, int delta)
{
    nation_info[nation].pp = static_cast<std::int8_t>(nation_info[nation].pp + delta);
    clamp_political_points(nation);
    mark_nation_changed(nation);
}

// Whether the nation lent the winner a fleet that stands in the area.
bool lent_fleet_to_winner(int nation, int area, int winner)
{
    // A lent fleet carries the winner as its nation and keeps its owner in the lender field; both
    // must match, in this very area.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        if (!unit_is_kind(unit, UNIT_KIND_FLEET)) continue;
        const COUNTER& u = unit_info[unit];
        if (u.area == area && u.lender == nation && u.nation == winner) return true;
    }
    return false;
}

bool is_glory_leader_of(int commander, int nation)
{
    // The -1 test comes first because the commander is used as an index afterwards. A glory leader
    // of another nation, commanding for this one, does not count.
    return commander != -1 && unit_has_special_type(commander, SPECIAL_GLORY_LEADER) == 1 &&
           unit_info[commander].nation == nation;
}

// The bonus sits behind the gain test, so a battle worth 0 brings none. With a value of 2, a
// nation whose own glory leader commanded ends 3 points up, before clamping.
void winning_side_points(const BATTLE& b, int commander, const int gain[kPointNations])
{
    for (int n = 0; n < kPointNations; ++n) {
        if (gain[n] <= 0 || !is_major_power(n)) continue;
        change_points(n, gain[n]);
        add_headline(format_text("%s Gains %d PP", nation_name_of(n), gain[n]));
        if (is_glory_leader_of(commander, n) && b.type != BATTLE_TYPE_SIEGE) {
            change_points(n, 1);
            add_headline(format_text("%s PSA Bonus +1 PP To %s", unit_info[commander].name, nation_name_of(n)));
        }
    }
}

void losing_side_points(const BATTLE& b, int commander, const int loss[kPointNations])
{
    for (int n = 0; n < kPointNations; ++n) {
        if (loss[n] <= 0 || !is_major_power(n)) continue;
        add_headline(format_text("%s Loses %d PP", nation_name_of(n), loss[n]));
        const bool at_war_both_ways = at_war(n, b.winner) && at_war(b.winner, n);
        // A computer player that is not at war with the winner in both directions loses half,
        // rounded down: 3 becomes 1, and 1 becomes 0.
        const int lost = is_computer_player(n) == 1 && !at_war_both_ways ? loss[n] / 2 : loss[n];
        change_points(n, -lost);
        // The penalty comes on top of the loss and is not halved: a field battle worth 3 costs a
        // nation at war with the winner 5 points under its own glory leader, a naval one 4.
        if (!is_glory_leader_of(commander, n)) continue;
        if (is_naval_battle_type(b.type)) {
            change_points(n, -1);
            add_headline(format_text("%s PSA Penalty -1 PP To %s", unit_info[commander].name, nation_name_of(n)));
        } else if (b.type != BATTLE_TYPE_SIEGE) {
            change_points(n, -2);
            add_headline(format_text("%s PSA Penalty -2 PP To %s", unit_info[commander].name, nation_name_of(n)));
        }
    }
}

}  // namespace

int battle_pp_value(int area, int slot)
{
    if (!battle_index_valid(area, slot)) return 0;
    const BATTLE& b = battles[area][slot];
    if (b.type == BATTLE_TYPE_SIEGE || b.type == BATTLE_TYPE_GARRISON_ATTACK) return 0;
    // With no winner recorded, the attacker's start counts are used.
    const int loser = b.winner == b.attacker && b.winner != kBattleNoWinner ? 1 : 0;
    // Five corps give (5 + 1) / 2 = 3, and eight give 4, which the clamp cuts to 3. Fleets count
    // one for one.
    const int value = is_naval_battle_type(b.type) ? b.start_counts[kStartFleets[loser]]
                                                   : (b.start_counts[kStartCorps[loser]] + 1) / 2;
    return std::clamp(value, 0, kMostBattlePoints);
}

void apply_battle_pp_gains(int area, int slot, int side)
{
    if (!battle_index_valid(area, slot) || (side != 0 && side != 1)) return;
    const BATTLE& b = battles[area][slot];
    const int commander = get_battle_side_leader(area, slot, side);
    const int nation = battle_side_nation(b, side);
    const bool winner_known = b.winner != kBattleNoWinner;
    bool winning = winner_known && nation == b.winner;
    // A defender whose siege was not won by the attacker is put on the winning path even without a
    // recorded winner; the value is 0 for sieges, so no points follow.
    if (b.type == BATTLE_TYPE_SIEGE && side == 1 && b.winner != b.attacker) winning = true;
    const int value = battle_pp_value(area, slot);

    int gain[kPointNations] = {};
    int loss[kPointNations] = {};
    for (int n = 0; n < kPointNations; ++n) {
        if (n == b.winner && n == nation) gain[n] = value;
        // The value is assigned and not added, so a nation is credited once however many fleets it
        // lent. Lenders are paid in the winning side's call, since the loser's call ignores the
        // gains.
        if (is_naval_battle_type(b.type) && winner_known && lent_fleet_to_winner(n, area, b.winner)) gain[n] = value;
        if (n == nation && n != b.winner) loss[n] = value;
    }
    if (winning) winning_side_points(b, commander, gain);
    else losing_side_points(b, commander, loss);
}

}  // namespace ardensk
