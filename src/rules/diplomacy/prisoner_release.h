// Prisoners going home when two nations make peace or one of them falls:
// captured leaders back to their owner's force pool, and the factors held
// as prisoners back into the owner's pool for the current turn.
#pragma once

namespace ardensk {

/// Releases the prisoners between two nations, each taken as its
/// controlling power when it is not a major. A captured leader goes back
/// only while its owner is at war with its captor's side or bound to it by
/// an enforced peace; prisoner factors go back whatever the relation, once
/// both sides have a major behind them. Each release is a headline.
void release_prisoners(int a, int b);

/// Releases the prisoners between every major and every other nation it is
/// not at war with (nor with the nation's controlling power).
void release_prisoners_at_peace();

}  // namespace ardensk
