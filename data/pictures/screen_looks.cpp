// Caption plates on the list screens' backgrounds and the page buttons,
// both laid out from the screen sources.
#include "screen_looks.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "picture_style.h"

namespace ardensk::pictures {

namespace {

// The page buttons the sources may name. A page button only ever steps
// forward (past the last page it starts again at the first), so both show
// a forward arrow; the one for the second page runs up to a bar, as the
// page after it is the last.
struct PageButton {
    const char* file;
    bool up_to_bar;
};

constexpr PageButton kPageButtons[] = {{"pagenext.bmp", false}, {"pagelast.bmp", true}};

ScreenBox box_of(const data::SourceRecord& r)
{
    return {r.integer("x", 0), r.integer("y", 0), r.integer("w", 0), r.integer("h", 0)};
}

std::vector<std::string> split_list(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

bool meet(const ScreenBox& a, const ScreenBox& b)
{
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

ScreenBox joined(const ScreenBox& a, const ScreenBox& b)
{
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

Bitmap page_button(int width, int height, bool up_to_bar)
{
    Bitmap b = blank(width, height, palette::leather_dark);
    PicturePainter p(b);
    leather_plate(p, QRectF(0, 0, width, height));
    const double h = height * 0.5, w = h * 0.8;
    const double bar = up_to_bar ? h * 0.22 : 0;
    const double left = (width - w - bar * 1.6) / 2.0, top = (height - h) / 2.0;
    const LineStyle edge{palette::leather_dark, 1};
    p.polygon({{left, top}, {left + w, top + h / 2}, {left, top + h}}, palette::gilt_light, edge);
    if (up_to_bar) p.rounded_rect(QRectF(left + w + bar * 0.6, top, bar, h), 0.5, palette::gilt_light, edge);
    return b;
}

}  // namespace

ScreenLooks read_screen_looks(const std::vector<data::SourceRecord>& records)
{
    ScreenLooks looks;
    std::vector<std::string> backgrounds;  // of the screen the lines belong to
    for (const data::SourceRecord& r : records) {
        if (r.kind == "screen") {
            backgrounds = split_list(r.text("over"));
        } else if (r.kind == "label") {
            for (const std::string& bg : backgrounds) looks.label_boxes[bg].push_back(box_of(r));
        } else if (r.kind == "scroll") {
            const ScreenBox box = box_of(r);
            for (const char* key : {"page1", "page2"}) {
                const std::string name = r.text(key);
                if (name.empty()) continue;
                const auto [at, added] = looks.page_buttons.emplace(name, box);
                if (!added && (at->second.w != box.w || at->second.h != box.h))
                    r.fail("the page button '" + name + "' is drawn " + std::to_string(at->second.w) + " x " +
                           std::to_string(at->second.h) + " for another box; give it a box of that size");
            }
        }
    }
    return looks;
}

std::vector<ScreenBox> caption_plates(const std::vector<ScreenBox>& labels, int margin)
{
    std::vector<ScreenBox> plates;
    for (const ScreenBox& l : labels) plates.push_back({l.x - margin, l.y - margin, l.w + 2 * margin, l.h + 2 * margin});
    // Join until no two plates meet; a join can reach a third plate, so start over after each.
    for (bool joined_any = true; joined_any;) {
        joined_any = false;
        for (std::size_t i = 0; i < plates.size() && !joined_any; ++i)
            for (std::size_t j = i + 1; j < plates.size() && !joined_any; ++j)
                if (meet(plates[i], plates[j])) {
                    plates[i] = joined(plates[i], plates[j]);
                    plates.erase(plates.begin() + static_cast<std::ptrdiff_t>(j));
                    joined_any = true;
                }
    }
    return plates;
}

void draw_caption_plates(Bitmap& background, const std::vector<ScreenBox>& labels)
{
    PicturePainter p(background);
    for (const ScreenBox& plate : caption_plates(labels)) {
        const QRectF rect(plate.x + 0.5, plate.y + 0.5, plate.w - 1, plate.h - 1);
        p.rounded_gradient(rect, 5, mix(palette::leather, palette::wood, 0.5), palette::leather_dark,
                           LineStyle{palette::gilt, 1.2});
        p.rounded_rect(rect.adjusted(1.5, 1.5, -1.5, -1.5), 4, Qt::transparent, LineStyle{QColor(0, 0, 0, 90), 1});
    }
}

void draw_page_buttons(PictureWriter& writer, const ScreenLooks& looks)
{
    for (const auto& [name, box] : looks.page_buttons) {
        const PageButton* drawing = nullptr;
        for (const PageButton& b : kPageButtons)
            if (name == b.file) drawing = &b;
        if (drawing == nullptr) throw std::runtime_error("the screen sources name the page button '" + name +
                                                         "', which the picture builder does not draw");
        writer.write("Graphics/ui/buttons", name, page_button(box.w, box.h, drawing->up_to_bar));
    }
}

}  // namespace ardensk::pictures
