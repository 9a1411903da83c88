// A small game for the tests of the diplomacy chain: the seven major powers
// (human seats at this machine, 20 political points each), three neutral
// minors, a builds phase under way in March 1806, the program's own label
// texts, status and minor-diplomacy tables of zeros, and a scripted seam.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/major_powers.h"
#include "support/scenario_builder.h"
#include "table_fixture.h"

namespace ardensk {

using namespace major_powers;
inline constexpr int kBavaria = 40;  ///< minor, influence number 4, alliance number 7
inline constexpr int kSaxony = 41;   ///< minor, the same numbers
inline constexpr int kHesse = 42;    ///< minor, the same numbers
inline constexpr int kStartPoints = 20;

/// Headline texts, oldest first.
using Lines = std::vector<std::string>;

class DiplomacyChainTest : public ContextTest {
protected:
    DiplomacyChainTest();

    /// a's relation toward b := code (one way).
    static void relate(int a, int b, int code);
    /// Both ways.
    static void relate_both(int a, int b, int code);
    /// The minor-diplomacy modifier of the major on the minor (both tables
    /// read the first, so the value is in "Minordiplomacy").
    void minor_modifier(int major, int minor, int value);
    /// The status modifier of every nation at the given political points.
    void status_modifier(int points, int value);

    /// Every headline so far, oldest first, without its date.
    static std::vector<std::string> headlines();
    /// The label line as the program texts hold it.
    static std::string label_line(int line);

    ScenarioBuilder scenario;
    ScriptedSeam seam;

private:
    void build_tables();
    int next_table_ = 0;
    int status_table_ = -1;
    int minor_table_ = -1;
};

}  // namespace ardensk
