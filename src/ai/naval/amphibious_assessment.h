// The computer's weighing of a landing once the fixed reasons are passed:
// the route and its beach, the danger at home, the targets the sea powers
// keep to, and whether ships or reinforcements make the landing worth it.
#pragma once

namespace ardensk {

/// What the weighing of a landing found: the land area to land on, the
/// transport fleet, the sea area off the beach and the friendly land
/// factors already able to reach the target; -1 (0 for the factors) until
/// found.
struct AmphibiousLanding {
    int landing_area = -1;
    int fleet = -1;
    int sea = -1;
    int friendly_reach = 0;
};

/// Weighs the nation's landing on the target, writing every finding to the
/// developer log, and fills `landing`. True when the landing goes ahead;
/// false when it was rejected or canceled (the reason logged).
bool ai_assess_amphibious_landing(int nation, int target, AmphibiousLanding& landing);

/// Whether the port of the area is blockaded (AINFO.portblockade 1).
bool ai_port_blockaded(int area);

}  // namespace ardensk
