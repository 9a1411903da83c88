/*
 * Builds up an amount of money from a run of yes/no questions.
 */
#include "ui/action_dialog_forms.h"

#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "platform/window_seam.h"
#include "rules/questions/questions.h"

namespace ardensk {

int ask_money_amount(int giver, int receiver, int most)
{
    int amount = 0;
    // With most at 3, yes, yes, no returns 2; a most of 0 asks nothing and returns 0.
    while (amount < most) {
        const int answer = ask_yes_no(giver, bounded_text("Give $%d To %s?", amount + 1, nation_name_of(receiver)),
                                      "Proceed?");
        if (answer == ANSWER_CANCEL) return -1;
        if (answer != ANSWER_YES) break;
        ++amount;
    }
    return amount;
}

}  // namespace ardensk
