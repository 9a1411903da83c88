// The layout check of a shown window, as a player sees it: every visible
// control inside its parent and the screen, no two clickable controls on
// top of one another, each clickable control reachable at its centre, and
// every caption fitting its control.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace ardensk::test {

/// True for a control a player clicks or types in: buttons, edits, lists,
/// grids, drop-down lists, and labels and pictures with a click handler.
bool is_clickable_control(const QWidget& widget);

/// What is wrong with the layout of the shown window, one line per fault
/// naming the control; empty when nothing is. Hidden controls and the
/// toolkit's own parts are not looked at.
std::vector<std::string> layout_faults(const QWidget& window);

/// The faults as one text for a test failure, under a heading.
std::string fault_report(const std::string& heading, const std::vector<std::string>& faults);

}  // namespace ardensk::test
