#include "platform/gui/fonts.h"

#include <QFontDatabase>
#include <QString>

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

}  // namespace

QFont game_font(std::string_view name, int point_size)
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

}  // namespace ardensk::gui
