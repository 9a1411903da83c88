// The screen layouts of the built scenario: the battle window's fields and
// the map window's list screens, found by name, with every control and label
// the windows look up, each inside the picture it is drawn over and clear of
// the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "built_scenario.h"
#include "screen_fill.h"
#include "screen_looks.h"
#include "source_records.h"
#include "support/context_test.h"
#include "support/temp_folder.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "platform/gui/bitmap.h"
#include "platform/paths.h"

namespace ardensk {
namespace {

using Names = std::vector<std::string>;

// name + each of the stems + suffix: ("A", {"gds", "inf"}, "pic") gives "Agdspic", "Ainfpic".
Names family(const std::vector<std::string>& prefixes, const Names& stems, const std::string& suffix = "")
{
    // Every stem of the first prefix comes before the second prefix starts. With no suffix the
    // names are just prefix plus stem, so {"A", "D"} with {"h"} gives "Ah", "Dh".
    Names names;
    for (const std::string& p : prefixes)
        for (const std::string& s : stems) names.push_back(p + s + suffix);
    return names;
}

// Puts the lists end to end in the order given. Duplicates are kept, which does no harm because
// each name is only looked up.
Names joined(std::initializer_list<Names> parts)
{
    Names all;
    for (const Names& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Stems shared by two families of the land battle screen: with "pic" they name controls such as
// "Agdspic", and bare they name labels such as "Agds".
const Names kTroops = {"gds", "inf", "mil", "cav", "art"};

// Gives 2 sides x 4 fields x 3 rounds = 24 label names, running from "ASd1", "ASd2", "ASd3",
// "ASl1" to "DSt3".
Names round_fields()
{
    Names names;
    for (const char* side : {"AS", "DS"})
        for (const char* field : {"d", "l", "m", "t"})
            for (int round = 1; round <= 3; ++round) names.push_back(std::string(side) + field + std::to_string(round));
    return names;
}

// Both ends are included: ("mod", 1, 5) gives "mod1" to "mod5". An empty stem gives bare numbers,
// which is how the labels "0" to "9" of Piracy are made.
Names numbered(const std::string& stem, int first, int last)
{
    Names names;
    for (int i = first; i <= last; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// What one screen must hold. The tests walk the same table, so a screen added there is checked for
// names, page buttons, placement and start state at once.
struct ExpectedScreen {
    std::string name;
    Names backgrounds;   // pictures of Graphics/ui/windows the screen is drawn over
    Names controls;      // control names the windows look up
    Names labels;        // label names the windows look up
    // The position in this list is the button number. A button past its end must have no list at
    // all.
    Names paged_lists;   // the lists the page buttons 0 and 1 turn
};

// Built on the first call and kept for the whole run, so every call returns the same vector and
// iterators taken from separate calls can be used together.
const std::vector<ExpectedScreen>& expected_screens()
{
    static const std::vector<ExpectedScreen> screens = {
        {"wqmlcombat",
         {"ruralcombatfieldwqm.bmp", "siegecombatfieldwqm.bmp"},
         joined({{"Aleader", "Dleader", "Aunits", "Dunits", "AOunits", "DOunits"},
                 family({"A", "D", "AO", "DO"}, kTroops, "pic")}),
         joined({{"Title", "Terrain", "Message", "Atact", "Dtact", "Amod", "Dmod", "Amorale", "Dmorale", "ATE", "DTE"},
                 family({"A", "D", "AO", "DO"}, kTroops), round_fields(), numbered("mod", 1, 18)}),
         {"Aunits", "Dunits"}},
        {"Scombat",
         {"seacombatfield.bmp", "blockadecombatfieldwqm.bmp"},
         joined({{"Aleader", "Dleader", "Aunits", "Dunits"},
                 family({"A", "D"}, {"heavy", "light", "transport"})}),
         joined({{"Title", "Terrain", "Message", "ATE", "DTE", "Adie", "Ddie", "ashipmod", "dshipmod", "ashipmod1",
                  "dshipmod1"},
                 family({"Amiddle", "Dmiddle"}, {"h", "l", "t"}), numbered("mod", 1, 5)}),
         {"Aunits", "Dunits"}},
        {"Builds", {"buildscreen.bmp"}, {"Units", "Depots"}, {"Depots"}, {"Units"}},
        {"Piracy", {"piracy.bmp"}, {"Units"}, numbered("", 0, 9), {"Units"}},
        {"Antipiracy", {"antipiracy.bmp"}, {"Units"}, {}, {"Units"}},
    };
    return screens;
}

// Returns the first record with that name, or -1 when none bears it. A duplicate further on stays
// unseen here, which is why EachScreenIsFoundOnceByName counts over all the records.
int find_screen(const std::string& name)
{
    for (int i = 0; i < kScreenCount; ++i)
        if (name == screens[i].name) return i;
    return -1;
}

// A box the drawing fills: a unit box, a caption's or icon's room, a page button.
struct Element {
    // Says which element it is in failure messages, for example "label 3 'Title'"; the geometry
    // checks don't use it.
    std::string what;
    int x, y, w, h;
};

// Collects controls, labels and page buttons into one list so that the placement tests treat them
// alike. An entry with an empty name, or a page button with no list, is unused and left out.
std::vector<Element> elements_of(const SCREEN& s)
{
    std::vector<Element> all;
    for (int i = 0; i < kScreenElements; ++i) {
        if (s.control_name[i][0] != '\0')
            all.push_back({"control " + std::to_string(i) + " '" + s.control_name[i] + "'", s.control_pos[i].x,
                           s.control_pos[i].y, s.control_size[i][0], s.control_size[i][1]});
        if (s.label_name[i][0] != '\0')
            all.push_back({"label " + std::to_string(i) + " '" + s.label_name[i] + "'", s.label_pos[i].x,
                           s.label_pos[i].y, s.label_size[i][0], s.label_size[i][1]});
    }
    for (int b = 0; b < 2; ++b)
        if (s.scroll_list[b][0] != '\0')
            all.push_back({"page button " + std::to_string(b), s.scroll_pos[b].x, s.scroll_pos[b].y, s.scroll_size[b][0],
                           s.scroll_size[b][1]});
    return all;
}

// Frames are drawn on the right and bottom edge as well, so touching counts.
bool meet(const Element& a, const Element& b)
{
    // The comparisons include equality. A box at x=2 with w=20 ends at 22, so it meets a box
    // starting at x=22 if their heights overlap too; starting at 23 would keep them apart.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Width and height from a BMP file's header; 0, 0 when it cannot be read.
std::pair<int, int> picture_size(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // 26 bytes reach just past the two fields needed: the width at bytes 18 to 21 and the height
    // at 22 to 25. A shorter file fails the read and gives 0, 0.
    unsigned char header[26] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[0] != 'B' || header[1] != 'M') return {0, 0};
    // BMP numbers are stored lowest byte first, so they are put together byte by byte, whatever
    // the byte order of the machine. The top byte is widened to unsigned first, because shifting
    // it by 24 could overflow an int.
    auto int32 = [&](int at) {
        return static_cast<std::int32_t>(header[at] | header[at + 1] << 8 | header[at + 2] << 16 |
                                         static_cast<std::uint32_t>(header[at + 3]) << 24);
    };
    // A BMP whose rows run from the top down stores its height as a negative number, so the sign
    // is dropped.
    return {int32(18), std::abs(int32(22))};
}

// One match is enough: a list such as "Units" gives the same name to many controls.
bool has_control(const SCREEN& s, const std::string& name)
{
    for (int i = 0; i < kScreenElements; ++i)
        if (name == s.control_name[i]) return true;
    return false;
}

bool has_label(const SCREEN& s, const std::string& name)
{
    for (int i = 0; i < kScreenElements; ++i)
        if (name == s.label_name[i]) return true;
    return false;
}

// Loads the built database afresh before each test. The fatal assertion in SetUp keeps the test
// body from running on records that failed to load.
class ScenarioScreens : public ContextTest {
protected:
    void SetUp() override { ASSERT_EQ(test::load_built_scenario(), DB_OK); }
};

TEST_F(ScenarioScreens, EachScreenIsFoundOnceByName)
{
    for (const ExpectedScreen& e : expected_screens()) {
        int found = 0;
        // Goes through all the records instead of stopping at the first match, so a second screen
        // of the same name fails just as a missing one does.
        for (const SCREEN& s : screens) found += e.name == s.name ? 1 : 0;
        EXPECT_EQ(found, 1) << "screen '" << e.name << "'";
    }
}

TEST_F(ScenarioScreens, HoldEveryControlAndLabelTheWindowsLookUp)
{
    for (const ExpectedScreen& e : expected_screens()) {
        const int index = find_screen(e.name);
        // Must be fatal and come before the indexing below, as -1 is no valid record.
        ASSERT_NE(index, -1) << "missing screen '" << e.name << "'";
        const SCREEN& s = screens[index];
        for (const std::string& c : e.controls) EXPECT_TRUE(has_control(s, c)) << e.name << " lacks the control " << c;
        for (const std::string& l : e.labels) EXPECT_TRUE(has_label(s, l)) << e.name << " lacks the label " << l;
    }
}

TEST_F(ScenarioScreens, PageButtonsTurnTheUnitLists)
{
    for (const ExpectedScreen& e : expected_screens()) {
        const SCREEN& s = screens[find_screen(e.name)];
        for (std::size_t b = 0; b < 2; ++b) {
            // Builds pages only "Units", so its button 0 must name "Units" and its button 1 must
            // be empty. The two battle screens use both buttons.
            const std::string expected = b < e.paged_lists.size() ? e.paged_lists[b] : "";
            EXPECT_EQ(std::string(s.scroll_list[b]), expected) << e.name << " page button " << b;
        }
        for (const std::string& list : e.paged_lists) {
            // Finds the first control bearing the list's name. The page limit is checked on that
            // one control only, not on the others of the list.
            int first = -1;
            for (int i = 0; i < kScreenElements && first == -1; ++i)
                if (list == s.control_name[i]) first = i;
            ASSERT_NE(first, -1) << e.name << " has no list " << list;
            EXPECT_EQ(int{s.layer_limit[first]}, kScreenLayers) << e.name << " list " << list << " steps through all pages";
        }
    }
}

TEST_F(ScenarioScreens, EveryElementLiesInsideEachBackgroundPicture)
{
    for (const ExpectedScreen& e : expected_screens()) {
        const SCREEN& s = screens[find_screen(e.name)];
        for (const std::string& picture : e.backgrounds) {
            const auto [width, height] =
                picture_size(test::built_game_folder() / "Graphics" / "ui" / "windows" / picture);
            // Stops here when the header gave 0, 0; otherwise each element would be reported as
            // outside a picture that was never read.
            ASSERT_GT(width, 0) << "the picture " << picture << " under " << e.name << " cannot be read";
            for (const Element& el : elements_of(s)) {
                // The right and bottom edges must be strictly less than the picture's size,
                // because the frame is also drawn on the pixel at x + w. In a picture 200 wide, a
                // box at 190 may be 9 wide but not 10.
                EXPECT_TRUE(el.w > 0 && el.h > 0 && el.x >= 0 && el.y >= 0 && el.x + el.w < width &&
                            el.y + el.h < height)
                    << e.name << " " << el.what << " at " << el.x << ", " << el.y << " size " << el.w << " x " << el.h
                    << " is outside " << picture << " (" << width << " x " << height << ")";
            }
        }
    }
}

TEST_F(ScenarioScreens, NoTwoElementsOfAScreenMeet)
{
    for (const ExpectedScreen& e : expected_screens()) {
        const std::vector<Element> all = elements_of(screens[find_screen(e.name)]);
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(meet(all[i], all[j])) << e.name << ": " << all[i].what << " meets " << all[j].what;
    }
}

TEST_F(ScenarioScreens, StartEmptyAndShown)
{
    for (const ExpectedScreen& e : expected_screens()) {
        const SCREEN& s = screens[find_screen(e.name)];
        for (int i = 0; i < kScreenElements; ++i) {
            // No control may hold a unit on any page, whether the control is in use or not.
            for (int layer = 0; layer < kScreenLayers; ++layer)
                EXPECT_EQ(int{s.control_unit[layer][i]}, -1) << e.name << " control " << i << " layer " << layer;
            EXPECT_EQ(int{s.control_mark[i]}, -1) << e.name << " control " << i;
            EXPECT_EQ(int{s.control_layer[i]}, 0) << e.name << " control " << i;
            if (s.control_name[i][0] != '\0') {
                EXPECT_EQ(s.control_visible[i], 1) << e.name << " control " << i;
            } else {
                // The x of -1 is what marks an unused control, so a record left at 0 would fail
                // here.
                EXPECT_EQ(int{s.control_pos[i].x}, -1) << e.name << " unused control " << i << " is never framed";
            }
            // Only named labels must start visible; nothing is asked of unused ones.
            if (s.label_name[i][0] != '\0') {
                EXPECT_EQ(s.label_visible[i], 1) << e.name << " label " << i;
            }
        }
        EXPECT_EQ(int{s.selection[0]}, -1) << e.name;
        EXPECT_EQ(int{s.selection[1]}, -1) << e.name;
        EXPECT_EQ(int{s.unit_at_cursor}, -1) << e.name;
    }
}

// A click on label k of "Piracy" aims at nation k, and the screen writes the
// k-th major power's name into label k: the two agree while the majors are
// nations 0, 1, 2 ...
TEST_F(ScenarioScreens, PiracyLabelOfEachMajorPowerBearsItsNumber)
{
    const SCREEN& s = screens[find_screen("Piracy")];
    // Counts the major powers met so far, while n is the nation's own number. If nation 2 were not
    // a major but nation 3 were, n would be 3 with k at 2 and the next check would fail.
    int k = 0;
    for (int n = 0; n < 10; ++n) {
        if (!nation_info.used(n) || nation_info[n].kind != 1) continue;
        EXPECT_EQ(n, k) << "major power " << n << " is not the " << k << "-th major";
        EXPECT_EQ(std::string(s.label_name[n]), std::to_string(n)) << "label " << n << " of Piracy";
        ++k;
    }
    // Without this count the loop would also pass when no major power was found at all.
    EXPECT_EQ(k, 7) << "major powers among nations 0..9";
}

// Filling "Builds" stops with a message once its "Units" list is full: it
// must take every unit the fullest nation keeps off the map.
TEST_F(ScenarioScreens, BuildsTakesEveryNationsUnitsOffTheMap)
{
    const SCREEN& s = screens[find_screen("Builds")];
    int controls = 0;
    // Each box named "Units" holds one unit on each page, so the list's room is this count times
    // kScreenLayers.
    for (int i = 0; i < kScreenElements; ++i) controls += std::strcmp(s.control_name[i], "Units") == 0 ? 1 : 0;
    int most = 0, fullest = -1;
    for (int n : nation_info.used_indices()) {
        int off_map = 0;
        for (int u : unit_info.used_indices()) {
            const COUNTER& c = unit_info[u];
            // The area values that count as off the map for this list. The range starts below
            // -1000, so -1000 itself is not in it.
            const bool listed = c.area == -1 || c.area == -5 || c.area < -1000 || c.area == -9 || c.area == -8;
            const int kind = unit_classes[c.class_index].kind;
            if (c.id != -1 && c.nation == n && listed && kind != 3 && kind != 2 && unit_has_special_type(u, 3) == 0)
                ++off_map;
        }
        // Strictly greater, so the first of several equally full nations is the one named in the
        // message. With no units off the map, most stays 0 and the check passes.
        if (off_map > most) {
            most = off_map;
            fullest = n;
        }
    }
    EXPECT_GE(controls * kScreenLayers, most) << "nation " << fullest << " keeps " << most << " units off the map";
}

// Captions are written in white over the label boxes, so on the parchment
// list screens every pixel of a label box must be dark enough to carry white
// letters (luma at most 120: white stands out at better than 4.5 to 1).
TEST_F(ScenarioScreens, LabelBoxesOfTheListScreensAreDarkBehindWhiteCaptions)
{
    // Has to come before the pictures are loaded, since their paths below are relative ones
    // starting with ".\".
    set_game_folder(test::built_game_folder());
    int boxes = 0;
    for (const char* name : {"Builds", "Piracy", "Antipiracy"}) {
        // The result is used without a check for the end, so each name in the loop above must have
        // an entry in expected_screens().
        const ExpectedScreen& e = *std::find_if(expected_screens().begin(), expected_screens().end(),
                                                [&](const ExpectedScreen& x) { return x.name == name; });
        gui::Bitmap background;
        ASSERT_TRUE(background.load(".\\Graphics\\ui\\windows\\" + e.backgrounds.front())) << e.backgrounds.front();
        const QImage& picture = background.image();
        const SCREEN& s = screens[find_screen(e.name)];
        for (int i = 0; i < kScreenElements; ++i) {
            if (s.label_name[i][0] == '\0') continue;
            ++boxes;
            const int x0 = s.label_pos[i].x, y0 = s.label_pos[i].y, w = s.label_size[i][0], h = s.label_size[i][1];
            // Starts at 0 and keeps the highest luma in the box, so a single pixel that is too
            // light fails the label.
            int brightest = 0;
            // The box is half open here: the pixels at x0 + w and y0 + h belong to the frame and
            // are not measured.
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    // The weights add up to 1000, so the result stays within 0 to 255: white gives
                    // 255, and a grey of 120, 120, 120 gives 120, which just passes.
                    brightest = std::max(brightest, (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000);
                }
            EXPECT_LE(brightest, 120) << e.name << " label '" << s.label_name[i] << "' at " << x0 << ", " << y0
                                      << " over " << e.backgrounds.front();
        }
    }
    // One label in Builds, ten in Piracy and none in Antipiracy. The count also shows that the
    // loop really measured something.
    EXPECT_EQ(boxes, 11) << "the depots line of Builds and the ten nation labels of Piracy";
}

// The builder on small sources written by the tests.
std::vector<data::SourceRecord> screen_source(const TempGameFolder& folder, const std::string& text)
{
    const auto path = folder.path() / "test.txt";
    // The stream is a temporary, closed at the end of this statement, so the text is fully on disk
    // before it is read back. The fixed name test.txt is the one the expected fault messages
    // quote.
    std::ofstream(path) << text;
    return data::read_source_file(path);
}

TEST(ScreenSources, FillTheRecordInLineOrderWithListsRowByRow)
{
    TempGameFolder folder;
    // Empties the records first, so the checks for unused controls and for an empty second screen
    // see only what this source filled in.
    reset_store();
    data::fill_screens(screen_source(folder, "screen Test width=200 height=100\n"
                                             "control Boss x=2 y=2 w=20 h=20\n"
                                             "controls Troops x=30 y=2 w=10 h=10 count=3 columns=2 step_x=20 step_y=30\n"
                                             "label Note x=100 y=60 w=40 h=20 text=\"Hello There\" visible=0\n"
                                             "scroll 1 list=Troops x=150 y=2 w=30 h=20 page2=next.bmp\n"));
    const SCREEN& s = screens[0];
    EXPECT_STREQ(s.name, "Test");
    // Boss comes first, then the three Troops boxes row by row: two columns give x=30 and
    // x=30+20=50 at y=2, and the third wraps to x=30, y=2+30=32. Boss has one page, Troops three.
    const int expected[][3] = {{2, 2, 1}, {30, 2, 3}, {50, 2, 3}, {30, 32, 3}};  // x, y, pages
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(s.control_name[i], i == 0 ? "Boss" : "Troops") << "control " << i;
        EXPECT_EQ(int{s.control_pos[i].x}, expected[i][0]) << "control " << i;
        EXPECT_EQ(int{s.control_pos[i].y}, expected[i][1]) << "control " << i;
        EXPECT_EQ(int{s.layer_limit[i]}, expected[i][2]) << "control " << i;
        EXPECT_EQ(s.control_visible[i], 1) << "control " << i;
    }
    // Four controls were filled, so the fifth entry is the first unused one and keeps its mark of
    // -1.
    EXPECT_EQ(int{s.control_pos[4].x}, -1);
    EXPECT_STREQ(s.label_name[0], "Note");
    EXPECT_STREQ(s.label_text[0], "Hello There");
    EXPECT_EQ(s.label_visible[0], 0);
    EXPECT_EQ(int{s.label_size[0][0]}, 40);
    EXPECT_STREQ(s.scroll_list[0], "");
    EXPECT_STREQ(s.scroll_list[1], "Troops");
    EXPECT_EQ(int{s.scroll_pos[1].x}, 150);
    // Button 1 was given only a page2 picture. That one lands in entry 3, while entry 1 stays
    // empty.
    EXPECT_STREQ(s.scroll_picture[1], "");
    EXPECT_STREQ(s.scroll_picture[3], "next.bmp");
    EXPECT_STREQ(screens[1].name, "") << "one screen, one record";
}

// The picture builder reads from the same sources where captions go over
// which background and at what size each page-button picture is drawn.
TEST(ScreenSources, GiveThePicturesTheirCaptionPlacesAndPageButtonSizes)
{
    TempGameFolder folder;
    const pictures::ScreenLooks looks = pictures::read_screen_looks(
        screen_source(folder, "screen A width=200 height=100 over=\"one.bmp,two.bmp\"\n"
                              "label L x=10 y=10 w=50 h=20\n"
                              "scroll 0 list=U x=150 y=2 w=30 h=20 page1=next.bmp\n"
                              "screen B width=200 height=100 over=two.bmp\n"
                              "label M x=10 y=40 w=50 h=20\n"
                              "scroll 1 list=U x=100 y=2 w=30 h=20 page1=next.bmp page2=last.bmp\n"));
    // Screen A is drawn over both pictures and B only over two.bmp, so one.bmp gets the box of L
    // alone and two.bmp gets those of L and M.
    ASSERT_EQ(looks.label_boxes.count("one.bmp"), 1u);
    EXPECT_EQ(looks.label_boxes.at("one.bmp").size(), 1u);
    EXPECT_EQ(looks.label_boxes.at("two.bmp").size(), 2u);
    // next.bmp is used by both screens at the same 30 x 20, so it counts once beside last.bmp.
    EXPECT_EQ(looks.page_buttons.size(), 2u);
    EXPECT_EQ(looks.page_buttons.at("last.bmp").w, 30);
    try {
        pictures::read_screen_looks(screen_source(folder, "screen A width=200 height=100\n"
                                                          "scroll 0 list=U x=150 y=2 w=30 h=20 page1=next.bmp\n"
                                                          "scroll 1 list=V x=100 y=2 w=40 h=20 page2=next.bmp\n"));
        ADD_FAILURE() << "one page-button picture for boxes of two sizes";
    } catch (const data::SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("test.txt:3: the page button 'next.bmp' is drawn 30 x 20"), std::string::npos)
            << e.what();
    }
}

// Label boxes whose plates would meet share one plate; others keep their own.
TEST(ScreenSources, CaptionPlatesJoinNeighbouringLabels)
{
    // A plate reaches 3 pixels past its box on each side. The first three span y 125 to 165, 161
    // to 201 and 197 to 237, so they join into one of height 112. The fourth starts at x=241,
    // beyond the first plate's edge at 21+216=237, and stays alone with height 34+6=40.
    const std::vector<pictures::ScreenBox> plates =
        pictures::caption_plates({{24, 128, 210, 34}, {24, 164, 210, 34}, {24, 200, 210, 34}, {244, 128, 210, 34}});
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0].x, 21);
    EXPECT_EQ(plates[0].y, 125);
    EXPECT_EQ(plates[0].w, 216);
    EXPECT_EQ(plates[0].h, 112);
    EXPECT_EQ(plates[1].x, 241);
    EXPECT_EQ(plates[1].h, 40);
}

// A source with one mistake and the words its fault must contain. Both are plain pointers, so the
// text they point to has to outlive the table.
struct SourceFault {
    const char* text;
    const char* message;  // part of the fault's text
};

TEST(ScreenSources, FaultsNameTheLineAndWhatIsWrong)
{
    const std::string start = "screen Test width=200 height=100\n";
    // Only the count is wrong here: 50 columns at step 3 end at x=148 and three rows end at y=7,
    // so the boxes fit the canvas and don't touch. It is a named string because the table keeps
    // its c_str().
    const std::string hundred_and_one = start + "controls Many x=0 y=0 w=1 h=1 count=101 columns=50 step_x=3 step_y=3\n";
    // The cases sit right on the limits: label B starts at x=22, exactly where A ends; the box at
    // 190 with w=10 reaches 200 on a canvas of 200; the long name has 20 characters against 19
    // allowed.
    const SourceFault faults[] = {
        {"control Boss x=2 y=2 w=20 h=20\n", "test.txt:1: 'control' before the file's 'screen' line"},
        {"screen Test width=200 height=100\ncontrol A x=2 y=2 w=20 h=20\nlabel B x=22 y=10 w=20 h=20\n",
         "test.txt:3: label 'B' meets control 'A' of test.txt:2"},
        {"screen Test width=200 height=100\ncontrol A x=190 y=2 w=10 h=20\n", "does not fit the 200 x 100 canvas"},
        {"screen Test width=200 height=100\ncontrol A x=2 y=2 w=20 h=20 colour=red\n", "'control' takes no key 'colour'"},
        {"screen Test width=200 height=100\ncontrol TwentyCharacterName1 x=2 y=2 w=20 h=20\n", "longer than 19"},
        {"screen Test width=200 height=100\ncontrol A x=2 y=2 w=20 h=20\nscroll 0 list=B x=50 y=2 w=20 h=20\n",
         "test.txt:3: no control of screen 'Test' is named 'B'"},
        {"screen Test width=200 height=100\ncontrol A x=2 y=2 w=20 h=20 pages=4\n", "pages= takes 1 to 3"},
        {"screen Test width=200 height=100\ncontrol A x=2 y=2 w=20 h=20\nscreen Test width=200 height=100\n",
         "a second screen named 'Test'"},
        {"screen Test width=200 height=100\nscroll 2 list=A x=2 y=2 w=20 h=20\n", "page buttons 0 and 1 only"},
        {hundred_and_one.c_str(), "more than 100 controls"},
        {"screen Empty width=200 height=100\n", "test.txt:1: the screen has neither controls nor labels"},
    };
    for (const SourceFault& f : faults) {
        TempGameFolder folder;
        // Each source starts from empty records, so screens named "Test" from earlier cases cannot
        // cause the fault about a second screen.
        reset_store();
        try {
            data::fill_screens(screen_source(folder, f.text));
            // Reached only when the builder accepted the faulty source, so a check that was
            // dropped shows up as a failure with the source printed.
            ADD_FAILURE() << "no fault for:\n" << f.text;
        } catch (const data::SourceError& e) {
            // Looks for the words anywhere in the message, because several cases leave out the
            // file name and line number in front.
            EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos)
                << "expected '" << f.message << "', got '" << e.what() << "'";
        }
    }
}

}  // namespace
}  // namespace ardensk
