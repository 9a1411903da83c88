/*
 * Reads the prepared coastlines, fills their rings into a land raster, and projects longitude and
 * latitude into the same pixel frame. The projection line of the source file sets that frame:
 * read_coastlines stores it beside the rings, rasterise_land takes the raster size from it, and
 * project uses its centre, scale and top left corner. Ring points are map pixels already and do
 * not pass through project.
 */
#include "map_geometry.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "source_records.h"

namespace ardensk::data {

namespace {

constexpr double kEarthRadiusKm = 6371.0;

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double header_value(const std::string& line, const std::string& key)
{
    // The space before the key and the equals sign after it keep a key from matching the tail of a
    // longer one. The 2 below skips both: for width, the number starts 7 characters after the
    // match.
    std::size_t at = line.find(" " + key + "=");
    if (at == std::string::npos) throw SourceError("coastlines: the projection line lacks " + key);
    return std::strtod(line.c_str() + at + key.size() + 2, nullptr);
}

}  // namespace

PixelPoint MapProjection::project(double lon, double lat) const
{
    const double lam = radians(lon - lon0);
    const double phi = radians(lat);
    const double phi0 = radians(lat0);
    const double c = 1.0 + std::sin(phi0) * std::sin(phi) + std::cos(phi0) * std::cos(phi) * std::cos(lam);
    // c falls to 0 at the point opposite the centre, so the floor keeps the division finite. At
    // the centre c is 2 and k is 1, which gives x = y = 0 km.
    const double k = std::sqrt(2.0 / std::max(c, 1e-12));
    const double x = kEarthRadiusKm * k * std::cos(phi) * std::sin(lam);
    const double y = kEarthRadiusKm * k * (std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(lam));
    // Kilometres grow northwards but rows grow downwards, so y is measured from the top edge. With
    // y_max_km 3000 and 2 km per pixel, a point at 1000 km falls on y = 1000.
    return PixelPoint{(x - x_min_km) / km_per_pixel, (y_max_km - y) / km_per_pixel};
}

Coastlines read_coastlines(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    Coastlines coast;
    bool have_projection = false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("projection ", 0) == 0) {
            MapProjection& p = coast.projection;
            p.lon0 = header_value(line, "lon0");
            p.lat0 = header_value(line, "lat0");
            p.km_per_pixel = header_value(line, "km_per_pixel");
            p.x_min_km = header_value(line, "x_min_km");
            p.y_max_km = header_value(line, "y_max_km");
            p.width = static_cast<int>(header_value(line, "width"));
            p.height = static_cast<int>(header_value(line, "height"));
            if (p.km_per_pixel <= 0 || p.width <= 0 || p.height <= 0 || p.width > 20000 || p.height > 20000)
                throw SourceError("coastlines: the projection line is out of range");
            have_projection = true;
        } else if (line.rfind("ring ", 0) == 0) {
            int count = std::atoi(line.c_str() + 5);
            if (count < 3) throw SourceError("coastlines: a ring needs three points");
            std::vector<PixelPoint> ring;
            ring.reserve(static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i) {
                // Points reuse the line buffer of the outer loop and must follow one per line; a
                // blank or # line among them is an error.
                if (!std::getline(in, line)) throw SourceError("coastlines: a ring ends early");
                std::istringstream xy(line);
                PixelPoint p;
                if (!(xy >> p.x >> p.y)) throw SourceError("coastlines: a ring point is not two numbers");
                ring.push_back(p);
            }
            coast.rings.push_back(std::move(ring));
        } else {
            throw SourceError("coastlines: unknown line '" + line + "'");
        }
    }
    if (!have_projection) throw SourceError("coastlines: no projection line");
    return coast;
}

Raster rasterise_land(const Coastlines& coast)
{
    const int w = coast.projection.width;
    const int h = coast.projection.height;
    Raster land(w, h, 0);
    // Even-odd scanline fill: every ring edge toggles the pixels right of its
    // crossing with the row's centre line; a prefix parity gives the fill.
    std::vector<std::vector<double>> crossings(static_cast<std::size_t>(h));
    for (const auto& ring : coast.rings) {
        const std::size_t n = ring.size();
        for (std::size_t i = 0; i < n; ++i) {
            PixelPoint a = ring[i];
            PixelPoint b = ring[(i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y > b.y) std::swap(a, b);
            // Takes the rows whose centre lies from a.y up to, but not including, b.y: an edge
            // from 1.2 to 3.7 gives rows 1 to 3. Leaving out the lower end keeps a corner from
            // being counted twice, so a closed ring crosses a row an even number of times.
            int y0 = static_cast<int>(std::ceil(a.y - 0.5));
            int y1 = static_cast<int>(std::ceil(b.y - 0.5)) - 1;
            y0 = std::max(y0, 0);
            y1 = std::min(y1, h - 1);
            for (int y = y0; y <= y1; ++y) {
                double cy = y + 0.5;
                double x = a.x + (b.x - a.x) * (cy - a.y) / (b.y - a.y);
                crossings[static_cast<std::size_t>(y)].push_back(x);
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        auto& xs = crossings[static_cast<std::size_t>(y)];
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // The same half-open rule across the row: crossings at 2.3 and 5.5 fill pixels 2 to 4,
            // and the pixel centred on 5.5 stays out.
            int x0 = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
            int x1 = std::min(w - 1, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
            for (int x = x0; x <= x1; ++x) land.at(x, y) = 1;
        }
    }
    return land;
}

}  // namespace ardensk::data
