// Whether the computer may declare war, on the small diplomatic world with
// a French and a Prussian province of one area each.
#include <gtest/gtest.h>

#include "ai/diplomacy/dow_withdrawals.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kLyon = 1;
constexpr int kMagdeburg = 2;
constexpr int kMunich = 3;

struct LegalityCase {
    const char* what;
    int target;
    int corps_nation;  // the nation of a corps, or -1 for none
    int corps_area;
    bool capital_of_a_creatable_state;
    int legality;
};

void PrintTo(const LegalityCase& c, std::ostream* os) { *os << c.what; }

class AiDowLegality : public DiplomacyTest, public ::testing::WithParamInterface<LegalityCase> {};

TEST_P(AiDowLegality, IsTheFirstFailingTestInOrder)
{
    const LegalityCase& c = GetParam();
    s.province(0, "Lyonnais", kFrance).controller = kFrance;
    s.province(1, "Altmark", kPrussia).controller = kPrussia;
    s.province(2, "Bavaria", kBavaria).controller = kBavaria;
    s.land_area(kLyon, "Lyon", kFrance, 0);
    s.land_area(kMagdeburg, "Magdeburg", kPrussia, 1);
    s.land_area(kMunich, "Munich", kBavaria, 2);
    nation_info[kBavaria].capital_area = kMunich;
    if (c.capital_of_a_creatable_state) {
        s.nation(63, "Duchy", NATION_KIND_CREATABLE);
        ainfo[kMunich].nation = 63;
    }
    if (c.corps_nation != -1) unit(0, "Corps", c.corps_nation, kCorpsClass, c.corps_area, 0);
    EXPECT_EQ(ai_dow_legality(kFrance, c.target), c.legality);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AiDowLegality,
    ::testing::Values(LegalityCase{"a major at peace", kPrussia, -1, 0, false, 1},
                      LegalityCase{"itself", kFrance, -1, 0, false, -1},
                      LegalityCase{"a minor", kBavaria, -1, 0, false, 1},
                      LegalityCase{"a minor whose capital a creatable state holds", kBavaria, -1, 0, true, -1},
                      // The map's own check of a declaration already refuses a corps standing
                      // in the target's province, so -2 never comes before it.
                      LegalityCase{"a French corps in Prussia's province", kPrussia, kFrance, kMagdeburg, false, -1},
                      LegalityCase{"a Prussian corps in France's province", kPrussia, kPrussia, kLyon, false, -3}));

}  // namespace
}  // namespace ardensk
