/*
 * Turns parsed source records into the fixed-size layouts of the store's `screens`, and stops with
 * a SourceError at the first fault. A "screen" record opens the next layout, and the element
 * records after it go into that layout until another "screen" record or the end of the input
 * closes it. Element boxes pass one placement check against the canvas and the boxes before them,
 * while checks that need the whole screen wait until it closes. The filler keeps pointers into the
 * record vector, so the vector must stay unchanged while it runs.
 */
#include "screen_fill.h"

#include <cstring>
#include <set>
#include <string>

#include "model/store/store.h"

namespace ardensk::data {

namespace {

// A rectangle the screen reserves, and the line that placed it.
struct PlacedBox {
    int x, y, w, h;
    const SourceRecord* from;
    std::string what;
};

// Both ends count: a box at x=10 with w=20 reaches 30, so in the same rows a box starting at x=30
// meets it and one at x=31 does not.
bool boxes_meet(const PlacedBox& a, const PlacedBox& b)
{
    // Frames are drawn on the right and bottom edge too, so boxes that only
    // touch would share a frame line.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// One byte is kept for the closing zero, so a field of 20 bytes takes at most 19 characters.
// Longer text fails instead of being cut; a cut control name would no longer match its list in
// finish().
void copy_checked(const SourceRecord& r, char* field, std::size_t size, const std::string& text)
{
    if (text.size() > size - 1) r.fail("'" + text + "' is longer than " + std::to_string(size - 1) + " characters");
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size());
}

// The fields include those of a "defaults" line, so a default visible=0 makes a later "screen"
// line of that file fail, because that kind does not take the key.
void check_keys(const SourceRecord& r, const std::set<std::string>& allowed)
{
    for (const auto& [key, value] : r.fields)
        if (allowed.count(key) == 0) r.fail("'" + r.kind + "' takes no key '" + key + "'");
}

// An empty layout: no elements, nothing selected, marked or listed.
void clear_screen(SCREEN& s)
{
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    // Zero is a valid coordinate, so unused slots need -1 after the memset to differ from an
    // element in the top left corner.
    for (int i = 0; i < kScreenElements; ++i) {
        s.control_pos[i].x = -1;
        s.control_pos[i].y = -1;
        s.label_pos[i].x = -1;
        s.label_pos[i].y = -1;
        s.control_mark[i] = -1;
        for (int layer = 0; layer < kScreenLayers; ++layer) s.control_unit[layer][i] = -1;
    }
    s.selection[0] = -1;
    s.selection[1] = -1;
    s.unit_at_cursor = -1;
}

class ScreenFiller {
public:
    void start(const SourceRecord& r)
    {
        // Must come first: the closing checks still need the previous screen's name, counts and
        // page buttons, which are reset below.
        finish();
        check_keys(r, {"width", "height", "over"});
        if (next_screen_ >= kScreenCount) r.fail("more than " + std::to_string(kScreenCount) + " screens");
        const std::string& name = r.word(0);
        if (!names_.insert(name).second) r.fail("a second screen named '" + name + "'");
        screen_ = &screens[next_screen_++];
        clear_screen(*screen_);
        copy_checked(r, screen_->name, sizeof screen_->name, name);
        width_ = r.integer("width", 0);
        height_ = r.integer("height", 0);
        if (width_ < 1 || height_ < 1) r.fail("a screen needs width= and height= of its canvas");
        start_ = &r;
        controls_ = labels_ = 0;
        boxes_.clear();
        scroll_lists_.clear();
    }

    void control(const SourceRecord& r)
    {
        check_keys(r, {"x", "y", "w", "h", "pages", "visible"});
        // A missing x or y becomes -1, which place() rejects as off the canvas.
        add_control(r, r.word(0), r.integer("x", -1), r.integer("y", -1), r.integer("pages", 1), "control");
    }

