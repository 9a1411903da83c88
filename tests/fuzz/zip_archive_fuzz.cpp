// The compression companion's reader of incoming archives (zip files that
// another player sent): the input is the archive. Whatever it holds, the
// reader either refuses it or unpacks within the folder and the limits.
#include <filesystem>
#include <system_error>

#include "archive_reader.h"
#include "support/scratch_files.h"
#include "support/store_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ardensk::companions;
    using ardensk::fuzz::require;
    namespace fs = std::filesystem;
    static const ArchiveLimits limits{1 << 20, 64};
    ArchiveReader reader(data, size);
    if (reader.check(limits) != ARCHIVE_OK) return 0;
    const fs::path folder = ardensk::fuzz::scratch_folder() / "unpacked";
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    reader.extract_into(folder, limits);
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        require(!entry.is_symlink(), "an archive made a symbolic link");
        const fs::path inside = fs::relative(entry.path(), folder);
        require(!inside.empty() && *inside.begin() != "..", "an entry was written outside the folder");
        if (entry.is_regular_file()) total += entry.file_size();
    }
    require(total <= limits.max_total_bytes, "an archive unpacked beyond the limit");
    fs::remove_all(folder, error);
    return 0;
}
