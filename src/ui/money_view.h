// The money dialog without its window (Tmoney): the amount a player takes
// out of a treasury, to give to another nation or to add to a diplomatic
// move on a minor. It changes nothing in the game; the caller books it.
#pragma once

#include <string>

namespace ardensk {

/// What the amount is for (the dialog's Tag on entry).
enum MONEY_USE : int {
    MONEY_USE_MINOR_MOVE = 0,  ///< funds added to a diplomatic move on a minor country
    MONEY_USE_GIFT = 1,        ///< money given to the recipient
};

/// The dialog's figures.
struct MoneyDialog {
    int use = MONEY_USE_GIFT;     ///< MONEY_USE
    std::string title;            ///< Label1
    std::string funds_caption;    ///< Label2: "%s Funds"
    std::string amount_caption;   ///< Label4: "Amount To Give" or "Amount To Spend"
    int treasury = 0;             ///< the payer's money when it opened; never below 0
    int amount = 0;               ///< the position of the arrows, 0..treasury

    /// Label3: the treasury less the amount.
    std::string treasury_left() const { return std::to_string(treasury - amount); }
    /// Label5: the amount.
    std::string amount_text() const { return std::to_string(amount); }
};

/// The dialog as it opens for `payer` (whose treasury bounds the amount; a
/// debt allows only 0) giving to `recipient` (named in the title of a gift;
/// -1 for a move on a minor). The amount starts at 0.
MoneyDialog open_money_dialog(int use, int payer, int recipient);

/// The arrows moved to `position`, kept within 0..treasury.
void set_money_amount(MoneyDialog& dialog, int position);

}  // namespace ardensk
