"""What the checks of a licences folder share (tests/windows/check-notices for
the Windows program's, tools/check-web-notices for the page's): the folder
read with its line ends checked, the list THIRD-PARTY-NOTICES.txt read, and
the files every such folder holds.
"""

import os
import re

LISTED = "THIRD-PARTY-NOTICES.txt"
LICENCES = [
    ("GPL-3.0.txt", ("GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007")),
    ("LGPL-3.0.txt", ("GNU LESSER GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007")),
]
PROGRAM_LICENSE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "LICENSE")


def read(path, crlf, failures):
    """A file's bytes and its text with "\\n" line ends, after checking its
    encoding and that its lines end in CR LF (crlf) or LF alone."""
    name = os.path.basename(path)
    with open(path, "rb") as file:
        data = file.read()
    if crlf:
        rest = data.replace(b"\r\n", b"")
        if b"\n" in rest or b"\r" in rest:
            failures.append(f"{name}: a line that does not end in CR LF")
    elif b"\r" in data:
        failures.append(f"{name}: a line that ends in CR")
    try:
        return data, data.decode("utf-8").replace("\r\n", "\n")
    except UnicodeDecodeError as error:
        failures.append(f"{name}: not UTF-8 ({error})")
        return data, ""


def blocks(listing):
    """{notice file: the block of the list that names it}."""
    found = {}
    for block in listing.split("\n\n"):
        match = re.search(r"^ +Notices: +(\S+)$", block, re.MULTILINE)
        if match:
            found[match[1]] = block
    return found


def check_common(names, texts, failures):
    """The list names just the files there are; LICENSE.txt is the program's
    LICENSE; the GPL-3 and LGPL-3 are there in full."""
    listing = texts.get(LISTED, "")
    if not listing:
        failures.append(f"no {LISTED}")
    listed = set(re.findall(r"^    (\S+\.txt)$", listing, re.MULTILINE))
    for name in sorted(set(names) ^ listed):
        failures.append(f"{name}: " + ("not in the list of files of " + LISTED
                                       if name in names else "listed, but missing"))
    with open(PROGRAM_LICENSE, encoding="utf-8") as file:
        if texts.get("LICENSE.txt") != file.read():
            failures.append("LICENSE.txt: not the program's LICENSE")
    for name, starts in LICENCES:
        lines = [line.strip() for line in texts.get(name, "").splitlines() if line.strip()]
        if tuple(lines[:2]) != starts or len(lines) < 100:
            failures.append(f"{name}: not the full text of the {starts[0]}")
