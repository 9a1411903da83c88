// The computer's shipping of its corps by sea between fixed places: home
// from the bases of the minors it holds, and Great Britain's corps from
// the northern bases to its theatres.
#pragma once

namespace ardensk {

/// Whether the nation's position asks it to bring corps home by sea: its
/// home defence weak against its land forces, its grand strategy, or its
/// corps in certain far-off areas.
bool ai_naval_redeploy_wanted(int nation);

/// Brings the nation's corps home by sea from the fleet bases of the minors
/// it holds, when its home or its strategy asks for them.
void ai_naval_redeploy(int nation);

/// The coast the deploy's second form lands on for the nation: area 146
/// when it may enter it and fewer than 10 enemy land factors stand within
/// reach, else area 154 under the same tests; -1 when neither serves.
int ai_deploy_coast_area(int nation);

/// A shipment of the deploy's third form: the base the corps sail from and
/// the port they sail to; both -1 when none is asked.
struct AiDeployShipment {
    int from = -1;
    int to = -1;
};

/// The deploy's third form for the nation: London's corps to area 80
/// while Great Britain's plan is 0 or 2 and area 80 holds none; while its
/// plan is 4 the corps gathered at 80, 122, 416 or 665 to the continental
/// port the search from their base names.
AiDeployShipment ai_deploy_home_shipment(int nation);

/// Sends Great Britain's corps (and in one case Russia's or Denmark's) from
/// the northern bases to their fixed theatres.
void ai_naval_deploy(int nation);

}  // namespace ardensk
