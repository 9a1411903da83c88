// A field corps handing factors to its city's garrison through the garrison
// command, headless: the garrison made for it, and each refusal.
#include "ui/garrison_transfer.h"

#include "map_action_fixture.h"
#include "model/areas/box_queries.h"
#include "ui/unit_pick_list.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 1;
constexpr int kOther = 2;

class GarrisonTransfer : public MapActionTest {
protected:
    // A yes answer alone does not settle a transfer: the recording window also plays the transfer
    // dialog, which a test can set to cancel through xfer_play.
    GarrisonTransfer() { seam.default_answer = ANSWER_YES; }
};

// The garrison is made with room for 15, so the corps sets the limit: it gives five of its six
// infantry and keeps one. The selection returns to the corps, whose move flag is set so that it
// has finished moving.
TEST_F(GarrisonTransfer, ACorpsFillsTheGarrisonMadeForItAndBothAreHalted)
{
    COUNTER& corps = place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("addtogarrison");
    const int garrison = find_nation_garrison_in_area(kFrance, kParis);
    ASSERT_NE(garrison, -1) << status();
    EXPECT_EQ(unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_maximum], 15);
    // In a land phase the corps keeps its last factor.
    EXPECT_EQ(unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_current], 5);
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 1);
    EXPECT_EQ(unit_selected, kCorps);
    EXPECT_EQ(corps.move_flag, 1);
}

// The garrison exists before the transfer is offered, so cancelling has to remove it again. The
// corps keeps all six factors and stays selected.
TEST_F(GarrisonTransfer, ADeclinedTransferTakesTheEmptyNewGarrisonAwayAgain)
{
    place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    window.xfer_play = RecordingMapWindow::XferPlay::cancel;
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("addtogarrison");
    EXPECT_EQ(find_nation_garrison_in_area(-1, kParis), -1);
    EXPECT_EQ(unit_selected, kCorps);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
}

// The depot is a second possible receiver, so the command cannot hand anything over at once. It
// opens the popup and waits for a pick to finish the transfer.
TEST_F(GarrisonTransfer, AUnitStandingWithADepotChoosesInThePopupWhatTakesItsFactors)
{
    constexpr int kGarrison = 3;
    place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
    place(s, kOther, kFrance, kDepotClass, kParis, AREALOC_FIELD_FIRST);
    COUNTER& garrison = place(s, kGarrison, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 15}});
    garrison.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    unit_selected = kCorps;
    Edit_Area = kParis;
    run("addtogarrison");
    // Between the command and the pick these globals hold the pending transfer: the mode, the
    // garrison, the other unit and the corps that gives. Nothing is selected meanwhile, so the
    // corps can be found again only through previous_unit_selected.
    EXPECT_EQ(map_action_mode, MAP_MODE_ADD_GARRISON);
    EXPECT_EQ(action_arg1, kGarrison);
    EXPECT_EQ(action_arg2, kOther);
    EXPECT_EQ(previous_unit_selected, kCorps);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(window.count("unit pick"), 1);

    // Picking the garrison hands the corps' factors to it.
    int row = 0;
    while (row < 30 && unit_pick_row(row).unit != kGarrison) ++row;
    // The search stops at 30 rows, so a garrison missing from the list fails here instead of being
    // picked by a wrong row.
    ASSERT_LT(row, 30);
    on_unit_list_pick(window, row);
    // The garrison has room for 13 more, so the corps' five spare factors all fit: 2 + 5 = 7.
    EXPECT_EQ(garrison.factors[FACTOR_INFANTRY][COUNTER::factor_current], 7) << "all but the corps' last factor";
    EXPECT_EQ(map_action_mode, 0);
    EXPECT_EQ(unit_selected, kCorps);
}

class GarrisonBuildPick : public GarrisonTransfer {
protected:
    // A corps with a depot in Paris, which has no garrison, runs the
    // garrison command: the popup's item that builds one, or -1.
    int build_garrison_item()
    {
        // Unlike the test above, no garrison is placed, so the popup can list only the depot and
        // the offer to build.
        place(s, kCorps, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 6}});
        place(s, kOther, kFrance, kDepotClass, kParis, AREALOC_FIELD_FIRST);
        unit_selected = kCorps;
        Edit_Area = kParis;
        run("addtogarrison");
        for (int row = 0; row < unit_pick_count(); ++row)
            if (unit_pick_caption(row) == "Build Garrison") return row;
        return -1;
    }
};

