// The flags of an area that the other players read to know a battle is
// coming there (a battle pending, a port blockaded, a siege begun) and the
// city's controller, each set and marked for the next communication file.
#pragma once

namespace ardensk {

/// The area's battle pending flag := 1, the area marked changed. Nothing
/// for an area number outside 0..849.
void set_battle_pending(int area);

/// The battle planned in the area is called off: its pending flag and the
/// first battle record's undecided flag := 0, the area marked changed.
/// Nothing for an area number outside 0..849.
void call_off_pending_battle(int area);

/// The port's blockade flag := 1, the area marked changed. Nothing for an
/// area number outside 0..849.
void set_port_blockaded(int area);

/// The city of the area passes to the nation (-1 none), the area marked
/// changed. Nothing for an area number outside 0..849.
void set_city_controller(int area, int nation);

/// The area's siege flag := 0, the area marked changed. Nothing for an
/// area number outside 0..849.
void clear_siege_flag(int area);

/// The siege of the area begins with its battle: siege, siege battle done
/// and battle pending := 1, the area marked changed. Nothing for an area
/// number outside 0..849.
void begin_siege_battle(int area);

}  // namespace ardensk
