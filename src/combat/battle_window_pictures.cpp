/*
 * Turns fixed folder and file names into game paths, and battle types into background and chit
 * diagram settings, handing both back as plain values. Nothing is drawn or kept here, so each call
 * builds its result afresh. The chit paths alone are tested against the disk; the other paths are
 * returned whether or not the file is there.
 */
#include "combat/battle_window_pictures.h"

#include <filesystem>
#include <system_error>

#include "combat/battle_record.h"
#include "model/queries/battle_records.h"
#include "model/session/bounded_text.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

constexpr const char* kWindows = ".\\Graphics\\ui\\windows\\";
constexpr const char* kButtons = ".\\Graphics\\ui\\buttons\\";
constexpr const char* kMisc = ".\\Graphics\\miscpics\\";

std::string window_picture(const char* name) { return std::string(kWindows) + name; }
std::string misc_picture(const char* name) { return std::string(kMisc) + name; }

// Trivial combat is not among these types: it gets the rural background but no chit pictures.
bool has_chit_pictures(int type)
{
    return type == BATTLE_TYPE_FIELD || type == BATTLE_TYPE_SIEGE || type == BATTLE_TYPE_GARRISON_ATTACK;
}

// The path is resolved first because it is in the game's own form, with backslashes. The
// error_code overload makes a missing folder or unreadable entry count as false instead of
// throwing.
bool game_path_exists(const std::string& game_path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(resolve_game_path(game_path), error);
}

}  // namespace

BattleWindowPicturePaths load_battle_window_pictures()
{
    BattleWindowPicturePaths p;
    p.field_size = window_picture("seacombatfield.bmp");
    p.field[FIELD_PICTURE_SEA] = window_picture("seacombatfield.bmp");
    p.field[FIELD_PICTURE_BLOCKADE] = window_picture("blockadecombatfieldwqm.bmp");
    p.field[FIELD_PICTURE_NO_ORDERS] = misc_picture("attdefdefault.bmp");
    p.field[FIELD_PICTURE_WINNER] = misc_picture("battlewinner.bmp");
    p.field[FIELD_PICTURE_LOSER] = misc_picture("battleloser.bmp");
    p.field[FIELD_PICTURE_RETREAT] = misc_picture("battleretreat.bmp");
    p.panel_background = window_picture("combatpanelbk.bmp");
    // The files count from 1 and the array from 0, so entry 0 is combatbutton1.bmp.
    for (int i = 0; i < 5; ++i) p.combat_buttons[i] = bounded_text("%scombatbutton%d.bmp", kButtons, i + 1);
    // The order is the troop type number: type 3 gives trooppiccav.bmp. Reordering the names would
    // put the wrong glyph on a button.
    static constexpr const char* kTroops[] = {"gds", "inf", "mil", "cav", "art", "hvy", "lt", "trn"};
    for (int t = 0; t < 8; ++t) p.troop_buttons[t] = bounded_text("%strooppic%s.bmp", kMisc, kTroops[t]);
    p.help_button = std::string(kButtons) + "tb32.bmp";
    return p;
}

std::array<std::string, 2> load_battlefield_bitmaps()
{
    return {window_picture("ruralcombatfieldwqm.bmp"), window_picture("siegecombatfieldwqm.bmp")};
}

ChitPicturePaths load_chit_pictures(int battle_type)
{
    ChitPicturePaths paths;  // every entry an empty text
    if (!has_chit_pictures(battle_type)) return paths;
    for (int i = 0; i < kChitPictureCount; ++i) {
        const std::string attack = bounded_text("%sLAWQM%d.bmp", kMisc, i);
        const std::string defence = bounded_text("%sLDWQM%d.bmp", kMisc, i);
        // Each side is tested by itself: without LAWQM3.bmp, paths[0][3] stays empty while
        // paths[1][3] can still be filled.
        if (game_path_exists(attack)) paths[0][i] = attack;
        if (game_path_exists(defence)) paths[1][i] = defence;
    }
    return paths;
}

std::string field_picture_path(int index)
{
    // These two must be caught before the table lookup, where their entries are empty. Index 1
    // reads element 0 of the pair, index 2 element 1.
    if (index == FIELD_PICTURE_RURAL || index == FIELD_PICTURE_SIEGE) return load_battlefield_bitmaps()[index - 1];
    if (index < 0 || index >= kFieldPictureCount) return {};
    return load_battle_window_pictures().field[index];
}

BattleBackground draw_battle_background(int form_tag)
{
    BattleBackground background;
    switch (form_tag) {
    case BATTLE_TYPE_NAVAL:
    case BATTLE_TYPE_INTERCEPTION:
    case BATTLE_TYPE_FLEET_ENTRY: background.field_picture = FIELD_PICTURE_SEA; break;
    case BATTLE_TYPE_FIELD:
    case BATTLE_TYPE_GARRISON_ATTACK:
    case BATTLE_TYPE_TRIVIAL: background.field_picture = FIELD_PICTURE_RURAL; break;
    case BATTLE_TYPE_SIEGE: background.field_picture = FIELD_PICTURE_SIEGE; break;
    case BATTLE_TYPE_PORT_ATTACK: background.field_picture = FIELD_PICTURE_BLOCKADE; break;
    case -1: background.message = "NO COMBAT TYPE LOADED"; return background;
    default: background.message = "INVALID COMBAT TYPE"; return background;
    }
    background.land = is_land_battle_type(form_tag);
    return background;
}

ChitDiagrams reset_chit_diagrams(int battle_type, int which)
{
    ChitDiagrams diagrams;
    if (is_naval_battle_type(battle_type)) return diagrams;
    diagrams.visible = true;
    // With which 1 this gives {false, true}, with -1 both are true; another value resets neither,
    // yet both diagrams stay visible.
    diagrams.reset = {which == 0 || which == -1, which == 1 || which == -1};
    return diagrams;
}

}  // namespace ardensk
