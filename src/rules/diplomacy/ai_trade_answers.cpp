/*
 * Weighs a trade partner against a nation's traditional ally and enemy and their present
 * relations. In an answer the first test that applies decides, and a refusal over such a tie
 * leaves its reason in message_buffer for the caller to announce.
 */
#include "rules/diplomacy/ai_trade_answers.h"

#include "ai/knowledge/stance_codes.h"
#include "model/layout/record_layout.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

bool allied(int a, int b)
{
    // A nation without such a tie has -1 here, which must not reach relation_of.
    return b != -1 && relation_of(a, b) == RELATION_ALLIED;
}

int refuse(const std::string& reason)
{
    set_text(message_buffer, reason.c_str());
    return ANSWER_NO;
}

}  // namespace

int ai_trade_answer(int asking, int asked)
{
    message_buffer[0] = '\0';
    if (!nation_info.valid_index(asking) || !nation_info.valid_index(asked)) return ANSWER_NO;
    const int enemy = get_traditional_enemy(asked);
    const int ally = get_traditional_ally(asked);
    // An existing alliance decides before the ties are looked at, so even a traditional enemy is
    // accepted once allied. Leading the game counts only against a computer-played asker.
    if (allied(asking, asked)) {
        // A computer ally that leads the game is not helped along by trade.
        const bool leader = ai_nation[asked].stance[asking] == STANCE_WINNING;
        return is_computer_player(asking) == 1 && leader ? ANSWER_NO : ANSWER_YES;
    }
    const char* name = nation_name_of(asked);
    if (enemy == asking) return refuse(bounded_text("%s Does Not Trade With Traditional Enemies!", name));
    if (allied(asking, enemy))
        return refuse(bounded_text("%s Will Not Trade With %s Because Of Alliance With %s!", name,
                                   nation_name_of(asking), nation_name_of(enemy)));
    if (ally != -1 && at_war(asking, ally))
        return refuse(bounded_text("%s Will Not Trade With %s Because Of War With %s!", name, nation_name_of(asking),
                                   nation_name_of(ally)));
    return ANSWER_YES;
}

int ai_trade_stance_conflict(int nation, int partner)
{
    const int ally = get_traditional_ally(nation);
    // The ally comes first: a partner that offends both ties yields the ally, and the enemy is not
    // reported.
    if (ally != -1 && at_war(partner, ally) && !at_war(nation, ally)) return ally;
    const int enemy = get_traditional_enemy(nation);
    if (allied(partner, enemy) && !allied(nation, enemy)) return enemy;
    return -1;
}

}  // namespace ardensk
