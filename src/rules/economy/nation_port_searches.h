// The ports of a nation that the computer player and the piracy rule ask
// for: its nearest owned port and its nearest usable port, measured by
// naval route where it may use the port and by straight distance where
// only a minor's controller lets it in.
#pragma once

namespace ardensk {

/// The nearest port area other than `area` that the nation controls or
/// owns; `sea` receives the highest-numbered sea area among areas 0..19
/// (-1 when none). -1 when there is no such port.
int nearest_owned_port(int nation, int area, int& sea);

/// The nearest port other than `from` the nation may use (it controls it,
/// its free state owns it, it is allied with its controller, or the
/// controller grants it access), by naval route (1 across a port link);
/// with `no_blockade` only ports without a frozen sea or a holding
/// blockade. A port of a minor whose controlling power grants access
/// competes by straight distance. With `need_units` the nation must have
/// units in the port. -1 when none.
int nearest_friendly_port(int nation, int from, int need_units, int no_blockade);

/// The same from five areas whose ports lie far away by sea: from 120 or
/// 122 only five ports count, from 272, 416 or 665 three; -1 from any
/// other area.
int nearest_port_from_special_area(int nation, int from, int need_units, int no_blockade);

}  // namespace ardensk
