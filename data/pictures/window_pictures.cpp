// Window backgrounds: parchment panels framed in gilt, sized as the windows
// take them; the main menu's title picture; the battle fields.
#include <cmath>
#include <random>
#include <vector>

#include "picture_sets.h"
#include "picture_style.h"
#include "screen_looks.h"

namespace ardensk::pictures {

namespace {

struct Background {
    const char* name;
    int width;
    int height;
    const char* title;  // engraved at the top; empty for panels that carry their own labels
};

// The about box's two logos, at the size of their boxes there.
constexpr int kLogoWidth = 140;
constexpr int kLogoHeight = 56;

// Where the about box writes its title, subtitle, version and credits
// heading, in white: a dark plate keeps them readable on the paper.
constexpr ScreenBox kAboutCaptionBox{70, 106, 337, 88};

// The peace conditions window writes its yellow title and its aqua headings
// over these dark plates: the title across the top, the row of list
// headings, and the headings of the left column and the two check boxes.
const std::vector<ScreenBox> kPeaceConditionPlates = {
    {258, 2, 500, 34}, {236, 35, 774, 20}, {8, 38, 134, 18}, {144, 54, 104, 18},
    {144, 102, 104, 18}, {8, 190, 158, 18}, {8, 342, 140, 18},
};

// The map window's panels, then the dialogs. Dialogs whose windows take
// their size from the picture are drawn at the size their controls need.
constexpr Background kBackgrounds[] = {
    {"tbbkimage", 880, 44, ""},         {"tibkimage", 320, 44, ""},          {"msgbkimage", 412, 22, ""},
    {"actbkimage", 420, 210, ""},       {"subkimage", 240, 210, ""},         {"sabkimage", 300, 210, ""},
    {"smbkimage", 244, 210, ""},        {"snbkimage", 300, 220, ""},         {"cnbkimage", 300, 220, ""},
    {"freestateimg", 300, 220, ""},     {"logtextbkgnd", 600, 400, ""},      {"aboutbkgnd", 477, 557, "Ardensk"},
    {"buffscr", 640, 480, ""},          {"buildscreen", 800, 560, "Builds"}, {"piracy", 480, 320, "Privateers"},
    {"antipiracy", 480, 320, "Anti-Piracy Patrols"},
    {"surrenderparmsbkgnd", 1016, 731, ""}, {"playersbk", 1024, 768, "The Players"},
    {"biddingbkgnd", 640, 480, "Bidding"},   {"chatbkgnd", 560, 400, "Messages"},
    {"emailsettingsbkgnd", 560, 400, ""}, {"pbemadminbkgnd", 640, 480, "Game Administration"},
    {"optionsbkgnd", 800, 600, "Options"},   {"playerqabkgnd", 560, 360, ""},
    {"textdlgbkgnd", 560, 360, ""},          {"reactionsbkgnd", 640, 420, "Reactions"},
    {"skipformbkgnd", 480, 360, "Skip Phases"}, {"selmovebkgnd", 560, 360, "Movement"},
    {"xferbkgnd", 561, 297, ""},             {"prisonersbkgnd", 709, 347, ""},
    {"bankbkgnd", 577, 336, ""},             {"govbkgnd", 569, 309, "Government"},
    {"moneybkgnd", 561, 297, ""},            {"nationlistbkgnd", 640, 480, "Nations"},
    {"nationsviewbkgnd", 800, 600, ""},      {"gpbkgnd", 580, 297, ""},
    {"psabkgnd", 584, 312, ""},              {"turninfobkgnd", 640, 480, ""},
    {"victorybkgnd", 800, 600, "Victory"},   {"unitviewbkgnd", 960, 560, ""},
    {"aidiplomacybkgnd", 640, 480, "Diplomacy"}, {"gendlgbkgnd", 560, 360, ""},
    {"externalcombatbkgnd", 640, 480, "Battle"}, {"combatpanelbk", 1024, 113, ""},
    {"seditorbkgnd", 1024, 740, "Scenario Editor"}, {"seditorpanelbkgnd", 300, 600, ""},
};

unsigned seed_of(const char* name)
{
    unsigned h = 2166136261u;
    for (const char* c = name; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    return h;
}

// A dark wooden strip for the bars of the map window.
Bitmap wood_bar(int width, int height, unsigned seed)
{
    Bitmap b = blank(width, height, palette::wood);
    {
        PicturePainter p(b);
        p.gradient_rect(QRectF(0, 0, width, height), mix(palette::wood, palette::gilt, 0.2), mix(palette::wood, Qt::black, 0.4));
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> y(0, height);
        for (int i = 0; i < height / 2; ++i) {
            const double at = y(random);
            p.line(QPointF(0, at), QPointF(width, at + y(random) / 6), LineStyle{QColor(20, 10, 4, 40), 1});
        }
        p.line(QPointF(0, height - 1.5), QPointF(width, height - 1.5), LineStyle{palette::gilt, 1.5});
        p.line(QPointF(0, 0.5), QPointF(width, 0.5), LineStyle{palette::gilt_light, 1});
    }
    add_grain(b, 4, seed);
    return b;
}

Bitmap title_picture(int width, int height, const Bitmap& map)
{
    Bitmap b = blank(width, height, palette::night);
    PicturePainter p(b);
    if (!map.empty()) {
        // The map as an old engraving, darkened toward the edges.
        const int scaled_height = map.height() * width / map.width();
        Bitmap print = gui::scaled_copy(map, width, scaled_height);
        gui::duotone(print, QColor(30, 20, 12), QColor(196, 160, 104));
        p.picture(QRectF(0, (height - scaled_height) / 2.0, width, scaled_height), print);
    }
    p.radial_rect(QRectF(0, 0, width, height), QColor(0, 0, 0, 0), QColor(0, 0, 0, 170));
    p.gradient_rect(QRectF(0, height * 0.12, width, height * 0.2), QColor(10, 6, 4, 0), QColor(10, 6, 4, 150));
    p.gradient_rect(QRectF(0, height * 0.32, width, height * 0.22), QColor(10, 6, 4, 150), QColor(10, 6, 4, 0));
    p.gradient_rect(QRectF(0, height - 90, width, 90), QColor(0, 0, 0, 0), QColor(0, 0, 0, 190));
    TextStyle title = gilt_text(height * 0.16);
    title.letter_spacing = height * 0.012;
    title.halo = QColor(0, 0, 0, 200);
    title.halo_width = height * 0.008;
    p.text(QRectF(0, height * 0.2, width, height * 0.2), "Ardensk", title);
    TextStyle subtitle = gilt_text(height * 0.04, false);
    subtitle.italic = true;
    subtitle.letter_spacing = 2;
    // The game definition's subtitle, as the about box shows it.
    p.text(QRectF(0, height * 0.41, width, height * 0.06), "The Struggle for Europe, 1805-1815", subtitle);
    const double y = height * 0.49;
    p.line(QPointF(width * 0.3, y), QPointF(width * 0.7, y), LineStyle{palette::gilt, 1.5});
    p.ellipse(QRectF(width * 0.5 - 4, y - 4, 8, 8), palette::gilt);
    gilt_frame(p, QRectF(0, 0, width, height), 8);
    return b;
}

// A battle field: the ground seen from above with the two sides' lines.
Bitmap battle_field(const char* kind)
{
    constexpr int w = 1024, h = 650;
    const bool sea = std::string_view(kind) == "sea" || std::string_view(kind) == "blockade";
    Bitmap b = blank(w, h, sea ? palette::sea : QColor(132, 150, 92));
    {
        PicturePainter p(b);
        if (sea) {
            p.gradient_rect(QRectF(0, 0, w, h), mix(palette::sea, Qt::white, 0.15), palette::sea_deep);
            std::mt19937 random(seed_of(kind));
            std::uniform_real_distribution<double> x(0, w), y(0, h);
            for (int i = 0; i < 260; ++i) {
                const QPointF at(x(random), y(random));
                p.arc(QRectF(at.x(), at.y(), 18, 6), 20, 140, LineStyle{QColor(255, 255, 255, 60), 1});
            }
        } else {
            p.radial_rect(QRectF(0, 0, w, h), QColor(150, 164, 104), QColor(96, 110, 64));
            std::mt19937 random(seed_of(kind));
            std::uniform_real_distribution<double> x(0, w), y(0, h), s(18, 60);
            for (int i = 0; i < 40; ++i) {
                const double r = s(random);
                p.ellipse(QRectF(x(random), y(random), r * 1.6, r), QColor(60, 84, 44, 90));
            }
            p.polyline({{0, h * 0.7}, {w * 0.3, h * 0.62}, {w * 0.55, h * 0.72}, {w * 1.0, h * 0.6}},
                       LineStyle{QColor(92, 130, 170), 7});
            p.polyline({{w * 0.1, h}, {w * 0.35, h * 0.4}, {w * 0.6, 0}}, LineStyle{QColor(170, 150, 110), 5});
        }
        if (std::string_view(kind) == "siege" || std::string_view(kind) == "blockade") {
            const QPointF c(w * 0.5, h * 0.42);
            std::vector<QPointF> star;
            for (int i = 0; i < 10; ++i) {
                const double a = i * 3.14159265358979 / 5;
                const double r = i % 2 == 0 ? 150 : 100;
                star.emplace_back(c.x() + r * std::cos(a), c.y() + r * 0.7 * std::sin(a));
            }
            p.polygon(star, QColor(150, 130, 100), LineStyle{palette::ink, 3});
            p.ellipse(QRectF(c.x() - 60, c.y() - 40, 120, 80), QColor(170, 60, 50), LineStyle{palette::ink, 2});
        }
        gilt_frame(p, QRectF(0, 0, w, h), 6);
    }
    add_grain(b, 5, seed_of(kind));
    return b;
}

// A small plate with a word and two short lines under it, drawn at the
// size the about box shows it, so that nothing is squeezed or cut.
Bitmap logo(const char* word, const char* first_line, const char* second_line)
{
    constexpr int w = kLogoWidth, h = kLogoHeight;
    Bitmap b = blank(w, h, palette::night);
    PicturePainter p(b);
    p.rounded_gradient(QRectF(1, 1, w - 2, h - 2), 7, QColor(60, 40, 30), QColor(20, 12, 10), LineStyle{palette::gilt, 1.5});
    TextStyle big = gilt_text(22);
    big.pixel_size = fitted_size(p, word, big, w - 16, big.pixel_size);
    p.text(QRectF(0, 3, w, 29), word, big);
    TextStyle small = gilt_text(10.5, false);
    small.italic = true;
    small.pixel_size = std::min(fitted_size(p, first_line, small, w - 14, small.pixel_size),
                                fitted_size(p, second_line, small, w - 14, small.pixel_size));
    p.text(QRectF(0, 31, w, 11), first_line, small);
    p.text(QRectF(0, 42, w, 11), second_line, small);
    return b;
}

}  // namespace

void draw_window_pictures(PictureWriter& writer, const Bitmap& map, const CaptionPlaces& captions)
{
    const char* const folder = "Graphics/ui/windows";
    for (const Background& bg : kBackgrounds) {
        const bool bar = bg.height <= 44;
        const std::string file = std::string(bg.name) + ".bmp";
        const unsigned seed = seed_of(bg.name);
        Bitmap picture = bar ? wood_bar(bg.width, bg.height, seed) : panel(bg.width, bg.height, seed, bg.title);
        // The screens drawn over a panel write white captions into their label boxes.
        if (const auto labels = captions.find(file); labels != captions.end() && !bar)
            draw_caption_plates(picture, labels->second);
        // The about box writes its four white title lines over this plate.
        if (file == "aboutbkgnd.bmp") draw_caption_plates(picture, {kAboutCaptionBox});
        if (file == "surrenderparmsbkgnd.bmp") draw_caption_plates(picture, kPeaceConditionPlates);
        writer.write(folder, file, picture);
    }
    writer.write(folder, "defaultbkgndtile.bmp", wood_bar(64, 64, 7));
    writer.write(folder, "mmtitle.bmp", title_picture(1024, 768, map));
    Bitmap loading = panel(480, 160, 3, "");
    {
        PicturePainter p(loading);
        p.text(QRectF(0, 40, 480, 50), "Ardensk", ink_text(40, true));
        TextStyle line = ink_text(15);
        line.italic = true;
        p.text(QRectF(0, 96, 480, 30), "Unfolding the map of Europe ...", line);
    }
    writer.write(folder, "loading.bmp", loading);
    writer.write(folder, "seacombatfield.bmp", battle_field("sea"));
    writer.write(folder, "ruralcombatfieldwqm.bmp", battle_field("rural"));
    writer.write(folder, "siegecombatfieldwqm.bmp", battle_field("siege"));
    writer.write(folder, "blockadecombatfieldwqm.bmp", battle_field("blockade"));
    writer.write("Graphics/logos", "logo1.bmp", logo("Ardensk", "a game of the", "Napoleonic wars"));
    writer.write("Graphics/logos", "logo2.bmp", logo("1805", "Europe from the Atlantic", "to the Urals"));
}

}  // namespace ardensk::pictures
