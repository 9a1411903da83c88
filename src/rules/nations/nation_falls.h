// The falls of nations: capitals held by an enemy long enough hand a minor
// to its conqueror or bring a major towards its fall, occupied provinces of
// majors fall to their occupiers, and states created in play fall back to
// the nation they were taken from. Run when a land movement or land combat
// phase ends.
#pragma once

namespace ardensk {

void resolve_nation_falls();

}  // namespace ardensk
