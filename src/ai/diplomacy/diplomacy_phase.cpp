/*
 * Plays one nation's diplomacy phase as a fixed run of steps. ai_play_diplomacy logs a banner,
 * counts war months, settles trade and grand strategy, and then goes through surrender,
 * evaluation, declarations of war, minors and free states before it turns to its allies. The steps
 * hand each other no results; they work through the nation records and relations in the store, so
 * moving one can change what the later ones read.
 */
#include "ai/diplomacy/diplomacy_phase.h"

#include <string>

#include "ai/diplomacy/alliances.h"
#include "ai/diplomacy/diplomacy_steps.h"
#include "ai/diplomacy/grand_strategy.h"
#include "ai/diplomacy/insurrection_areas.h"
#include "ai/diplomacy/major_dow.h"
#include "ai/diplomacy/minor_diplomacy.h"
#include "ai/diplomacy/minor_dow.h"
#include "ai/diplomacy/surrender_check.h"
#include "ai/diplomacy/trade_policy.h"
#include "ai/knowledge/diplomatic_evaluation.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "platform/window_seam.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/diplomacy/standing_answers.h"
#include "rules/economy/sphere_minors.h"
#include "rules/economy/trade.h"
#include "rules/nations/alliances.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_plan_fields.h"
#include "rules/questions/question_codes.h"

namespace ardensk {

namespace {

const std::string kBanner(63, '*');
constexpr int kInsurrectionRule = 6;
constexpr int kNoTradeTerm = 6;
constexpr int kSeekTrade = 1;
constexpr int kMinorDiplomacyMode = 2;

const char* name_of(int nation)
{
    return nation_info[nation].name;
}

void log_banner(int nation)
{
    debug_log("");
    debug_log(kBanner);
    debug_log("[AI DIPLOMACY]");
    debug_log(bounded_text("Diplomacy Nation = %s (%s/%d)", name_of(nation), month_name(game_state.month),
                           game_state.year));
    debug_log(kBanner);
}

// A no-trade peace term leaves the nation's trade to the rules alone.
void play_trade(int nation)
{
    bool term = false;
    for (int other = 0; other < kNationCount; ++other) {
        if (nation_info[nation].trade[other] != kNoTradeTerm) continue;
        term = true;
        reset_trade_flags(nation);
    }
    // One no-trade term with any nation is enough to keep the nation from seeking or stopping
    // trades itself.
    if (term) return;
    ai_set_trade(nation, kSeekTrade);
    ai_stop_trades(nation);
}

void play_war_declarations(int nation)
{
    // A result of 2 or more from the minor declarations rules out a declaration on a major power
    // in the same phase.
    if (ai_minor_dow(nation) < 2) ai_major_dow(nation);
}

}  // namespace

void ai_weigh_annoying_ally(int nation)
{
    const int ally = nation_info[nation].nuisance_from;
    if (!nation_info.valid_index(ally)) return;
    // An alliance still worth 1 or more is left alone, and the mark stays, so the same ally can be
    // weighed again in a later phase if its worth drops.
    if (get_major_alliance_mod(nation, ally) + sphere_minors_held_by(nation, ally) >= 1) return;
    add_headline(bounded_text("%s Evaluating Alliance With %s", name_of(nation), name_of(ally)));
    const int roll = roll_d6();
    add_headline(bounded_text("Nuisance Roll %d", roll));
    // One chance in six to break.
    if (roll == 1) {
        const std::string broken =
            bounded_text("%s Breaks %s Alliance At No Cost To %s", name_of(nation), name_of(ally), name_of(nation));
        add_headline(broken);
        add_turn_headline(broken);
        add_headline(bounded_text("%s -2 PP", name_of(ally)));
        // The annoying ally stands first as the one that breaks, in keeping with the headlines
        // that put the cost on it and not on this nation.
        break_alliance(ally, nation);
    } else {
        add_headline(bounded_text("%s Alliance Deemed Worthy Of Extension", name_of(ally)));
    }
    // Cleared after either outcome, so one annoyance leads to one roll.
    set_nuisance_from(nation, -1);
}

void ai_request_allied_access(int nation)
{
    for (int ally = 0; ally < kNationCount; ++ally) {
        if (ally == nation || !nation_info.used(ally) || nation_info[ally].kind != NATION_KIND_MAJOR) continue;
        NATION& a = nation_info[ally];
        if (relation_of(nation, ally) != RELATION_ALLIED || a.access[nation] > 0) continue;
        add_headline(bounded_text("%s Requesting Access To %s", name_of(nation), name_of(ally)));
        // A computer ally is set to grant just before its standing answer is read. A person's own
        // setting is left as it is.
        if (is_computer_player(ally) == 1) a.reactions.grant_access[nation] = 1;
        if (get_standing_answer(nation, ally, 0, QUESTION_ACCESS) == ANSWER_YES) {
            grant_access(ally, nation);
            add_headline(bounded_text("Access Into %s Is Granted", name_of(ally)));
        } else {
            add_headline(bounded_text("Access Into %s Denied To %s", name_of(ally), name_of(nation)));
        }
    }
}

void ai_play_diplomacy(int nation)
{
    if (!nation_info.valid_index(nation)) return;
    log_banner(nation);
    ai_count_war_months(nation);
    if (nation_special_rule(nation, kInsurrectionRule)) ai_choose_insurrection_areas(nation);
    play_trade(nation);
    ai_choose_grand_strategy(nation);
    debug_log(bounded_text("%s Grand Strategy %d", name_of(nation), ai_nation[nation].grand_strategy));
    debug_log(bounded_text("%s Alternate Dominant Powers %d", name_of(nation), nation_info[nation].dominance));
    ai_surrender_check(nation);
    ai_diplomatic_evaluation(nation);
    play_war_declarations(nation);
    ai_minor_diplomacy(nation, kMinorDiplomacyMode);
    ai_downgrade_free_states(nation);
    ai_create_free_states(nation);
    // Comes before the two steps that rely on allies: if the alliance breaks here, the access
    // request below no longer finds an ally in that nation.
    ai_weigh_annoying_ally(nation);
    ai_request_allied_access(nation);
    // Access granted in the step before is already on record, so the help step does not ask for it
    // or announce it a second time.
    ai_answer_requests(nation);
    ai_check_alliances(nation);
    ai_set_fleet_missions(nation);
    ai_set_ally_call_reactions(nation);
}

}  // namespace ardensk
