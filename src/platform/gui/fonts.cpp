#include "platform/gui/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <map>
#include <string>
#include <utility>

namespace ardensk::gui {

namespace {

struct FontStandIn {
    const char* game_name;
    const char* family;
};

// Decorative and bitmap fonts of the game's windows have no free copy;
// DejaVu stands in for them, the serif face for the display faces.
constexpr FontStandIn kStandIns[] = {
    {"Quixley LET", "DejaVu Serif"}, {"Small Fonts", "DejaVu Sans"}, {"MS Sans Serif", "DejaVu Sans"},
    {"Arial", "DejaVu Sans"},        {"Times New Roman", "DejaVu Serif"}, {"Courier New", "DejaVu Sans Mono"},
};

QFont resolve_font(std::string_view name, int point_size)
{
    QString family = "DejaVu Sans";
    for (const FontStandIn& s : kStandIns)
        if (name == s.game_name) family = s.family;
    if (!QFontDatabase::hasFamily(family)) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont font(family);
    font.setPointSize(point_size > 0 ? point_size : 8);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

QFont game_font(std::string_view name, int point_size) { return resolved_game_font(name, point_size); }

const QFont& resolved_game_font(std::string_view name, int point_size)
{
    // Asking the font database for a family costs far more than drawing a
    // counter, and the windows ask for a handful of fonts again and again:
    // each is resolved once. Fonts are used on the window thread only; the
    // table outlives the application, so it is never destroyed.
    static auto& resolved = *new std::map<std::pair<std::string, int>, QFont>;
    std::pair<std::string, int> key(name, point_size);
    auto found = resolved.find(key);
    if (found == resolved.end()) found = resolved.emplace(std::move(key), resolve_font(name, point_size)).first;
    return found->second;
}

}  // namespace ardensk::gui
