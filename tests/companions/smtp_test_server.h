// A real mail server for the mail companion's tests: Debian's aiosmtpd,
// started on a free port of 127.0.0.1 with a self-signed certificate that
// the test makes, and stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ardensk::test {

/// How the server speaks TLS.
enum class SmtpTls {
    StartTls,  ///< plain at first, TLS after STARTTLS (required before login)
    Implicit,  ///< TLS from the first byte
};

/// What the server received in one mail.
struct ReceivedMail {
    std::string sender;
    std::vector<std::string> recipients;
    std::string subject;
    std::string body;
    std::filesystem::path folder;  ///< holds each attachment under its own name
};

class SmtpTestServer {
public:
    /// Makes a certificate for 127.0.0.1 in `folder` and starts the server,
    /// which accepts only `user` with `password`. Fails the test (and
    /// running() is false) when it does not come up within a few seconds.
    SmtpTestServer(const std::filesystem::path& folder, SmtpTls tls, const std::string& user,
                   const std::string& password);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    bool running() const { return port_ > 0; }
    /// The outgoing server as the e-mail settings name it ("127.0.0.1:port",
    /// or "smtps://127.0.0.1:port" for TLS from the first byte).
    std::string server_name() const;
    /// The certificate the mail companion must check the server's against.
    const std::filesystem::path& certificate() const { return certificate_; }
    /// The mails received so far, in order.
    std::vector<ReceivedMail> mails() const;

private:
    void start(const std::filesystem::path& folder, const std::string& user, const std::string& password);

    std::filesystem::path mail_folder_;
    std::filesystem::path certificate_;
    SmtpTls tls_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace ardensk::test
