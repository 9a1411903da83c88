/*
 * Checks how morale is found for a nation and troop type, and how a unit's morale is averaged from
 * it. Major powers read their column of "Morale"; minors read "Minor Morale" first. The unit tests
 * build counters with land_unit, whose five counts follow table rows 0 to 4, and compare
 * get_unit_morale with a mean worked out from the same cells. Dominance, special type codes, the
 * unit class and a lender each change which values enter that mean.
 */
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "model/lookups/lookups_morale.h"
#include "model/units/unit_classes.h"
#include "support/case_print.h"

namespace ardensk {
namespace {

using MoraleLookups = TableLookupsTest;

TEST_F(MoraleLookups, MajorPowersReadTheirOwnColumn)
{
    EXPECT_FLOAT_EQ(get_morale(MAJOR_FRANCE, MORALE_INFANTRY), morale_cell(1, MAJOR_FRANCE));
    EXPECT_FLOAT_EQ(get_morale(MAJOR_AUSTRIA, MORALE_FEUDAL_CAVALRY), morale_cell(6, MAJOR_AUSTRIA));
}

// A zero cell in the minor table means no value of its own, so the lookup moves on to the shared
// column without a message.
TEST_F(MoraleLookups, MinorsReadTheirMinorMoraleAndFallBackToColumnSeven)
{
    EXPECT_FLOAT_EQ(get_morale(kBavaria, MORALE_CAVALRY), 2.3f);
    // Bavaria's infantry cell in "Minor Morale" is 0.
    EXPECT_FLOAT_EQ(get_morale(kBavaria, MORALE_INFANTRY), morale_cell(1, kMoraleOtherNationsColumn));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(MoraleLookups, AMissingTableGivesOne)
{
    remove_table("Minor Morale");
    // A missing minor table gives 1.0 directly; the fallback to "Morale" serves a zero cell, not
    // an absent table.
    EXPECT_FLOAT_EQ(get_morale(kBavaria, MORALE_CAVALRY), 1.0f);
    EXPECT_FLOAT_EQ(get_morale(MAJOR_FRANCE, MORALE_CAVALRY), morale_cell(3, MAJOR_FRANCE));
    remove_table("Morale");
    EXPECT_FLOAT_EQ(get_morale(MAJOR_FRANCE, MORALE_CAVALRY), 1.0f);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(MoraleLookups, AMissingCellGivesZero)
{
    // Row 7 lies past the feudal cavalry row 6. Unlike a missing table, which silently gives 1.0,
    // a missing cell gives 0 and one message.
    EXPECT_FLOAT_EQ(get_morale(MAJOR_FRANCE, 7), 0.0f);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_morale[1]"), 1);
    EXPECT_EQ(seam.messages.size(), 1u);
}

// The bonus needs both a patron and that patron's control. Naming Prussia as patron leaves 3.0;
// making Poland its free state gives 3.0 + 0.5. Once Russia is the patron, the remaining tie to
// Prussia no longer counts.
TEST_F(MoraleLookups, ACreatableStateControlledByItsPatronGainsItsBonus)
{
    NATION& poland = nation_info[kPoland];
    poland.patron_major = MAJOR_PRUSSIA;
    poland.patron_morale_bonus = 0.5f;
    EXPECT_FLOAT_EQ(get_minor_morale(kPoland, MORALE_GUARD), 3.0f);
    poland.relation[MAJOR_PRUSSIA] = RELATION_FREE_STATE;  // a free state of Prussia
    EXPECT_FLOAT_EQ(get_minor_morale(kPoland, MORALE_GUARD), 3.5f);
    poland.patron_major = MAJOR_RUSSIA;
    EXPECT_FLOAT_EQ(get_minor_morale(kPoland, MORALE_GUARD), 3.0f);
    EXPECT_FLOAT_EQ(get_minor_morale(MAJOR_FRANCE, MORALE_GUARD), 0.0f);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(MoraleLookups, SetMoraleCellWritesTheNationsColumn)
{
    // The value is passed as text and read back as a number. Success is 1, so test for that value:
    // a missing table gives -1, which also counts as true.
    EXPECT_EQ(set_morale_cell(MAJOR_SPAIN, MORALE_MILITIA, "4.75"), 1);
    EXPECT_FLOAT_EQ(get_morale(MAJOR_SPAIN, MORALE_MILITIA), 4.75f);
    EXPECT_EQ(set_morale_cell(MAJOR_SPAIN, 60, "1"), TABLE_ROW_KEY_UNKNOWN);
    remove_table("Morale");
    EXPECT_EQ(set_morale_cell(MAJOR_SPAIN, MORALE_MILITIA, "1"), -1);
}

// get_unit_morale: the factors' morale averaged over the factors.
class UnitMoraleLookups : public TableLookupsTest {
public:
    // Class 1 supplies cavalry and militia morale for special units. It takes effect for a counter
    // whose class_index is set to 1.
    UnitMoraleLookups()
    {
        UNIT_CLASS& special = scenario.unit_class(1, "Irregulars", UNIT_KIND_CORPS, -1);
        special.cavalry_morale = 4.0f;
        special.militia_morale = 3.0f;
    }

    // Weighted mean: morale 3.0 for one factor and 2.0 for three gives 9 / 4 = 2.25. At least one
    // count must be above 0, or the division is 0 / 0.
    float expected(std::initializer_list<std::pair<float, int>> terms)
    {
        float sum = 0.0f;
        int factors = 0;
        for (const auto& [morale, count] : terms) {
            sum += morale * static_cast<float>(count);
            factors += count;
        }
        return sum / static_cast<float>(factors);
    }

    float m(int row, int column) { return morale_cell(row, column); }
};

TEST_F(UnitMoraleLookups, AUnitWithoutLandFactorsHasNone)
{
    // A lookup without this table would give 1.0, so the 0 below comes from the missing factors
    // and not from a cell.
    remove_table("Morale");
    EXPECT_FLOAT_EQ(get_unit_morale(land_unit(5, MAJOR_FRANCE, 0, 0, 0, 0, 0).id), 0.0f);
    EXPECT_FLOAT_EQ(get_unit_morale(-1), 0.0f);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(UnitMoraleLookups, AveragesEveryTroopTypesMorale)
{
    // Five different weights, 15 factors in all, so that a count paired with the wrong row changes
    // the mean.
    land_unit(5, MAJOR_RUSSIA, 1, 2, 3, 4, 5);
    EXPECT_FLOAT_EQ(get_unit_morale(5), expected({{m(0, MAJOR_RUSSIA), 1},
                                                  {m(1, MAJOR_RUSSIA), 2},
                                                  {m(2, MAJOR_RUSSIA), 3},
                                                  {m(3, MAJOR_RUSSIA), 4},
                                                  {m(4, MAJOR_RUSSIA), 5}}));
}

// The two bonuses are the expected shift of each morale value, not of the unit's mean. Where a
// shift applies below, it is 0.5 per dominance level, negative for France and Great Britain.
struct DominanceCase {
    int nation;
    int dominance;
    int infantry;
    int cavalry;
    float infantry_bonus;
    float cavalry_bonus;
};

// GoogleTest finds this overload by the argument's type, so it must stay in the type's namespace.
void PrintTo(const DominanceCase& c, std::ostream* os)
{
    print_fields(os, "nation", c.nation, "dominance", c.dominance, "infantry", c.infantry, "cavalry", c.cavalry);
}

// WithParamInterface adds only the parameter, because the fixture already brings the GoogleTest
// base class.
class DominanceMorale : public UnitMoraleLookups, public ::testing::WithParamInterface<DominanceCase> {};

TEST_P(DominanceMorale, MovesTheMajorPowersMorale)
{
    const DominanceCase& c = GetParam();
    nation_info[c.nation].dominance = c.dominance;
    land_unit(5, c.nation, 0, c.infantry, 0, c.cavalry, 0);
    // With France at dominance 1, two infantry lose 0.5 each and two cavalry lose nothing, so the
    // mean of the four drops by 0.25.
    EXPECT_FLOAT_EQ(get_unit_morale(5), expected({{m(1, c.nation) + c.infantry_bonus, c.infantry},
                                                  {m(3, c.nation) + c.cavalry_bonus, c.cavalry}}));
}

INSTANTIATE_TEST_SUITE_P(Nations, DominanceMorale,
                         ::testing::Values(DominanceCase{MAJOR_FRANCE, 1, 2, 2, -0.5f, 0.0f},
                                           DominanceCase{MAJOR_GREAT_BRITAIN, 2, 2, 0, -1.0f, 0.0f},
                                           DominanceCase{MAJOR_PRUSSIA, 1, 2, 2, 0.5f, 0.0f},
                                           DominanceCase{MAJOR_RUSSIA, 2, 1, 0, 1.0f, 0.0f},
                                           DominanceCase{MAJOR_AUSTRIA, 2, 0, 3, 0.0f, 0.0f},  // no infantry, no bonus
                                           DominanceCase{MAJOR_SPAIN, 1, 2, 2, 0.5f, 0.5f},
                                           DominanceCase{MAJOR_TURKEY, 2, 0, 3, 0.0f, 1.0f},  // cavalry alone suffices
                                           DominanceCase{MAJOR_FRANCE, 0, 2, 2, 0.0f, 0.0f}));

TEST_F(UnitMoraleLookups, SpecialUnitsTakePartOfTheirMoraleFromTheirClass)
{
    // Cossacks: cavalry from the class, infantry counted but without morale.
    COUNTER& cossack = land_unit(5, MAJOR_RUSSIA, 0, 1, 0, 2, 0, kCossackCode);
    cossack.class_index = 1;
    // Three factors divide, but only the two cavalry add morale: 8 / 3.
    EXPECT_FLOAT_EQ(get_unit_morale(5), (4.0f * 2) / 3);

    // Freikorps: an ordinary unit too, so the nation's cavalry morale wins.
    COUNTER& freikorps = land_unit(6, MAJOR_PRUSSIA, 0, 1, 0, 2, 0, kFreikorpsCode);
    freikorps.class_index = 1;
    EXPECT_FLOAT_EQ(get_unit_morale(6), expected({{m(1, MAJOR_PRUSSIA), 1}, {m(3, MAJOR_PRUSSIA), 2}}));

    // Guerrillas: militia from the class and nothing else but guard.
    COUNTER& guerrilla = land_unit(7, MAJOR_SPAIN, 1, 0, 3, 1, 0, "1300000000000000");
    guerrilla.class_index = 1;
    // One guard, three militia and one cavalry make the divisor 5, though the cavalry adds nothing
    // to the sum.
    EXPECT_FLOAT_EQ(get_unit_morale(7), (m(0, MAJOR_SPAIN) * 1 + 3.0f * 3) / 5);

    // Feudal units: their own infantry and cavalry rows, with dominance.
    nation_info[MAJOR_TURKEY].dominance = 1;
    land_unit(8, MAJOR_TURKEY, 0, 2, 1, 2, 0, kFeudalCode);
    // The militia factor adds no morale but still counts, so the divisor is 5 and not 4.
    EXPECT_FLOAT_EQ(get_unit_morale(8), ((m(5, MAJOR_TURKEY) + 0.5f) * 2 + (m(6, MAJOR_TURKEY) + 0.5f) * 2) / 5);

    // A type code starting with '0' marks no special unit.
    land_unit(9, MAJOR_RUSSIA, 0, 0, 0, 2, 0, "0100000000000000");
    EXPECT_FLOAT_EQ(get_unit_morale(9), m(3, MAJOR_RUSSIA));
}

TEST_F(UnitMoraleLookups, ALoanedUnitFightsWithItsLendersMorale)
{
    COUNTER& loaned = land_unit(5, MAJOR_GREAT_BRITAIN, 0, 2, 0, 0, 0);
    loaned.lender = MAJOR_AUSTRIA;
    EXPECT_FLOAT_EQ(get_unit_morale(5), m(1, MAJOR_AUSTRIA));

    // Borrowed by a creatable state, it takes the borrower's morale.
    COUNTER& borrowed = land_unit(6, kPoland, 0, 2, 0, 0, 0);
    borrowed.lender = MAJOR_AUSTRIA;
    EXPECT_FLOAT_EQ(get_unit_morale(6), 3.1f);
}

}  // namespace
}  // namespace ardensk
