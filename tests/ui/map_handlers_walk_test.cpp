// A walk over the map window's whole command set: every named action of its
// action list and every item of its popup menus runs a handler, except the
// six actions the game gives no work at all; and no handler of the game's
// windows is written as an empty function, which would bind a control to
// nothing while looking bound.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "demo_program.h"
#include "ui/forms/map_form.h"
#include "ui/forms/shell_windows.h"
#include "ui/map_actions.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Qt tells whether a signal has a receiver only by taking it away: the walk
// is the last use of the menu items.
bool had_triggered_handler(QAction* item) { return QObject::disconnect(item, &QAction::triggered, nullptr, nullptr); }

TEST(MapHandlersWalk, EveryActionAndEveryPopupItemOfTheMapRunsAHandler)
{
    test::DemoProgram program;
    ASSERT_TRUE(program.windows_made);
    TMap& map = *shell_windows().Map;
    int unhandled = 0;
    for (int i = 0; i < kMapActionCount; ++i) {
        const bool bound = static_cast<bool>(map.actions.by_index[static_cast<std::size_t>(i)]);
        if (map_action_has_no_handler(i)) {
            ++unhandled;
            EXPECT_FALSE(bound) << map_action_name(i) << " is one of the six without work";
        } else {
            EXPECT_TRUE(bound) << map_action_name(i) << " would show \"" << kActionNotYetAvailable << "\"";
        }
    }
    EXPECT_EQ(unhandled, 6);
    int items = 0;
    for (QMenu* menu : map.findChildren<QMenu*>())
        for (QAction* item : menu->actions()) {
            if (item->isSeparator() || item->menu() != nullptr) continue;
            ++items;
            EXPECT_TRUE(had_triggered_handler(item)) << "\"" << item->text().toStdString() << "\"";
        }
    EXPECT_GE(items, 7) << "the overview's and the headline list's items at least";
}

// A lambda whose body is empty: "[] {}", "[this](int) {}", "[&] () mutable {}".
// The capture list follows no name, so that an array's "[2]{}" is none.
const std::regex kEmptyFunction(R"((^|[^\w\])>])\[[^\]\n]*\]\s*(\([^()\n]*\))?\s*(mutable\s*)?\{\s*\})");

// The handlers the game gives no work, each with why.
struct WorklessHandler {
    const char* file;  ///< below src/
    const char* why;
};
const WorklessHandler kWorkless[] = {
    {"games/forms/chat_form.cpp", "Enter in the chat's text box is taken and does nothing: the OK button sends"},
};

bool is_workless(const fs::path& relative)
{
    for (const WorklessHandler& h : kWorkless)
        if (relative == fs::path(h.file)) return true;
    return false;
}

TEST(MapHandlersWalk, NoHandlerOfTheWindowsIsAnEmptyFunction)
{
    const fs::path sources = fs::path(ARDENSK_SOURCE_DIR) / "src";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" || path.parent_path().filename() != "forms") continue;
        ++files;
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        const fs::path relative = path.lexically_relative(sources);
        for (std::sregex_iterator m(body.begin(), body.end(), kEmptyFunction), end; m != end; ++m) {
            if (is_workless(relative)) continue;
            const auto line = 1 + std::count(body.begin(), body.begin() + m->position(), '\n');
            ADD_FAILURE() << relative.string() << ":" << line << ": " << m->str();
        }
    }
    EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace ardensk
