// The counters: a square in the nation's colour bearing the unit's symbol;
// the nation markers, play flags and leader portraits beside them.
#include <cmath>
#include <cstring>
#include <string>

#include "model/store/store.h"
#include "picture_sets.h"
#include "portraits.h"
#include "unit_symbols.h"

namespace ardensk::pictures {

namespace {

constexpr int kCounterSize = 20;
constexpr int kMarkerSize = 16;
// Values of UNIT_CLASS::kind as the store holds them; kinds not listed here are drawn as land
// units.
constexpr int kKindFleet = 1, kKindGarrison = 2, kKindDepot = 3, kKindMarker = 4, kKindLeader = 5;
// This and the next constant are indices into unit_classes, not kinds; they are compared with `k`.
constexpr int kShipsBuildingClass = 67;
constexpr int kShipsReadyClass = 68;

// The minors share their classes; their counters are drawn in stone, and
// the map frames a minor's counter in its own colour.
const QColor kMinorColour(150, 138, 112);

// Only nations whose kind is 1 get their own colour. The used() test must come first, so that the
// record of an unused nation is not read.
QColor class_colour(const UNIT_CLASS& c)
{
    const int n = c.nation;
    if (!nation_info.used(n) || nation_info[n].kind != 1) return kMinorColour;
    return record_colour(nation_info[n].color);
}

// The order of the tests decides. Words in the name win over factors, and the first factor above
// zero wins over later ones: a class with 2 guard and 10 infantry factors gets the guard symbol. A
// class with none of them falls back to infantry.
Symbol land_symbol(const UNIT_CLASS& c, const char* name)
{
    const auto has = [&](const char* word) { return std::strstr(name, word) != nullptr; };
    if (has("Cossack")) return Symbol::cossack;
    if (has("Guerr") || has("Feudal") || has("Insurrection") || has("Freikorps")) return Symbol::irregular;
    if (c.max_factors[FACTOR_GUARD] > 0) return Symbol::guard;
    if (c.max_factors[FACTOR_INFANTRY] > 0) return Symbol::infantry;
    if (c.max_factors[FACTOR_CAVALRY] > 0) return Symbol::cavalry;
    if (c.max_factors[FACTOR_MILITIA] > 0) return Symbol::militia;
    if (c.max_factors[FACTOR_ARTILLERY] > 0) return Symbol::artillery;
    return Symbol::infantry;
}

Symbol class_symbol(int k)
{
    const UNIT_CLASS& c = unit_classes[k];
    // The name field may be filled to its last byte without a terminator, so it is copied into a
    // zeroed buffer one byte longer before strstr searches it.
    char name[sizeof c.name + 1] = {};
    std::memcpy(name, c.name, sizeof c.name);
    // Tested before the kind, so these two classes get their ship symbols whatever their kind
    // says.
    if (k == kShipsBuildingClass) return Symbol::ships_building;
    if (k == kShipsReadyClass) return Symbol::ships_ready;
    switch (c.kind) {
    case kKindFleet:
        // Transports decide first. Light ships count only when there are no heavy ones, so a mixed
        // fleet shows the heavy ship, as does a fleet class with no ship factors.
        if (c.max_factors[FACTOR_TRANSPORTS] > 0) return Symbol::transport;
        if (c.max_factors[FACTOR_LIGHT_SHIPS] > 0 && c.max_factors[FACTOR_HEAVY_SHIPS] == 0) return Symbol::light_ship;
        return Symbol::heavy_ship;
    case kKindGarrison: return Symbol::garrison;
    case kKindDepot: return Symbol::depot;
    case kKindLeader: return Symbol::leader;
    default: return land_symbol(c, name);
    }
}

// The counter's face: the colour lit from the top left, a thin light edge
// above and a dark one below, as a die-cut card counter looks.
Bitmap counter_face(QColor colour)
{
    Bitmap b = blank(kCounterSize, kCounterSize, colour);
    PicturePainter p(b);
    const QRectF all(0, 0, kCounterSize, kCounterSize);
    p.gradient_rect(all, mix(colour, Qt::white, 0.22), mix(colour, Qt::black, 0.18));
    // Coordinates at half a pixel put a line of width 1 exactly on one row or column of pixels
    // instead of across two.
    p.line(QPointF(0.5, 0.5), QPointF(kCounterSize - 0.5, 0.5), LineStyle{mix(colour, Qt::white, 0.5), 1, 0, false});
    p.line(QPointF(0.5, 0.5), QPointF(0.5, kCounterSize - 0.5), LineStyle{mix(colour, Qt::white, 0.4), 1, 0, false});
    // The dark edges are drawn after the light ones and over the full length, so they take the
    // corners where both meet.
    p.line(QPointF(kCounterSize - 0.5, 0), QPointF(kCounterSize - 0.5, kCounterSize), LineStyle{mix(colour, Qt::black, 0.5), 1, 0, false});
    p.line(QPointF(0, kCounterSize - 0.5), QPointF(kCounterSize, kCounterSize - 0.5), LineStyle{mix(colour, Qt::black, 0.5), 1, 0, false});
    return b;
}

Bitmap counter_picture(int k)
{
    const UNIT_CLASS& c = unit_classes[k];
    const Symbol symbol = class_symbol(k);
    // Other marker classes get a bare grey face and no symbol, although class_symbol has already
    // returned one for them.
    if (c.kind == kKindMarker && k != kShipsBuildingClass && k != kShipsReadyClass)
        return counter_face(QColor(128, 128, 128));
    const bool marker = symbol == Symbol::ships_building || symbol == Symbol::ships_ready;
    const QColor colour = marker ? palette::parchment : class_colour(c);
    Bitmap b = counter_face(colour);
    PicturePainter p(b);
    const QColor ink = marker ? palette::ink : ink_on(colour);
    const QColor field = marker ? palette::gilt_light : mix(colour, ink, 0.12);
    const bool sea = c.kind == kKindFleet || marker;
    // Leaves one pixel free on each side, so the symbol's box does not cover the edge lines of
    // counter_face.
    const QRectF inner(1, 1, kCounterSize - 2, kCounterSize - 2);
    // A leader sits on a disc in a darkened nation colour, and its symbol keeps fixed leather and
    // gilt colours instead of the computed ink.
    if (symbol == Symbol::leader) {
        p.ellipse(inner.adjusted(1, 1, -1, -1), mix(colour, Qt::black, 0.3), LineStyle{palette::gilt_light, 1});
        draw_symbol(p, symbol, inner, palette::leather_dark, palette::gilt_light);
    } else {
        draw_symbol(p, symbol, inner, ink, sea ? mix(colour, Qt::white, 0.55) : field);
    }
    return b;
}

// A roundel in the nation's colours with the mark of the relation.
Bitmap nation_marker(QColor colour, const char* relation)
{
    Bitmap b = blank(kMarkerSize, kMarkerSize, Qt::white);
    PicturePainter p(b);
    const QRectF all(0, 0, kMarkerSize, kMarkerSize);
    p.fill_rect(all, palette::parchment);
    // A 14-pixel disc centred on (8, 8); the marks below are placed around that same centre.
    const QRectF disc = all.adjusted(1, 1, -1, -1);
    const QColor ink = ink_on(colour);
    const LineStyle edge{palette::ink, 1};
    if (std::strcmp(relation, "influenced") == 0) {
        // The relation shows as a hollow ring in the nation's colour; the thin outline goes on
        // second so that the thick ring does not hide it.
        p.ellipse(disc, palette::parchment, LineStyle{colour, 3});
        p.ellipse(disc, Qt::transparent, edge);
        p.ellipse(QRectF(6, 6, 4, 4), colour);
    } else if (std::strcmp(relation, "ally") == 0) {
        p.ellipse(disc, colour, edge);
        // The rings span 3 to 9 and 7 to 13, so they overlap by two pixels and look linked.
        p.ellipse(QRectF(3, 5, 6, 6), Qt::transparent, LineStyle{ink, 1.3});
        p.ellipse(QRectF(7, 5, 6, 6), Qt::transparent, LineStyle{ink, 1.3});
    } else if (std::strcmp(relation, "freestate") == 0) {
        p.ellipse(disc, colour, edge);
        draw_symbol(p, Symbol::leader, disc.adjusted(1, 1, -1, -1), palette::ink, Qt::white);
    } else {
        // Any other relation gets the cross; the caller's list reaches this with "conquered".
        p.ellipse(disc, colour, edge);
        p.line(QPointF(4.5, 4.5), QPointF(11.5, 11.5), LineStyle{ink, 2});
        p.line(QPointF(4.5, 11.5), QPointF(11.5, 4.5), LineStyle{ink, 2});
    }
    return b;
}

// Writes one portrait per unit in play whose class is a leader, then a general one without a
// caption for nations 0 to 6.
void write_leader_portraits(PictureWriter& writer)
{
    for (int u : unit_info.used_indices()) {
        const COUNTER& unit = unit_info[u];
        const int k = unit.class_index;
        if (!unit_classes.used(k) || unit_classes[k].kind != kKindLeader) continue;
        // A lent unit keeps its lender's portrait and file name; -1 means it is not lent.
        const int n = unit.lender != -1 ? unit.lender : unit.nation;
        if (!nation_info.used(n)) continue;
        char name[sizeof unit.name + 1] = {};
        std::memcpy(name, unit.name, sizeof unit.name);
        // The first three characters are taken as the nation's letters. "AbcDefgh" gives "Def" for
        // the file and "Defgh" for the caption, while "Abc" gives the unit number and the caption
        // "Abc".
        const std::string full(name);
        // A name of fewer than four letters gives no letters to name the
        // picture by; the game then takes the one named by the unit number.
        const std::string file = nation_letters(n) + "ldrpic" +
                                 (full.size() >= 4 ? full.substr(3, 3) : std::to_string(u)) + ".bmp";
        // The portrait is captioned with the leader's name, less the nation's letters.
        const std::string caption = full.size() > 3 ? full.substr(3) : full;
        writer.write("Graphics/counters", file, leader_portrait(n, caption, static_cast<unsigned>(u)));
    }
    for (int n = 0; n < 7; ++n)
        if (nation_info.used(n))
            writer.write("Graphics/counters", nation_letters(n) + "ldrpic_gen.bmp", leader_portrait(n, "", 1000u + n));
}

}  // namespace

// "France" gives "Fra"; strnlen keeps a shorter name whole and never reads past three characters.
// An unused nation gives an empty string, so callers test used() first.
std::string nation_letters(int nation)
{
    if (!nation_info.used(nation)) return {};
    const char* name = nation_info[nation].name;
    return std::string(name, strnlen(name, 3));
}

void draw_counter_pictures(PictureWriter& writer)
{
    for (int k : unit_classes.used_indices()) {
        const UNIT_CLASS& c = unit_classes[k];
        char file[sizeof c.bitmap + 1] = {};
        std::memcpy(file, c.bitmap, sizeof c.bitmap);
        // A class that names no bitmap has no counter file to write.
        if (file[0] == '\0') continue;
        writer.write("Graphics/counters", file, counter_picture(k));
    }
    static const char* const kRelations[] = {"influenced", "ally", "freestate", "conquered"};
    // Looks at the first ten nations and takes those of kind 1, the same test class_colour uses.
    for (int n = 0; n < 10; ++n) {
        if (!nation_info.used(n) || nation_info[n].kind != 1) continue;
        const QColor colour = record_colour(nation_info[n].color);
        for (const char* relation : kRelations)
            writer.write("Graphics/counters", nation_letters(n) + relation + ".bmp", nation_marker(colour, relation));
        // Bounded by the field's size, in case the name fills it without a terminator. The flag's
        // file uses the whole name, unlike the three letters of the markers: "FrancePlayFlag.bmp"
        // beside "Fraally.bmp".
        const std::string name(nation_info[n].name, strnlen(nation_info[n].name, sizeof nation_info[n].name));
        writer.write("Graphics/counters", name + "PlayFlag.bmp", nation_flag(n, 48, 32));
    }
    write_leader_portraits(writer);
}

}  // namespace ardensk::pictures