    // A list of controls laid out row by row: `count` boxes, `columns` to a row.
    void controls(const SourceRecord& r)
    {
        check_keys(r, {"x", "y", "w", "h", "count", "columns", "step_x", "step_y", "pages", "visible"});
        const int count = r.integer("count", 0);
        const int columns = r.integer("columns", count);
        if (count < 1 || columns < 1) r.fail("a list needs count= (and columns=) of at least 1");
        // The default step leaves a gap of 4 between boxes; a step equal to the width would make
        // neighbours meet.
        const int step_x = r.integer("step_x", r.integer("w", 0) + 4);
        const int step_y = r.integer("step_y", r.integer("h", 0) + 4);
        const int x = r.integer("x", -1), y = r.integer("y", -1);
        // Fills a row before moving down. With x=10, y=20, w=30, h=12, columns=2 and the default
        // steps 34 and 16, k=3 is column 1 of row 1, at (44, 36). The boxes become separate
        // controls that share one name, so a page button's list= can refer to them together.
        for (int k = 0; k < count; ++k)
            add_control(r, r.word(0), x + (k % columns) * step_x, y + (k / columns) * step_y, r.integer("pages", 3),
                        "control " + std::to_string(k + 1) + " of the list");
    }

    void label(const SourceRecord& r)
    {
        check_keys(r, {"x", "y", "w", "h", "text", "visible"});
        need_screen(r);
        if (labels_ >= kScreenElements) r.fail("more than 100 labels");
        const int i = labels_++;
        const PlacedBox box = place(r, r.integer("x", -1), r.integer("y", -1), "label '" + r.word(0) + "'");
        screen_->label_pos[i].x = box.x;
        screen_->label_pos[i].y = box.y;
        screen_->label_size[i][0] = box.w;
        screen_->label_size[i][1] = box.h;
        copy_checked(r, screen_->label_name[i], sizeof screen_->label_name[i], r.word(0));
        copy_checked(r, screen_->label_text[i], sizeof screen_->label_text[i], r.text("text"));
        screen_->label_visible[i] = static_cast<std::uint8_t>(visible_flag(r));
    }

    // A page button: `scroll 0 list=Aunits x= y= w= h= page1=PICTURE page2=PICTURE`.
    void scroll(const SourceRecord& r)
    {
        check_keys(r, {"list", "x", "y", "w", "h", "page1", "page2"});
        need_screen(r);
        const int box = r.word_int(0);
        if (box != 0 && box != 1) r.fail("a screen has page buttons 0 and 1 only");
        // clear_screen() empties this name and an empty list= is refused below, so a first
        // character other than zero means the button was already given.
        if (screen_->scroll_list[box][0] != '\0') r.fail("page button " + std::to_string(box) + " is given twice");
        const std::string list = r.text("list");
        if (list.empty()) r.fail("a page button needs list= naming the control list it pages");
        const PlacedBox placed = place(r, r.integer("x", -1), r.integer("y", -1), "page button " + std::to_string(box));
        copy_checked(r, screen_->scroll_list[box], sizeof screen_->scroll_list[box], list);
        screen_->scroll_pos[box].x = placed.x;
        screen_->scroll_pos[box].y = placed.y;
        screen_->scroll_size[box][0] = placed.w;
        screen_->scroll_size[box][1] = placed.h;
        copy_checked(r, screen_->scroll_picture[box], sizeof screen_->scroll_picture[box], r.text("page1"));
        // Pictures are grouped by page: page1 of buttons 0 and 1 goes to entries 0 and 1, page2 to
        // entries 2 and 3.
        copy_checked(r, screen_->scroll_picture[box + 2], sizeof screen_->scroll_picture[box + 2], r.text("page2"));
        // The list may stand on a later line than its button, so the name is only noted here and
        // looked up in finish().
        scroll_lists_.push_back({&r, list});
    }

