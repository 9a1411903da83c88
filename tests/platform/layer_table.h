// The layers of the source tree, by the role of each file: a file may
// include files of its own layer or of a lower one, so that every call
// between layers points down. The table is the one that the README's
// Layout section and CODINGSTYLE.md list.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace ardensk::test {

struct LayerRule {
    const char* pattern;             ///< a regular expression the whole project-relative path must match
    int layer;                       ///< 1 (the platform) .. 9 (the program and the data builders)
    const char* only = nullptr;      ///< when set, the files of the rule include nothing but paths matching it
    int rank = 0;                    ///< the inner order within the layer, tens and rooms (0 .. 40 for the rules: 5.0 .. 5.4, the computer's rooms 31 .. 37 = 5.3.1 .. 5.3.7); 0 elsewhere
};

// Every rule of the table, tried in order from the first.
std::span<const LayerRule> layer_rules();

// Whether the rule names files by their suffix rather than folders: the
// record layouts and plain state structs, and the forms' twins.
bool is_suffix_rule(const LayerRule& rule);

// The layer of a project-relative path ("src/model/store/store.h"), or
// nullopt for a path no rule places.
std::optional<int> layer_of(const std::string& path);

// Whether the project-relative path is a form's headless twin placed by its
// suffix (`<window>_view`, `<window>_input`), outside a forms folder.
bool is_twin_file(const std::string& path);

// Why `includer` may not include `included` (both project-relative) when
// `included` is the computer's play (src/ai/ but its answers, records and
// plain state): only the computer's play itself and the turn walk include
// it. Nullopt when the include is allowed or `included` is no part of the
// play. The layers alone would let any file above the play include it.
std::optional<std::string> computer_play_break(const std::string& includer, const std::string& included);

// Why `includer` may not include `included` (both project-relative), or
// nullopt when it may.
std::optional<std::string> include_break(const std::string& includer, const std::string& included);

}  // namespace ardensk::test
