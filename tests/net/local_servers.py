#!/usr/bin/env python3
"""Mail and FTP servers for the connection-check tests.

Listens on 127.0.0.1 on a free port, writes the port number as the first
line of standard output and serves until it is terminated. Never listens
anywhere else.

  local_servers.py smtp MODE --cert C --key K --user U --password P [--mailbox F] [--auth-log F]
                    [--no-auth] [--refuse-help] [--rcpt-reply REPLY]
      MODE: starttls (STARTTLS offered, AUTH only after it), tls (TLS from
      the first byte), plain (no STARTTLS, AUTH offered unencrypted),
      starttls-denied (STARTTLS offered but refused, AUTH offered anyway)
      --no-auth: AUTH is never offered (nor accepted)
      --refuse-help: HELP is answered 502 (and noted in the auth log)
      --rcpt-reply: every RCPT TO gets this reply (such as a 451 greylisting)
  local_servers.py ftp --root DIR --user U --password P
"""
import argparse
import asyncio
import logging
import ssl
import sys


def serve_smtp(args):
    from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

    class Handler:
        async def handle_EHLO(self, server, session, envelope, hostname, responses):
            session.host_name = hostname
            if args.no_auth:
                return [line for line in responses if not line.startswith("250-AUTH")]
            return responses

        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if args.rcpt_reply:
                return args.rcpt_reply
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            if args.mailbox:
                with open(args.mailbox, "ab") as box:
                    box.write(b"RCPT " + ",".join(envelope.rcpt_tos).encode() + b"\n")
                    box.write(envelope.content + b"\n")
            return "250 2.0.0 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        if args.auth_log:
            with open(args.auth_log, "a") as log:
                log.write(mechanism + "\n")
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False)

    class Server(SMTP):
        async def smtp_HELP(self, arg):
            if not args.refuse_help:
                return await super().smtp_HELP(arg)
            if args.auth_log:
                with open(args.auth_log, "a") as log:
                    log.write("HELP\n")
            await self.push("502 5.5.1 HELP not available")

        async def smtp_AUTH(self, arg):
            if args.no_auth:
                return await self.push("502 5.5.1 AUTH not available")
            return await super().smtp_AUTH(arg)

    class DeniedStartTls(Server):
        async def smtp_STARTTLS(self, arg):
            await self.push("454 4.7.0 TLS not available")

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    mode = args.mode
    offers_starttls = mode in ("starttls", "starttls-denied")
    protocol = DeniedStartTls if mode == "starttls-denied" else Server

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)

    def factory():
        return protocol(Handler(), hostname="localhost", loop=loop,
                        tls_context=context if offers_starttls else None,
                        authenticator=authenticator,
                        auth_require_tls=(mode == "starttls"))

    server = loop.run_until_complete(loop.create_server(
        factory, "127.0.0.1", 0, ssl=context if mode == "tls" else None))
    print(server.sockets[0].getsockname()[1], flush=True)
    loop.run_forever()


def serve_ftp(args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler
    from pyftpdlib.servers import FTPServer

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmw")

    class Handler(FTPHandler):
        auth_failed_timeout = 0  # answer a wrong password at once

    Handler.authorizer = authorizer
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


def main():
    # Quiet: the tests provoke failed handshakes and logins on purpose.
    logging.basicConfig(level=logging.CRITICAL)
    for name in ("pyftpdlib", "mail.log"):
        logging.getLogger(name).setLevel(logging.CRITICAL)
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="service", required=True)
    smtp = sub.add_parser("smtp")
    smtp.add_argument("mode", choices=["starttls", "tls", "plain", "starttls-denied"])
    smtp.add_argument("--cert", required=True)
    smtp.add_argument("--key", required=True)
    smtp.add_argument("--mailbox")
    smtp.add_argument("--auth-log")
    smtp.add_argument("--no-auth", action="store_true")
    smtp.add_argument("--refuse-help", action="store_true")
    smtp.add_argument("--rcpt-reply")
    ftp = sub.add_parser("ftp")
    ftp.add_argument("--root", required=True)
    for command in (smtp, ftp):
        command.add_argument("--user", required=True)
        command.add_argument("--password", required=True)
    args = parser.parse_args()
    serve_smtp(args) if args.service == "smtp" else serve_ftp(args)


if __name__ == "__main__":
    sys.exit(main())
