/*
 * Decides a prisoner request with a single d10 roll plus the caller's modifier, and logs it.
 */
#include "ai/answers/ai_prisoner_answers.h"

#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"

namespace ardensk {

bool ai_accepts_prisoner_request(int holder, int asking, int modifier)
{
    const int roll = roll_d10();
    // With modifier +3 a roll of 3 accepts (6 > 5); with -4 only a 10 does.
    const bool accepted = roll + modifier > 5;
    debug_log(bounded_text("%s answers %s's prisoner request: roll %d %+d, %s", nation_name_of(holder),
                           nation_name_of(asking), roll, modifier, accepted ? "accepted" : "refused"));
    return accepted;
}

}  // namespace ardensk
