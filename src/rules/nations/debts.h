// Money moving between nations at the start of each economic phase: the
// transfers one nation sent another, and the instalments of the debts that
// peace treaties laid on the losers, with the points lost by a short payer.
#pragma once

namespace ardensk {

/// Delivers every pending transfer to a major in play, then has every major
/// in play pay its instalments in creditor order. A debtor that cannot pay
/// an instalment in full pays what it has (its debt cancelled when its
/// treasury is negative) and loses 1 political point; one that empties a
/// treasury it still had is bankrupted and loses 3 more (money then 0).
/// Writes each nation's payments received and debts paid of this step.
void pay_debts();

/// The money the nation can expect at the next debts step: transfers sent
/// to it and instalments owed to it, less the instalments it owes; 0 for a
/// nation out of range.
int debt_balance(int nation);

}  // namespace ardensk
