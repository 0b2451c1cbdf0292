#!/usr/bin/python3
"""Prints a Windows program's file version and languages, as the File
table of a Windows Installer package wants them.

    exe-version.py PROGRAM.exe

One line: the four numbers of the version resource's fixed part
(VS_FIXEDFILEINFO, which Windows Installer compares), and the languages of
its translations in decimal, comma-separated, as "2.0.0.0 1031". Fails
when the program has no version resource.

Debian's python3 by path, for python3-pefile.
"""

import sys

import pefile


def version_and_languages(path):
    image = pefile.PE(path, fast_load=True)
    image.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    fixed = getattr(image, "VS_FIXEDFILEINFO", None)
    if not fixed:
        raise ValueError("no version resource (VERSIONINFO)")
    high, low = fixed[0].FileVersionMS, fixed[0].FileVersionLS
    version = f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}"
    languages = []
    for info in getattr(image, "FileInfo", None) or []:
        for entry in info:
            if getattr(entry, "Key", b"") != b"VarFileInfo":
                continue
            for var in entry.Var:
                # "0x0407 0x04b0 ...": language and code page by turns.
                words = var.entry.get(b"Translation", "").split()
                languages += [int(word, 16) for word in words[0::2]]
    if not languages:
        raise ValueError("the version resource names no language (VarFileInfo Translation)")
    return version, ",".join(str(n) for n in dict.fromkeys(languages))


def main(argv):
    if len(argv) != 2:
        print(f"usage: {argv[0]} PROGRAM.exe", file=sys.stderr)
        return 2
    try:
        version, languages = version_and_languages(argv[1])
    except (OSError, ValueError, pefile.PEFormatError) as error:
        print(f"exe-version.py: {argv[1]}: {error}", file=sys.stderr)
        return 1
    print(version, languages)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
