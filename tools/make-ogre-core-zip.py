#!/usr/bin/env python3
"""Packs the 3D engine's core archive (OgreCore.zip) at build time.

usage: make-ogre-core-zip.py OUTPUT.zip FILE[=NAME]...

Every FILE is stored at the archive's top level under its own name, or
under NAME when one is given; a
checker texture, checker.png, is drawn and added as well. The entries carry
a fixed date, so the same sources give the same archive.
"""
import os
import struct
import sys
import zipfile
import zlib

FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def checker_png(size=64, cell=8):
    """A grey and white checker board as an 8-bit RGB PNG."""
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            light = ((x // cell) + (y // cell)) % 2 == 0
            rows.extend(b"\xff\xff\xff" if light else b"\x80\x80\x80")

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
            + chunk(b"IEND", b""))


def add(archive, name, data):
    info = zipfile.ZipInfo(name, FIXED_DATE)
    info.compress_type = zipfile.ZIP_DEFLATED
    info.external_attr = 0o644 << 16
    archive.writestr(info, data)


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    output = argv[0]
    entries = []
    for argument in argv[1:]:
        path, _, name = argument.partition("=")
        entries.append((path, name or os.path.basename(path)))
    names = [name for _, name in entries] + ["checker.png"]
    if len(set(names)) != len(names):
        sys.stderr.write("make-ogre-core-zip.py: two entries share a name\n")
        return 1
    temporary = output + ".part"
    with zipfile.ZipFile(temporary, "w") as archive:
        for path, name in entries:
            with open(path, "rb") as source:
                add(archive, name, source.read())
        add(archive, "checker.png", checker_png())
    os.replace(temporary, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
