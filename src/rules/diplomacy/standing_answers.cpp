/*
 * Translates one stored reaction or peace offer of the asked nation into an answer code, chosen by
 * the kind of question, without changing anything.
 */
#include "rules/diplomacy/standing_answers.h"

#include "model/store/store.h"
#include "platform/window_seam.h"

namespace ardensk {

namespace {

int answer_of(int reaction)
{
    return reaction == 1 ? ANSWER_YES : reaction == -1 ? ANSWER_NO : ANSWER_CANCEL;
}

}  // namespace

int get_standing_answer(int asker, int asked, int /*unused*/, int kind)
{
    if (!nation_info.valid_index(asker) || !nation_info.valid_index(asked)) return ANSWER_CANCEL;
    const NATION& nation = nation_info[asked];
    switch (kind) {
    case 53: return answer_of(nation.reactions.accept_control[asker]);
    case 2: return answer_of(nation.reactions.alliance[asker]);
    case 51: return answer_of(nation.reactions.grant_access[asker]);
    // Unlike the reactions, a peace question never gives ANSWER_CANCEL once both nations are
    // valid: an unset answer counts as no.
    case 30:
        // Only the ten seats' nations keep a peace answer.
        if (asker >= 10) return ANSWER_NO;
        return nation.surrender_terms.offers[asker].accept_informal == 1 ? ANSWER_YES : ANSWER_NO;
    default: return ANSWER_CANCEL;
    }
}

}  // namespace ardensk
