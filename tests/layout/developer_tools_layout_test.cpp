// The layout check of the developer dialog and of the unit editor in both
// of its uses, each shown over a small scenario with a unit or an area
// selected.
#include <gtest/gtest.h>

#include <QApplication>

#include "layout_expectation.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "ui/forms/developer_dialog_form.h"
#include "ui/forms/unit_editor_form.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr int kParis = 31;
constexpr int kCorps = 10;

class DeveloperToolsLayout : public ContextTest {
protected:
    DeveloperToolsLayout()
    {
        test::ensure_qt_application();
        b.nation(0, "France", NATION_KIND_MAJOR);
        b.province(0, "Ile", 0);
        AINFO& paris = b.land_area(kParis, "Paris", 0, 0);
        paris.city_size = 3;
        b.unit_class(1, "Corps", UNIT_KIND_CORPS, 0);
        set_unit_factors(b.unit(kCorps, "FR I Corps", 0, 1, kParis, 0),
                         {{FACTOR_GUARD, 2}, {FACTOR_INFANTRY, 6}, {FACTOR_MILITIA, 1}, {FACTOR_CAVALRY, 2},
                          {FACTOR_ARTILLERY, 1}});
        game_state.current_nation = 0;
        Edit_Area = kParis;
    }

    // Shows the window modally and checks its layout under `what`.
    void check(gui::Form& window, const std::string& what)
    {
        bool seen = false;
        test::when_modal_opens([&] {
            seen = true;
            test::expect_no_layout_faults(window, what);
            window.close_modal(gui::MODAL_CANCEL);
        });
        window.show_modal();
        EXPECT_TRUE(seen);
    }

    ScriptedSeam seam;
    ScenarioBuilder b;
};

TEST_F(DeveloperToolsLayout, TheDeveloperDialogHasNoLayoutFaults)
{
    unit_selected = kCorps;
    TCheater dialog;
    check(dialog, "developer_dialog");
}

TEST_F(DeveloperToolsLayout, TheUnitEditorHasNoLayoutFaultsEditingAUnitOrCreatingAGarrison)
{
    Tuniteditor editor;
    unit_selected = kCorps;
    check(editor, "unit_editor_edit");
    unit_selected = -1;
    check(editor, "unit_editor_garrison");
}

}  // namespace
}  // namespace ardensk
