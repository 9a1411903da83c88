// Two or more majors declaring war on one minor in the same diplomacy
// phase: the declarations are resolved together, every declarer at war with
// the minor and with each other, each paying for it; and the search that
// warns a player beforehand.
#pragma once

namespace ardensk {

/// Puts every major with a declaration pending on the minor (12 or 14) at
/// war with it and with each other, with the minor's ties to other majors
/// ended, free states drawn in, royal marriages and alliances between the
/// declarers broken, the political points paid and the headlines written;
/// the minor is marked for the settling of its control. `trigger` is the
/// declarer that met the minor first (its own tie is replaced by war).
/// Nothing for a minor outside the table.
void resolve_multiple_dow(int trigger, int minor);

/// The first nation (index order) on which the nation has a declaration of
/// war pending and another major has one too; -1 when none.
int find_multiple_dow_target(int nation);

}  // namespace ardensk
