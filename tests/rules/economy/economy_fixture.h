// The small map of the query tests with the rules tables the economic
// phase and the political status check read: three political-point
// columns (3 fiasco, 8 instability, 20 neutral), France's economic
// manipulation and the Spanish gold; Spain with a port of its own.
#pragma once

#include <string>

#include "support/dice_seeds.h"
#include "support/query_scenario.h"
#include "support/table_fixture.h"

namespace ardensk {

inline constexpr int kSpain = 2;
inline constexpr int kCadiz = 18;          ///< Spanish port and capital
inline constexpr int kProvinceSpain = 6;
inline constexpr int kFiascoPoints = 3;    ///< zone 0, ELN 4, psa 1, vp 0
inline constexpr int kUnstablePoints = 8;  ///< zone 1, ELN 2, psa 0, vp 2
inline constexpr int kSteadyPoints = 20;   ///< zone 2, no ELN, psa 0, vp 5

class EconomyTest : public RulesTablesTest {
protected:
    void SetUp() override;

    // Builds "Politicalstatus" with the three columns, or without its "vp" row.
    void political_status_table(bool with_vp = true);

    // Seeds the dice so that the first draws satisfy `wanted` (given the
    // draws as they come); a test failure when no seed under 10000 does.
    template <class Wanted>
    static void seed_where(Wanted&& wanted) { test::seed_dice_where(wanted); }

    // Headlines whose text (after the date) is exactly `text`.
    static int headlines(const std::string& text);
};

}  // namespace ardensk
