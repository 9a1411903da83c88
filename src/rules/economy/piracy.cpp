/*
 * Resolves one nation's piracy check from start to finish. The fleets on both sides are gathered
 * once, then each privateer fleet raids in turn and adds to a shared tally, and at the end the
 * money lost is capped by trade income and stored on the nation. The strength totals are a
 * snapshot taken before the first raid, while ship losses go straight into the unit records, so
 * later raids roll with the old totals but lose ships from the current ones.
 */
#include "rules/economy/piracy.h"

#include <algorithm>
#include <vector>

#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/units/unit_queries.h"
#include "rules/economy/trade.h"
#include "rules/movement/unit_moves.h"

namespace ardensk {

namespace {

// The label line that ends the headline of a fleet lost for good.
constexpr int kLabelLost = 164;

int light_ships(int unit) { return unit_info[unit].factors[FACTOR_LIGHT_SHIPS][1]; }

// Has no floor of its own, so callers must keep k within the ships left: `raid` caps it and
// `sink_anti_piracy` takes one at a time from a fleet that still has some.
void lose_light_ships(int unit, int k) { unit_info[unit].factors[FACTOR_LIGHT_SHIPS][1] -= static_cast<std::int8_t>(k); }

int two_d6() { return roll_dice(1, 6) + roll_dice(1, 6); }

// Gives an empty text for a number not in use, so the %s of a headline has a string to print.
const char* name_of(int nation) { return nation_info.used(nation) ? nation_info[nation].name : ""; }

// A fleet with nothing left goes home to the pool for good.
void send_home(int fleet, int nation, int slot)
{
    add_headline(bounded_text("%s %s %s", name_of(nation), get_unit_display_name(fleet), label_text(kLabelLost).c_str()));
    unit_info[fleet].area = LOCATION_FORCE_POOL;
    unit_info[fleet].slot = slot;
    (void)move_unit(fleet, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
    mark_unit_changed(fleet);
}

struct PiracyForces {
    std::vector<int> privateers;   ///< fleets of other nations raiding the target, in unit order
    std::vector<int> anti_piracy;  ///< the target's fleets hunting privateers
    int attacker = -1;             ///< the nation of the last privateer fleet
    int privateer_strength = 0;    ///< their light ships
    int anti_strength = 0;         ///< the target's light ships hunting them
};

PiracyForces gather_forces(int target)
{
    PiracyForces f;
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        if (!unit_is_kind(u, UNIT_KIND_FLEET)) continue;
        // For a raiding fleet the slot holds the number of the nation it raids, not a box on the
        // map.
        if (unit.area == LOCATION_PIRACY && unit.slot == target && unit.nation != target) {
            f.privateers.push_back(u);
            f.attacker = unit.nation;
            f.privateer_strength += light_ships(u);
            // Marked already while gathering, because `lose_light_ships` changes the record
            // without marking it.
            mark_unit_changed(u);
        } else if (unit.area == LOCATION_ANTI_PIRACY && unit.nation == target) {
            f.anti_piracy.push_back(u);
            f.anti_strength += light_ships(u);
            mark_unit_changed(u);
        }
    }
    return f;
}

int term(bool on) { return on ? 1 : 0; }

// The target's anti-piracy fleets lose k ships, each from a fleet drawn
// among those that still have ships.
void sink_anti_piracy(const PiracyForces& f, int target, int k)
{
    std::vector<int> hit;
    for (int i = 0; i < k; ++i) {
        // Rebuilt for each ship, so an emptied fleet drops out of the draw: with fleets of 1 and 2
        // ships and k = 3, once the first is struck the rest fall on the second.
        std::vector<int> afloat;
        for (int u : f.anti_piracy)
            if (light_ships(u) > 0) afloat.push_back(u);
        if (afloat.empty()) break;
        const int fleet = afloat[static_cast<std::size_t>(random(static_cast<int>(afloat.size())))];
        lose_light_ships(fleet, 1);
        if (std::find(hit.begin(), hit.end(), fleet) == hit.end()) hit.push_back(fleet);
    }
    // Fleets go home only after the last ship is drawn, and `hit` holds a fleet once, so none is
    // sent home twice. Any result but -1 means no strength is left.
    for (int fleet : hit)
        if (unit_has_no_strength(fleet) != -1) send_home(fleet, target, LOCATION_FORCE_POOL);
}

struct PiracyTally {
    int losses = 0;            ///< money taken off the target's trade
    int privateers_lost = 0;   ///< light ships the privateers lost
    int anti_lost = 0;         ///< light ships the anti-piracy side lost
};

// One fleet's raid has two separate rolls: first against the trade, then, if the target has light
// ships hunting, a battle. The battle cannot undo money already taken by the first roll.
void raid(const PiracyForces& f, int target, int fleet, PiracyTally& tally)
{
    const int sp = f.privateer_strength;
    const int sa = f.anti_strength;
    const int own = light_ships(fleet);
    int mods = term(sp > 4) + term(own > 4 && unit_info[fleet].supply_state > 2);
    // `net` includes the modifiers, so the headline gets the bare roll back as net - mods.
    int net = two_d6() + mods;
    add_headline(bounded_text("%s Privateers Attack: Mods:%d Roll:%d Net:%d", name_of(f.attacker), mods, net - mods, net));
    // A fleet without light ships takes nothing beyond the 1.
    if (net > 7) tally.losses += 1 + (own > 0 ? random(own) : 0);
    if (sa <= 0) return;
    // Each side gains a step above 4 and another above 9: 10 privateer ships against 5 hunters
    // give 1 + 1 - 1 - 0 = +1.
    mods = term(sp > 4) + term(sp > 9) - term(sa > 4) - term(sa > 9);
    net = two_d6() + mods;
    if (net == 7) {
        add_headline(bounded_text("Piracy Battle Inconclusive: Mods:%d Roll:%d Net:%d", mods, 7 - mods, 7));
    } else if (net < 7) {
        add_headline(bounded_text("%s Anti-Piracy Wins Piracy Battle: Mods:%d Roll:%d Net:%d", name_of(target), mods,
                                  net - mods, net));
        // A net of 2 costs 3 ships, 4 costs 2 and 6 costs 1, but no more than the fleet has. The
        // inner max keeps a negative count from turning the loss into a gain.
        const int k = std::min(net < 3 ? 3 : net < 5 ? 2 : 1, std::max(0, light_ships(fleet)));
        lose_light_ships(fleet, k);
        tally.privateers_lost += k;
        if (unit_has_no_strength(fleet) != -1) send_home(fleet, f.attacker, -1);
    } else {
        add_headline(bounded_text("%s Privateers Win Piracy Battle: Mods:%d Roll:%d Net:%d", name_of(f.attacker), mods,
                                  net - mods, net));
        // Mirrors the privateers' loss table: a net of 8 or 9 sinks 1 ship, 10 or 11 sinks 2, and
        // 12 or more sinks 3.
        const int k = std::min(net > 11 ? 3 : net > 9 ? 2 : 1, sa);
        sink_anti_piracy(f, target, k);
        tally.anti_lost += k;
    }
}

// Partner -1 asks for all trade partners and the 1 turns on the capital test; the three split-up
// totals are needed for the call only and dropped.
int trade_income(int nation)
{
    int partner_trade = 0;
    int partner_second = 0;
    int own = 0;
    return domestic_trade_value(nation, -1, 1, partner_trade, partner_second, own) + colonial_trade_income(nation) +
           american_trade_income(nation);
}

}  // namespace

void piracy_check(int nation)
{
    // Returns before `piracy_losses` is cleared, so with the option off the value of an earlier
    // check stays.
    if (!nation_info.used(nation) || !is_privateers_on()) return;
    add_headline(bounded_text("%s Piracy Check...", nation_info[nation].name));
    nation_info[nation].piracy_losses = 0;
    const PiracyForces forces = gather_forces(nation);
    PiracyTally tally;
    // Fleets without a single light ship between them make no raid, yet the "Was Targeted"
    // headline below still appears, since it tests the list and not the strength.
    if (forces.privateer_strength > 0)
        for (int fleet : forces.privateers) raid(forces, nation, fleet, tally);
    // With 9 tallied and a trade income of 6 the nation loses 6; a negative income counts as 0, so
    // the loss cannot become a gain.
    const int losses = std::min(tally.losses, std::max(0, trade_income(nation)));
    nation_info[nation].piracy_losses += losses;
    mark_nation_changed(nation);
    const char* target = nation_info[nation].name;
    if (!forces.privateers.empty())
        add_headline(bounded_text("%s Was Targeted By %s Privateers!", target, name_of(forces.attacker)));
    if (losses != 0) add_headline(bounded_text("%s Lost $%d To Piracy!", target, losses));
    if (tally.privateers_lost > 0)
        add_headline(bounded_text("%s Piracy Forces Lost %d Ships", name_of(forces.attacker), tally.privateers_lost));
    if (tally.anti_lost > 0)
        add_headline(bounded_text("%s Anti-Piracy Forces Lost %d Ships", target, tally.anti_lost));
}

}  // namespace ardensk
