// The pictures of the battle window by game path, and what the window does
// with them for the battle shown: which field picture is its background,
// which chit pictures a land battle loads, and whether the chit diagrams
// show. The window layer loads and draws them from these paths.
#pragma once

#include <array>
#include <string>

namespace ardensk {

/// Entries of battle_field_pictures.
enum BATTLE_FIELD_PICTURE : int {
    FIELD_PICTURE_SEA = 0,        ///< naval battles 4, 7, 12
    FIELD_PICTURE_RURAL = 1,      ///< field battles, garrison attacks, trivial combat
    FIELD_PICTURE_SIEGE = 2,      ///< sieges
    FIELD_PICTURE_BLOCKADE = 3,   ///< port attacks
    FIELD_PICTURE_UNUSED = 4,     ///< never loaded
    FIELD_PICTURE_NO_ORDERS = 5,  ///< the empty chit diagram
    FIELD_PICTURE_WINNER = 6,
    FIELD_PICTURE_LOSER = 7,
    FIELD_PICTURE_RETREAT = 8,
};
inline constexpr int kFieldPictureCount = 9;
inline constexpr int kChitPictureCount = 10;  ///< chit pictures per side

/// The game paths of the window's pictures as the window loads them at its
/// creation. The rural and siege fields are loaded apart, after a game is
/// loaded or started (battlefield_picture_paths).
struct BattleWindowPicturePaths {
    std::array<std::string, kFieldPictureCount> field;  ///< battle_field_pictures; empty for [1], [2] and [4]
    std::string field_size;                             ///< the picture the background and buffer take their size from
    std::string panel_background;                       ///< combatpanelbk
    std::array<std::string, 5> combat_buttons;          ///< glyphs of combatbutton1 .. combatbutton5
    std::array<std::string, 8> troop_buttons;           ///< glyphs of SpeedButton1 .. SpeedButton8, by troop type
    std::string help_button;                            ///< glyph of combatbuttonhelp
};
BattleWindowPicturePaths load_battle_window_pictures();

/// The game paths of battle_field_pictures [1] (rural) and [2] (siege).
std::array<std::string, 2> load_battlefield_bitmaps();

/// The chit pictures of a battle type: [side][chit] with side 0 attack
/// ("LAWQM%d.bmp") and 1 defence ("LDWQM%d.bmp"), only for the land types
/// 5, 6 and 9 and only where the file exists; every entry empty otherwise
/// (also for -1, which asks for nothing).
using ChitPicturePaths = std::array<std::array<std::string, kChitPictureCount>, 2>;
ChitPicturePaths load_chit_pictures(int battle_type);

/// The game path of a battle_field_pictures entry; empty for [4] and for
/// an index outside 0..8.
std::string field_picture_path(int index);

/// What drawing the battle's background does for the form's tag.
struct BattleBackground {
    int field_picture = -1;  ///< the battle_field_pictures entry copied onto the field; -1 none (kept as it was)
    bool land = false;       ///< a land battle: its chit pictures (type 5) are loaded and its chit lists filled
    std::string message;     ///< "NO COMBAT TYPE LOADED" for -1, "INVALID COMBAT TYPE" for another tag; else empty
};
BattleBackground draw_battle_background(int form_tag);

/// Which chit diagrams show, and which of them get the empty chit picture,
/// for `which` 0 attack, 1 defence or -1 both: naval battles hide both.
struct ChitDiagrams {
    bool visible = false;           ///< both diagram images shown
    std::array<bool, 2> reset{};    ///< [attack, defence] take battle_field_pictures[5]
};
ChitDiagrams reset_chit_diagrams(int battle_type, int which);

}  // namespace ardensk
