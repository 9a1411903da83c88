// A small game for the tests of the diplomacy chain, on the shared
// diplomatic world: the majors at 20 political points each, the three minors
// with influence number 4 and alliance number 7, a builds phase under way in
// March 1806, and status and minor-diplomacy tables of zeros.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/nations/nation_codes.h"
#include "support/diplomacy_fixture.h"
#include "support/table_fixture.h"

namespace ardensk::diplomacy_test {

inline constexpr int kStartPoints = 20;

/// Headline texts, oldest first.
using Lines = std::vector<std::string>;

class DiplomacyChainTest : public DiplomaticWorldTest {
protected:
    DiplomacyChainTest();

    /// The minor-diplomacy modifier of the major on the minor (both tables
    /// read the first, so the value is in "Minordiplomacy").
    void minor_modifier(int major, int minor, int value);
    /// The status modifier of every nation at the given political points.
    void status_modifier(int points, int value);

    /// The label line as the program texts hold it.
    static std::string label_line(int line);

private:
    void build_tables();
    int next_table_ = 0;
    int status_table_ = -1;
    int minor_table_ = -1;
};

}  // namespace ardensk::diplomacy_test
