// The geometry of the map picture: the projection from longitude and
// latitude into map pixels, and the land of the map rasterised from the
// prepared coastlines (data/sources/coastlines.txt).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ardensk::data {

struct PixelPoint {
    double x = 0;
    double y = 0;
};

// Lambert azimuthal equal-area projection onto the map, spherical earth.
struct MapProjection {
    double lon0 = 0;
    double lat0 = 0;
    double km_per_pixel = 1;
    double x_min_km = 0;
    double y_max_km = 0;
    int width = 0;
    int height = 0;

    PixelPoint project(double lon, double lat) const;
};

// A raster of the map: one byte per pixel.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;

    Raster() = default;
    Raster(int w, int h, std::uint8_t fill = 0) : width(w), height(h), cells(static_cast<std::size_t>(w) * h, fill) {}
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint8_t at(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t& at(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }
};

struct Coastlines {
    MapProjection projection;
    std::vector<std::vector<PixelPoint>> rings;  // land rings in map pixels
};

// Reads the prepared coastlines; throws SourceError on a damaged file.
Coastlines read_coastlines(const std::filesystem::path& path);

// The land of the map: 1 for a land pixel, 0 for sea. A pixel is land when
// its centre lies inside an odd number of rings.
Raster rasterise_land(const Coastlines& coast);

}  // namespace ardensk::data
