/*
 * Runs a Python mail server as a child process and reads back what it stored. The constructor
 * makes a key and certificate with openssl, spawns the script with its standard output on a pipe,
 * and takes the port from the first line printed there. A port above 0 is the sign that the server
 * is up. The mails reach the tests through numbered folders on disk, and the destructor ends the
 * child and waits for it.
 */
#include "smtp_test_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "companion_folder.h"
#include "platform/child_process.h"

// POSIX leaves the declaration of environ to the program; posix_spawn below hands it to the child.
extern char** environ;

namespace ardensk::test {

namespace fs = std::filesystem;

namespace {

constexpr int kStartMilliseconds = 20000;
// Debian's own interpreter, which has the aiosmtpd package; the first
// python3 on the PATH may be another.
constexpr const char* kPython = "/usr/bin/python3";

// Reads the first line the server prints (its port), waiting a bounded time.
int read_port(int fd)
{
    std::string line;
    for (int waited = 0; waited < kStartMilliseconds;) {
        pollfd ready{fd, POLLIN, 0};
        const int step = 100;
        // A timeout and an error of poll both count as 100 ms waited, so the loop gives up after
        // 200 such steps. Bytes that arrive cost no waiting time.
        if (::poll(&ready, 1, step) <= 0) {
            waited += step;
            continue;
        }
        char c = 0;
        // A read of 0 bytes means that the child closed its output, so there is no point in
        // waiting longer.
        if (::read(fd, &c, 1) != 1) return 0;
        if (c == '\n') return std::atoi(line.c_str());
        line += c;
    }
    return 0;
}

}  // namespace

SmtpTestServer::SmtpTestServer(const fs::path& folder, SmtpTls tls, const std::string& user,
                               const std::string& password)
    : mail_folder_(folder / "received"), certificate_(folder / "server.pem"), tls_(tls)
{
    start(folder, user, password);
}

// Separate from the constructor because a failing ASSERT returns from its function, which
// GoogleTest does not support in constructors.
void SmtpTestServer::start(const fs::path& folder, const std::string& user, const std::string& password)
{
    fs::create_directories(mail_folder_);
    const fs::path key = folder / "server.key";
    // -nodes leaves the key without a passphrase, and the subjectAltName matches the address
    // clients connect to.
    const ProgramRun made = run_program("/usr/bin/openssl",
                                        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                         "-nodes", "-keyout", key.string(), "-out", certificate_.string(), "-days",
                                         "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                                        folder, "");
    ASSERT_TRUE(made.started && made.exit_code == 0) << "openssl: " << made.error_output;

    int output[2];
    // Both ends close on exec, but the copy that adddup2 makes as standard output does not, so the
    // child keeps just that one.
    ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
    std::vector<std::string> texts{kPython,
                                   std::string(ARDENSK_SOURCE_DIR) + "/tests/companions/smtp_test_server.py",
                                   mail_folder_.string(),
                                   user,
                                   password,
                                   tls_ == SmtpTls::StartTls ? "starttls" : "tls",
                                   certificate_.string(),
                                   key.string()};
    // argv points into the strings of texts, so texts must stay alive and unchanged until the
    // spawn; the null pointer ends the list.
    std::vector<char*> argv;
    for (std::string& text : texts) argv.push_back(text.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int spawned = posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    // After a failed spawn the value of pid_ is unspecified; -1 keeps the destructor from
    // signalling some other process.
    if (spawned != 0) pid_ = -1;
    // The parent's write end is already closed here; otherwise a child that died early would never
    // show as end of file.
    port_ = spawned == 0 ? read_port(output[0]) : 0;
    ::close(output[0]);
    ASSERT_GT(port_, 0) << "the test mail server did not start";
}

SmtpTestServer::~SmtpTestServer()
{
    // kill() with 0 or -1 would reach a whole group of processes, not one child.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

std::string SmtpTestServer::server_name() const
{
    const std::string address = "127.0.0.1:" + std::to_string(port_);
    return tls_ == SmtpTls::Implicit ? "smtps://" + address : address;
}

std::vector<ReceivedMail> SmtpTestServer::mails() const
{
    std::vector<ReceivedMail> mails;
    // Counting starts at 1 and stops at the first number without a folder, so no mail gives an
    // empty list.
    for (int n = 1; fs::is_directory(mail_folder_ / std::to_string(n)); ++n) {
        const fs::path folder = mail_folder_ / std::to_string(n);
        ReceivedMail mail{file_content(folder / "sender"), {}, file_content(folder / "subject"), file_content(folder / "body"),
                          folder};
        std::istringstream recipients(file_content(folder / "recipients"));
        for (std::string line; std::getline(recipients, line);) mail.recipients.push_back(line);
        mails.push_back(mail);
    }
    return mails;
}

}  // namespace ardensk::test
