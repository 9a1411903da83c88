// Buttons: leather plates with gilt captions (menus, dialogs, phase
// buttons), and the tool bar's square plates with an emblem.
#include <cctype>
#include <cstring>
#include <string>

#include "picture_sets.h"
#include "picture_style.h"

namespace ardensk::pictures {

namespace {

// One captioned plate: `name` is the file name without ".bmp", and the size is in pixels.
struct Captioned {
    const char* name;
    int width;
    int height;
    const char* caption;
};

// draw_button_pictures walks this whole table, so a new button needs only a new entry. The names
// become files in one folder that also receives the "govbutton" and "tb" pictures, so they must
// differ from those and from one another.
constexpr Captioned kButtons[] = {
    // The main menu (its buttons stand 100 pixels apart).
    {"mmb1", 96, 32, "New Game"}, {"mmb2", 96, 32, "Load Game"}, {"mmb3", 96, 32, "Save Game"},
    {"mmb4", 96, 32, "Resume"},   {"mmb5", 96, 32, "Options"},   {"mmb6", 96, 32, "About"},
    {"mmb7", 96, 32, "Exit"},     {"mmb8", 96, 32, "Help"},      {"mmb9", 96, 32, "Bidding"},
    {"editor", 96, 32, "Editor"},
    // Dialog buttons.
    {"ok", 88, 28, "OK"}, {"cancel", 88, 28, "Cancel"}, {"yes", 88, 28, "Yes"}, {"no", 88, 28, "No"},
    {"ordersbutton", 88, 28, "Orders"},
    // The battle window.
    {"combatbutton1", 51, 27, "Guard 2"}, {"combatbutton2", 51, 27, "Pursue"}, {"combatbutton3", 51, 27, "Continue"},
    {"combatbutton4", 51, 27, "Guard 1"}, {"combatbutton5", 51, 27, "Reinforce"},
    // The area panel's box pages.
    {"uvar", 46, 18, "Field"}, {"uvac", 46, 18, "City"}, {"uver", 46, 18, "Foe Field"}, {"uvec", 46, 18, "Foe City"},
    {"uvas", 46, 18, "Port"},  {"uves", 46, 18, "Blockade"},
    // Setup, play by e-mail and the dialogs.
    {"pb1", 96, 32, "Start"}, {"pb2", 96, 32, "Back"}, {"hostemailbutton", 112, 32, "Host By E-Mail"},
    {"loademailbutton", 112, 32, "Load E-Mail"}, {"joinip", 96, 32, "Join Game"}, {"hostip", 96, 32, "Host Game"},
    {"bids", 96, 32, "Bids"}, {"bidsimport", 96, 32, "Import Bids"}, {"createbidfile", 112, 32, "Create Bid File"},
    {"loadbidfile", 112, 32, "Load Bid File"}, {"loadmasterbid", 112, 32, "Master Bid"}, {"loadbid", 96, 32, "Load Bid"},
    {"emailsettingsbutton", 112, 32, "E-Mail Settings"}, {"prisonerreleasebutton", 96, 32, "Release"},
    {"prisonerrequestexchangebutton", 96, 32, "Exchange"}, {"prisonerrequestreleasebutton", 96, 32, "Ask Release"},
    {"sendrequest", 96, 32, "Send Request"}, {"stats", 96, 32, "Statistics"},
    {"unitviewbutton2", 88, 28, "In Play"}, {"unitviewbutton3", 88, 28, "Prisoners"}, {"unitviewbutton4", 88, 28, "Coming"},
    {"unitviewbutton5", 88, 28, "Go To Unit"},
    {"pbemadminbuttonplayturn", 96, 32, "Play Turn"}, {"pbemadminbuttonnewplayer", 96, 32, "New Player"},
    {"pbemadminbuttonplayersync", 96, 32, "Backups"}, {"pbemadminbuttonskip", 96, 32, "Skip Player"},
    {"pbemadminbuttonaddpp", 96, 32, "Add PP"}, {"pbemadminbuttonaddmoney", 96, 32, "Add Money"},
    {"pbemadminbuttonaddmanpower", 96, 32, "Add Manpower"}, {"pbemadminbuttoncreategarrison", 96, 32, "Garrison"},
    {"pbemadminbuttonunitoffmap", 96, 32, "Off Map"}, {"pbemadminbuttonunittomap", 96, 32, "To Map"},
    // The scenario editor.
    {"load", 88, 28, "Load"}, {"save", 88, 28, "Save"}, {"delete", 88, 28, "Delete"}, {"newscenario", 88, 28, "New"},
    {"placeonmap", 88, 28, "On Map"}, {"placeoutofgame", 88, 28, "Out Of Game"}, {"placeinready", 88, 28, "Ready"},
    {"placeinreserve", 88, 28, "Reserve"},
};

// Tool bar plates: an emblem each, told apart at a glance (the prisoners'
// bars, the income's pound sign, the save's arrow down to the disk).
struct Emblem {
    const char* name;
    const char* glyph;
};

// The numbering has gaps: there is no entry for tb11 to tb19, tb28 or tb31, and no picture is
// drawn for them. The number is part of the name and does not depend on the position in the array,
// so entries can be reordered freely.
constexpr Emblem kToolBar[] = {
    {"tb1", "\u2302"},  {"tb2", "\u00bb"},  {"tb3", "\u2211"},  {"tb4", "\u2691"},  {"tb5", "\u25a6"},
    {"tb6", "\u2690"},  {"tb7", "\u2696"},  {"tb8", "\u265b"},  {"tb9", "\u2605"},  {"tb10", "\u21e5"},
    {"tb20", "\u2709"}, {"tb21", "\u21e7"}, {"tb22", "\u270e"}, {"tb23", "\u260f"}, {"tb24", "\u2699"},
    {"tb25", "\u27f3"}, {"tb26", "\u21e9"}, {"tb27", "\u2637"}, {"tb29", "\u25a5"}, {"tb30", "\u2630"},
    {"tb32", "?"},      {"tb33", "\u270d"}, {"tb34", "\u00a3"}, {"tb35", "\u21a7"},
};

// Paints in layers: the plate covers the square first and the glyph goes over it, so the two calls
// cannot be swapped. The glyph's box is the full square, the same one the plate fills.
Bitmap emblem_button(int size, const char* glyph)
{
    Bitmap b = blank(size, size, palette::leather_dark);
    PicturePainter p(b);
    leather_plate(p, QRectF(0, 0, size, size));
    // The text size follows the plate: at 32 pixels it is 32 * 0.62 = 19.84, which leaves a margin
    // around the glyph.
    TextStyle style = gilt_text(size * 0.62, false);
    // Only the family is replaced; the rest of the style stays as gilt_text set it.
    style.family = kSans;
    p.text(QRectF(0, 0, size, size), glyph, style);
    return b;
}

// Phase-button captions for the actions that phases bind; other actions
// take their name spelled out.
struct ActionCaption {
    // `action` is compared whole and with case, so it must be spelled exactly as the name handed
    // to draw_button_pictures.
    const char* action;
    const char* caption;
};

// Consulted only through spelled_out, so an entry matters only if its action is among those passed
// in. Two actions may share a caption, as "nationemd" and "showdiplomacy" do, because the files
// are named by action. The phase buttons get one text size worked out from all their captions
// together, so changing a single caption here can alter the lettering of the others.
constexpr ActionCaption kActionCaptions[] = {
    {"endphase", "End Phase"},       {"buildland", "Build Army"},     {"buildship", "Build Ships"},
    {"viewbuilds", "View Builds"},   {"declarewar", "Declare War"},   {"tryalliance", "Alliance"},
    {"actonminor", "Minor Nation"},  {"sueforpeace", "Sue For Peace"}, {"turnincome", "Income"},
    {"movetocity", "Into City"},     {"movefromcity", "Leave City"},  {"attackport", "Attack Port"},
    {"runblockade", "Run Blockade"}, {"trade", "Trade"},              {"stoptrade", "Stop Trade"},
    {"nextbattle", "Next Battle"},   {"loadunit", "Embark"},          {"unloadunit", "Disembark"},
    {"addtounit", "Add To Corps"},   {"addtogarrison", "Garrison"},   {"addtofleet", "Add To Fleet"},
    {"setleader", "Set Leader"},     {"clearleader", "Clear Leader"}, {"unittounit", "Transfer"},
    {"undomove", "Undo Move"},       {"cancelaction", "Cancel"},      {"placedepot", "Place Depot"},
    {"forage1", "Forage"},           {"autoforage", "Auto Forage"},   {"stackmove", "Stack Move"},
    {"attack", "Attack"},            {"assaultcity", "Assault City"}, {"createfs", "Free State"},
    {"createk", "Kingdom"},          {"callally", "Call Ally"},       {"breakally", "Break Alliance"},
    {"truce", "Truce"},              {"givemoney", "Give Money"},     {"lendunit", "Lend Unit"},
    {"cede", "Cede"},                {"unitlevy", "Run Levy"},        {"showpiracy", "Privateers"},
    {"showantipiracy", "Patrols"},   {"addpiracy", "Add Privateer"},  {"addantipiracy", "Add Patrol"},
    {"savesetup", "Save Setup"},     {"loadsetup", "Load Setup"},     {"nationemd", "Diplomacy"},
    {"showdiplomacy", "Diplomacy"},  {"aitalk", "Negotiate"},         {"supportminor", "Support Minor"},
    {"downgrade", "Downgrade"},      {"changemove", "Change Move"},   {"viewcorps", "View Corps"},
    {"unitreport", "Unit Report"},   {"showprisoners", "Prisoners"},  {"reqaccess", "Ask Access"},
    {"denyaccess", "Deny Access"},   {"recalldow", "Recall War"},     {"nextpage", "More"},
    {"prevpage", "Back"},            {"mainmenu", "Main Menu"},       {"savegame", "Save Game"},
    {"loadgame", "Load Game"},       {"nextcall", "Next Call"},       {"viewfsbuilds", "State Builds"},
    {"exeguerilla", "Guerrillas"},   {"unitorders", "Orders"},        {"lendtomp", "Lend Manpower"},
    {"deductvps", "Deduct VP"},      {"shownations", "Nations"},      {"showpsa", "Standings"},
    {"showgps", "Forces"},           {"skipphases", "Skip Phases"},   {"deletecounter", "Delete"},
    {"denyusatrade", "Deny US Trade"}, {"startstopusatrade", "US Trade"}, {"usapeace", "US Peace"},
    {"toggleins", "Insurrection"},   {"showselnation", "Nation Info"}, {"showcurrnation", "Statistics"},
    {"resume", "Resume"},            {"loadpbmmsg", "Load Message"},  {"loadpbemfile", "Load Turn"},
    {"msgtonation", "Message"},      {"msgtoall", "Message All"},     {"pbemrewind", "Rewind"},
    {"pbemfastforward", "Forward"},  {"showpbemadminmenu", "Admin"},  {"showsurrendersettings", "Surrender"},
    {"editor", "Editor"},            {"paradrop", "Air Drop"},        {"showintel", "Intelligence"},
    {"showresearch", "Research"},    {"showsbombing", "Bombing"},     {"aarmodes", "Reports"},
};

// Searches the table from the top and returns the first match. An action without an entry falls
// back to its own name with a capital first letter: "buildfort" would become "Buildfort", with no
// space put between the words. Add a table entry where that reads badly.
std::string spelled_out(const std::string& action)
{
    for (const ActionCaption& c : kActionCaptions)
        if (action == c.action) return c.caption;
    std::string caption = action;
    // The check keeps an empty name from being indexed, and the cast is needed because
    // std::toupper is undefined for negative char values.
    if (!caption.empty()) caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
    return caption;
}

}  // namespace

// Draws the fixed sets first and then one button for each name in `phase_actions`, which the
// builder's main fills with the names of all map actions. Nothing is checked after a write here:
// main looks at the writer's list of failures once all the pictures are done.
void draw_button_pictures(PictureWriter& writer, const std::vector<std::string>& phase_actions)
{
    const char* const folder = "Graphics/ui/buttons";
    for (const Captioned& b : kButtons)
        writer.write(folder, std::string(b.name) + ".bmp", caption_button(b.width, b.height, b.caption));
    // The file numbers start at 1 but the array at 0, hence the i - 1 below: govbutton1 shows "I"
    // and govbutton7 shows "VII". Raising the bound needs a further numeral in kLevels.
    for (int i = 1; i <= 7; ++i) {
        static const char* const kLevels[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
        writer.write(folder, "govbutton" + std::to_string(i) + ".bmp", caption_button(33, 33, kLevels[i - 1]));
    }
    // 32 is both the width and the height of the tool bar plates.
    for (const Emblem& e : kToolBar) writer.write(folder, std::string(e.name) + ".bmp", emblem_button(32, e.glyph));
    Bitmap close = blank(16, 16, palette::leather_dark);
    {
        // The inner scope destroys the painter before the bitmap goes to the writer, so no
        // painting is still open on it by then.
        PicturePainter p(close);
        leather_plate(p, QRectF(0, 0, 16, 16));
        // The two strokes run between 5 and 11 on both axes, so they cross at 8, the middle of the
        // 16-pixel plate.
        p.line(QPointF(5, 5), QPointF(11, 11), LineStyle{palette::gilt_light, 1.6});
        p.line(QPointF(5, 11), QPointF(11, 5), LineStyle{palette::gilt_light, 1.6});
    }
    writer.write(folder, "closewindowminibutton.bmp", close);
    // The phase buttons stand side by side: their captions share one size.
    std::vector<std::string> captions;
    // Filled completely before the first button is drawn, since the common size depends on all
    // captions. The entries stay in step with `phase_actions`, and the last loop uses one index
    // for both.
    for (const std::string& action : phase_actions) captions.push_back(spelled_out(action));
    // The 80 by 36 here must match the size given to caption_button below, or the text size would
    // be worked out for a different plate.
    const double size = common_caption_size(80, 36, captions);
    // The action "endphase" becomes pbendphase.bmp. These files have a folder of their own, apart
    // from "pb1" and "pb2" in the buttons folder.
    for (std::size_t i = 0; i < phase_actions.size(); ++i)
        writer.write("Graphics/phasebuttons", "pb" + phase_actions[i] + ".bmp", caption_button(80, 36, captions[i], size));
}

}  // namespace ardensk::pictures
