// The diplomacy orders that answer or make requests between nations: calls
// to war answered, access asked and given, suits for peace, victory points
// deducted, the economic manipulation of a minor and loans to an ally.
// Each takes the nations and the answers given as inputs and marks what it
// changes.
#pragma once

#include <string>

namespace ardensk {

/// The first call to war the nation has to answer: the first nation that
/// called it (RELATION_CALLED_TO_WAR) and is at war with someone, its
/// first enemy put in `enemy`. -1 for none (`enemy` then -1).
int first_call_to_war(int nation, int& enemy);

/// The nation answers the call of `caller` against `enemy`: refused, their
/// alliance breaks (1 point); accepted, it declares war on the enemy, and a
/// minor caller becomes its free state. Told in the headlines; both marked.
void answer_call_to_war(int nation, int caller, int enemy, bool accepted);

/// Whether the two nations are bound by an enforced peace; false for a
/// number outside the nation table.
bool enforced_peace_between(int a, int b);

/// The nation called `ally` against `aggressor`, and the ally answered:
/// refused, their alliance breaks (2 points to the ally); accepted, the
/// ally takes up the call. Told in the headlines; all three marked.
void answer_call_for_help(int nation, int ally, int aggressor, bool accepted);

/// The access entry of the asked nation toward the asking one is set as
/// the asked nation answered (`granted`), told on the status line and in
/// the headlines; the asked nation is marked.
void answer_access_request(int asking, int asked, bool granted);

/// A refused access request makes the asker more of a nuisance: its rating
/// rises, and a roll of 3..14 below the rating costs it a political point,
/// told on the status line and in the headlines.
void access_nuisance_roll(int nation);

/// The nation's peace suit goes out: the enemies it ticked are asked for
/// an unconditional peace and the ticks are kept in its record.
void sue_for_peace(int nation);

/// The nation spends its last victory-point gain: a third of it is taken
/// from the target and from the nation itself, told in the headlines.
void deduct_victory_points(int nation, int target);

/// Undoes the nation's manipulation in slot 0..1, its money given back.
void undo_manipulation(int nation, int slot);

/// The nation commits `amount` to the manipulation of the minor `target`
/// in the free slot 0..1, paid from its treasury at once.
void manipulate_minor(int nation, int target, int slot, int amount);

/// The nation lends `amount` to the ally, paid at the next economic phase
/// and taken from its treasury at once; told in the headlines. Returns the
/// headline.
std::string lend_to_ally(int nation, int ally, int amount);

}  // namespace ardensk
