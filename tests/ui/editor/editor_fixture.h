// The scenario editor's fixture: the small query map with unit classes a
// new counter can be made from, a "Morale" table, and a game folder holding
// the map list, a game definition and the classic template in slot 0.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/scripted_seam.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/temp_folder.h"
#include "ui/editor/scenario_editor.h"

namespace ardensk::test {

// Classes of France besides the query map's, by what a new counter needs.
inline constexpr int kInfantryClass = 6;
inline constexpr int kCavalryClass = 7;
inline constexpr int kHeavyFleetClass = 8;
inline constexpr int kLightFleetClass = 9;
inline constexpr int kTransportClass = 10;

// The template's scenario name and its table project.
inline constexpr const char* kTemplateName = "1805 Classic";
inline constexpr const char* kTemplateTables = "classic.tpf";

class EditorTest : public ContextTest {
protected:
    EditorTest();

    // A full build's editor (slots from 10), or a developer build's.
    ScenarioEditor make_editor(bool dev = false);

    // True when the game folder holds the file (a path under the folder).
    bool holds(const std::string& relative) const;

    // Builds the query map with the editor's classes and morale table into
    // the live store.
    static void build_store();

    TempGameFolder folder;
    ScriptedSeam seam;
};

}  // namespace ardensk::test
