// The kingdoms a computer-played major founds in its economic phase out of
// the provinces it holds, and the provinces it adds to the kingdoms it
// already controls, under the scenario's rules for the eastern state and
// never after 1811.
#pragma once

namespace ardensk {

/// Over provinces 0..144 not owned by nations 63, 76 or 77: a province that
/// an existing kingdom of the major lists, held by the major (or a nation it
/// controls) with no enemy in it, is added to that kingdom with its areas
/// and the units of a minor owner; a creatable state listing the province
/// is founded while the major keeps more than 40 percent of its land
/// strength, for the state's political points. Each step writes its
/// headlines. Nothing after 1811 or for a number that is no nation.
void ai_create_kingdoms(int major);

}  // namespace ardensk
