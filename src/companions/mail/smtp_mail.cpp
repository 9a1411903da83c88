/*
 * Sends one mail through a libcurl handle that lives for a single call. The server text from the
 * settings is first made into a URL, then the handle gets its TLS, login and timeout options, the
 * envelope, the headers and a two-part MIME body, and one blocking call performs the transfer.
 * While it runs, a debug callback records the server's latest answer. The libcurl code is then
 * mapped to a MailResult, which decides whether the player is shown that answer or libcurl's own
 * reason.
 */
#include "smtp_mail.h"

#include <curl/curl.h>

#include <ctime>
#include <filesystem>
#include <memory>

namespace ardensk::companions {

namespace {

constexpr long kConnectSeconds = 30;
// Limits the whole operation, connecting included, so it has to stay above kConnectSeconds.
constexpr long kTransferSeconds = 300;

bool host_character(char c)
{
    // Brackets and colons are let through for IPv6 addresses and ports. '@', '/', '?' and blanks
    // are not, so the text cannot bring a login or a path into the URL.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '[' || c == ']' || c == ':';
}

// The server's answers as libcurl reads them; only what comes in is kept,
// so that the login sent out never reaches a message.
int keep_server_answers(CURL*, curl_infotype type, char* data, std::size_t size, void* answers)
{
    if (type != CURLINFO_HEADER_IN) return 0;
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    // Each non-empty line replaces the one before, which leaves the last answer when the transfer
    // ends.
    if (!line.empty()) *static_cast<std::string*>(answers) = line;
    return 0;
}

// A header value outside plain ASCII is written as an RFC 2047 word.
std::string header_text(const std::string& text)
{
    bool plain = true;
    for (const char c : text) plain = plain && static_cast<unsigned char>(c) < 0x80;
    if (plain) return text;
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string coded = "=?UTF-8?B?";
    // Base64: three bytes become four digits of 6 bits, and '=' fills in for missing bytes. "é" is
    // C3 A9, so value is 0xC3A900, its digits are 48, 58 and 36, and the result is "w6k=".
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const std::size_t left = text.size() - i;
        unsigned value = static_cast<unsigned char>(text[i]) << 16;
        if (left > 1) value |= static_cast<unsigned char>(text[i + 1]) << 8;
        if (left > 2) value |= static_cast<unsigned char>(text[i + 2]);
        coded += kDigits[(value >> 18) & 63];
        coded += kDigits[(value >> 12) & 63];
        coded += left > 1 ? kDigits[(value >> 6) & 63] : '=';
        coded += left > 2 ? kDigits[value & 63] : '=';
    }
    return coded + "?=";
}

std::string crlf_lines(const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        // The text must come with bare LF, since a CR already there would be doubled.
        if (c == '\n') lines += '\r';
        lines += c;
    }
    return lines;
}

std::string date_header()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The time is taken in UTC because the format states a fixed +0000. Time 0 gives "Date: Thu,
    // 01 Jan 1970 00:00:00 +0000".
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "Date: %a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

MailResult result_of(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return MAIL_OK;
    case CURLE_LOGIN_DENIED:
        return MAIL_LOGIN_REFUSED;
    // The one thing libcurl reads from disk to send is the attachment, so a read error is reported
    // as that file's.
    case CURLE_READ_ERROR:
        return MAIL_ATTACHMENT_MISSING;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_GOT_NOTHING:
        return MAIL_NO_CONNECTION;
    default:
        return MAIL_REFUSED;
    }
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Returns the head of the list, which is the same pointer when the list was not empty. Callers
// therefore release their unique_ptr before the call; a reset to the pointer it still owned would
// free the list. libcurl copies the text.
curl_slist* append(curl_slist* list, const std::string& text) { return curl_slist_append(list, text.c_str()); }

}  // namespace

std::optional<std::string> server_url(const std::string& smtp)
{
    std::string scheme;
    std::string host = smtp;
    for (const char* prefix : {"smtps://", "smtp://"}) {
        const std::string p = prefix;
        if (smtp.compare(0, p.size(), p) == 0) {
            scheme = p;
            host = smtp.substr(p.size());
        }
    }
    if (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty() || host.front() == ':' || host.front() == '-') return std::nullopt;
    for (const char c : host)
        if (!host_character(c)) return std::nullopt;
    // A scheme that was written out wins over the port, and no port is added to it.
    if (!scheme.empty()) return scheme + host;
    const std::size_t colon = host.rfind(':');
    const bool has_port = colon != std::string::npos && host.find(']', colon) == std::string::npos;
    if (!has_port) return "smtp://" + host + ":587";
    return (host.substr(colon + 1) == "465" ? "smtps://" : "smtp://") + host;
}

SendOutcome send_mail(const MailSettings& settings, const OutgoingMail& mail)
{
    const auto url = server_url(settings.smtp);
    if (!url) return {MAIL_NO_SETTINGS, "the outgoing server \"" + settings.smtp + "\" is not a server name"};
    std::error_code error;
    if (!std::filesystem::is_regular_file(mail.attachment, error))
        return {MAIL_ATTACHMENT_MISSING, "cannot read the file to attach: " + mail.attachment};

    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return {MAIL_REFUSED, "libcurl could not be started"};
    CURL* handle = curl.get();
    char reason[CURL_ERROR_SIZE] = "";
    std::string last_answer;

    curl_easy_setopt(handle, CURLOPT_URL, url->c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.certificate_file.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, settings.certificate_file.c_str());
    curl_easy_setopt(handle, CURLOPT_USERNAME, settings.user.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.password.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTransferSeconds);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, reason);
    // libcurl calls the debug function only in verbose mode; with the function set, the trace goes
    // there and not to standard error.
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, keep_server_answers);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &last_answer);

    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, ("<" + mail.from + ">").c_str());
    std::unique_ptr<curl_slist, CurlDeleter> recipients;
    std::string to = "To: ";
    for (const std::string& recipient : mail.recipients) {
        recipients.reset(append(recipients.release(), "<" + recipient + ">"));
        // "To: " is 4 characters long, so the first address gets no comma: "To: <a>, <b>".
        to += (to.size() > 4 ? ", <" : "<") + recipient + ">";
    }
    // libcurl keeps the pointer and does not copy the list, so recipients, like headers below,
    // must live until the transfer is over.
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());

    std::unique_ptr<curl_slist, CurlDeleter> headers;
    for (const std::string& header :
         {"From: <" + mail.from + ">", to, "Subject: " + header_text(mail.subject), date_header()})
        headers.reset(append(headers.release(), header));
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, CurlDeleter> mime(curl_mime_init(handle));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const std::string body = crlf_lines(mail.body);
    curl_mime_data(text, body.c_str(), body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    curl_mimepart* file = curl_mime_addpart(mime.get());
    curl_mime_filedata(file, mail.attachment.c_str());
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, mime.get());

    const CURLcode code = curl_easy_perform(handle);
    const MailResult result = result_of(code);
    if (result == MAIL_OK) return {};
    // After a failed connection or a missing file the last answer may be an unrelated or even a
    // friendly one, so it is shown only where the server itself may have refused.
    const bool from_server = result == MAIL_LOGIN_REFUSED || result == MAIL_REFUSED;
    std::string message = from_server && !last_answer.empty() ? "The server answered: " + last_answer
                                                              : std::string(reason[0] ? reason : curl_easy_strerror(code));
    return {result, message};
}

}  // namespace ardensk::companions
