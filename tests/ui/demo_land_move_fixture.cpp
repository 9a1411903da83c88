/*
 * Starts each fixture test at France's land movement and brings the map up to date on request.
 */
#include "demo_land_move_fixture.h"

#include <QApplication>

#include "ui/forms/map_form.h"

namespace ardensk::test {

void FrenchLandMoveTest::SetUp()
{
    ASSERT_TRUE(program.windows_made);
    program.seam.default_answer = ANSWER_YES;
    ASSERT_TRUE(start_french_land_move(map));
}

void FrenchLandMoveTest::show_map()
{
    map.show_running_game();
    QApplication::processEvents();
}

gui::SpeedButton* FrenchLandMoveTest::phase_button_of(const std::string& action)
{
    // Qualified, because the member's own name hides the free function.
    return test::phase_button_of(map, action);
}

}  // namespace ardensk::test
