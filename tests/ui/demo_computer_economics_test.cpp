// The demo's March 1805 economic turn with every major played by the
// computer: France's economic reasoning line by line, then each major's
// money, manpower and force pool as its own economic part ends, compared
// with a golden text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_computer_walk.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/phase_codes.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

constexpr int kMarchTurn = 3;
constexpr const char* kPoolTypes = "GIMCA";  // guard, infantry, militia, cavalry, artillery

class DemoComputerEconomics : public test::DemoComputerWalkTest {
protected:
    DemoComputerEconomics() : DemoComputerWalkTest(kMarchTurn) {}

    // Each computer turn begins after the last one ended: a major whose
    // economic part just ended is written down with its figures.
    void walked(const ComputerTurn& turn) override
    {
        write_down_pending();
        if (turn.turn != kMarchTurn || phase_defs[turn.phase].type != PHASE_ECONOMIC) return;
        pending_ = turn.nation;
        clear_debug_log();
    }

    void write_down_pending()
    {
        if (pending_ == -1) return;
        const int n = pending_;
        pending_ = -1;
        if (n == MAJOR_FRANCE)
            for (const std::string& line : debug_log_lines()) lines.push_back(line);
        std::string pool;
        for (int type = 0; type < 5; ++type)
            pool += bounded_text(" %c%d", kPoolTypes[type], force_pool_count(n, -1, type));
        lines.push_back(bounded_text("== %s: money %d, manpower %d, pool%s", nation_info[n].name, nation_info[n].money,
                                     nation_info[n].manpower, pool.c_str()));
    }

    std::vector<std::string> lines;

private:
    int pending_ = -1;
};

TEST_F(DemoComputerEconomics, EachMajorSpendsItsMarchMoneyAndFranceShowsItsArithmetic)
{
    end_player_phase();
    write_down_pending();
    expect_golden("ui/golden/demo_march_1805_economics.txt", lines);
}

}  // namespace
}  // namespace ardensk
