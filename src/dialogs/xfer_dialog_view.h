// The builds and transfers dialog, headless: what each column shows for the
// prepared transfer state, the rules that allow or refuse an arrow step,
// the steps themselves with the builds budget, the fill, OK and Cancel.
#pragma once

#include <string>

#include "dialogs/transfers.h"

namespace ardensk {

/// Columns the dialog can show: one per factor type, so that no enabled
/// type is left without one.
inline constexpr int kXferColumns = kXferTypes;

/// Results of the dialog, as its caller reads them.
inline constexpr int kXferResultOk = 1;
inline constexpr int kXferResultCancel = 2;

/// One column: a factor type's pictures, its two values and its up-down.
struct XferColumn {
    bool shown = false;
    int type = -1;             ///< factor type 0..7
    std::string upper_value;   ///< the destination's amount
    std::string lower_value;   ///< the source's value, or the cost "$/men/months" of a build
    std::string picture;       ///< game path of the type's picture
    std::string hint;          ///< the type's name
    int position = 0;          ///< the up-down's position (steps taken since opening)
    int lowest = 0;            ///< the up-down's range: -available .. limit, 16-bit
    int highest = 0;
};

/// What the dialog shows, from the transfer state and its Tag nation.
struct XferDialogView {
    int tag = -1;                  ///< the nation the dialog works for
    std::string title;             ///< "Adding Reinforcements To Unit" ...
    std::string upper_caption;     ///< "Factors" or "Ships"
    std::string lower_caption;     ///< "Factors", "Ships" or "Cost ($/Men/Months)"
    std::string to_picture;        ///< game path of the destination's picture
    std::string to_name;
    bool source_shown = false;     ///< the source's picture, name and "FROM:" (transfers only)
    std::string from_picture;
    std::string from_name;
    bool budget_shown = false;     ///< the money and manpower lines (builds only)
    std::string money;             ///< the budget's money still free
    std::string manpower;          ///< the budget's manpower still free
    int column_count = 0;          ///< columns shown, from the first
    XferColumn columns[kXferColumns];
};

/// Opens the dialog for the Tag nation over the prepared transfer state:
/// the treasury and manpower (a human Prussia: its reserve) are kept to be
/// put back, the ships ordered counted from 0, the budget loaded, and one
/// column shown per enabled type in type order.
XferDialogView open_xfer_dialog(int tag);

/// True when no column of a transfer (not a build) allows a step either
/// way, so that the dialog would open with nothing to move.
bool xfer_nothing_to_move();

/// The message that says why nothing can move: "<unit> Is Full." when
/// every enabled type is at its limit, else "Nothing Can Be Moved Into
/// <unit>.". Empty for builds.
std::string xfer_nothing_to_move_text();

/// Whether the arrow step of the column (1..8) in the direction (1 up, 2
/// down, 0 none = down) is allowed by the bounds and rules of the transfer;
/// a build's allowed step also counts into its available value. A refused
/// ship order in a full port says so to the current nation.
bool check_xfer_step(int column, int direction);

/// Whether a unit-to-unit step of a land move or land combat phase leaves
/// a corps or fleet with factors: false when the step would take its last
/// factor (garrisons and depots may be emptied).
bool check_unit_emptying(int column, int direction);

/// Applies the step of the column (button 0 up, 1 down) to the transfer
/// state and the builds budget.
void apply_xfer_step(int column, int button);

/// A press of the column's arrow (button 0 up, 1 down) as the player makes
/// it: checked, applied and shown. True when the step was taken.
bool press_xfer_arrow(XferDialogView& view, int column, int button);

/// A click on the first column's upper picture: for a build, as many
/// factors of its type as the budget pays (and the port holds), each one
/// ordered as an arrow step would; for a transfer only the values shown
/// again.
void fill_xfer_column(XferDialogView& view);

/// OK: the budget written into the Tag nation; for builds with anything
/// ordered the player is asked "Builds CANNOT Be Changed." / "Proceed?",
/// and only a yes writes them (any other answer puts the treasury and
/// manpower back and gives Cancel). Then every enabled type is handed to
/// update_xfer. Unit-to-unit transfers halt both units. The dialog's result.
int xfer_dialog_ok(XferDialogView& view);

/// Cancel: the treasury and manpower as they were at opening; nothing of
/// the transfer is written. kXferResultCancel.
int xfer_dialog_cancel(XferDialogView& view);

}  // namespace ardensk
