/*
 * Resolves alliance requests, calls to allies after declarations of war, and the wars fought for
 * or by minors. The inputs are the relations, the stored reactions and the declarations in
 * dow_received. Outcomes go at once into the shared relations, political points and headlines, so
 * a nation handled later is judged by what earlier ones changed. Calls to war run in two rounds
 * that share one list: defenders call against their aggressors, and those aggressors then call
 * their own allies against the defenders.
 */
#include "rules/diplomacy/alliance_calls.h"

#include <array>

#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/session/game_messages.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/minor_control.h"
#include "rules/diplomacy/war_between.h"
#include "rules/economy/sphere_minors.h"
#include "rules/nations/alliances.h"
#include "rules/nations/diplomatic_texts.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_forces.h"
#include "rules/nations/relations.h"
#include "rules/orders/map_action_checks.h"
#include "rules/peace/ai_informal_peace.h"
#include "rules/phases/phase_skips.h"
#include "rules/questions/questions.h"
#include "rules/questions/question_codes.h"

namespace ardensk {
namespace {

/// The reaction tables indexed by a major keep only nations 0..9.
constexpr int kReactionMajors = 10;
// The headlines spell out "-2 PP" in their text, so a change to this or the next constant has to
// be made there as well.
constexpr int kFailedCallPoints = 2;
constexpr int kSupportWarPoints = 2;

// An entry of a [nation][major 0..9] reaction table; 0 (not set) for a
// nation or major outside it.
int reaction_toward(const std::int8_t (&table)[kNationCount][kReactionMajors], int nation, int major)
{
    // The enemy in a call may be any nation, so its number can lie beyond the ten columns. The 0
    // given then is not a yes, and call_ally treats it as a refusal.
    if (!nation_info.valid_index(nation) || major < 0 || major >= kReactionMajors) return 0;
    return table[nation][major];
}

void announce_everywhere(const std::string& text)
{
    add_headline(text);
    add_turn_headline(text);
}

// --- alliance requests -----------------------------------------------

enum class RequestAnswer { accepted, refused, penalised };

RequestAnswer answer_request(int requester, int target)
{
    // A person's standing answer of 1 accepts and 0 may lead to a question; any other value
    // refuses. The nuisance roll below is made only for computer-played targets.
    if (is_computer_player(target) != 1) {
        const int standing = nation_info[target].reactions.alliance[requester];
        if (standing == 1) return RequestAnswer::accepted;
        // A person who set no standing answer is asked when he plays at this
        // machine; a player far away without one refuses, as before.
        if (standing == 0 && answered_at_this_machine(target))
            return ask_player(requester, target, QUESTION_ALLIANCE) == ANSWER_YES ? RequestAnswer::accepted
                                                                                 : RequestAnswer::refused;
        return RequestAnswer::refused;
    }
    const int nuisance = roll_dice(3, 12);
    // The rating must be higher than the roll: a rating of 8 is penalised on a 7 but not on an 8.
    // The penalty ends the request before its merits are considered.
    if (nuisance < nation_info[requester].nuisance_rating) {
        add_headline(bounded_text("%s -1 PP Diplomatic Nuisance Penalty", nation_name_of(requester)));
        gain_political_points(requester, -1);
        return RequestAnswer::penalised;
    }
    // This reads the relation from the target's side, while resolve_alliance_requests read it from
    // the requester's. Without a request standing there the target refuses and no acceptance dice
    // are rolled.
    if (relation_of(target, requester) != RELATION_ALLIANCE_REQUESTED) return RequestAnswer::refused;
    // Two computer players agree without dice; a person asking a computer player has to pass the
    // roll.
    if (is_computer_player(requester) == 1) return RequestAnswer::accepted;
    return roll_alliance_acceptance(requester, target, 0) == 1 ? RequestAnswer::accepted : RequestAnswer::refused;
}

// The wars of one new ally against the minors the other controls lapse.
void end_wars_on_partners_minors(int nation, int partner)
{
    for (int minor = 0; minor < kNationCount; ++minor) {
        // Wars against majors go on, as do those against minors the partner does not control.
        // make_allies calls this once in each direction, because either partner may be fighting
        // the other's minors.
        if (is_major_power(minor) || !at_war(nation, minor) || controlling_power(minor) != partner) continue;
        mark_nation_changed(nation);
        mark_nation_changed(minor);
        set_pair_relation(nation, minor, RELATION_NEUTRAL);
        add_headline(bounded_text("Lapse Of War Between %s And %s", nation_name_of(nation), nation_name_of(minor)));
    }
}

void make_allies(int a, int b)
{
    announce_everywhere(bounded_text("%s And %s Are Now Allies!", nation_name_of(a), nation_name_of(b)));
    announce_points(a, LABEL_GAINS, 1);
    announce_points(b, LABEL_GAINS, 1);
    gain_political_points(a, 1);
    gain_political_points(b, 1);
    // This replaces the request, so the pair is not allied and rewarded a second time when the
    // target's own requests come up.
    set_pair_relation(a, b, RELATION_ALLIED);
    mark_nation_changed(a);
    mark_nation_changed(b);
    end_wars_on_partners_minors(a, b);
    end_wars_on_partners_minors(b, a);
}

void judge_request(int requester, int target)
{
    add_headline(bounded_text("%s Requesting Alliance With %s", nation_name_of(requester), nation_name_of(target)));
    const RequestAnswer answer = answer_request(requester, target);
    // The nuisance headline has already been added, so no refusal is announced on top of it.
    if (answer == RequestAnswer::penalised) return;
    if (answer == RequestAnswer::refused) {
        add_headline(bounded_text("%s %s", nation_name_of(requester), label_line(LABEL_REFUSES_THE_REQUEST)));
        return;
    }
    // The ban is looked at only after the target has agreed. A banned pair can therefore still
    // meet a refusal or a nuisance penalty first.
    const int ban = nation_info[requester].alliance_ban[target];
    if (ban >= 1) {
        add_headline(bounded_text("%s And %s CANNOT Ally For %d Months", nation_name_of(requester),
                                  nation_name_of(target), ban));
        return;
    }
    make_allies(requester, target);
}

// --- calls to war ------------------------------------------------------

using CallList = std::array<int, kNationCount>;

// The highest nation number still on the list (-1 none), taken off it.
int take_highest(CallList& list, int& value)
{
    for (int n = kNationCount - 1; n >= 0; --n) {
        if (list[n] == -1) continue;
        value = list[n];
        // Wiping the entry is what lets the loops in resolve_ally_calls end. With entries at 2 and
        // 7 the calls return 7, then 2, then -1.
        list[n] = -1;
        return n;
    }
    return -1;
}

// `caller` calls `ally` to war against `enemy`. A counter-call (`counter`
// set) costs the caller 2 points when refused; a first call makes the
// enemy a counter-caller.
void call_ally(int caller, int ally, int enemy, bool counter, CallList& counter_callers)
{
    // A call barred by an enforced peace ends here, before the enemy is listed, so by itself it
    // gives the enemy no counter-call and costs nobody points.
    if (nation_info[ally].enforced_peace[enemy] > 0) {
        add_headline(bounded_text("%s Cannot Call %s To War Against %s (Peace Restriction!)", nation_name_of(caller),
                                  nation_name_of(ally), nation_name_of(enemy)));
        return;
    }
    add_headline(bounded_text("%s Calls %s To War Against %s", nation_name_of(caller), nation_name_of(ally),
                              nation_name_of(enemy)));
    // The enemy is listed even if the ally goes on to refuse. Each enemy has one entry, so a later
    // caller replaces an earlier one: when 5 and then 3 call against 8, nation 8 counter-calls
    // against 3.
    if (!counter) counter_callers[enemy] = caller;
    // Being willing is not enough. If check_map_action returns anything but -1, the call counts as
    // refused and the alliance breaks all the same.
    const bool answers = reaction_toward(nation_info[ally].reactions.answer_calls, caller, enemy) == 1 &&
                         check_map_action(kMapActionDeclareWar, ally, enemy) == -1;
    if (answers) {
        announce_everywhere(bounded_text("%s Accepts A Call From %s To War Against %s", nation_name_of(ally),
                                         nation_name_of(caller), nation_name_of(enemy)));
        accept_call_for_help(caller, ally, enemy);
        clear_phase_skips(ally, -1);
        clear_phase_skips(caller, -1);
        return;
    }
    add_headline(bounded_text("%s Refuses A Call From %s To War Against %s", nation_name_of(ally),
                              nation_name_of(caller), nation_name_of(enemy)));
    // The refusing ally loses the alliance in both rounds; only the caller's own loss further down
    // depends on `counter`.
    break_alliance(ally, caller);
    add_headline(bounded_text("%s / %s %s", nation_name_of(ally), nation_name_of(caller), label_line(LABEL_ALLIANCE_BROKEN)));
    announce_points(ally, LABEL_LOSES, kBrokenAlliancePoints);
    if (!counter) return;
    add_headline(bounded_text("%s Also Loses -2 PP For Failed Ally Call!", nation_name_of(caller)));
    gain_political_points(caller, -kFailedCallPoints);
}

// The caller calls each ally its player chose against the enemy.
void call_allies_against(int caller, int enemy, bool counter, CallList& counter_callers)
{
    if (!valid_nation_pair(caller, enemy)) return;
    for (int ally = 0; ally < kNationCount; ++ally) {
        // The relation is read at the moment of the call, so an ally that broke away over an
        // earlier call is not called again against another enemy.
        if (ally == enemy || relation_of(caller, ally) != RELATION_ALLIED) continue;
        if (nation_info[caller].reactions.allies_to_call[ally][enemy] != 1) continue;
        // An ally already fighting this enemy is passed over, so it cannot be taken to refuse, and
        // no counter-call arises from it.
        if (at_war(ally, enemy)) continue;
        call_ally(caller, ally, enemy, counter, counter_callers);
    }
}

// --- free states and minor allies ---------------------------------------

void summon_minor_ally(int major, int minor, int aggressor)
{
    add_headline(bounded_text("%s Calls Minor Ally %s To War Against %s", nation_name_of(major),
                              nation_name_of(minor), nation_name_of(aggressor)));
    // From here the minor is no longer RELATION_ALLIED. That keeps summon_minor_allies_to_war from
    // summoning it again, and paying the major another point, when a second aggressor has declared
    // war on the same major.
    set_pair_relation(major, minor, RELATION_FREE_STATE);
    free_state_joins_wars(minor, major);
    nation_info[minor].newly_controlled = 1;
    mark_nation_changed(minor);
    restore_saved_forces(minor);
    set_minor_status(minor, major, true);
    gain_political_points(major, 1);
    unplace_minor_units(minor);
    mark_nation_changed(major);
    mark_nation_changed(aggressor);
    mark_nation_changed(minor);
}

}  // namespace

void resolve_alliance_requests()
{
    for (int requester : nation_info.used_indices()) {
        for (int target = 0; target < kNationCount; ++target) {
            if (target == requester || !nation_info.used(target)) continue;
            // The relation is checked when the pair is reached, not beforehand. Nothing in
            // judge_request withdraws a refused request, so two nations that asked each other can
            // be judged once from each side.
            if (relation_of(requester, target) != RELATION_ALLIANCE_REQUESTED) continue;
            judge_request(requester, target);
        }
    }
}

int roll_alliance_acceptance(int requester, int target, int extra_modifier)
{
    // An invalid pair counts as a failed roll, without dice or headlines.
    if (!valid_nation_pair(requester, target)) return 0;
    const int status = extra_modifier + get_nation_status_mod(requester);
    // Minors of the target's sphere held by the requester count against it, and common enemies are
    // added. With a status of 3 and a modifier of 4 - 1 + 2 = 5, a d10 of 6 nets 14: a d20 of 14
    // accepts and 15 refuses.
    const int modifier = get_major_alliance_mod(requester, target) - sphere_minors_held_by(requester, target) +
                         ai_common_enemies_mod(requester, target);
    const int d10 = roll_d10();
    const int d20 = roll_dice(1, 20);
    const int net = d10 + modifier + status;
    add_headline(bounded_text("1d10: %s Status Mod:%d Mod:%d Roll:%d Net:%d", nation_name_of(requester), status,
                              modifier, d10, net));
    add_headline(bounded_text("1d20: %s Roll:%d", nation_name_of(target), d20));
    // The net the headline shows, status modifier included, is what the
    // target's roll must not beat.
    return net >= d20 ? 1 : 0;
}

void resolve_ally_calls()
{
    CallList defenders;
    CallList counter_callers;
    defenders.fill(-1);
    counter_callers.fill(-1);
    for (int nation : nation_info.used_indices()) {
        const NATION& n = nation_info[nation];
        // A mutual declaration only keeps the nation off the defenders' list. It can still make
        // counter-calls if another defender calls against it.
        if (n.mutual_dow == 1) {
            add_headline(bounded_text("%s Cannot Call Allies", n.name));
            continue;
        }
        for (int e = 0; e < kNationCount; ++e)
            if (n.dow_received[e] == 1) defenders[nation] = 1;
    }
    int unused = 0;
    // This round has to finish before the next, because it fills counter_callers. If 1 declared
    // war on 4, then 4 calls its allies against 1, and each call that is not barred enters 4 under
    // 1.
    for (int defender = take_highest(defenders, unused); defender >= 0; defender = take_highest(defenders, unused))
        for (int aggressor = 0; aggressor < kNationCount; ++aggressor)
            if (nation_info[defender].dow_received[aggressor] == 1)
                call_allies_against(defender, aggressor, false, counter_callers);
    int caller = -1;
    // Here `e` is the former aggressor and `caller` the defender stored for it, so the roles are
    // swapped. Counter-calls add nothing to the list, so it runs empty.
    for (int e = take_highest(counter_callers, caller); e >= 0; e = take_highest(counter_callers, caller))
        call_allies_against(e, caller, true, counter_callers);
}

void resolve_minor_support_wars()
{
    for (int major = 0; major < kNationCount; ++major) {
        if (!is_major_power(major)) continue;
        for (int minor = 0; minor < kNationCount; ++minor) {
            if (nation_kind_of(minor) != NATION_KIND_MINOR || !nation_info.used(minor)) continue;
            if (controlling_power(minor) != major) continue;
            // The support reactions have columns for nations 0 to 9 only, which bounds this loop
            // more tightly than the others.
            for (int aggressor = 0; aggressor < kReactionMajors; ++aggressor) {
                if (nation_info[minor].dow_received[aggressor] <= 0) continue;
                if (nation_info[major].reactions.minor_support[minor][aggressor] != 1) continue;
                // One agreed aggressor is enough, as the call takes in every nation that declared
                // war on the minor. A further call for the same minor finds those wars already
                // under way and charges nothing more.
                declare_war_in_support(major, minor);
            }
        }
    }
}

int declare_war_in_support(int major, int minor)
{
    // Control alone does not suffice: a minor the major holds in some other relation than free
    // state brings no support war.
    if (!valid_nation_pair(major, minor) || relation_of(major, minor) != RELATION_FREE_STATE) return kNoSupportWar;
    bool declared = false;
    for (int k = 0; k < kNationCount; ++k) {
        if (k == major || nation_info[minor].dow_received[k] <= 0) continue;
        // An enforced peace or a war already being fought skips this nation only; the others are
        // still considered.
        if (nation_info[major].enforced_peace[k] != 0 || at_war(major, k)) continue;
        declared = true;
        // Has to be read before apply_dow changes the relation, or a broken alliance would go
        // unreported.
        const int before = relation_of(major, k);
        apply_dow(major, k);
        announce_everywhere(bounded_text("%s DECLARES WAR On %s In Support Of %s", nation_name_of(major),
                                         nation_name_of(k), nation_name_of(minor)));
        reset_invasion_bases(major, k);
        if (before == RELATION_ALLIED)
            add_headline(bounded_text("%s Breaks Alliance With %s (%s -2 PP)", nation_name_of(major),
                                      nation_name_of(k), nation_name_of(major)));
    }
    if (!declared) return kNoSupportWar;
    // Charged once for the whole declaration: entering three wars for one minor costs 2 points,
    // not 6.
    gain_political_points(major, -kSupportWarPoints);
    add_headline(bounded_text("%s Loses -2 PP", nation_name_of(major)));
    return -1;
}

void summon_minor_allies_to_war()
{
    for (int major = 0; major < kNationCount; ++major) {
        if (!is_major_power(major)) continue;
        for (int aggressor = 0; aggressor < kNationCount; ++aggressor) {
            // Only a declaration between majors summons minor allies, and its mark must be exactly
            // 1, whereas support wars take any value above 0.
            if (!is_major_power(aggressor) || nation_info[major].dow_received[aggressor] != 1) continue;
            for (int minor = 0; minor < kNationCount; ++minor) {
                if (nation_kind_of(minor) != NATION_KIND_MINOR || !nation_info.used(minor)) continue;
                if (relation_of(major, minor) == RELATION_ALLIED) summon_minor_ally(major, minor, aggressor);
            }
        }
    }
}

int share_an_ally(int a, int b)
{
    // An index out of range gives 0, the same answer as having no common ally.
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return 0;
    for (int n = 0; n < kNationCount; ++n)
        if (relation_of(a, n) == RELATION_ALLIED && relation_of(b, n) == RELATION_ALLIED) return 1;
    return 0;
}

}  // namespace ardensk