TEST_F(GarrisonBuildPick, WithADepotAndNoGarrisonThePopupOffersToBuildOneThatTakesTheFactors)
{
    const int row = build_garrison_item();
    ASSERT_NE(row, -1);
    EXPECT_EQ(map_action_mode, MAP_MODE_ADD_GARRISON);
    // The -1 stands for a garrison that does not exist yet; it is built when its row is picked.
    EXPECT_EQ(action_arg1, -1);
    EXPECT_EQ(window.count("unit pick"), 1);
    EXPECT_EQ(unit_pick_count(), 2) << "the depot and the garrison to build";
    EXPECT_EQ(unit_pick_row(row).text, kCreateGarrisonText);
    // This row is an offer and not a unit on the map, so it is not drawn as a counter.
    EXPECT_FALSE(unit_pick_row(row).counter);

    on_unit_list_pick(window, row);
    const int garrison = find_nation_garrison_in_area(kFrance, kParis);
    ASSERT_NE(garrison, -1) << status();
    EXPECT_EQ(unit_info[garrison].factors[FACTOR_INFANTRY][COUNTER::factor_current], 5);
    EXPECT_EQ(unit_info[kCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 1);
    EXPECT_EQ(map_action_mode, 0);
    EXPECT_EQ(unit_selected, kCorps);
}

// The row to build a garrison has a meaning only while the command's mode is set. With the mode
// cleared, a late pick must neither select a unit nor create a garrison.
TEST_F(GarrisonBuildPick, TheGarrisonToBuildIsNoUnitToPickOutsideTheGarrisonCommand)
{
    const int row = build_garrison_item();
    ASSERT_NE(row, -1);
    map_action_mode = 0;  // the mode went before the pick came
    on_unit_list_pick(window, row);
    EXPECT_EQ(unit_selected, -1);
    EXPECT_EQ(find_nation_garrison_in_area(-1, kParis), -1);
}

// Each value spoils one condition of a transfer that would otherwise go through in Paris.
enum class Setup { elsewhere, cossack, no_city, enemy_in_city, foreign_garrison, no_factors };

struct RefusalCase {
    const char* name;
    Setup setup;
    int error;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class GarrisonTransferRefusals : public GarrisonTransfer, public ::testing::WithParamInterface<RefusalCase> {};

// Calls the transfer directly, without going through the named command, and reads the error number
// from the status line.
TEST_P(GarrisonTransferRefusals, ShowTheirErrorAndMakeNoGarrison)
{
    const RefusalCase c = GetParam();
    // Lorraine serves two cases: as the area without a city, and as the place of a corps that is
    // not in the edited area, Paris.
    const int area = c.setup == Setup::no_city ? kLorraine : kParis;
    // The corps still has two cavalry when its infantry is 0, so the refusal shows that cavalry
    // alone is nothing a garrison can take.
    const int infantry = c.setup == Setup::no_factors ? 0 : 4;
    COUNTER& corps = place(s, kCorps, kFrance, kCorpsClass, c.setup == Setup::elsewhere ? kLorraine : area,
                           AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, infantry}, {FACTOR_CAVALRY, 2}});
    // The unit keeps the class of an ordinary corps; only its type code makes it a Cossack.
    if (c.setup == Setup::cossack) set_text(corps.type_code, kCossackCode);
    if (c.setup == Setup::enemy_in_city)
        place(s, kOther, kBritain, kCorpsClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    // A foreign garrison in the city gets error 24, where the enemy corps in the same place gets
    // 33.
    if (c.setup == Setup::foreign_garrison)
        place(s, kOther, kPrussia, kGarrisonClass, kParis, AREALOC_CITY_FIRST, {{FACTOR_INFANTRY, 2}});
    unit_selected = kCorps;
    Edit_Area = area;
    transfer_unit_to_garrison(window);
    EXPECT_EQ(status_line().error_number, c.error) << c.name;
    // Only a French garrison is looked for, so the Prussian one placed by its own case does not
    // disturb the check.
    EXPECT_EQ(find_nation_garrison_in_area(kFrance, area), -1) << c.name;
}

// The error numbers all differ, so one refusal cannot pass for another.
INSTANTIATE_TEST_SUITE_P(MapActions, GarrisonTransferRefusals,
                         ::testing::Values(RefusalCase{"a corps not in the area", Setup::elsewhere, 29},
                                           RefusalCase{"a Cossack", Setup::cossack, 71},
                                           RefusalCase{"an area without a city", Setup::no_city, 12},
                                           RefusalCase{"an enemy in the city", Setup::enemy_in_city, 33},
                                           RefusalCase{"another nation's garrison", Setup::foreign_garrison, 24},
                                           RefusalCase{"nothing to hand over", Setup::no_factors, 85}));

}  // namespace
}  // namespace ardensk
