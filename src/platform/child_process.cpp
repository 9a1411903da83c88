/*
 * Runs a program through posix_spawn, joined to this process by two pipes: one carries its input,
 * the other its standard error. run_program owns both pipes and calls the helpers in a fixed
 * order: spawn, close the child's ends here, write the input, close that pipe, read the errors to
 * their end, then collect the exit status.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>

extern char** environ;

namespace ardensk {

namespace {

class Pipe {
public:
    Pipe() { ok_ = ::pipe2(ends_.data(), O_CLOEXEC) == 0; }
    ~Pipe()
    {
        close_read();
        close_write();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool ok() const { return ok_; }
    int read_end() const { return ends_[0]; }
    int write_end() const { return ends_[1]; }
    void close_read() { close_end(0); }
    void close_write() { close_end(1); }

private:
    void close_end(int i)
    {
        // The -1 marks an end as closed, so the destructor can follow a close made by hand without
        // closing a descriptor number that has since been reused.
        if (ends_[i] >= 0) ::close(ends_[i]);
        ends_[i] = -1;
    }
    std::array<int, 2> ends_{-1, -1};
    bool ok_ = false;
};

// Writes the input with SIGPIPE held back in this thread, so that a program
// that ends without reading it cannot end the game; a SIGPIPE raised here
// is taken from the pending set before the mask is restored.
void write_input(int fd, const std::string& input)
{
    sigset_t pipe_signal;
    sigset_t previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    std::size_t done = 0;
    bool broken = false;
    // A single write may take only part of the input, so the loop goes on from what was taken.
    while (done < input.size()) {
        const ssize_t written = ::write(fd, input.data() + done, input.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            broken = errno == EPIPE;
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    if (broken) {
        // The zero timeout makes this a poll that never waits for a signal.
        const timespec no_wait{0, 0};
        sigtimedwait(&pipe_signal, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

std::string read_kept(int fd)
{
    std::string kept;
    char chunk[1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        // A result of 0 means every write end of the pipe is closed, this process's own copy
        // included.
        if (got <= 0) break;
        // After 4096 kept bytes the room is 0, yet reading goes on, so that a talkative program
        // does not block on a full pipe.
        const std::size_t room = kKeptErrorOutput - std::min(kKeptErrorOutput, kept.size());
        kept.append(chunk, std::min(room, static_cast<std::size_t>(got)));
    }
    return kept;
}

}  // namespace

ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const std::filesystem::path& working_folder, const std::string& input)
{
    ProgramRun run;
    Pipe in;
    Pipe errors;
    if (!in.ok() || !errors.ok()) return run;

    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of texts, which must not change or go away before the spawn.
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read_end(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors.write_end(), STDERR_FILENO);
    // The actions run in the order they were added: the pipe ends must be on descriptors 0 and 2
    // before everything from 3 up is closed.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
    pid_t pid = -1;
    const std::string path = program.string();
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    run.started = true;

    in.close_read();
    // Were this copy left open, read_kept would never see the end of the errors.
    errors.close_write();
    write_input(in.write_end(), input);
    in.close_write();
    run.error_output = read_kept(errors.read_end());

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An exit with code 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return run;
}

}  // namespace ardensk
