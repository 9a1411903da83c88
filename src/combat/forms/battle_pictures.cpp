#include "combat/forms/battle_pictures.h"

#include <QPainter>
#include <QRect>

namespace ardensk {

namespace {

// Loads the picture; its path is added to `missing` when it cannot be read.
void load_into(gui::Bitmap& bitmap, const std::string& path, std::string& missing)
{
    // An empty path is skipped: the bitmap keeps what it held and nothing is added to the missing
    // list.
    if (path.empty()) return;
    if (!bitmap.load(path)) missing += (missing.empty() ? "" : ", ") + path;
}

}  // namespace

std::string BattlePictures::load_battle_window_pictures()
{
    const BattleWindowPicturePaths paths = ardensk::load_battle_window_pictures();
    std::string missing;
    for (int i = 0; i < kFieldPictureCount; ++i) load_into(field_[i], paths.field[i], missing);
    load_into(background_, paths.field_size, missing);
    load_into(buffer_, paths.field_size, missing);
    load_into(panel_, paths.panel_background, missing);
    for (int i = 0; i < 5; ++i) load_into(combat_buttons_[i], paths.combat_buttons[i], missing);
    for (int i = 0; i < 8; ++i) load_into(troop_buttons_[i], paths.troop_buttons[i], missing);
    load_into(help_, paths.help_button, missing);
    return missing;
}

std::string BattlePictures::load_battlefield_bitmaps()
{
    const std::array<std::string, 2> paths = ardensk::load_battlefield_bitmaps();
    std::string missing;
    load_into(field_[FIELD_PICTURE_RURAL], paths[0], missing);
    load_into(field_[FIELD_PICTURE_SIEGE], paths[1], missing);
    return missing;
}

void BattlePictures::load_chit_pictures(int battle_type)
{
    if (battle_type == -1) return;
    // Freed before loading, because load_into skips an empty path and the chit of the earlier
    // battle type would stay. The -1 case returns above this and keeps the chits already loaded.
    free_chit_bitmaps();
    const ChitPicturePaths paths = ardensk::load_chit_pictures(battle_type);
    std::string missing;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < kChitPictureCount; ++i) load_into(chits_[side][i], paths[side][i], missing);
}

void BattlePictures::free_chit_bitmaps()
{
    for (auto& side : chits_)
        for (gui::Bitmap& chit : side) chit.release();
}

void BattlePictures::free_battle_field_bitmaps()
{
    for (gui::Bitmap& picture : field_) picture.release();
    background_.release();
    buffer_.release();
}

std::string BattlePictures::draw_battle_background(int form_tag)
{
    const BattleBackground choice = ardensk::draw_battle_background(form_tag);
    if (!choice.message.empty()) return choice.message;
    const gui::Bitmap& field = field_picture(choice.field_picture);
    if (!field.empty()) {
        // Created just once, at the size of the field picture. A background that already has a
        // size keeps it, and the field picture is stretched to fit.
        if (background_.empty()) background_.create(field.width(), field.height());
        QPainter painter(&background_.image());
        painter.drawImage(QRect(0, 0, background_.width(), background_.height()), field.image());
    }
    if (choice.land) load_chit_pictures(5);
    return {};
}

void BattlePictures::paint_background(QPainter& painter, const QRect& target) const
{
    if (!background_.empty()) painter.drawImage(target, background_.image());
}

const gui::Bitmap& BattlePictures::chit_diagram(int side, int chit) const
{
    // The ranges are tested before chits_ is indexed, so chit -1 goes straight to the no-orders
    // picture.
    if ((side == 0 || side == 1) && chit >= 0 && chit < kChitPictureCount && !chits_[side][chit].empty())
        return chits_[side][chit];
    return field_[FIELD_PICTURE_NO_ORDERS];
}

const gui::Bitmap& BattlePictures::field_picture(int index) const
{
    return index >= 0 && index < kFieldPictureCount ? field_[index] : none_;
}

const gui::Bitmap& BattlePictures::combat_button(int n) const
{
    // Buttons count from 1 and the array from 0: n = 5 gives combat_buttons_[4], while 0 and 6
    // give none_.
    return n >= 1 && n <= 5 ? combat_buttons_[n - 1] : none_;
}

const gui::Bitmap& BattlePictures::troop_button(int n) const
{
    return n >= 1 && n <= 8 ? troop_buttons_[n - 1] : none_;
}

}  // namespace ardensk
