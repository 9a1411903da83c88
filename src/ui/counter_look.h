// What a unit's counter shows, decided apart from the painting: which
// markers it carries, what its name strip says (or hides from a foreign
// player), the colour of its frame and the detail lines below it. The
// counter drawing paints what this says and fits the texts to the picture.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

// Styles of draw_unit_info.
enum UNIT_DRAW_STYLE : int {
    UNIT_DRAW_PLAIN = 0,       // picture, markers and a black frame; no strip
    UNIT_DRAW_NAMED = 1,       // picture, markers, strip with the unit identified; coloured frame
    UNIT_DRAW_DETAILED = 2,    // as named, plus the detail lines below the strip
    UNIT_DRAW_DISGUISED = 3,   // as named, but a foreign unit is disguised
};

enum class CounterColour { kBlack, kRed, kYellow, kTeal, kGreen, kFuchsia };

// The small square in the counter's top left corner.
enum class BoxMarker { kNone, kWhite, kBlack };

// What the name strip says.
enum class StripText {
    kMovementOnly,  // a disguised major power's unit: its movement points, centred
    kNationName,    // a disguised minor's unit: its nation's name, then the movement points
    kShortName,     // the nation letters of the counter's name, then the movement points
    kFullName,      // a garrison's whole name, then the movement points
};

struct CounterLook {
    int loan_frame_nation = -1;  ///< owner whose colour frames a lent unit, -1 none
    bool carries_units = false;  ///< the red disc
    bool carries_depot = false;  ///< the disc's white half
    BoxMarker marker = BoxMarker::kNone;
    bool has_strip = false;      ///< false for the plain style: a black frame and nothing more
    StripText strip = StripText::kShortName;
    std::string strip_text;      ///< the text before fitting; empty for movement points only
    bool reserve_digit = false;  ///< keep room for a movement digit when fitting the text
    int movement_points = 0;     ///< shown when above 0
    CounterColour frame = CounterColour::kBlack;
    std::vector<std::string> detail_lines;  ///< the detailed style's lines below the strip
};

// The look of a used unit in the style; an unused unit number gives the
// default look.
CounterLook counter_look(int unit, int style);

// True when the style hides the unit from the player at this machine: a
// foreign unit other than a garrison or a leader, outside a developer
// build; every unit while a computer player's move is being shown.
bool counter_disguised(int unit, int style);

}  // namespace ardensk
