// Opening the developer dialog from the windows that lead to it. Kept apart
// from the dialog itself, so that a program that only opens it through the
// shell's window list links none of the dialog's code outside a DEV build.
#pragma once

namespace ardensk {

/// Shows the developer dialog modally: only in a developer build, where the
/// program's windows hold it; nothing in any other build.
void open_developer_dialog();

}  // namespace ardensk
