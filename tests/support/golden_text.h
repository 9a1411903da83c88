// Golden texts: the lines a test expects (headlines, battle reports, the
// computer player's reasoning), kept in a text file under tests/. Run the
// tests with ARDENSK_UPDATE_GOLDEN=1 to write what they got into the files
// instead, then review the change with git diff.
#pragma once

#include <string>
#include <vector>

namespace ardensk {

/// The lines of the golden file at `path` (relative to tests/, such as
/// "combat/golden/siege_assault.txt"); a failure and no lines when the
/// file cannot be read.
std::vector<std::string> golden_lines(const std::string& path);

/// Expects `actual` to equal the golden file's lines; with the update
/// switch set, writes `actual` into the file and expects nothing.
void expect_golden(const std::string& path, const std::vector<std::string>& actual);

}  // namespace ardensk
