/*
 * Runs the layout and contrast checks on a shown window and turns each returned list of faults
 * into one non-fatal failure, labelled with the window and screen size.
 */
#include "layout_expectation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "ui_support.h"
#include "windows/layout_check.h"
#include "windows/text_contrast.h"

namespace ardensk::test {

std::string screen_name()
{
    return std::to_string(ARDENSK_TEST_SCREEN_WIDTH) + "x" + std::to_string(ARDENSK_TEST_SCREEN_HEIGHT);
}

void expect_no_layout_faults(QWidget& window, const std::string& what)
{
    QApplication::processEvents();
    const std::vector<std::string> faults = layout_faults(window);
    EXPECT_TRUE(faults.empty()) << fault_report(what + " at " + screen_name(), faults);
    // The expectation above does not stop the function, so a window with faults gets its picture
    // too.
    save_screenshot(window.grab().toImage(), "layout_" + what + "_" + screen_name() + ".png");
}

void expect_readable_texts(QWidget& window, const std::string& what)
{
    QApplication::processEvents();
    const std::vector<std::string> faults = hard_to_read_texts(window);
    EXPECT_TRUE(faults.empty()) << fault_report(what + "'s texts at " + screen_name(), faults);
}

}  // namespace ardensk::test
