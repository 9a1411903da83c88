// The computer's leaders standing on the map take command of a corps or a
// fleet beside them; a leader with nothing to command, or whose unit has
// moved away, goes back to the force pool.
#pragma once

namespace ardensk {

/// For each free leader of the nation on the map that can command the kind
/// asked for (fleets 1, corps 0): the first leaderless fleet or corps of
/// the nation (or of a nation it controls) in its area takes it, the leader
/// joining its box ("<SET LEADER>" logged); with none the leader goes to
/// the force pool. Every leader of the nation on the map commanding no
/// unit, or one in another area, goes to the pool too, and after the pass
/// the first placed free leader left. Returns -1.
int ai_assign_leaders(int nation, int fleets);

}  // namespace ardensk
