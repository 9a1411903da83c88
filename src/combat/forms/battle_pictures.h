// The battle window's pictures: the field pictures, the background and the
// drawing buffer of the field, the chit pictures and the button glyphs,
// loaded once from the game paths the headless side gives, kept while the
// program runs and freed at the end of a battle or at shutdown.
#pragma once

#include <array>
#include <string>

#include "combat/battle_window_pictures.h"
#include "platform/gui/bitmap.h"

class QPainter;
class QRect;

namespace ardensk {

class BattlePictures {
public:
    /// At the window's creation: the sea, blockade, empty-chit and result
    /// pictures, the panel background and the glyphs; the background and
    /// buffer take the sea field's size. The paths that could not be read.
    std::string load_battle_window_pictures();
    /// After a game is loaded or started: the rural and siege fields.
    std::string load_battlefield_bitmaps();
    /// The chit pictures of the battle type (the window passes 5); a missing
    /// file leaves its chit without a picture; -1 loads nothing.
    void load_chit_pictures(int battle_type);
    void free_chit_bitmaps();
    /// The field pictures, the background and the buffer, at shutdown.
    void free_battle_field_bitmaps();

    /// Copies the field picture of the form's tag onto the background; for
    /// a land battle loads the chit pictures as well. The message for a tag
    /// that names no battle ("NO COMBAT TYPE LOADED", "INVALID COMBAT
    /// TYPE"), the background then kept as it was; else empty.
    std::string draw_battle_background(int form_tag);
    /// Paints the background scaled into the rectangle (nothing when empty).
    void paint_background(QPainter& painter, const QRect& target) const;

    /// The picture a chit diagram shows: the chit's picture, the empty chit
    /// diagram for -1 or a chit without a picture; side 0 attack, 1 defence.
    const gui::Bitmap& chit_diagram(int side, int chit) const;
    /// battle_field_pictures[index]; an empty bitmap outside 0..8.
    const gui::Bitmap& field_picture(int index) const;
    const gui::Bitmap& background() const { return background_; }
    gui::Bitmap& buffer() { return buffer_; }
    const gui::Bitmap& panel_background() const { return panel_; }
    /// Glyphs: combat buttons 1..5, troop buttons 1..8, the help button.
    const gui::Bitmap& combat_button(int n) const;
    const gui::Bitmap& troop_button(int n) const;
    const gui::Bitmap& help_button() const { return help_; }

private:
    std::array<gui::Bitmap, kFieldPictureCount> field_;  ///< battle_field_pictures
    gui::Bitmap background_;                             ///< battle_field_background
    gui::Bitmap buffer_;                                 ///< battle_field_buffer
    std::array<std::array<gui::Bitmap, kChitPictureCount>, 2> chits_;  ///< chit_pictures [side][chit]
    gui::Bitmap panel_;
    std::array<gui::Bitmap, 5> combat_buttons_;
    std::array<gui::Bitmap, 8> troop_buttons_;
    gui::Bitmap help_;
    gui::Bitmap none_;  ///< stays empty: the answer for an index outside
};

}  // namespace ardensk