    // Checks what a screen can only be checked for once all its lines are read.
    void finish()
    {
        // Nothing is open when start() calls this for the first screen, or when there were no
        // records.
        if (screen_ == nullptr) return;
        for (const auto& [from, list] : scroll_lists_) {
            bool found = false;
            for (int i = 0; i < controls_ && !found; ++i) found = list == screen_->control_name[i];
            if (!found) from->fail("no control of screen '" + std::string(screen_->name) + "' is named '" + list + "'");
        }
        if (controls_ == 0 && labels_ == 0) start_->fail("the screen has neither controls nor labels");
        screen_ = nullptr;
    }

private:
    void need_screen(const SourceRecord& r) const
    {
        // Without the file test, elements of a file that lacks a "screen" line would land on the
        // last screen of the file before. start_ is set whenever screen_ is, so the null test has
        // to come first.
        if (screen_ == nullptr || r.file != start_->file) r.fail("'" + r.kind + "' before the file's 'screen' line");
    }

    static int visible_flag(const SourceRecord& r)
    {
        const int v = r.integer("visible", 1);
        if (v != 0 && v != 1) r.fail("visible= takes 0 or 1");
        return v;
    }

    void add_control(const SourceRecord& r, const std::string& name, int x, int y, int pages, const std::string& what)
    {
        need_screen(r);
        if (controls_ >= kScreenElements) r.fail("more than 100 controls");
        if (pages < 1 || pages > kScreenLayers) r.fail("pages= takes 1 to 3");
        const int i = controls_++;
        const PlacedBox box = place(r, x, y, what + " '" + name + "'");
        screen_->control_pos[i].x = box.x;
        screen_->control_pos[i].y = box.y;
        screen_->control_size[i][0] = box.w;
        screen_->control_size[i][1] = box.h;
        copy_checked(r, screen_->control_name[i], sizeof screen_->control_name[i], name);
        screen_->layer_limit[i] = pages;
        screen_->control_visible[i] = static_cast<std::uint8_t>(visible_flag(r));
    }

    // Takes the box of an element, checking that it lies on the canvas and
    // clear of every box placed before it.
    PlacedBox place(const SourceRecord& r, int x, int y, const std::string& what)
    {
        PlacedBox box{x, y, r.integer("w", 0), r.integer("h", 0), &r, what};
        if (box.w < 1 || box.h < 1) r.fail(what + " needs w= and h= of at least 1");
        // The edge at x + w is drawn too and must lie on the canvas: at width 800 a box at x=700
        // may have w=99, ending at 799, but not w=100.
        if (box.x < 0 || box.y < 0 || box.x + box.w >= width_ || box.y + box.h >= height_)
            r.fail(what + " does not fit the " + std::to_string(width_) + " x " + std::to_string(height_) + " canvas");
        for (const PlacedBox& other : boxes_)
            if (boxes_meet(box, other)) r.fail(what + " meets " + other.what + " of " + other.from->where());
        boxes_.push_back(box);
        return box;
    }

    SCREEN* screen_ = nullptr;
    const SourceRecord* start_ = nullptr;
    int next_screen_ = 0;
    int width_ = 0, height_ = 0;
    int controls_ = 0, labels_ = 0;
    std::set<std::string> names_;
    std::vector<PlacedBox> boxes_;
    std::vector<std::pair<const SourceRecord*, std::string>> scroll_lists_;
};

}  // namespace

void fill_screens(const std::vector<SourceRecord>& records)
{
    ScreenFiller filler;
    for (const SourceRecord& r : records) {
        if (r.kind == "screen") filler.start(r);
        else if (r.kind == "control") filler.control(r);
        else if (r.kind == "controls") filler.controls(r);
        else if (r.kind == "label") filler.label(r);
        else if (r.kind == "scroll") filler.scroll(r);
        else r.fail("unknown record '" + r.kind + "' in a screen source");
    }
    // No further "screen" record closes the last screen, so its checks run here.
    filler.finish();
}

}  // namespace ardensk::data
