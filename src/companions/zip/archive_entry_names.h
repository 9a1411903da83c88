// The names of the entries of an incoming archive, checked before anything
// is written: only plain relative paths inside the folder they unpack to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ardensk::companions {

/// An entry's name made into a relative path with '/' between its parts, and
/// whether it names a folder (it ends in a separator). nullopt for a name
/// that could reach outside the folder or is no usable file name: empty, an
/// absolute path ("/x", "\x", "C:x"), a part that is "." or "..", an empty
/// part between separators, or a control character. Both '/' and '\' count
/// as separators, as archives made on either kind of system use them.
struct EntryPath {
    std::string relative;  ///< "folder/file", never empty, no trailing '/'
    bool folder = false;   ///< the entry is a folder
};
std::optional<EntryPath> checked_entry_path(std::string_view name);

}  // namespace ardensk::companions
