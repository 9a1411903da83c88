// The small pictures of the panels and the battle window: troop types,
// unit kinds, ratings, battle modifiers, results and the battle chits.
#include <string>

#include "picture_sets.h"
#include "unit_symbols.h"

namespace ardensk::pictures {

namespace {

// Shared by all the pictures written here, so they land in one folder.
const char* const kFolder = "Graphics/miscpics";

// A parchment tile with a symbol, framed in brown ink.
Bitmap symbol_tile(int size, Symbol symbol, QColor field = palette::parchment)
{
    Bitmap b = blank(size, size, field);
    PicturePainter p(b);
    // The gradient covers the whole tile, so the symbol and then the frame have to follow it. The
    // symbol keeps 2 pixels clear on each side, which leaves the frame free.
    p.gradient_rect(QRectF(0, 0, size, size), mix(field, Qt::white, 0.25), mix(field, palette::ink, 0.12));
    draw_symbol(p, symbol, QRectF(2, 2, size - 4, size - 4), palette::ink, mix(field, Qt::white, 0.5));
    p.frame_rect(QRectF(0, 0, size, size), LineStyle{palette::ink_faded, 1});
    return b;
}

// A parchment tile with letters: ratings and modifiers.
Bitmap letter_tile(int width, int height, const std::string& letters, QColor ink = palette::ink)
{
    Bitmap b = blank(width, height, palette::parchment);
    PicturePainter p(b);
    p.gradient_rect(QRectF(0, 0, width, height), mix(palette::parchment, Qt::white, 0.25), palette::parchment_dark);
    // The letters start at half the tile's height, 16 pixels for a tile of 32. That size then goes
    // to fitted_size together with the tile's width less 3 pixels on each side, so that longer
    // texts such as "Sen" are measured against the room they have.
    TextStyle style = ink_text(height * 0.5, true);
    style.colour = ink;
    style.pixel_size = fitted_size(p, letters, style, width - 6, style.pixel_size);
    p.text(QRectF(0, 0, width, height), letters, style);
    p.frame_rect(QRectF(0, 0, width, height), LineStyle{palette::ink_faded, 1});
    return b;
}

// A battle modifier: a round seal with its sign and a word beneath.
Bitmap modifier_seal(const std::string& sign, const std::string& word, QColor seal)
{
    constexpr int w = 64, h = 48;
    Bitmap b = blank(w, h, palette::parchment);
    // The number depends only on the lengths of the two texts, so it is the same on each run: "C+"
    // with "Cavalry" gives 2 * 31 + 7 = 69. Seals with equal lengths share it, as "Heavy Ships"
    // and "Light Ships" do with 73. The paper works on the bitmap itself and comes before the
    // painter, so that the seal lies on top.
    paper(b, static_cast<unsigned>(sign.size() * 31 + word.size()));
    PicturePainter p(b);
    // The disc is centred and ends at y = 32; the word starts at 33 and its box ends at 47, just
    // inside the tile of 48.
    const QRectF disc(w / 2.0 - 15, 2, 30, 30);
    p.ellipse(disc, seal, LineStyle{mix(seal, Qt::black, 0.5), 1.5});
    p.ellipse(disc.adjusted(3, 3, -3, -3), Qt::transparent, LineStyle{mix(seal, Qt::white, 0.5), 0.8});
    p.text(disc, sign, gilt_text(13));
    TextStyle label = ink_text(10, true);
    label.pixel_size = fitted_size(p, word, label, w - 4, 10);
    p.text(QRectF(0, 33, w, 14), word, label);
    p.frame_rect(QRectF(0, 0, w, h), LineStyle{palette::ink_faded, 1});
    return b;
}

// A battle chit: the attack (red) or defence (blue) order of the day.
Bitmap chit(bool attack, int number)
{
    // Both lists hold ten words, and the chit's number picks one by its remainder. The number must
    // not be negative, since the remainder would then point before the list. Whoever adds a word
    // has to change the 10 in the lookup below too.
    static const char* const kAttacks[] = {"Probe",    "Assault", "Echelon", "Envelop", "Feint",
                                           "Outflank", "Charge",  "Bombard", "Escalade", "Withdraw"};
    static const char* const kDefences[] = {"Hold",     "Counter", "Refuse", "Reserve",  "Redoubt",
                                            "Delay",    "Square",  "Cordon", "Sortie",   "Retire"};
    constexpr int w = 81, h = 69;
    const QColor colour = attack ? QColor(150, 36, 30) : QColor(34, 60, 120);
    Bitmap b = blank(w, h, palette::parchment);
    // The 50 keeps the two sides apart: attack 3 passes 3 and defence 3 passes 53, so no attack
    // chit shares its number with a defence chit.
    paper(b, static_cast<unsigned>(number + (attack ? 0 : 50)));
    PicturePainter p(b);
    p.rounded_rect(QRectF(3, 3, w - 6, h - 6), 6, Qt::transparent, LineStyle{colour, 2});
    // The style is built in place by a lambda that is called at once, as only this one text needs
    // it.
    p.text(QRectF(0, 6, w, 34), std::to_string(number), [&] {
        TextStyle s = ink_text(28, true);
        s.colour = colour;
        return s;
    }());
    TextStyle word = ink_text(13, true);
    word.small_caps = true;
    p.text(QRectF(0, 40, w, 20), attack ? kAttacks[number % 10] : kDefences[number % 10], word);
    return b;
}

}  // namespace

// Writes all the pictures in one pass, from tables of file names and what to draw. To add a
// picture of an existing kind, add a row to its table; the loops run over whatever the tables
// hold. The extension is added on writing, so the tables carry names without it.
void draw_misc_pictures(PictureWriter& writer)
{
    struct Named {
        const char* name;
        Symbol symbol;
    };
    const Named troops[] = {{"trooppicgds", Symbol::guard},      {"trooppicinf", Symbol::infantry},
                            {"trooppicmil", Symbol::militia},    {"trooppiccav", Symbol::cavalry},
                            {"trooppicart", Symbol::artillery},  {"trooppichvy", Symbol::heavy_ship},
                            {"trooppiclt", Symbol::light_ship},  {"trooppictrn", Symbol::transport}};
    // The name becomes a std::string first, because two plain character pointers can't be joined
    // with a plus.
    for (const Named& t : troops) writer.write(kFolder, std::string(t.name) + ".bmp", symbol_tile(32, t.symbol));
    // Ratings have no symbol of their own and are written as letters, on tiles of the same size as
    // the troop symbols above.
    writer.write(kFolder, "trooppicsrate.bmp", letter_tile(32, 32, "SR"));
    writer.write(kFolder, "trooppictrate.bmp", letter_tile(32, 32, "TR"));
    writer.write(kFolder, "trooppicsen.bmp", letter_tile(32, 32, "Sen"));
    writer.write(kFolder, "trooppictmr.bmp", letter_tile(32, 32, "Mor"));
    const Named units[] = {{"unitpicgds", Symbol::guard},     {"unitpicinf", Symbol::infantry},
                           {"unitpiccav", Symbol::cavalry},   {"unitpicart", Symbol::artillery},
                           {"unitpicgar", Symbol::garrison},  {"unitpicdep", Symbol::depot},
                           {"unitpichvy", Symbol::heavy_ship}, {"unitpiclt", Symbol::light_ship},
                           {"unitpictrn", Symbol::transport}};
    // These tiles are 36 pixels wide and high, against 32 for the troop tiles above and the ones
    // below.
    for (const Named& u : units) writer.write(kFolder, std::string(u.name) + ".bmp", symbol_tile(36, u.symbol));
    const Named pool[] = {{"gpgd", Symbol::guard},      {"gpinf", Symbol::infantry},  {"gpmil", Symbol::militia},
                          {"gpcav", Symbol::cavalry},   {"gpart", Symbol::artillery}, {"gphvy", Symbol::heavy_ship},
                          {"gplt", Symbol::light_ship}, {"gptrn", Symbol::transport}, {"gpcity", Symbol::city}};
    for (const Named& g : pool) writer.write(kFolder, std::string(g.name) + ".bmp", symbol_tile(32, g.symbol));

    // The stroke runs from the lower left corner to the upper right one, so that copies laid side
    // by side join into unbroken diagonal hatching. The inner block ends the painter's life before
    // the bitmap is written.
    Bitmap brush = blank(8, 8, palette::parchment);
    {
        PicturePainter p(brush, false);
        p.line(QPointF(0, 8), QPointF(8, 0), LineStyle{palette::ink_faded, 1, 0, false});
    }
    writer.write(kFolder, "brushbmp.bmp", brush);

    struct Seal {
        const char* name;
        const char* sign;
        const char* word;
        QColor colour;
    };
    // The colour tells the modifier's effect at a glance: green for bonuses and victory, red for
    // penalties, lost tactics and defeat, brown for the rest.
    const QColor good(46, 110, 52), bad(150, 36, 30), neutral(120, 96, 50);
    const Seal seals[] = {
        {"guardmod", "G", "Guard", good},           {"windgauge", "W", "Weather Gauge", neutral},
        {"cavbonus", "C+", "Cavalry", good},        {"cityfort", "F", "Fortress", neutral},
        {"portguns", "P", "Port Guns", neutral},    {"heavybonus", "H+", "Heavy Ships", good},
        {"lightpenalty", "L-", "Light Ships", bad}, {"terrain_mod_cas_penalty", "T-", "Terrain Losses", bad},
        {"terrain_mod_mor_bonus", "T+", "Terrain Morale", good}, {"nation_mod_die_bonus", "D+", "Die Bonus", good},
        {"nation_mod_morale_bonus", "M+", "Morale", good},       {"nation_mod_sr_bonus", "S+", "Strategy", good},
        {"nation_mod_tr_ignored", "T0", "Tactics Void", bad},    {"attdefdefault", "?", "No Orders", neutral},
        {"battlewinner", "V", "Victory", good},     {"battleloser", "D", "Defeat", bad},
        {"battleretreat", "R", "Retreat", neutral},
    };
    for (const Seal& s : seals) writer.write(kFolder, std::string(s.name) + ".bmp", modifier_seal(s.sign, s.word, s.colour));
    // Twenty chits, ten for each side. The digit in the file name is also the number shown and the
    // index of the word: LAWQM3 reads "Envelop" and LDWQM3 "Reserve".
    for (int i = 0; i < 10; ++i) {
        writer.write(kFolder, "LAWQM" + std::to_string(i) + ".bmp", chit(true, i));
        writer.write(kFolder, "LDWQM" + std::to_string(i) + ".bmp", chit(false, i));
    }
}

}  // namespace ardensk::pictures
