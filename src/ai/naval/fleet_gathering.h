// The computer's gathering of fleets toward a sea area: the fleets of one
// source area at a time, or source after source until strong enough.
#pragma once

namespace ardensk {

/// Brings the nation's free fleets of one source area to `sea_area` once
/// that area alone gives `wanted` strength (-1: any fleet), opening a naval
/// battle there afterwards when `attack` is 1; `mode` 2 leaves fleets in
/// port areas, `transport` 1 takes transport-only fleets. Returns the
/// strength moved, 0 when nothing moved.
int ai_gather_fleets(int nation, int sea_area, int wanted, int attack, int mode, int transport);

/// The same gathered source after source, each source's fleets sailing at
/// once, until `wanted` is reached; `mode` 1 takes only fleets near the
/// Mediterranean's mouth. Returns the strength moved, -1 for a refused
/// target.
int ai_gather_fleets_for_mission(int nation, int sea_area, int wanted, int attack, int mode, int transport);

}  // namespace ardensk
