#!/usr/bin/env python3
"""Sends contacts to a listener as WSJT-X announces them over UDP.

For each contact: a Status while it is worked, then QSO Logged (5) and
Logged ADIF (12), as WSJT-X sends both when its Log QSO dialog is
accepted; a Heartbeat before and a Close at the end.

    wsjtx_sender.py [--host 127.0.0.1] [--port 2237] [--schema 3] [--count 3]
                    [--id WSJT-X] [--interface 127.0.0.1]
"""

import argparse
import datetime
import socket
import struct
import time

MAGIC = 0xADBCCBDA
HEARTBEAT, STATUS, QSO_LOGGED, CLOSE, LOGGED_ADIF = 0, 1, 5, 6, 12

CONTACTS = [
    # call, grid, dial Hz, Tx DF, mode, sent, received
    ("K1ABC", "FN42", 14074000, 1200, "FT8", "-10", "-12"),
    ("DL2XYZ", "JO62", 7074000, 800, "FT8", "+02", "-05"),
    ("JA1QRP", "PM95", 21074000, 1500, "FT4", "-15", "-08"),
]


def utf8(text):
    if text is None:
        return struct.pack(">I", 0xFFFFFFFF)
    data = text.encode("utf-8")
    return struct.pack(">I", len(data)) + data


def qdatetime(moment):
    """A QDateTime in UTC: Julian day, milliseconds since midnight, spec 1."""
    day = moment.date().toordinal() + 1721425
    ms = ((moment.hour * 60 + moment.minute) * 60 + moment.second) * 1000 + moment.microsecond // 1000
    return struct.pack(">qIB", day, ms, 1)


def header(schema, kind, ident):
    return struct.pack(">III", MAGIC, schema, kind) + utf8(ident)


def heartbeat(schema, ident):
    return header(schema, HEARTBEAT, ident) + struct.pack(">I", 3) + utf8("2.6.1") + utf8("")


def status(schema, ident, c):
    call, grid, dial, df, mode, sent, _ = c
    return (header(schema, STATUS, ident) + struct.pack(">Q", dial) + utf8(mode) + utf8(call) + utf8(sent)
            + utf8(mode) + struct.pack(">???II", True, False, True, df, df) + utf8("W1AW") + utf8("FN31")
            + utf8(grid) + struct.pack(">?", False) + utf8(None) + struct.pack(">?BII", False, 0, 10, 15)
            + utf8("Default"))


def qso_logged(schema, ident, c, on, off):
    call, grid, dial, df, mode, sent, received = c
    return (header(schema, QSO_LOGGED, ident) + qdatetime(off) + utf8(call) + utf8(grid)
            + struct.pack(">Q", dial + df) + utf8(mode) + utf8(sent) + utf8(received) + utf8("50")
            + utf8("") + utf8(None) + qdatetime(on) + utf8("") + utf8("W1AW") + utf8("FN31")
            + utf8("") + utf8("") + utf8(""))


def adif_field(name, value):
    return "<%s:%d>%s" % (name, len(value.encode("utf-8")), value)


def logged_adif(schema, ident, c, on, off):
    call, grid, dial, df, mode, sent, received = c
    fields = [("call", call), ("gridsquare", grid), ("mode", mode), ("rst_sent", sent), ("rst_rcvd", received),
              ("qso_date", on.strftime("%Y%m%d")), ("time_on", on.strftime("%H%M%S")),
              ("qso_date_off", off.strftime("%Y%m%d")), ("time_off", off.strftime("%H%M%S")),
              ("band", band(dial)), ("freq", "%.6f" % ((dial + df) / 1e6)), ("station_callsign", "W1AW"),
              ("my_gridsquare", "FN31"), ("tx_pwr", "50")]
    if mode == "FT4":
        fields[2] = ("mode", "MFSK")
        fields.insert(3, ("submode", "FT4"))
    text = ("\n<adif_ver:5>3.1.0\n<programid:6>WSJT-X\n<EOH>\n"
            + " ".join(adif_field(n, v) for n, v in fields) + " <EOR>")
    return header(schema, LOGGED_ADIF, ident) + utf8(text)


def band(hz):
    for lower, name in ((21000000, "15m"), (14000000, "20m"), (7000000, "40m")):
        if hz >= lower:
            return name
    return "80m"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=2237)
    parser.add_argument("--schema", type=int, default=3, choices=(2, 3))
    parser.add_argument("--count", type=int, default=3)
    parser.add_argument("--id", default="WSJT-X")
    parser.add_argument("--interface", default="127.0.0.1",
                        help="the address of the interface a multicast group is sent on")
    args = parser.parse_args()

    sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    if args.host.startswith(("224.", "239.")):
        sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, 1)
        sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_IF, socket.inet_aton(args.interface))
    target = (args.host, args.port)
    send = lambda datagram: sock.sendto(datagram, target)
    send(heartbeat(args.schema, args.id))
    now = datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0)
    for i in range(args.count):
        c = CONTACTS[i % len(CONTACTS)]
        on = now - datetime.timedelta(minutes=3 * (args.count - i))
        off = on + datetime.timedelta(minutes=1, seconds=30)
        send(status(args.schema, args.id, c))
        send(qso_logged(args.schema, args.id, c, on, off))
        send(logged_adif(args.schema, args.id, c, on, off))
        time.sleep(0.05)
    send(header(args.schema, CLOSE, args.id))


if __name__ == "__main__":
    main()
