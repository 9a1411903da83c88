"""A mail server for the mail companion's tests, over aiosmtpd, on 127.0.0.1.

    smtp_test_server.py <folder> <user> <password> <mode> [<certificate> <key>]

mode is "starttls" (TLS after STARTTLS, required before login) or "tls" (TLS
from the first byte). The server takes a free port and prints it on the
first line of standard output; it accepts mail only after a login with the
given user and password. Each mail received is written to <folder>/<n>/:
"sender", "recipients" (one per line), "subject", and every attachment under
its own file name, as it was sent. It ends by itself after two minutes.
"""
import asyncio
import email
import email.policy
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

LIFETIME_SECONDS = 120


class Keeper:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        target = os.path.join(self.folder, str(self.count))
        os.makedirs(target)
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        with open(os.path.join(target, "sender"), "w") as out:
            out.write(envelope.mail_from)
        with open(os.path.join(target, "recipients"), "w") as out:
            out.write("\n".join(envelope.rcpt_tos))
        with open(os.path.join(target, "subject"), "w") as out:
            out.write(str(message["subject"]))
        for part in message.iter_attachments():
            name = os.path.basename(part.get_filename())
            with open(os.path.join(target, name), "wb") as out:
                out.write(part.get_payload(decode=True))
        for part in message.walk():
            if part.get_content_type() == "text/plain" and not part.get_filename():
                with open(os.path.join(target, "body"), "w") as out:
                    out.write(part.get_content())
        return "250 OK"


def main():
    folder, user, password, mode = sys.argv[1:5]
    context = None
    if len(sys.argv) > 6:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(sys.argv[5], sys.argv[6])

    def check_login(server, session, envelope, mechanism, auth_data):
        good = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user \
            and auth_data.password.decode() == password
        return AuthResult(success=good, handled=False)

    keeper = Keeper(folder)

    def session():
        if mode == "starttls":
            return SMTP(keeper, tls_context=context, require_starttls=True, auth_required=True,
                        authenticator=check_login)
        return SMTP(keeper, auth_required=True, auth_require_tls=False, authenticator=check_login)

    loop = asyncio.new_event_loop()
    server = loop.run_until_complete(
        loop.create_server(session, host="127.0.0.1", port=0, ssl=context if mode == "tls" else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.call_later(LIFETIME_SECONDS, loop.stop)
    loop.run_forever()


if __name__ == "__main__":
    main()
