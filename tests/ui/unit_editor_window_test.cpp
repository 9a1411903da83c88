// The unit editor played with the mouse: the arrows of its spin edits,
// pressed where they are drawn, stop at the unit's maxima, OK writes the
// current factors, and a garrison is created in a city of size 3 with up to
// 15 factors, or not at all in an area without a city.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <cstdio>

#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/forms/unit_editor_form.h"
#include "ui/ui_support.h"
#include "unit_editor_scenario.h"
#include "windows/player_clicks.h"

namespace ardensk::test {
namespace {

using unit_editor_scenario::kCorps;
using unit_editor_scenario::kFields;
using unit_editor_scenario::kFleet;
using unit_editor_scenario::kParis;

// Each test selects a unit, or -1 for a new garrison, and hands play() the clicks to make. Checks
// on the widgets run inside the player, while the dialog is up; checks on the stored factors
// follow after it has closed.
class UnitEditorWindow : public ContextTest {
protected:
    UnitEditorWindow()
    {
        ensure_qt_application();
        unit_editor_scenario::build(b);
    }

    // Opens the editor and runs the player inside it. The callback must be registered before
    // show_modal, which returns only once the dialog is closed; for the same reason `opened` may
    // be captured by reference.
    template <class Player>
    void play(Player player)
    {
        bool opened = false;
        when_modal_opens([this, player, &opened] {
            opened = true;
            player();
            // Closes a dialog the player left open, for example because its click on OK missed;
            // otherwise show_modal would not come back and the test would hang.
            if (editor.showing_modal()) editor.close_modal(gui::MODAL_CANCEL);
        });
        editor.show_modal();
        // The player's own checks do not run if the dialog never opens, so that case must fail
        // here.
        EXPECT_TRUE(opened);
    }

    // Presses the up or down arrow of the type's spin edit `times` times
    // where the style draws it.
    void press_arrow(int type, int by, int times)
    {
        QSpinBox* spin = editor.spin_edits[type];
        QStyleOptionSpinBox option;
        // The option is filled by hand because QSpinBox keeps its initStyleOption protected.
        // initFrom copies only general widget state such as the rectangle; the button symbols and
        // the frame are added because the style uses them to place the arrows.
        option.initFrom(spin);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = spin->buttonSymbols();
        option.frame = spin->hasFrame();
        // Only the sign of `by` counts, choosing the arrow; the number of steps comes from
        // `times`.
        const QRect arrow = spin->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                          by > 0 ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, spin);
        // A failed ASSERT leaves press_arrow only, not the test that called it.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(click(spin, Qt::LeftButton, arrow.center()));
    }

    int factors(int unit, int type, int which) const { return unit_info[unit].factors[type][which]; }

    ScriptedSeam seam;
    ScenarioBuilder b;
    Tuniteditor editor;
};

TEST_F(UnitEditorWindow, TheArrowsStopAtTheUnitsMaximaAndOkWritesTheCurrentFactors)
{
    unit_selected = kCorps;
    play([this] {
        const bool shown[] = {false, true, false, true, true};
        for (int t = 0; t < kUnitEditorSpinCount; ++t) EXPECT_EQ(editor.spin_edits[t]->isVisible(), shown[t]) << t;
        // Each count would overshoot: infantry 4 + 4 = 8 has to stop at 6, and cavalry at 2 and
        // artillery at 1 already stand at their maxima.
        press_arrow(FACTOR_INFANTRY, 1, 4);
        press_arrow(FACTOR_CAVALRY, 1, 3);
        press_arrow(FACTOR_ARTILLERY, 1, 2);
        EXPECT_EQ(editor.spin_edits[FACTOR_INFANTRY]->value(), 6);
        EXPECT_EQ(editor.spin_edits[FACTOR_CAVALRY]->value(), 2);
        EXPECT_EQ(editor.spin_edits[FACTOR_ARTILLERY]->value(), 1);
        // One step down from 2 makes the stored cavalry differ from the scenario's value, so the 1
        // found afterwards proves that OK wrote it.
        press_arrow(FACTOR_CAVALRY, -1, 1);
        EXPECT_TRUE(click(editor.Button1));
    });
    EXPECT_EQ(factors(kCorps, FACTOR_INFANTRY, COUNTER::factor_current), 6);
    EXPECT_EQ(factors(kCorps, FACTOR_CAVALRY, COUNTER::factor_current), 1);
    EXPECT_EQ(factors(kCorps, FACTOR_ARTILLERY, COUNTER::factor_current), 1);
    EXPECT_EQ(factors(kCorps, FACTOR_INFANTRY, COUNTER::factor_maximum), 6) << "the maxima stay";
}

TEST_F(UnitEditorWindow, AGarrisonInACityOfSizeThreeTakesUpToFifteen)
{
    unit_selected = -1;
    play([this] {
        EXPECT_EQ(editor.windowTitle(), "Creating Garrison");
        // A new garrison's spin edits start at 0, so the number of presses is the value stored: 4
        // infantry and 2 militia.
        press_arrow(FACTOR_INFANTRY, 1, 4);
        press_arrow(FACTOR_MILITIA, 1, 2);
        EXPECT_EQ(editor.spin_edits[FACTOR_INFANTRY]->maximum(), 15);
        EXPECT_EQ(editor.spin_edits[FACTOR_MILITIA]->maximum(), 15);
        save_screenshot(editor.grab().toImage(), "unit_editor_garrison.png");
        EXPECT_TRUE(click(editor.Button1));
    });
    // The scenario uses only records 10 and 12, which leaves 0 as the lowest free one.
    const int garrison = 0;  // the first free unit record
    ASSERT_TRUE(unit_info.used(garrison));
    EXPECT_EQ(unit_info[garrison].area, kParis);
    EXPECT_EQ(factors(garrison, FACTOR_INFANTRY, COUNTER::factor_maximum), 15);
    EXPECT_EQ(factors(garrison, FACTOR_MILITIA, COUNTER::factor_maximum), 15);
    EXPECT_EQ(factors(garrison, FACTOR_INFANTRY, COUNTER::factor_current), 4);
    EXPECT_EQ(factors(garrison, FACTOR_MILITIA, COUNTER::factor_current), 2);
}

TEST_F(UnitEditorWindow, AnAreaWithoutACityGetsNoGarrison)
{
    unit_selected = -1;
    Edit_Area = kFields;
    // The click on OK has to land even here; the refusal shows only in the records, which must
    // still be the corps and the fleet alone.
    play([this] { EXPECT_TRUE(click(editor.Button1)); });
    for (int unit = 0; unit < kUnitCount; ++unit) EXPECT_EQ(unit_info.used(unit), unit == kCorps || unit == kFleet) << unit;
}

}  // namespace
}  // namespace ardensk::test
