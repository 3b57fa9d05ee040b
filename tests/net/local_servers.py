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
  local_servers.py broker -- COMMAND...
      Runs COMMAND (a test program under Wine) with servers on request: it
      finds TRAILCFG_SERVER_BROKER (a port on 127.0.0.1) and
      TRAILCFG_TEST_CERT / TRAILCFG_TEST_KEY (a certificate for localhost
      made for the run and its key) and TRAILCFG_OTHER_CERT /
      TRAILCFG_OTHER_KEY (one for other.example only), as Windows paths on
      Wine's drive Z:, in its environment. Each
      connection to the port sends the arguments of one server (one a line,
      then an empty line), gets its port back, and stops it by closing.
      The servers speak TLS 1.2 at most: Wine's TLS stops there.
"""
import argparse
import asyncio
import logging
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading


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
    if args.tls12:
        context.maximum_version = ssl.TLSVersion.TLSv1_2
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


def make_certificate(folder, name, host, alt_names):
    """A self-signed certificate for these subject names, with its key."""
    cert, key = os.path.join(folder, name + ".pem"), os.path.join(folder, name + ".key")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                    "-subj", "/CN=" + host, "-addext", "subjectAltName=" + alt_names,
                    "-keyout", key, "-out", cert], check=True, capture_output=True)
    return cert, key


def serve_one(connection):
    """One server for one control connection, stopped when it closes."""
    with connection, connection.makefile("rb") as lines:
        words = []
        for line in lines:
            word = line.rstrip(b"\r\n").decode()
            if not word:
                break
            words.append(word)
        if words and words[0] == "smtp":
            words.append("--tls12")
        server = subprocess.Popen([sys.executable, os.path.abspath(__file__)] + words, stdout=subprocess.PIPE)
        try:
            connection.sendall(server.stdout.readline() or b"0\n")
            while connection.recv(256):
                pass
        finally:
            server.terminate()
            server.wait()


def accept_forever(listener):
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=serve_one, args=(connection,), daemon=True).start()


def windows_path(path):
    """The path as a Windows program under Wine sees it (drive Z: is /)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def broker(command):
    with tempfile.TemporaryDirectory() as folder:
        cert, key = make_certificate(folder, "cert", "localhost", "IP:127.0.0.1,DNS:localhost")
        other, other_key = make_certificate(folder, "other", "other.example", "DNS:other.example")
        listener = socket.create_server(("127.0.0.1", 0))
        threading.Thread(target=accept_forever, args=(listener,), daemon=True).start()
        env = dict(os.environ, TRAILCFG_SERVER_BROKER=str(listener.getsockname()[1]),
                   TRAILCFG_TEST_CERT=windows_path(cert), TRAILCFG_TEST_KEY=windows_path(key),
                   TRAILCFG_OTHER_CERT=windows_path(other), TRAILCFG_OTHER_KEY=windows_path(other_key))
        return subprocess.run(command, env=env).returncode


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "broker" and sys.argv[2] == "--":
        return broker(sys.argv[3:])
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
    smtp.add_argument("--tls12", action="store_true")
    ftp = sub.add_parser("ftp")
    ftp.add_argument("--root", required=True)
    for command in (smtp, ftp):
        command.add_argument("--user", required=True)
        command.add_argument("--password", required=True)
    args = parser.parse_args()
    serve_smtp(args) if args.service == "smtp" else serve_ftp(args)


if __name__ == "__main__":
    sys.exit(main())
