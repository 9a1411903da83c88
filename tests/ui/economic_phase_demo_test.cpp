// The economic phase of March 1805 on the demo game, started as a new game
// with every major at this machine: what each major is paid and charged,
// the headlines it writes, and the same figures from the same saved state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "demo_hot_seat.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/store/store.h"
#include "platform/scripted_seam.h"
#include "rules/economy/economic_turn.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

struct Figures {
    int money;
    int manpower;
    int vp;
    int pp;
    bool operator==(const Figures&) const = default;
};

std::vector<Figures> major_figures()
{
    std::vector<Figures> figures;
    for (int n = 0; n < kMajorPowerCount; ++n) {
        const NATION& r = nation_info[n];
        figures.push_back({r.money, r.manpower, r.vp, r.pp});
    }
    return figures;
}

// The headlines written since the list was cleared, oldest first.
std::vector<std::string> headlines_in_order()
{
    std::vector<std::string> lines = headline_log().headlines;
    std::reverse(lines.begin(), lines.end());
    return lines;
}

class DemoEconomicPhase : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::start_demo_hot_seat());
        set_clock_date(1805, 2);
        clear_headlines();
    }
    TempGameFolder folder;
    ScriptedSeam seam;
};

TEST_F(DemoEconomicPhase, MarchPaysEveryMajorItsIncomeLessItsMaintenance)
{
    const ContextSnapshot before;
    run_economic_turn();

    // No port of the demo carries a trade value, so only Great Britain's
    // colonial trade pays (it holds American trade); nobody
    // manipulates (none is ordered: "No EM") and nobody is in debt, so each major
    // gets its treasury + province income - maintenance; manpower is what
    // its provinces give this quarter; the points follow "Politicalstatus".
    const std::vector<Figures> expected = {
        // France: $320 + 196 - 25 = 491. Income: its fourteen provinces
        // 30 + 14 + 12 + 16 + 14 + 12 + 16 + 14 + 14 + 6 + 16 + 10 + 10 + 2 = 186,
        // and conquered Hanover 10. Maintenance: 14 corps, 7 depots and 4
        // fleets in port (1 each). Manpower 24 from its provinces + 1 from
        // Hanover. 28 political points: 7 VPs, psa 0.
        {491, 25, 7, 28},
        // Great Britain: $420 + 96 + 30 - 49 = 497. Income: Wales 6, England 60,
        // Scotland 12, Ireland 12, Malta 4, Gibraltar 2; colonial trade 30,
        // at peace with the United States. Maintenance: 7 fleets
        // at sea x 5 = 35, the transport fleet in London's port 1, 8 corps and
        // 5 depots. Manpower 1 + 4 + 2 + 3 (Malta and Gibraltar give none).
        // 27 political points: 6 VPs, psa 0.
        {497, 10, 6, 27},
        {214, 12, 3, 12},  // Spain
        {224, 14, 7, 30},  // Prussia: 30 points, 7 VPs
        {194, 26, 2, 10},  // Turkey: in the instability zone, its ELN roll succeeds
        {334, 39, 7, 30},  // Russia
        {290, 20, 7, 30},  // Austria: 30 points, 7 VPs
    };
    EXPECT_EQ(major_figures(), expected);
    for (int n = 0; n < kMajorPowerCount; ++n) {
        EXPECT_EQ(nation_info[n].previous_funds, before.before().store.nation_info[n].money) << n;
        EXPECT_EQ(nation_info[n].vp_gain, expected[static_cast<std::size_t>(n)].vp) << n;
    }

    const std::vector<std::string> expected_headlines = {
        "1805, Mar France Piracy Check...",
        "1805, Mar France Current Forces: 163 Land Factors, 37 Sea Factors",
        "1805, Mar France 7 VPs",
        "1805, Mar France No EM",
        "1805, Mar France 0 PSA",
        "1805, Mar Great Britain Piracy Check...",
        "1805, Mar Great Britain Current Forces: 55 Land Factors, 66 Sea Factors",
        "1805, Mar Great Britain 6 VPs",
        "1805, Mar Great Britain No EM",
        "1805, Mar Great Britain 0 PSA",
        "1805, Mar Spain Piracy Check...",
        "1805, Mar Spain Current Forces: 59 Land Factors, 22 Sea Factors",
        "1805, Mar Spain 3 VPs",
        "1805, Mar Spain No EM",
        "1805, Mar Spain 0 PSA",
        "1805, Mar Prussia Piracy Check...",
        "1805, Mar Prussia Current Forces: 76 Land Factors, 0 Sea Factors",
        "1805, Mar Prussia 7 VPs",
        "1805, Mar Prussia No EM",
        "1805, Mar Prussia 0 PSA",
        "1805, Mar Turkey Piracy Check...",
        "1805, Mar Turkey ELN:2 ROLL:6 Success!",
        "1805, Mar Turkey Current Forces: 121 Land Factors, 12 Sea Factors",
        "1805, Mar Turkey 2 VPs",
        "1805, Mar Turkey No EM",
        "1805, Mar Turkey 0 PSA",
        "1805, Mar Russia Piracy Check...",
        "1805, Mar Russia Current Forces: 105 Land Factors, 20 Sea Factors",
        "1805, Mar Russia 7 VPs",
        "1805, Mar Russia No EM",
        "1805, Mar Russia 0 PSA",
        "1805, Mar Austria Piracy Check...",
        "1805, Mar Austria Current Forces: 98 Land Factors, 5 Sea Factors",
        "1805, Mar Austria 7 VPs",
        "1805, Mar Austria No EM",
        "1805, Mar Austria 0 PSA",
    };
    EXPECT_EQ(headlines_in_order(), expected_headlines);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(before.unmarked_changes(), std::vector<std::string>{});
}

TEST_F(DemoEconomicPhase, TheSamePhaseFromTheSameStateGivesTheSameFigures)
{
    const ContextSnapshot saved;
    run_economic_turn();
    const std::vector<Figures> first = major_figures();
    const std::vector<std::string> first_headlines = headlines_in_order();

    game_context = saved.before();
    run_economic_turn();
    EXPECT_EQ(major_figures(), first);
    EXPECT_EQ(headlines_in_order(), first_headlines);
}

}  // namespace
}  // namespace ardensk
