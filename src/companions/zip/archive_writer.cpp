/*
 * Checks that the source is a regular file, opens the archive as an empty one and adds a single
 * entry under the file's bare name; zip_close then does the writing. Each early return sets
 * `failure` first.
 */
#include "archive_writer.h"

#include <zip.h>

#include <system_error>

namespace ardensk::companions {

namespace fs = std::filesystem;

ArchiveResult pack_file(const fs::path& archive, const fs::path& file, std::string& failure)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        failure = "cannot read the file to pack: " + file.string();
        return ARCHIVE_SOURCE_MISSING;
    }
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (zip == nullptr) {
        zip_error_t open_error;
        zip_error_init_with_code(&open_error, code);
        failure = "cannot create the archive " + archive.string() + ": " + zip_error_strerror(&open_error);
        zip_error_fini(&open_error);
        return ARCHIVE_WRITE_FAILED;
    }
    // A length of -1 takes the file to its end. Its bytes are read while zip_close runs, so a read
    // error surfaces there, as ARCHIVE_WRITE_FAILED.
    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
    const zip_int64_t index =
        source == nullptr ? -1 : zip_file_add(zip, file.filename().c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        failure = std::string("cannot add the file to the archive: ") + zip_strerror(zip);
        // A successful zip_file_add hands the source over to the archive, so it is freed by hand
        // only after a failed add.
        if (source != nullptr) zip_source_free(source);
        zip_discard(zip);
        return ARCHIVE_SOURCE_MISSING;
    }
    zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    // libzip writes a temporary file and renames it over the archive here.
    if (zip_close(zip) != 0) {
        failure = std::string("cannot write the archive: ") + zip_strerror(zip);
        zip_discard(zip);
        return ARCHIVE_WRITE_FAILED;
    }
    return ARCHIVE_OK;
}

}  // namespace ardensk::companions
