#!/usr/bin/env python3
"""Packs square PNG images into one Windows icon (.ico).

    make-ico.py --output ICON.ico IMAGE.png...

Each image goes into the icon as it is, as a PNG, which Windows reads in
icons from Vista on: no conversion to bitmaps, so the icon carries exactly
the pixels rendered from the drawing. The entries are sorted by size.
"""

import argparse
import os
import struct
import sys
import tempfile
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Samples per pixel of each PNG colour type; a palette index is one sample.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
LARGEST = 256


class Refused(Exception):
    pass


def png_header(path, data):
    """(width, height, bits per pixel) from the IHDR chunk, which PNG
    requires to come first."""
    if data[:8] != PNG_SIGNATURE:
        raise Refused(f"{path}: not a PNG file")
    if len(data) < 33:
        raise Refused(f"{path}: too short for a PNG header")
    length, kind = struct.unpack(">I4s", data[8:16])
    if kind != b"IHDR" or length != 13:
        raise Refused(f"{path}: the first chunk is not a PNG header (IHDR)")
    body = data[16:29]
    (crc,) = struct.unpack(">I", data[29:33])
    if zlib.crc32(data[12:29]) != crc:
        raise Refused(f"{path}: the PNG header is damaged (CRC mismatch)")
    width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
    if colour_type not in CHANNELS:
        raise Refused(f"{path}: unknown PNG colour type {colour_type}")
    return width, height, depth * CHANNELS[colour_type]


def read_image(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError as e:
        raise Refused(f"{path}: {e.strerror}") from e
    width, height, bits = png_header(path, data)
    if width != height:
        raise Refused(f"{path}: {width}x{height} px is not square; "
                      "an icon's images are square")
    if not 1 <= width <= LARGEST:
        raise Refused(f"{path}: {width}x{height} px is larger than an icon "
                      f"image can be ({LARGEST}x{LARGEST} px)")
    return width, bits, data


def ico_bytes(images):
    # ICONDIR, then one 16-byte ICONDIRENTRY per image, then the images.
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = []
    for size, bits, data in images:
        # One byte holds the size; 0 stands for 256.
        side = size % 256
        colours = 1 << bits if bits < 8 else 0
        entries.append(struct.pack("<BBBBHHII", side, side, colours, 0, 1, bits,
                                   len(data), offset))
        offset += len(data)
    return header + b"".join(entries) + b"".join(data for _, _, data in images)


def write_atomically(path, data):
    # A build stopped half-way must not leave a truncated icon that looks
    # newer than its PNGs.
    folder = os.path.dirname(os.path.abspath(path))
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".make-ico-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def main():
    parser = argparse.ArgumentParser(
        description="Packs square PNG images (at most 256 px) into one .ico file.")
    parser.add_argument("--output", "-o", required=True, help="the .ico file to write")
    parser.add_argument("images", nargs="+", metavar="IMAGE.png")
    args = parser.parse_args()
    try:
        images = [read_image(path) for path in args.images]
        sizes = [size for size, _, _ in images]
        twice = sorted({size for size in sizes if sizes.count(size) > 1})
        if twice:
            raise Refused("more than one image of "
                          + ", ".join(f"{s}x{s}" for s in twice) + " px")
        images.sort(key=lambda image: image[0])
        write_atomically(args.output, ico_bytes(images))
    except Refused as e:
        print(f"make-ico.py: {e}", file=sys.stderr)
        return 1
    except OSError as e:
        print(f"make-ico.py: {args.output}: {e.strerror}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
