// The builds and transfers dialog, headless: the arrow rules (capacity,
// the shared infantry and militia capacity, the port limit, the last
// factor), the budget and the fill, and what OK, a "no" to the builds
// question and Cancel leave in the treasury and manpower.
#include <gtest/gtest.h>

#include "dialogs/transfers.h"
#include "dialogs/xfer_dialog_view.h"
#include "model/areas/force_pools.h"
#include "rules/areas/port_ship_orders.h"
#include "support/case_print.h"
#include "transfer_fixture.h"

namespace ardensk::test {
namespace {

// Walks the transfers dialog through its view without drawing a window. A test first sets units,
// pools, money or phase, then calls setup_xfer, then opens the view; the view reflects the tables
// at that point, so later changes need a fresh setup and open. Arrow presses change the view and
// the pending xfer_amount, while the treasury and units are checked after OK or Cancel.
constexpr int kUp = 0;
constexpr int kDown = 1;

// Refused presses do not stop the loop, so a test can press far past a limit and read the limit
// from the count. Column numbers start at 1 for the arrows, whereas view.columns starts at 0,
// hence the "- 1" wherever a test indexes the array with column_of.
class XferDialog : public TransferTest {
protected:
    // Presses the column's arrow n times; the steps taken.
    int press(int column, int button, int times)
    {
        // Counts accepted steps, not presses: ten presses against a room of four return 4.
        int taken = 0;
        for (int i = 0; i < times; ++i)
            if (press_xfer_arrow(view, column, button)) ++taken;
        return taken;
    }
    // The column that shows the factor type, from 1; 0 when none does.
    int column_of(int type) const
    {
        for (int k = 0; k < view.column_count; ++k)
            if (view.columns[k].type == type) return k + 1;
        // Zero is no valid column, so a caller that indexes view.columns with the result less 1
        // must know that the type is shown.
        return 0;
    }
    XferDialogView view;
};

TEST_F(XferDialog, AUnitAtItsMaximumTakesNoMoreOfThatType)
{
    // The pairs are current and maximum factors: cavalry stands at 4 of 4, so the first press up
    // must already be refused and the shown value must stay 4.
    factors(kXfCorps, {{FACTOR_CAVALRY, 4, 4}});
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    view = open_xfer_dialog(kXfFrance);
    EXPECT_EQ(view.title, "Adding Reinforcements To Unit");
    EXPECT_EQ(view.from_name, "Reinforcement Pool");
    EXPECT_EQ(press(column_of(FACTOR_CAVALRY), kUp, 1), 0);
    EXPECT_EQ(view.columns[column_of(FACTOR_CAVALRY) - 1].upper_value, "4");
}

TEST_F(XferDialog, InfantryAndMilitiaShareTheUnitsCapacity)
{
    // Infantry alone could still grow from 6 to 10, and militia has a pool to draw on. The shared
    // ceiling of 10 therefore decides: four militia fill it, and the infantry arrow is then
    // refused although infantry is below its own maximum.
    factors(kXfCorps, {{FACTOR_INFANTRY, 6, 10}});
    force_pool_add(kXfFrance, 1, FACTOR_MILITIA, 6);
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    view = open_xfer_dialog(kXfFrance);
    EXPECT_EQ(press(column_of(FACTOR_MILITIA), kUp, 10), 4) << "10 less the 6 infantry";
    EXPECT_EQ(press(column_of(FACTOR_INFANTRY), kUp, 1), 0);
    ASSERT_EQ(xfer_dialog_ok(view), kXferResultOk);
    EXPECT_EQ(unit_info[kXfCorps].factors[FACTOR_MILITIA][COUNTER::factor_current], 4);
    EXPECT_EQ(get_pool_factors(kXfFrance, FACTOR_MILITIA), 6);
}

TEST_F(XferDialog, OutsideTheSetupThePoolGetsBackOnlyWhatThisTransferTook)
{
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    view = open_xfer_dialog(kXfFrance);
    const int infantry = column_of(FACTOR_INFANTRY);
    // Nothing has been moved yet, so a press down would hand back factors the unit held before the
    // dialog opened, and it is refused.
    EXPECT_EQ(press(infantry, kDown, 1), 0);
    EXPECT_EQ(press(infantry, kUp, 2), 2);
    // Five presses down undo just the two steps taken up; both sides then show their opening
    // values again, 2 in the unit and 6 in the pool.
    EXPECT_EQ(press(infantry, kDown, 5), 2);
    EXPECT_EQ(view.columns[infantry - 1].upper_value, "2");
    EXPECT_EQ(view.columns[infantry - 1].lower_value, "6");
}

// The expected count is five per port size less the ships building: size 2 with 7 building gives
// 10 - 7 = 3, and size 0 gives no room at all.
struct PortCase {
    int port_size;
    int building;  ///< ships in the port's pool, whatever their turn
    int accepted;  ///< heavy ships the arrow orders
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PortCase. It prints the inputs that tell the cases apart and leaves out the expected count.
void PrintTo(const PortCase& c, std::ostream* os)
{
    print_fields(os, "port_size", c.port_size, "building", c.building);
}

class PortLimit : public XferDialog, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortLimit, ThePortHoldsFivePerSizeWithWhatIsBuildingAndWhatIsOrdered)
{
    const PortCase c = GetParam();
    ainfo[kXfBrest].port = static_cast<std::uint8_t>(c.port_size);
    // Enough money that the port, not the budget, is what stops the twenty presses.
    nation_info[kXfFrance].money = 1000;
    // The ships building are light and due five turns ahead, while the order is for heavy ships,
    // so the case also shows that the limit spans both ship types and later turns.
    if (c.building > 0) area_pool_add(kXfBrest, kXfTurn + 5, FACTOR_LIGHT_SHIPS, c.building);
    setup_xfer(kXfFrance, XTbuildships, -1, kXfBrest);
    view = open_xfer_dialog(kXfFrance);
    EXPECT_EQ(view.title, "Ship Building");
    EXPECT_EQ(press(column_of(FACTOR_HEAVY_SHIPS), kUp, 20), c.accepted);
    EXPECT_EQ(nation_info[kXfFrance].xfer_count, c.accepted);
    // The largest accepted count is 5, so at least fifteen of the twenty presses are refused and a
    // message must be there before back() is read.
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages.back().text, "Cannot Build Any More Ships In This Area!");
}

INSTANTIATE_TEST_SUITE_P(XferDialog, PortLimit,
                         ::testing::Values(PortCase{1, 0, 5}, PortCase{1, 4, 1}, PortCase{1, 5, 0}, PortCase{2, 7, 3},
                                           PortCase{3, 14, 1}, PortCase{0, 0, 0}));

TEST_F(XferDialog, AShipTakenBackWithTheDownArrowMayBeOrderedAgain)
{
    area_pool_add(kXfBrest, kXfTurn + 5, FACTOR_LIGHT_SHIPS, 4);
    setup_xfer(kXfFrance, XTbuildships, -1, kXfBrest);
    view = open_xfer_dialog(kXfFrance);
    const int heavy = column_of(FACTOR_HEAVY_SHIPS);
    // Four ships are building, so one of the two presses is taken and fills the port at five.
    // Taking that ship back must free both its place and its $6, or the last press up would fail.
    EXPECT_EQ(press(heavy, kUp, 2), 1);
    EXPECT_EQ(press(heavy, kDown, 1), 1);
    EXPECT_EQ(nation_info[kXfFrance].money, 40) << "the budget is the dialog's until OK";
    EXPECT_EQ(view.money, "40");
    EXPECT_EQ(press(heavy, kUp, 1), 1);
    EXPECT_EQ(view.money, "34");
}

class LastFactor : public XferDialog, public ::testing::WithParamInterface<int> {};

TEST_P(LastFactor, InALandPhaseACorpsKeepsItsLastFactorAGarrisonMayHandItOn)
{
    const int phase = GetParam();
    play_phase(phase);
    // With no cavalry, the single infantry is the last factor of the whole corps, not merely the
    // last of its type.
    factors(kXfCorps, {{FACTOR_INFANTRY, 1, 10}, {FACTOR_CAVALRY, 0, 4}});
    setup_xfer(kXfFrance, XTunittounit, kXfCorps, kXfSecond);
    view = open_xfer_dialog(kXfFrance);
    const bool land_phase = phase == PHASE_LAND_MOVE || phase == PHASE_LAND_COMBAT;
    // The builds phase is the counterpart: there the same corps may give up its last factor.
    EXPECT_EQ(press(column_of(FACTOR_INFANTRY), kUp, 1), land_phase ? 0 : 1);

    const int garrison = add_garrison(6);
    factors(garrison, {{FACTOR_INFANTRY, 1, 15}});
    // The second transfer is set up and opened anew, so the garrison is judged on its own; its
    // last factor moves in all three phases.
    setup_xfer(kXfFrance, XTunittounit, garrison, kXfSecond);
    view = open_xfer_dialog(kXfFrance);
    EXPECT_EQ(press(column_of(FACTOR_INFANTRY), kUp, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(XferDialog, LastFactor, ::testing::Values(PHASE_LAND_MOVE, PHASE_LAND_COMBAT, PHASE_BUILDS));

TEST_F(XferDialog, AStepBackToWhereTheColumnStartedIsAlwaysAllowed)
{
    play_phase(PHASE_LAND_MOVE);
    factors(kXfCorps, {{FACTOR_INFANTRY, 1, 10}, {FACTOR_CAVALRY, 1, 4}});
    // The receiving corps starts empty, which makes the later step down end in an empty unit, the
    // very state the last factor rule otherwise refuses.
    factors(kXfSecond, {{FACTOR_INFANTRY, 0, 10}, {FACTOR_CAVALRY, 0, 4}, {FACTOR_ARTILLERY, 0, 2}});
    setup_xfer(kXfFrance, XTunittounit, kXfCorps, kXfSecond);
    view = open_xfer_dialog(kXfFrance);
    const int cavalry = column_of(FACTOR_CAVALRY);
    EXPECT_EQ(press(cavalry, kUp, 1), 1) << "the first corps keeps its infantry";
    EXPECT_EQ(press(column_of(FACTOR_INFANTRY), kUp, 1), 0) << "and so its last factor";
    // The second corps would be left empty, but the column goes back to
    // where it started.
    EXPECT_EQ(press(cavalry, kDown, 1), 1);
    // One step up and one down leave a net amount of zero, so the transfer is back at its start.
    EXPECT_EQ(xfer_amount[FACTOR_CAVALRY], 0);
}

TEST_F(XferDialog, TheFillOrdersWhatTheTreasuryPaysAndTheArrowCanTakeItBack)
{
    nation_info[kXfFrance].money = 10;
    setup_xfer(kXfFrance, XTbuildland, -1, kXfFrance);
    // Cavalry costs $4 and one man: it is left as the only type to build.
    for (int t : {FACTOR_INFANTRY, FACTOR_MILITIA, FACTOR_ARTILLERY}) xfer_enabled[t] = 0;
    // The view takes its columns from xfer_enabled, so the flags have to be cleared after
    // setup_xfer and before this call to leave cavalry in the first column.
    view = open_xfer_dialog(kXfFrance);
    ASSERT_EQ(view.columns[0].type, FACTOR_CAVALRY);
    fill_xfer_column(view);
    // With $10 and $4 a factor the fill stops at two: $8 is spent, $2 remains and does not pay for
    // a third. The press down then returns $4, which makes $6.
    EXPECT_EQ(xfer_amount[FACTOR_CAVALRY], 2);
    EXPECT_EQ(view.money, "2");
    EXPECT_EQ(view.manpower, "8");
    EXPECT_EQ(press(1, kDown, 1), 1);
    EXPECT_EQ(view.money, "6");
}

TEST_F(XferDialog, TheFillOfAFactorThatCostsNothingStops)
{
    // Zero in all three rows means that no order lowers the budget, so a fill that ran until the
    // money was gone would have no end. The expected result is that nothing is ordered.
    RulesTableBuilder cost(0, "Unitcost");
    cost.rows({"Cost", "Manpower", "Time"}).columns({"Guard", "Infantry"});
    for (int type = 0; type < 2; ++type)
        for (int row = 0; row < 3; ++row) cost.cell(row, type, "0");
    setup_xfer(kXfFrance, XTbuildland, -1, kXfFrance);
    view = open_xfer_dialog(kXfFrance);
    fill_xfer_column(view);
    EXPECT_EQ(xfer_amount[view.columns[0].type], 0);
}

TEST_F(XferDialog, EveryEnabledTypeGetsAColumn)
{
    scenario.unit(8, "Grand Army", kXfFrance, 0, kXfParis, 0);
    factors(8, {{FACTOR_GUARD, 0, 2}, {FACTOR_INFANTRY, 0, 10}, {FACTOR_MILITIA, 0, 10}, {FACTOR_CAVALRY, 0, 4},
                {FACTOR_ARTILLERY, 1, 2}, {FACTOR_HEAVY_SHIPS, 1, 2}});
    force_pool_add(kXfFrance, 1, FACTOR_GUARD, 1);
    setup_xfer(kXfFrance, XTpooltounit, -1, 8);
    view = open_xfer_dialog(kXfFrance);
    EXPECT_EQ(view.column_count, 6);
    EXPECT_EQ(view.columns[5].type, FACTOR_HEAVY_SHIPS);
    EXPECT_EQ(view.columns[5].hint, "Heavy Ships");
}

TEST_F(XferDialog, AFullUnitWithNothingToGiveBackSaysSoInsteadOfOpening)
{
    factors(kXfCorps, {{FACTOR_INFANTRY, 10, 10}, {FACTOR_MILITIA, 0, 0}, {FACTOR_CAVALRY, 4, 4}});
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    // An enabled type alone does not mean there is something to move, so the fullness check is
    // needed on top of this one.
    ASSERT_EQ(any_xfer_type_enabled(), 1);
    EXPECT_TRUE(xfer_nothing_to_move());
    EXPECT_EQ(xfer_nothing_to_move_text(), "I Corps Is Full.");
    // One free cavalry place, 3 of 4, is enough for the dialog to open; setup_xfer runs again so
    // that the answer rests on the new factors.
    factors(kXfCorps, {{FACTOR_CAVALRY, 3, 4}});
    setup_xfer(kXfFrance, XTpooltounit, -1, kXfCorps);
    EXPECT_FALSE(xfer_nothing_to_move());
}

// How the builds dialog is left, and for whom.
struct CloseCase {
    const char* name;
    int nation;
    bool ok;      ///< OK pressed (else Cancel)
    int answer;   ///< the answer to "Builds CANNOT Be Changed."
    // A "no" or "cancel" to the question gives the Cancel result even though OK was pressed.
    int result;
    bool written;  ///< the builds reach the force pool
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingTheBuilds : public XferDialog, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTheBuilds, PaysOnlyForBuildsWrittenAndPutsTheTreasuryBackExactlyOtherwise)
{
    const CloseCase c = GetParam();
    // A reference into the live table, so the checks after closing read what the dialog left
    // there.
    NATION& n = nation_info[c.nation];
    n.money = 30;
    n.manpower = 7;
    n.manpower_reserve = 5;
    scenario.unit(9, "Corps", c.nation, 0, kXfParis, 0);
    factors(9, {{FACTOR_INFANTRY, 1, 10}});
    // The Cancel rows also hold a yes, so in those rows it is the button and not the answer that
    // keeps the builds out.
    seam.answer(c.answer);
    setup_xfer(c.nation, XTbuildland, -1, c.nation);
    view = open_xfer_dialog(c.nation);
    EXPECT_EQ(press(column_of(FACTOR_INFANTRY), kUp, 3), 3);  // $3 and 1 man each
    const bool prussia = c.nation == kXfPrussia;
    EXPECT_EQ(view.manpower, prussia ? "2" : "4") << "a human Prussia builds from its reserve";
    const int result = c.ok ? xfer_dialog_ok(view) : xfer_dialog_cancel(view);
    EXPECT_EQ(result, c.result);
    // Three infantry at $3 cost $9, so 30 becomes 21 when the builds are written and stays 30
    // otherwise. The three men come from manpower, 7 to 4, or for Prussia from the reserve, 5 to
    // 2, with the other figure untouched.
    EXPECT_EQ(n.money, c.written ? 21 : 30);
    EXPECT_EQ(n.manpower, prussia ? 7 : (c.written ? 4 : 7));
    EXPECT_EQ(n.manpower_reserve, prussia ? (c.written ? 2 : 5) : 5);
    // The -1 counts the pool over all turns. France already has 15 infantry there, which are
    // subtracted to leave the new builds alone.
    EXPECT_EQ(force_pool_count(c.nation, -1, FACTOR_INFANTRY) - (c.nation == kXfFrance ? 15 : 0), c.written ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    XferDialog, ClosingTheBuilds,
    ::testing::Values(CloseCase{"France OK yes", kXfFrance, true, ANSWER_YES, kXferResultOk, true},
                      CloseCase{"France OK no", kXfFrance, true, ANSWER_NO, kXferResultCancel, false},
                      CloseCase{"France OK cancel", kXfFrance, true, ANSWER_CANCEL, kXferResultCancel, false},
                      CloseCase{"France Cancel", kXfFrance, false, ANSWER_YES, kXferResultCancel, false},
                      CloseCase{"Prussia OK yes", kXfPrussia, true, ANSWER_YES, kXferResultOk, true},
                      CloseCase{"Prussia OK no", kXfPrussia, true, ANSWER_NO, kXferResultCancel, false},
                      CloseCase{"Prussia Cancel", kXfPrussia, false, ANSWER_YES, kXferResultCancel, false}));

TEST_F(XferDialog, OkHaltsBothUnitsOfAUnitToUnitTransfer)
{
    setup_xfer(kXfFrance, XTunittounit, kXfCorps, kXfSecond);
    view = open_xfer_dialog(kXfFrance);
    EXPECT_EQ(view.title, "Unit To Unit Transfer");
    EXPECT_EQ(press(column_of(FACTOR_INFANTRY), kUp, 1), 1);
    EXPECT_EQ(xfer_dialog_ok(view), kXferResultOk);
    // The one factor moved takes the giver from 2 to 1 and the receiver from 5 to 6.
    EXPECT_EQ(unit_info[kXfCorps].factors[FACTOR_INFANTRY][COUNTER::factor_current], 1);
    EXPECT_EQ(unit_info[kXfSecond].factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
    EXPECT_EQ(unit_info[kXfCorps].move_flag, 1);
    EXPECT_EQ(unit_info[kXfSecond].move_flag, 1);
}

}  // namespace
}  // namespace ardensk::test
