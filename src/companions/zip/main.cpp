// The compression companion: packs a turn file into a zip archive and
// unpacks received archives, checked, into the incoming folder.
//   tressik create <archive.zip> <file>
//   tressik extract <archive.zip> <folder>
// Exits with 1 on success, otherwise with an ArchiveResult and one line on
// standard error saying why.
#include <cstdio>
#include <cstring>
#include <string>

#include "archive_reader.h"
#include "archive_writer.h"

int main(int argc, char** argv)
{
    using namespace ardensk::companions;
    if (argc != 4 || (std::strcmp(argv[1], "create") != 0 && std::strcmp(argv[1], "extract") != 0)) {
        std::fprintf(stderr, "usage: tressik create <archive.zip> <file> | tressik extract <archive.zip> <folder>\n");
        return ARCHIVE_USAGE;
    }
    std::string failure;
    const ArchiveResult result = std::strcmp(argv[1], "create") == 0
                                     ? pack_file(argv[2], argv[3], failure)
                                     : unpack_archive(argv[2], argv[3], ArchiveLimits{}, failure);
    if (result != ARCHIVE_OK) std::fprintf(stderr, "%s\n", failure.c_str());
    return result;
}
