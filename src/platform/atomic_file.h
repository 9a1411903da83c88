// Writing a file so that it is replaced only when complete: the bytes go to
// a temporary file in the same folder, which is renamed over the old file
// when everything was written. A crash or a full disk never leaves half a
// save or half a database, and the old file stays as it was.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <memory>
#include <vector>

namespace ardensk {

/// The step that puts a finished temporary file in place of its target: a
/// rename. A test hands commit() one that fails, to see what a failed
/// rename leaves.
class FileReplacer {
public:
    virtual ~FileReplacer() = default;
    /// Renames `temporary` over `target`; false when it could not.
    virtual bool replace(const std::filesystem::path& temporary, const std::filesystem::path& target) const;
};

/// The replacer of the real file system.
const FileReplacer& system_file_replacer();

/// What marks the process in a temporary file's name: ".p<pid>".
inline constexpr const char* kProcessMark = ".p";

/// Longer than any write of an atomic file takes: a temporary file older
/// than that is a leftover whatever process it names.
inline constexpr std::chrono::hours kLongestWrite{1};

/// Removes the temporary files that atomic files left in `folder` when a
/// program was ended while writing them (".<name>.p<pid>.XXXXXX", or
/// ".<name>.XXXXXX" as older versions named them, the name ending in one
/// of `extensions`, such as ".sav"): those whose writing process has
/// ended, and those older than kLongestWrite. A file that a running
/// program (this one included) may still be writing stays, so that two
/// programs saving into one folder never break each other's save. The
/// number removed.
int remove_stale_temporaries(const std::filesystem::path& folder, std::initializer_list<std::string_view> extensions);

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();  // discards the temporary file unless committed

    // Creates the temporary file beside `target`; false when it cannot be.
    bool open(const std::filesystem::path& target);

    // Gathers the bytes in memory instead of a file, for a writer whose
    // bytes are written later elsewhere (a save written in the background):
    // take them with take_bytes(); `expected_size` bytes are set aside
    // first, in `room` when it is given (the memory of bytes taken before,
    // so that a large file's pages need not be found again). Always true.
    bool open_in_memory(std::size_t expected_size = 0, std::vector<std::byte> room = {});

    // The bytes gathered since open_in_memory(), handed over whole; empty
    // when the file was opened on disk or nothing was written.
    std::vector<std::byte> take_bytes();

    // Appends bytes; false on the first failure (later writes also fail).
    bool write(const void* data, std::size_t size);

    // Flushes, syncs and renames the temporary file over the target (through
    // `replacer`), then syncs the folder so that the rename itself lasts; the
    // file keeps the mode of the file it replaces. False (and the target
    // untouched) when any earlier write or this step failed.
    bool commit(const FileReplacer& replacer = system_file_replacer());

    // Drops the temporary file; the target stays as it was.
    void discard();

    // Bytes accepted by write() since open(), for a writer that places a
    // block at a fixed offset of the file.
    std::uint64_t written() const { return written_; }

    static constexpr std::size_t kBufferSize = 1 << 20;  ///< bytes gathered before a write to the file

private:
    bool flush();
    bool write_out(const std::byte* data, std::size_t size);

    int fd_ = -1;                            ///< the temporary file, or -1
    bool in_memory_ = false;                 ///< opened by open_in_memory(): bytes go to memory_
    std::vector<std::byte> memory_;          ///< the bytes written in memory
    std::unique_ptr<std::byte[]> buffer_;    ///< bytes not yet written to the file
    std::size_t buffered_ = 0;               ///< bytes held in buffer_
    std::filesystem::path target_;           ///< the file replaced by commit()
    std::filesystem::path temporary_;        ///< the temporary file beside it
    bool failed_ = false;                    ///< a write failed; commit() refuses
    std::uint64_t written_ = 0;              ///< bytes accepted since open()
};

}  // namespace ardensk
