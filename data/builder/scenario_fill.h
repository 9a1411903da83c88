// Fills the records of the store other than the areas from the sources.
#pragma once

#include <string>
#include <vector>

#include "map_geometry.h"
#include "source_records.h"

namespace ardensk::data {

// Header texts, the game clock, the seats and the map layout ("header",
// "clock", "map", "seat" records of scenario.txt). Returns the counter box size.
int fill_scenario_header(const std::vector<SourceRecord>& records, const MapProjection& projection);

// Provinces ("province" records). Run after the areas: a province without a
// capital takes its area with the largest city.
void fill_provinces(const std::vector<SourceRecord>& records);

// Nations, relations, force pools and creatable states.
void fill_nations(const std::vector<SourceRecord>& records);

// Unit classes, then the units, each placed into the box list of its area.
void fill_unit_classes(const std::vector<SourceRecord>& records);
void fill_units(const std::vector<SourceRecord>& records);

// Option entries and rule switches.
void fill_options(const std::vector<SourceRecord>& records);

// Checks that hold the records together (areas of units, provinces of
// areas, harbours with a sea); faults are returned as texts.
std::vector<std::string> check_scenario();

}  // namespace ardensk::data
