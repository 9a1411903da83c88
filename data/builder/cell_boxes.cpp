#include <algorithm>
#include <cmath>
#include <vector>

#include "area_cells.h"
#include "cell_internals.h"

namespace ardensk::data {

namespace {

constexpr int kSearchRadius = 90;

struct BoxPlan {
    int box;
    int col;  // desired place around the anchor, in box spacings
    int row;
};

// Land: the city boxes in the middle with the field boxes beside them, the
// port boxes below and the marker box above. Sea: seven fleet boxes.
const BoxPlan kLandPlan[] = {{1, 0, 0}, {0, -1, 0}, {2, 1, 0}, {3, 0, 1}, {4, -1, 1}, {5, 1, 1}, {6, 0, -1}};
const BoxPlan kSeaPlan[] = {{5, 0, 0}, {4, -1, 0}, {7, 1, 0}, {9, 0, 1}, {8, -1, 1}, {10, 1, 1}, {11, 0, -1}};

// Counts of cell pixels over the cell's bounding box, summed, so that any
// square is tested in constant time.
class CellSums {
public:
    CellSums(const CellMap& map, int index) : cell_(map.cells[static_cast<std::size_t>(index)])
    {
        w_ = cell_.max_x - cell_.min_x + 1;
        h_ = cell_.max_y - cell_.min_y + 1;
        sums_.assign(static_cast<std::size_t>(w_ + 1) * (h_ + 1), 0);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const int in = map.label_at(cell_.min_x + x, cell_.min_y + y) == index ? 1 : 0;
                at(x + 1, y + 1) = in + at(x, y + 1) + at(x + 1, y) - at(x, y);
            }
    }

    // True when every pixel x0..x0+size-1, y0..y0+size-1 belongs to the cell.
    bool square_inside(int x0, int y0, int size) const
    {
        const int x = x0 - cell_.min_x, y = y0 - cell_.min_y;
        if (x < 0 || y < 0 || x + size > w_ || y + size > h_) return false;
        const int count = value(x + size, y + size) - value(x, y + size) - value(x + size, y) + value(x, y);
        return count == size * size;
    }

private:
    int& at(int x, int y) { return sums_[static_cast<std::size_t>(y) * (w_ + 1) + x]; }
    int value(int x, int y) const { return sums_[static_cast<std::size_t>(y) * (w_ + 1) + x]; }

    const AreaCell& cell_;
    int w_ = 0;
    int h_ = 0;
    std::vector<int> sums_;
};

struct Offset {
    int dx;
    int dy;
};

const std::vector<Offset>& search_offsets()
{
    static const std::vector<Offset> offsets = [] {
        std::vector<Offset> all;
        for (int dy = -kSearchRadius; dy <= kSearchRadius; ++dy)
            for (int dx = -kSearchRadius; dx <= kSearchRadius; ++dx)
                if (dx * dx + dy * dy <= kSearchRadius * kSearchRadius) all.push_back(Offset{dx, dy});
        std::stable_sort(all.begin(), all.end(), [](const Offset& a, const Offset& b) {
            return a.dx * a.dx + a.dy * a.dy < b.dx * b.dx + b.dy * b.dy;
        });
        return all;
    }();
    return offsets;
}

bool overlaps(const std::vector<IntPoint>& placed, int x0, int y0, int size)
{
    for (const IntPoint& p : placed) {
        if (x0 < p.x + size + 1 && p.x < x0 + size + 1 && y0 < p.y + size + 1 && p.y < y0 + size + 1) return true;
    }
    return false;
}

}  // namespace

void place_cell_boxes(const CellMap& map, int index, bool sea, int box_size, AreaCell& cell)
{
    const CellSums sums(map, index);
    const int spacing = box_size + 3;
    std::vector<IntPoint> placed;  // top-left corners of the squares placed so that far
    for (const BoxPlan& plan : sea ? kSeaPlan : kLandPlan) {
        const int want_x = cell.anchor.x + plan.col * spacing - box_size / 2;
        const int want_y = cell.anchor.y + plan.row * spacing - box_size / 2;
        IntPoint chosen{want_x, want_y};
        bool found = false;
        // First a free place inside the cell, then any place inside it, then the wished place.
        for (int pass = 0; pass < 2 && !found; ++pass) {
            for (const Offset& o : search_offsets()) {
                const int x0 = want_x + o.dx, y0 = want_y + o.dy;
                if (!sums.square_inside(x0, y0, box_size)) continue;
                if (pass == 0 && overlaps(placed, x0, y0, box_size)) continue;
                chosen = IntPoint{x0, y0};
                found = true;
                break;
            }
        }
        placed.push_back(chosen);
        // A box's place is the lower-left corner of its square.
        cell.boxes[static_cast<std::size_t>(plan.box)] = IntPoint{chosen.x, chosen.y + box_size};
    }
}

}  // namespace ardensk::data
