// The layout tests' one expectation: a shown window has no layout faults at
// the screen size the test program was built for, and its picture goes into
// the build folder under the name of what was checked.
#pragma once

#include <QWidget>
#include <string>

namespace ardensk::test {

/// The screen size of this test program, "1024x768" or "1920x1080".
std::string screen_name();

/// A test failure listing the layout faults of the shown `window`, checked
/// after pending events; its picture saved as layout_<what>_<screen>.png.
void expect_no_layout_faults(QWidget& window, const std::string& what);

/// A test failure listing the labels of the shown `window` whose text does
/// not stand out from its ground (see hard_to_read_texts).
void expect_readable_texts(QWidget& window, const std::string& what);

}  // namespace ardensk::test
