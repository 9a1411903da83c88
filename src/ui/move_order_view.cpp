/*
 * Fills the order-of-play dialog from the model and hands arrow presses back to it. The order
 * itself stays in the model, so rows and selection are rebuilt after a press rather than edited
 * here.
 */
#include "ui/move_order_view.h"

#include "dialogs/move_order_choice.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/session/bounded_text.h"
#include "model/session/diplomatic_labels.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"

namespace ardensk {

namespace {

constexpr int kHolderLabelLine = 103;

void fill_rows(MoveOrderDialog& dialog)
{
    dialog.rows.clear();
    dialog.selected = -1;
    const int places = count_nations_of_kind(NATION_KIND_MAJOR);
    for (int place = 0; place < places; ++place) {
        const int nation = nation_at_play_position(dialog.index, place);
        if (nation == dialog.holder) dialog.selected = place;
        dialog.rows.emplace_back(nation_name_of(nation));
    }
}

}  // namespace

MoveOrderDialog open_move_order(int index)
{
    MoveOrderDialog dialog;
    dialog.index = index;
    dialog.holder = move_order_holder(index);
    // Returning here keeps phase_defs from being indexed with an index that has no holder.
    if (dialog.holder == -1) return dialog;
    dialog.holder_line = bounded_text("%s %s", nation_name_of(dialog.holder), label_line(kHolderLabelLine));
    dialog.phase_name = phase_defs[index].name;
    fill_rows(dialog);
    return dialog;
}

bool press_move_order_arrow(MoveOrderDialog& dialog, int step)
{
    // Read afresh, so a holder gone since the dialog opened means no move.
    dialog.holder = move_order_holder(dialog.index);
    if (dialog.holder == -1) return false;
    const int last = static_cast<int>(dialog.rows.size()) - 1;
    // Uses the selection of the last fill: with seven rows, down stops at row 6, up at row 0.
    const bool blocked = (step < 0 && dialog.selected == 0) || (step > 0 && dialog.selected == last);
    if (!blocked) move_order_one_place(dialog.index, step < 0 ? -1 : 1);
    fill_rows(dialog);
    return true;
}

}  // namespace ardensk
