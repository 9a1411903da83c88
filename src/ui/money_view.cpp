/*
 * Prepares the money dialog's texts and limit and keeps the chosen amount within it.
 * open_money_dialog copies the payer's money once, and set_money_amount bounds positions by that
 * copy, so a later change in nation_info does not reach an open dialog.
 */
#include "ui/money_view.h"

#include <algorithm>

#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"

namespace ardensk {

MoneyDialog open_money_dialog(int use, int payer, int recipient)
{
    MoneyDialog dialog;
    // Any use other than a minor move is treated as a gift.
    dialog.use = use == MONEY_USE_MINOR_MOVE ? MONEY_USE_MINOR_MOVE : MONEY_USE_GIFT;
    const char* payer_name = nation_name_of(payer);
    if (dialog.use == MONEY_USE_GIFT) {
        dialog.title = bounded_text("%s Giving Money To %s", payer_name, nation_name_of(recipient));
        dialog.amount_caption = "Amount To Give";
    } else {
        dialog.title = bounded_text("%s Adding Funds To Minor Diplomatic Move", payer_name);
        dialog.amount_caption = "Amount To Spend";
    }
    dialog.funds_caption = bounded_text("%s Funds", payer_name);
    // A treasury in debt has nothing to give: the amount stays 0.
    dialog.treasury = nation_info.used(payer) ? std::max(0, nation_info[payer].money) : 0;
    return dialog;
}

void set_money_amount(MoneyDialog& dialog, int position)
{
    // std::clamp needs a treasury of at least 0, which open_money_dialog provides.
    dialog.amount = std::clamp(position, 0, dialog.treasury);
}

}  // namespace ardensk
