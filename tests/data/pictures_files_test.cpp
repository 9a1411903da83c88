// Every picture the game opens by a fixed name, and every counter picture
// the built scenario's unit classes name, lies in the game folder the build
// laid out and loads; a missing one is reported by its name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "built_scenario.h"
#include "model/session/screen_record.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/gui/bitmap.h"
#include "platform/paths.h"
#include "support/context_test.h"
#include "ui/map_actions.h"

namespace ardensk {
namespace {

// The game paths of the pictures the windows open by name.
std::vector<std::string> fixed_pictures()
{
    // The caller gets the paths in the order of the calls below, so a failing test names missing
    // pictures grouped by folder.
    std::vector<std::string> paths;
    // The lists hold bare file names: the lambda puts the folder before each and .bmp after it, so
    // logo1 under Graphics\logos becomes .\Graphics\logos\logo1.bmp. A name that already carried
    // its extension would be looked for with .bmp twice.
    const auto add = [&](const char* folder, std::initializer_list<const char*> names) {
        for (const char* n : names) paths.push_back(std::string(".\\") + folder + "\\" + n + ".bmp");
    };
    add("Graphics\\ui\\windows",
        {"mmtitle", "loading", "tbbkimage", "tibkimage", "msgbkimage", "actbkimage", "subkimage", "sabkimage", "smbkimage",
         "snbkimage", "cnbkimage", "freestateimg", "logtextbkgnd", "defaultbkgndtile", "aboutbkgnd", "buffscr",
         "buildscreen", "piracy", "antipiracy", "seacombatfield", "ruralcombatfieldwqm", "siegecombatfieldwqm",
         "blockadecombatfieldwqm", "combatpanelbk", "externalcombatbkgnd", "gendlgbkgnd", "surrenderparmsbkgnd",
         "playersbk", "biddingbkgnd", "chatbkgnd", "emailsettingsbkgnd", "pbemadminbkgnd", "optionsbkgnd",
         "playerqabkgnd", "textdlgbkgnd", "reactionsbkgnd", "selmovebkgnd", "xferbkgnd", "prisonersbkgnd",
         "bankbkgnd", "govbkgnd", "moneybkgnd", "nationlistbkgnd", "nationsviewbkgnd", "gpbkgnd", "psabkgnd",
         "turninfobkgnd", "victorybkgnd", "unitviewbkgnd", "aidiplomacybkgnd"});
    add("graphics\\ui\\windows", {"skipformbkgnd", "seditorbkgnd", "seditorpanelbkgnd"});
    add("Graphics\\ui\\buttons",
        {"mmb1", "mmb2", "mmb3", "mmb4", "mmb5", "mmb6", "mmb7", "mmb8", "mmb9", "editor", "tb1", "tb2", "tb3", "tb4",
         "tb5", "tb6", "tb7", "tb8", "tb9", "tb10", "tb20", "tb21", "tb22", "tb23", "tb24", "tb25", "tb26", "tb27",
         "tb29", "tb30", "tb32", "closewindowminibutton", "uvar", "uvac", "uver", "uvec", "uvas", "uves", "ok",
         "cancel", "yes", "no", "combatbutton1", "combatbutton2", "combatbutton3", "combatbutton4", "combatbutton5",
         "pb1", "pb2", "hostemailbutton", "loademailbutton", "joinip", "hostip", "bids", "bidsimport", "createbidfile",
         "loadbidfile", "loadmasterbid", "loadbid", "emailsettingsbutton", "govbutton1", "govbutton2", "govbutton3",
         "govbutton4", "govbutton5", "govbutton6", "govbutton7", "prisonerreleasebutton",
         "prisonerrequestexchangebutton", "prisonerrequestreleasebutton", "sendrequest", "stats", "unitviewbutton2",
         "unitviewbutton3", "unitviewbutton4", "unitviewbutton5", "pbemadminbuttonplayturn",
         "pbemadminbuttonnewplayer", "pbemadminbuttonplayersync", "pbemadminbuttonskip", "pbemadminbuttonaddpp",
         "pbemadminbuttonaddmoney", "pbemadminbuttonaddmanpower", "pbemadminbuttoncreategarrison",
         "pbemadminbuttonunitoffmap", "pbemadminbuttonunittomap"});
    // The ok button stands in both button lists, under folders that differ only in the case of the
    // first letter. If neither path loads, the report shows it twice, once in each spelling.
    add("graphics\\ui\\buttons",
        {"load", "save", "delete", "newscenario", "placeonmap", "placeoutofgame", "placeinready", "placeinreserve", "ok"});
    add("Graphics\\miscpics",
        {"trooppicgds", "trooppicinf", "trooppicmil", "trooppiccav", "trooppicart", "trooppicsrate", "trooppictrate",
         "trooppicsen", "trooppictmr", "trooppichvy", "trooppiclt", "trooppictrn", "unitpicgds", "unitpicinf",
         "unitpiccav", "unitpicart", "unitpicgar", "unitpicdep", "unitpichvy", "unitpiclt", "unitpictrn", "brushbmp",
         "guardmod", "windgauge", "cavbonus", "cityfort", "portguns", "heavybonus", "lightpenalty",
         "terrain_mod_cas_penalty", "terrain_mod_mor_bonus", "nation_mod_die_bonus", "nation_mod_morale_bonus",
         "nation_mod_sr_bonus", "nation_mod_tr_ignored", "attdefdefault", "battlewinner", "battleloser",
         "battleretreat", "gpgd", "gpinf", "gpmil", "gpcav", "gpart", "gphvy", "gplt", "gptrn", "gpcity"});
    // Ten digits with two prefixes give twenty paths, from LAWQM0.bmp to LDWQM9.bmp.
    for (int i = 0; i <= 9; ++i) {
        paths.push_back(".\\Graphics\\miscpics\\LAWQM" + std::to_string(i) + ".bmp");
        paths.push_back(".\\Graphics\\miscpics\\LDWQM" + std::to_string(i) + ".bmp");
    }
    add("Graphics\\logos", {"logo1", "logo2"});
    return paths;
}

// The paths of the list that do not load, one per line.
std::string missing_of(const std::vector<std::string>& paths)
{
    // Failures are gathered instead of ending at the first one, so a single comparison with the
    // empty string prints every path that failed. An empty list also returns the empty string, so
    // a test that builds its list from loaded data must check separately that it found something.
    std::string missing;
    for (const std::string& path : paths) {
        gui::Bitmap picture;
        // The size is read only once the load has succeeded. A picture less than 4 pixels wide or
        // high is reported as missing too, although its file loads: 3 by 20 fails, 4 by 4 passes.
        if (!picture.load(path) || picture.width() < 4 || picture.height() < 4) missing += path + "\n";
    }
    return missing;
}

// strnlen stops at the first zero byte or after size bytes, so a field filled to its last byte
// without a terminator is not read past its end. A smaller size cuts the text: with 3, France
// becomes Fra.
std::string text_of(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

// The tests name their pictures by paths relative to the game folder, so the folder has to be set
// before the first load. The scenario comes first because most lists are made from its records.
class BuiltPictures : public ContextTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test walks the
        // tables of a scenario that did not load.
        ASSERT_EQ(test::load_built_scenario(), 1);
        set_game_folder(test::built_game_folder());
    }
};

TEST_F(BuiltPictures, EveryFixedPictureIsThereAndLoads)
{
    EXPECT_EQ(missing_of(fixed_pictures()), "");
}

TEST_F(BuiltPictures, EveryUnitClassHasItsCounterPicture)
{
    // The class's bitmap field is taken as the whole file name; unlike in the other lists, no .bmp
    // is added here.
    std::vector<std::string> paths;
    for (int k : unit_classes.used_indices())
        paths.push_back("Graphics\\counters\\" + text_of(unit_classes[k].bitmap, sizeof unit_classes[k].bitmap));
    // The loop above visits only classes in use, so if 67 or 68 dropped out of the scenario their
    // pictures would go unchecked and the test would still pass.
    ASSERT_TRUE(unit_classes.used(67) && unit_classes.used(68)) << "the port marker classes 67 and 68";
    EXPECT_EQ(missing_of(paths), "");
    gui::Bitmap counter;
    // Only class 0's picture is measured against the box width; the others have to meet no more
    // than the 4-pixel minimum of missing_of.
    ASSERT_TRUE(counter.load("Graphics\\counters\\" + text_of(unit_classes[0].bitmap, sizeof unit_classes[0].bitmap)));
    EXPECT_EQ(counter.width(), 20) << "counters are as wide as the unit boxes";
}

TEST_F(BuiltPictures, EveryMajorHasItsMarkersFlagAndLeaderTemplate)
{
    std::vector<std::string> paths;
    // Nations 0 to 6 are the majors. Each adds six paths: four markers, a flag and a leader
    // template.
    for (int n = 0; n < 7; ++n) {
        ASSERT_TRUE(nation_info.used(n));
        const std::string name = text_of(nation_info[n].name, sizeof nation_info[n].name);
        // Markers and the leader template begin with the first three letters of the nation's name,
        // while the flag uses the full name with its spaces. France gives Fraally.bmp and
        // FrancePlayFlag.bmp, Great Britain gives Greally.bmp and Great BritainPlayFlag.bmp.
        const std::string letters = name.substr(0, 3);
        for (const char* marker : {"influenced", "ally", "freestate", "conquered"})
            paths.push_back("Graphics\\counters\\" + letters + marker + ".bmp");
        paths.push_back(".\\Graphics\\counters\\" + name + "PlayFlag.bmp");
        paths.push_back(".\\Graphics\\counters\\" + letters + "ldrpic_gen.bmp");
    }
    EXPECT_EQ(missing_of(paths), "");
}

TEST_F(BuiltPictures, EveryLeaderHasHisPortrait)
{
    std::vector<std::string> paths;
    int leaders = 0;
    for (int u : unit_info.used_indices()) {
        const int k = unit_info[u].class_index;
        // Kind 5 marks a leader's class. The class index is checked for use before it is used to
        // read the kind.
        if (!unit_classes.used(k) || unit_classes[k].kind != 5) continue;
        // A leader on loan is drawn with the lender's letters, not those of the nation he serves;
        // a lender of -1 means he is not lent.
        const int n = unit_info[u].lender != -1 ? unit_info[u].lender : unit_info[u].nation;
        const std::string name = text_of(unit_info[u].name, sizeof unit_info[u].name);
        // The portrait's name needs at least a fourth character. With three the part after the
        // prefix would be empty, and with fewer substr would throw.
        if (!nation_info.used(n) || name.size() < 4) continue;
        const std::string letters = text_of(nation_info[n].name, 3);
        // Characters four to six of the unit's name pick the portrait: a French leader whose unit
        // is named abcdefg needs Fraldrpicdef.bmp. A shorter name simply gives a shorter ending.
        paths.push_back(".\\Graphics\\counters\\" + letters + "ldrpic" + name.substr(3, 3) + ".bmp");
        ++leaders;
    }
    // This keeps the test from passing on a list that is empty or nearly so, as when the filters
    // above turn every unit away.
    EXPECT_GT(leaders, 7);
    EXPECT_EQ(missing_of(paths), "");
}

TEST_F(BuiltPictures, EveryActionHasItsPhaseButton)
{
    std::vector<std::string> paths;
    // The list runs over the program's own action names, whether or not a phase offers them; the
    // next test starts from the buttons of the game definition instead.
    for (int i = 0; i < kMapActionCount; ++i)
        paths.push_back(std::string(".\\Graphics\\phasebuttons\\pb") + map_action_name(i) + ".bmp");
    EXPECT_EQ(missing_of(paths), "");
}

TEST_F(BuiltPictures, EveryPhaseButtonOfTheGameDefinitionHasItsPicture)
{
    char gdf[kGdfNameSize] = {};
    // A game folder without a definition skips the test instead of failing it.
    if (!find_gdf_file(gdf, sizeof gdf)) GTEST_SKIP() << "no game definition in the game folder";
    load_gdf(gdf, 1);
    std::vector<std::string> paths;
    for (int phase = 0; phase < kPhaseCount; ++phase)
        for (int slot = 0; slot < kPhaseButtonSlots; ++slot) {
            const std::string action = text_of(button_defs.phase_actions[phase][slot], 255);
            // Empty slots are passed over. An action offered in several phases is added once for
            // each, so the count below is of filled slots, not of different pictures.
            if (!action.empty()) paths.push_back(".\\Graphics\\phasebuttons\\pb" + action + ".bmp");
        }
    EXPECT_GT(paths.size(), 20u);
    EXPECT_EQ(missing_of(paths), "");
}

// A page button whose list has more than one page shows a picture on its
// first two pages; each picture lies in Graphics\ui\buttons and fits its box.
TEST_F(BuiltPictures, EveryPageButtonHasPicturesThatFitItsBox)
{
    int buttons = 0;
    for (int i = 0; i < kScreenCount; ++i) {
        const SCREEN& s = screens[i];
        for (int box = 0; box < 2; ++box) {
            // An empty list name means that the screen has no page button in this box.
            if (s.scroll_list[box][0] == '\0') continue;
            ++buttons;
            const int width = s.scroll_size[box][0], height = s.scroll_size[box][1];
            for (int page = 0; page < 2; ++page) {
                // The pictures are stored page by page, with both boxes side by side: box 0 uses
                // entries 0 and 2, box 1 uses entries 1 and 3.
                const std::string name = text_of(s.scroll_picture[box + 2 * page], sizeof s.scroll_picture[0]);
                const std::string where = std::string(s.name) + " page button " + std::to_string(box) + " on page " +
                                          std::to_string(page + 1);
                ASSERT_FALSE(name.empty()) << where << " names no picture";
                gui::Bitmap picture;
                ASSERT_TRUE(picture.load(".\\Graphics\\ui\\buttons\\" + name)) << where << ": " << name;
                EXPECT_LE(picture.width(), width) << where << ": " << name;
                EXPECT_LE(picture.height(), height) << where << ": " << name;
                // Together with the upper limit, a box 60 wide takes pictures 30 to 60 wide. The
                // height has only an upper limit.
                EXPECT_GE(picture.width() * 2, width) << where << ": " << name << " covers little of its box";
            }
        }
    }
    // The exact count shows that the loop found the buttons at all. A page button added to the
    // screens or taken away has to be matched here.
    EXPECT_EQ(buttons, 7) << "the page buttons of the five screens";
}

TEST_F(BuiltPictures, TheMapTilesCoverTheMapAndTheOverviewScalesEvenly)
{
    for (int c = 0; c < map_layout.tile_columns; ++c) {
        for (int r = 0; r < map_layout.tile_rows; ++r) {
            const std::string file = text_of(map_layout.tile_file[c][r], sizeof map_layout.tile_file[c][r]);
            gui::Bitmap tile;
            ASSERT_TRUE(tile.load("Graphics\\maps\\" + file)) << file;
            // Right and bottom lie one past the tile's last pixel, so a rectangle from 0 to 512
            // needs a picture exactly 512 wide.
            const MAP_RECT rect = map_layout.tile_rect[c][r];
            EXPECT_EQ(tile.width(), rect.right - rect.left) << file;
            EXPECT_EQ(tile.height(), rect.bottom - rect.top) << file;
        }
    }
    gui::Bitmap overview;
    const std::string name = text_of(db_header.map_picture, sizeof db_header.map_picture);
    ASSERT_TRUE(overview.load(".\\Graphics\\maps\\" + name)) << name;
    // Integer division drops the remainder: a map 4003 wide over an overview 500 wide still gives
    // 8. The height has to give the same whole number, or the overview would be scaled differently
    // in the two directions.
    const int ratio = map_layout.map_width / overview.width();
    EXPECT_GE(ratio, 8);
    EXPECT_EQ(map_layout.map_height / overview.height(), ratio);
}

}  // namespace
}  // namespace ardensk
