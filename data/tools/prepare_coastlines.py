#!/usr/bin/env python3
"""Prepares the coastlines of the demo map once, from Natural Earth land.

Reads the TopoJSON land file of the npm package "world-atlas" (land-10m.json),
projects Europe, North Africa and the Levant with a Lambert azimuthal
equal-area projection into map pixels, clips the land rings to the map and
writes them as plain text that the data builder reads (data/sources/coastlines.txt).

Usage: python3 prepare_coastlines.py path/to/world-atlas/land-10m.json > coastlines.txt
(the package comes from the npm registry: `npm pack world-atlas` in a scratch
folder). Uses the standard library only; run it again only to change the map.
"""
import json
import math
import sys

# The projection and the scale of the map: one map pixel is KM_PER_PIXEL km.
LON0, LAT0 = 22.0, 52.0
KM_PER_PIXEL = 1.5
EARTH_RADIUS_KM = 6371.0
# Places that the map must show, as (lon, lat): the frame is fitted to them.
FRAME_POINTS = [
    (-11.0, 36.0), (-11.0, 44.0), (-11.0, 53.0), (-9.0, 59.5), (5.0, 63.0),
    (16.0, 69.5), (30.0, 70.5), (45.0, 66.0), (61.0, 60.0), (61.0, 52.0),
    (52.0, 42.0), (44.0, 37.0), (37.0, 29.5), (25.0, 30.0), (10.0, 32.0),
    (-1.0, 33.0), (-9.5, 33.0),
]
MARGIN_PX = 20


def project(lon, lat):
    """Lambert azimuthal equal-area, spherical; returns km east and north."""
    lam, phi = math.radians(lon - LON0), math.radians(lat)
    phi0 = math.radians(LAT0)
    c = 1.0 + math.sin(phi0) * math.sin(phi) + math.cos(phi0) * math.cos(phi) * math.cos(lam)
    k = math.sqrt(2.0 / max(c, 1e-12))
    x = EARTH_RADIUS_KM * k * math.cos(phi) * math.sin(lam)
    y = EARTH_RADIUS_KM * k * (math.cos(phi0) * math.sin(phi) - math.sin(phi0) * math.cos(phi) * math.cos(lam))
    return x, y


def frame():
    xs, ys = zip(*(project(lon, lat) for lon, lat in FRAME_POINTS))
    x_min = min(xs) - MARGIN_PX * KM_PER_PIXEL
    y_max = max(ys) + MARGIN_PX * KM_PER_PIXEL
    width = int(math.ceil((max(xs) - min(xs)) / KM_PER_PIXEL)) + 2 * MARGIN_PX
    height = int(math.ceil((max(ys) - min(ys)) / KM_PER_PIXEL)) + 2 * MARGIN_PX
    width += width % 2  # the map is cut into 2 x 2 tiles
    height += height % 2
    return x_min, y_max, width, height


def decode_arcs(topology):
    scale = topology["transform"]["scale"]
    translate = topology["transform"]["translate"]
    arcs = []
    for arc in topology["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((x * scale[0] + translate[0], y * scale[1] + translate[1]))
        arcs.append(points)
    return arcs


def ring_points(ring, arcs):
    points = []
    for index in ring:
        arc = arcs[index] if index >= 0 else list(reversed(arcs[~index]))
        points.extend(arc if not points else arc[1:])
    return points


def clip_ring(points, x0, y0, x1, y1):
    """Sutherland-Hodgman clip of a closed ring against a rectangle."""
    def clip(pts, inside, cut):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        return out

    def cut_x(xc):
        return lambda p, q: (xc, p[1] + (q[1] - p[1]) * (xc - p[0]) / (q[0] - p[0]))

    def cut_y(yc):
        return lambda p, q: (p[0] + (q[0] - p[0]) * (yc - p[1]) / (q[1] - p[1]), yc)

    pts = points
    for inside, cut in ((lambda p: p[0] >= x0, cut_x(x0)), (lambda p: p[0] <= x1, cut_x(x1)),
                        (lambda p: p[1] >= y0, cut_y(y0)), (lambda p: p[1] <= y1, cut_y(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cut)
    return pts


def main():
    topology = json.load(open(sys.argv[1], encoding="utf-8"))
    arcs = decode_arcs(topology)
    x_min, y_max, width, height = frame()
    rings = []
    for geometry in topology["objects"]["land"]["geometries"]:
        polygons = geometry["arcs"] if geometry["type"] == "MultiPolygon" else [geometry["arcs"]]
        for polygon in polygons:
            for ring in polygon:
                lonlat = ring_points(ring, arcs)
                if not any(-30 < lon < 80 and 20 < lat < 80 for lon, lat in lonlat):
                    continue
                pixels = []
                for lon, lat in lonlat:
                    x, y = project(lon, lat)
                    pixels.append(((x - x_min) / KM_PER_PIXEL, (y_max - y) / KM_PER_PIXEL))
                pixels = clip_ring(pixels, -2.0, -2.0, width + 2.0, height + 2.0)
                kept = []
                for x, y in pixels:
                    p = (int(round(x)), int(round(y)))
                    if not kept or p != kept[-1]:
                        kept.append(p)
                while len(kept) > 1 and kept[0] == kept[-1]:
                    kept.pop()
                if len(kept) >= 3:
                    rings.append(kept)
    out = sys.stdout
    out.write("# Land of Europe, North Africa and the Levant in map pixels.\n")
    out.write("# Made by data/tools/prepare_coastlines.py from Natural Earth land (world-atlas land-10m.json).\n")
    out.write("projection laea lon0=%g lat0=%g km_per_pixel=%g x_min_km=%.3f y_max_km=%.3f width=%d height=%d\n"
              % (LON0, LAT0, KM_PER_PIXEL, x_min, y_max, width, height))
    for ring in rings:
        out.write("ring %d\n" % len(ring))
        for x, y in ring:
            out.write("%d %d\n" % (x, y))


if __name__ == "__main__":
    main()
