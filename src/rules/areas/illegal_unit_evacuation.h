// The sweep of units standing where the relations no longer let them
// stand: on another nation's land without war, alliance, access or
// control.
#pragma once

namespace ardensk {

/// 1 when the unit may stand on the land area where it is by the relations
/// of its nation with the area's nation, controller and (for a minor) the
/// minor's controlling power; 0 when it must leave. Units at sea, off the
/// map or on no nation's land are always legal (1).
int unit_stands_legally(int unit);

/// For each nation in turn, evacuates every land area where one of its
/// units stands illegally, with the headline "%s Evacuating Units From %s
/// To %s"; a failed evacuation shows "Could Not Evac Illegal Units" and the
/// sweep goes on. In a game by e-mail the units of computer-played nations
/// are left where they are.
void evacuate_illegal_units();

}  // namespace ardensk
