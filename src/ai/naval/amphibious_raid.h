// The computer's raid from the sea: the first port of its own from which a
// fleet can carry a corps strong enough for the enemy garrison to the sea
// off the raided area. The raid itself is ai_amphibious_raid.
#pragma once

namespace ardensk {

/// Where a raid starts: the port, the fleet that sails and the sea area
/// off the raided area it sails to; all -1 when no port serves.
struct RaidStart {
    int port = -1;
    int fleet = -1;
    int sea = -1;
};

/// The first area in number order that serves the nation's raid on the
/// area: a port of its side, open, not in the winter zone in winter, no
/// further than 1000 map pixels away, with a fleet and a corps that can
/// sail and outnumbers the enemy in the raided city, and a sea route
/// within the fleet's reach. All -1 when none serves.
RaidStart ai_find_raid_start(int nation, int raid_area);

}  // namespace ardensk
