// What the steps of the diplomacy resolution share besides the diplomatic
// texts (names, label lines): political points lost or gained together with
// their headlines, and the small tests of pending declarations.
#pragma once

#include "rules/nations/diplomatic_texts.h"

namespace ardensk {

/// NATION.pp of the nation changed by `delta`, not clamped; nothing for a
/// nation outside the table.
void change_points(int nation, int delta);

/// The nation loses `points` (clamped when `clamp` is set) with the
/// headline "<nation> <loses> <points> <PP>".
void lose_points_announced(int nation, int points, bool clamp);

/// The nation loses `points` for a broken alliance (clamped when `clamp` is
/// set) with the headline "<alliance broken> <nation> <loses> <points> <PP>".
void lose_alliance_points_announced(int nation, int points, bool clamp);

/// The headline "<declarer> <declares war on> <target>".
void announce_declaration(int declarer, int target);

/// The royal marriage between the nation and its partner is broken, both
/// ways, with its two headlines; the nation loses 1 political point (not
/// clamped here).
void break_royal_marriage_announced(int nation, int partner);

/// a and b at war with each other (6 both ways); nothing when a is b or
/// either is not a nation number.
void set_war_pair(int a, int b);

/// True for influence (1) and alliance (2).
bool is_influence_or_alliance(int relation);

/// True for the pending declarations of war, codes 12 and 14.
bool is_pending_dow(int relation);

/// True when the nation's relation toward the target is a pending
/// declaration of war.
bool declares_on(int nation, int target);

/// True for a used minor country or creatable state.
bool is_minor_or_creatable(int nation);

}  // namespace ardensk
