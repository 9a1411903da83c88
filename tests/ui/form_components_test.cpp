/*
 * Checks how a form builds its controls from a table of rows, and how it releases its screen
 * buffer while hidden. A row gives the control's type, its parent's name, its own name and, if
 * wanted, a pointer to fill. Controls made this way can then be fetched by name and type, and a
 * faulty table or lookup throws ComponentTableError. Each test makes its own forms, after the
 * fixture has made sure a Qt application exists.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "ui/ui_support.h"

namespace ardensk {
namespace {

using gui::component_row;
using gui::ComponentRow;
using gui::ComponentTableError;

class FormComponents : public ::testing::Test {
protected:
    // Qt aborts if a widget is created before the application object, so this has to run ahead of
    // each test body.
    void SetUp() override { test::ensure_qt_application(); }
};

// An empty parent name puts the control on the form itself. The third row passes no pointer, so
// its button can be reached only through the form.
TEST_F(FormComponents, TableMakesEachComponentOnItsParentInOrderAndFillsItsMember)
{
    gui::Form form("Sample");
    gui::Panel* panel = nullptr;
    gui::Label* caption = nullptr;
    form.create_components({
        component_row<gui::Panel>("", "Panel1", &panel),
        component_row<gui::Label>("Panel1", "Label1", &caption),
        component_row<gui::SpeedButton>("Panel1", "SpeedButton1"),
    });
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(panel->parentWidget(), &form);
    EXPECT_EQ(caption->parentWidget(), panel);
    EXPECT_EQ(form.named<gui::Label>("Label1"), caption);
    EXPECT_EQ(form.named<gui::SpeedButton>("SpeedButton1")->parentWidget(), panel);
    ASSERT_EQ(form.components().size(), 3u);
    EXPECT_EQ(form.components()[0], panel);
    EXPECT_EQ(form.components()[2]->objectName().toStdString(), "SpeedButton1");
}

TEST_F(FormComponents, FaultyTablesFailLoudlyAndMakeNothing)
{
    struct Case {
        const char* what;
        std::vector<ComponentRow> table;
    };
    const Case cases[] = {
        {"a name twice", {component_row<gui::Panel>("", "Panel1"), component_row<gui::Label>("", "Panel1")}},
        {"a parent no row makes", {component_row<gui::Label>("Panel2", "Label1")}},
        {"a parent made later", {component_row<gui::Label>("Panel1", "Label1"), component_row<gui::Panel>("", "Panel1")}},
        {"an empty name", {component_row<gui::Label>("", "")}},
    };
    // A fresh form for each case keeps one table's outcome from affecting the next.
    for (const Case& c : cases) {
        gui::Form form("Sample");
        EXPECT_THROW(form.create_components(c.table), ComponentTableError) << c.what;
        EXPECT_TRUE(form.components().empty()) << c.what;
        // Qt's own child list is checked too, so a control that was created but never listed would
        // still be noticed.
        EXPECT_TRUE(form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) << c.what;
    }
}

// Names must be unique across calls, not just within one table. A later table may use a parent
// from an earlier call, and the failed call leaves the form usable.
TEST_F(FormComponents, ANameAlreadyOnTheFormCannotBeMadeAgain)
{
    gui::Form form("Sample");
    form.create_components({component_row<gui::Panel>("", "Panel1")});
    EXPECT_THROW(form.create_components({component_row<gui::Panel>("", "Panel1")}), ComponentTableError);
    form.create_components({component_row<gui::Label>("Panel1", "Label1")});
    EXPECT_EQ(form.components().size(), 2u);
}

TEST_F(FormComponents, AskingForANameTheFormDoesNotHaveFails)
{
    gui::Form form("Sample");
    form.create_components({component_row<gui::Panel>("", "Panel1")});
    EXPECT_THROW(form.named<gui::Panel>("Panel2"), ComponentTableError);
    // The name exists here, but it belongs to a Panel, so asking for it as a Label fails as well.
    EXPECT_THROW(form.named<gui::Label>("Panel1"), ComponentTableError);
}

// A window that is hidden keeps no picture of its size for the screen (a
// screen's worth for the game's full-screen windows); shown again, it has
// its whole size back.
TEST_F(FormComponents, AHiddenWindowLetsItsPictureOnTheScreenGoUntilItIsShownAgain)
{
    gui::Form form("Sample");
    form.resize(640, 480);
    form.show();
    QApplication::processEvents();
    ASSERT_NE(form.backingStore(), nullptr);
    EXPECT_EQ(form.backingStore()->size(), QSize(640, 480));
    form.hide();
    QApplication::processEvents();
    // The product accepts an empty buffer as well as one of a single pixel.
    EXPECT_LE(form.backingStore()->size().width() * form.backingStore()->size().height(), 1);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.backingStore()->size(), QSize(640, 480));
}

}  // namespace
}  // namespace ardensk
