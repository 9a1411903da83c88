// The computer's shipment of corps by sea from a fleet base to a fixed
// destination: the escort fleet there and its tests, the corps it can take,
// and the loading and sailing, each step written to the developer log.
#pragma once

namespace ardensk {

/// Which of the two shipping steps ships, for the words of its log lines.
enum class AiShipmentKind { redeploy, deploy };

/// The escort fleet that may sail from the base to the destination for the
/// nation: a free warship fleet at the base, the base's port not
/// blockaded, a sea route to the destination, land factors of the nation in
/// the base's field and no enemy land factors within reach. -1 when the
/// base does not pass (also for a base or destination of -1).
int ai_shipment_fleet(int nation, int base, int destination);

/// Whether the unit is a corps the fleet can take along: the nation's own
/// (not a nation it controls), at the fleet's area, no special unit of the
/// first three types, with movement, fitting aboard.
bool ai_shipment_corps(int nation, int fleet, int unit);

/// Whether the unit would be such a corps but for the room aboard.
bool ai_shipment_corps_but_room(int nation, int fleet, int unit);

/// Loads the corps at the fleet's area aboard it and sails it to the
/// destination, the fleet taking the destination as its order area; a
/// fleet that loads nothing stays and the shipment is cancelled. Whether it
/// sailed.
bool ai_ship_corps(AiShipmentKind kind, int nation, int fleet, int destination);

}  // namespace ardensk
