// Makes file writes fail for a while: files written while a FileSizeLimit
// lives cannot grow beyond its size, so a write past it fails as on a full
// disk (the signal that would end the program is ignored meanwhile).
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace ardensk {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*old_handler_)(int) = nullptr;
};

}  // namespace ardensk
