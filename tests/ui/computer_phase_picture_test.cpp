// The loading picture over the map while the computer plays, on the demo
// data with France and Great Britain human: France ends its land movement
// with the end-phase button, and every part the computer then plays until
// Great Britain's turn is painted with the picture standing over the map;
// once the human seat is reached the map shows again. The picture stands
// for each computer part however short, so a part taking longer than half
// a second always has it; no clock is read here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <set>
#include <string>

#include "demo_hot_seat.h"
#include "demo_land_move.h"
#include "demo_program.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/store/store.h"
#include "platform/gui/bitmap.h"
#include "platform/gui/controls.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/loading_bar_layout.h"
#include "ui_support.h"
#include "windows/player_clicks.h"

namespace ardensk {
namespace {

constexpr const char* kLoadingPicture = ".\\Graphics\\ui\\windows\\loading.bmp";

// Whether the map's surface holds the loading picture where it is centred:
// its top and bottom rows, which the caption in its middle leaves alone.
bool picture_stands(gui::PaintBox& surface_box, const gui::Bitmap& picture)
{
    const QImage& surface = surface_box.surface();
    const LoadingBarLayout l =
        loading_bar_layout(-1, -1, 0, 0, surface.width(), surface.height(), picture.width(), picture.height());
    for (int row : {0, picture.height() - 1}) {
        for (int x = 0; x < picture.width(); ++x) {
            if (surface.pixel(l.x + x, l.y + row) != picture.image().pixel(x, row)) return false;
        }
    }
    return true;
}

// Looks at the map's surface each time it is painted and notes the nation
// playing when the picture stands on it, and the computer nations whose
// part painted the map twice running without it (the map drawn again in
// the middle of a part, then the part's end).
class PaintWatch : public QObject {
public:
    PaintWatch(gui::PaintBox& surface, const gui::Bitmap& picture) : surface_(surface), picture_(picture)
    {
        surface_.installEventFilter(this);
    }
    ~PaintWatch() override { surface_.removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    std::set<int> with_picture;
    std::set<int> shown_without_picture;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &surface_ && event->type() == QEvent::Paint) {
            const int nation = game_state.current_nation;
            const bool stands = picture_stands(surface_, picture_);
            if (stands) with_picture.insert(nation);
            else if (nation == last_nation_ && !last_stood_ && is_computer_player(nation) == 1)
                shown_without_picture.insert(nation);
            last_nation_ = nation;
            last_stood_ = stands;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    gui::PaintBox& surface_;
    const gui::Bitmap& picture_;
    int last_nation_ = -1;
    bool last_stood_ = false;
};

TEST(ComputerPhasePicture, EveryComputerPartAfterTheEndPhaseButtonIsPaintedUnderTheLoadingPicture)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    ASSERT_TRUE(test::start_french_land_move(map));
    gui::Bitmap picture;
    ASSERT_TRUE(picture.load(kLoadingPicture));
    ASSERT_FALSE(picture_stands(*map.map_surface, picture)) << "no picture while France moves";

    std::set<int> played;
    {
        PaintWatch watch(*map.map_surface, picture);
        ASSERT_TRUE(test::click(test::toolbar_button_of(map, "endphase")));
        ASSERT_EQ(game_state.current_nation, test::kDemoBritain);
        played = watch.with_picture;
        for (int nation : watch.shown_without_picture)
            ADD_FAILURE() << "nation " << nation << " played on with the map shown without the picture";
    }
    // The computer's majors move after France in the land movement.
    for (int nation : {2, 3, 4, 5, 6}) EXPECT_EQ(played.count(nation), 1u) << "nation " << nation;
    EXPECT_EQ(played.count(test::kDemoFrance), 0u);
    EXPECT_EQ(played.count(test::kDemoBritain), 0u);

    QApplication::processEvents();
    EXPECT_FALSE(picture_stands(*map.map_surface, picture)) << "the map shows again for Great Britain";
    const QImage after_parts = map.map_surface->surface().copy();
    map.refresh_map();
    EXPECT_TRUE(after_parts == map.map_surface->surface()) << "the map after the parts is the map drawn afresh";
}

}  // namespace
}  // namespace ardensk
