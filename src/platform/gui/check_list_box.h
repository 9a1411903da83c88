// A list whose lines each carry a tick box: the program sets the lines,
// their ticks and the selected line without a click being reported; the
// person's click on a line or its tick box is reported once the new tick
// and selection are in place.
#pragma once

#include <QColor>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace ardensk::gui {

class CheckListBox : public QListWidget {
public:
    explicit CheckListBox(QWidget* parent = nullptr);
    /// Replaces every line: ticks[i] 1 ticks line i; `selected` -1 selects none.
    void set_items(const std::vector<std::string>& lines, const std::vector<int>& ticks, int selected);
    /// Per line: 1 ticked, 0 not.
    std::vector<int> ticks() const;
    /// Ticks or unticks line i as the person would, reporting the click.
    void click_item(int i, bool ticked);
    void set_colours(QColor text, QColor background);

    std::function<void()> on_click;

private:
    bool filling_ = false;
};

}  // namespace ardensk::gui
