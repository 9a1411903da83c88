// The unit editor's logic: the spin edits a unit offers with their bounds,
// OK writing current factors only, and the garrison it creates in the
// selected area's city (5 factors per city size) or not without a city.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/unit_editor.h"
#include "unit_editor_scenario.h"

namespace ardensk {
namespace {

using unit_editor_scenario::kCorps;
using unit_editor_scenario::kFields;
using unit_editor_scenario::kFleet;
using unit_editor_scenario::kParis;

// The constructor builds the scenario anew for each test, which leaves Paris as Edit_Area. It sets
// no unit, so every test writes unit_selected first: activate_unit_editor reads it to tell editing
// from creating.
class UnitEditor : public ContextTest {
protected:
    UnitEditor() { unit_editor_scenario::build(b); }

    ScenarioBuilder b;
};

// The corps' infantry is the telling case, since its current value 4 and its maximum 6 differ: a
// view that mixed up the two would fail here, while cavalry and artillery would still pass.
TEST_F(UnitEditor, ACorpsShowsOnlyTheTypesItHasWithItsMaximaAsBounds)
{
    unit_selected = kCorps;
    const UnitEditorView view = activate_unit_editor();
    EXPECT_EQ(view.unit_edit_mode, 1);
    EXPECT_EQ(view.caption, "Unit Creation / Edit");
    EXPECT_EQ(view.unit_number_text, "10");
    EXPECT_EQ(view.nations, (std::vector<std::string>{"France", "Spain"})) << "names with '*' are kept out";
    EXPECT_EQ(view.nation_item, 0);
    // The three arrays are indexed by factor type. A type the corps does not have (0 and 2) is
    // hidden and also has bound and value 0, so nothing is left over in a hidden spin edit.
    const bool shown[] = {false, true, false, true, true};
    const int highest[] = {0, 6, 0, 2, 1};
    const int value[] = {0, 4, 0, 2, 1};
    for (int t = 0; t < kUnitEditorSpinCount; ++t) {
        EXPECT_EQ(view.spins[t].shown, shown[t]) << kUnitEditorSpinLabels[t];
        EXPECT_EQ(view.spins[t].highest, highest[t]) << kUnitEditorSpinLabels[t];
        EXPECT_EQ(view.spins[t].value, value[t]) << kUnitEditorSpinLabels[t];
    }
}

TEST_F(UnitEditor, OkWritesTheCurrentFactorsWithinTheMaximaAndNothingElse)
{
    unit_selected = kCorps;
    UnitEditorView view = activate_unit_editor();
    // 5 lies between the current 4 and the maximum 6 and is taken as it stands. 9 is above the
    // cavalry maximum of 2 and must come out as 2: the view is a plain record, so
    // apply_unit_editor has to apply the bound itself.
    view.spins[FACTOR_INFANTRY].value = 5;
    view.spins[FACTOR_CAVALRY].value = 9;
    // Item 1 is Spain, which is nation 2: list items are not nation numbers.
    view.nation_item = 1;
    EXPECT_EQ(apply_unit_editor(view), kCorps);
    const COUNTER& u = unit_info[kCorps];
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], 5);
    EXPECT_EQ(u.factors[FACTOR_CAVALRY][COUNTER::factor_current], 2) << "kept within its maximum";
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 6);
    EXPECT_EQ(u.nation, 0) << "the nation list does not change a unit's nation";
}

// The fleet's only factors are heavy ships, which have no spin edit. Applying the untouched view
// must therefore leave the 3 alone instead of writing the zeros of hidden spin edits.
TEST_F(UnitEditor, AFleetShowsNoSpinEditAndOkChangesNothing)
{
    unit_selected = kFleet;
    const UnitEditorView view = activate_unit_editor();
    for (const UnitEditorSpin& spin : view.spins) EXPECT_FALSE(spin.shown);
    apply_unit_editor(view);
    EXPECT_EQ(unit_info[kFleet].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 3);
}

TEST_F(UnitEditor, AGarrisonInACityOfSizeThreeOffersUpToFifteen)
{
    // With no unit selected the editor turns to creating, and the city of Edit_Area supplies the
    // name and the size.
    unit_selected = -1;
    UnitEditorView view = activate_unit_editor();
    EXPECT_EQ(view.unit_edit_mode, 0);
    EXPECT_EQ(view.caption, "Creating Garrison");
    EXPECT_EQ(view.unit_name_text, "Paris Garrison");
    EXPECT_EQ(view.unit_number_text, "0") << "the first free unit record";
    for (int t = 0; t < kUnitEditorSpinCount; ++t) {
        // Infantry and militia each get the full bound of 5 x 3 = 15; they do not share it.
        const bool offered = t == FACTOR_INFANTRY || t == FACTOR_MILITIA;
        EXPECT_EQ(view.spins[t].shown, offered) << kUnitEditorSpinLabels[t];
        EXPECT_EQ(view.spins[t].highest, offered ? 15 : 0) << kUnitEditorSpinLabels[t];
    }
    view.spins[FACTOR_INFANTRY].value = 4;
    view.spins[FACTOR_MILITIA].value = 2;
    const int garrison = apply_unit_editor(view);
    // This has to stop the test, because a refused creation returns -1, which is no record to read
    // below.
    ASSERT_TRUE(unit_info.used(garrison));
    const COUNTER& g = unit_info[garrison];
    EXPECT_EQ(g.nation, 0);
    EXPECT_EQ(g.area, kParis);
    EXPECT_EQ(g.slot, AREALOC_CITY_FIRST);
    // The maximum comes from the city and not from the value entered: 15 is stored although only 4
    // infantry were chosen.
    EXPECT_EQ(g.factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 15);
    EXPECT_EQ(g.factors[FACTOR_MILITIA][COUNTER::factor_maximum], 15);
    EXPECT_EQ(g.factors[FACTOR_INFANTRY][COUNTER::factor_current], 4);
    EXPECT_EQ(g.factors[FACTOR_MILITIA][COUNTER::factor_current], 2);

    // Editing afterwards shows the edit caption and the garrison's types.
    unit_selected = garrison;
    const UnitEditorView edit = activate_unit_editor();
    EXPECT_EQ(edit.caption, "Unit Creation / Edit");
    EXPECT_TRUE(edit.spins[FACTOR_INFANTRY].shown);
    EXPECT_TRUE(edit.spins[FACTOR_MILITIA].shown);
}

TEST_F(UnitEditor, AnAreaWithoutACityOrWithNoneSelectedGetsNoGarrison)
{
    unit_selected = -1;
    // The two refusals differ: kFields is a real area whose city size is 0, while -1 is no area at
    // all. Three infantry are entered each time, so an empty garrison cannot be the reason for the
    // -1.
    for (const int area : {kFields, -1}) {
        Edit_Area = area;
        UnitEditorView view = activate_unit_editor();
        view.spins[FACTOR_INFANTRY].value = 3;
        EXPECT_EQ(apply_unit_editor(view), -1) << "area " << area;
    }
    // The return value alone would not show a record that was claimed and then left behind, so all
    // records are compared with the two the scenario placed.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        EXPECT_EQ(unit_info.used(unit), unit == kCorps || unit == kFleet) << unit;
    }
}

}  // namespace
}  // namespace ardensk
