"""An SMTP server on a free port of loopback, until its input is closed.

It prints its port, and then each mail that it takes as one line of JSON. It refuses a recipient such as
550@example.com with that code, and the content of a mail for lleno@example.com with 552.
"""
import asyncio
import email
import email.policy
import json
import sys

from aiosmtpd.smtp import SMTP


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address[:3].isdigit():
            return address[:3] + " No"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        if "lleno@example.com" in envelope.rcpt_tos:
            return "552 No"
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        line = json.dumps({
            "envelope": " ".join([envelope.mail_from, *envelope.rcpt_tos]),
            "raw": envelope.content.decode("ascii"),
            "headers": dict(mail),
            "body": mail.get_body().get_content(),
            "files": {part.get_filename(): part.get_content().hex() for part in mail.iter_attachments()},
        })
        # The test reads only after it has its answer, and a long line would fill the pipe until then.
        asyncio.get_running_loop().run_in_executor(None, lambda: print(line, flush=True))
        return "250 OK"


async def serve():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(Handler(), hostname="localhost"), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(serve())
