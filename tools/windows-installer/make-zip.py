#!/usr/bin/python3
"""Packs a folder into a zip whose bytes depend on the files' names and
contents alone.

    make-zip.py OUT.zip EPOCH FOLDER

The entries are the folder's contents (without the folder itself): in each
folder its files first, then its subfolders, each by name, so a program at
the top comes first; every folder has an entry of its own. Each entry has
the time EPOCH (seconds since 1970) as a DOS time in UTC, mode 0644 for a
file and 0755 for a folder whatever the umask or the files say, no extra
field, and is deflated at level 9 (folders stored).

Debian's python3 by path: the compressed bytes are those of its zlib.
"""

import os
import stat
import sys
import time
import zipfile

UNIX = 3


def entries(folder):
    """(name in the zip, path or None for a folder) in the order above."""
    order = []

    def visit(relative):
        here = os.path.join(folder, relative)
        names = sorted(os.listdir(here))
        paths = [(name, os.path.join(here, name)) for name in names]
        for kind in (stat.S_ISREG, stat.S_ISDIR):
            for name, path in paths:
                mode = os.lstat(path).st_mode
                if not (stat.S_ISREG(mode) or stat.S_ISDIR(mode)):
                    raise ValueError(f"{path}: neither a file nor a folder")
                if not kind(mode):
                    continue
                inner = relative + name
                if kind is stat.S_ISREG:
                    order.append((inner, path))
                else:
                    order.append((inner + "/", None))
                    visit(inner + "/")

    visit("")
    return order


def info(name, date, mode, is_folder):
    entry = zipfile.ZipInfo(name, date_time=date)
    entry.create_system = UNIX
    entry.external_attr = ((stat.S_IFDIR if is_folder else stat.S_IFREG) | mode) << 16
    if is_folder:
        # MS-DOS's folder attribute, which Windows' Explorer goes by.
        entry.external_attr |= 0x10
        entry.compress_type = zipfile.ZIP_STORED
    else:
        entry.compress_type = zipfile.ZIP_DEFLATED
    return entry


def main(argv):
    if len(argv) != 4 or not argv[2].isdigit():
        print(f"usage: {argv[0]} OUT.zip EPOCH FOLDER", file=sys.stderr)
        return 2
    out, epoch, folder = argv[1], int(argv[2]), argv[3]
    date = time.gmtime(epoch)[:6]
    if not 1980 <= date[0] <= 2107:
        print(f"make-zip.py: {epoch} is outside the DOS times of a zip (1980 to 2107)", file=sys.stderr)
        return 1
    partial = out + ".partial"
    try:
        with zipfile.ZipFile(partial, "w", compresslevel=9) as archive:
            for name, path in entries(folder):
                if path is None:
                    archive.writestr(info(name, date, 0o755, True), b"")
                else:
                    with open(path, "rb") as stream:
                        archive.writestr(info(name, date, 0o644, False), stream.read())
        os.replace(partial, out)
    except (OSError, ValueError) as error:
        print(f"make-zip.py: {error}", file=sys.stderr)
        if os.path.exists(partial):
            os.remove(partial)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
