#!/usr/bin/python3
"""Writes the WiX fragment that installs the licence notices.

    licence-components.py LICENSES UPGRADE_CODE OUT.wxs

LICENSES is the folder of notices as it is to stand beside wurzelix.exe, in
C:\\Program Files\\Wurzelix\\licenses. The fragment has one component per
file (one key path each, so that each file is counted and removed on its
own), in the component group "Licences", under the directory INSTALLDIR; the
sources are named "licenses/..." relative to wixl's current folder. The
files are taken in sorted order, and every GUID and identifier is derived
from the file's path alone, so two packs of the same folder give the same
fragment, and a file added or removed leaves the others' components as
they were.

A name that is no 8.3 name gets one, as the File and Directory tables
want both ("short|long": Windows takes the short one where SHORTFILENAMES
is set or the volume has no long names): 8 hex digits of the SHA-256 of the
long name in lower case, with its extension if that fits.

A component's GUID is uuid5(UPGRADE_CODE, path), where path is the file's
install path below the program's folder in lower case (Windows does not tell
case apart), with backslashes, as "[installdir]licenses\\sub\\notice.txt".

Refuses a folder that Windows or the package could not hold as it is: no
file at all, an empty folder (Windows Installer makes no empty folder), a
link or anything but files and folders, names that Windows forbids or
cannot tell apart, names outside the package's code page (1252), paths
longer than Windows' 260 characters.
"""

import hashlib
import os
import stat
import sys
import uuid
from xml.sax.saxutils import quoteattr

# As the .wxs says: Codepage="1252"; the File and Directory tables hold
# the names in it.
CODEPAGE = "cp1252"
FORBIDDEN = set('<>:"/\\|?*') | {chr(c) for c in range(32)}
DEVICES = {"CON", "PRN", "AUX", "NUL"} | {f"{p}{n}" for p in ("COM", "LPT") for n in range(1, 10)}
# MAX_PATH less its terminating NUL, for the path as installed.
INSTALLED_PREFIX = "C:\\Program Files\\Wurzelix\\licenses\\"
MAX_PATH = 259
SHORT_CHARACTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-!#$%&'()@^`{}~")


class Refused(Exception):
    pass


def check_name(name, where):
    if name in ("", ".", ".."):
        raise Refused(f"{where}: an empty or dot name")
    bad = sorted(set(name) & FORBIDDEN)
    if bad:
        raise Refused(f"{where}: Windows forbids {''.join(bad)!r} in names")
    if name[-1] in " .":
        raise Refused(f"{where}: Windows drops a space or dot at the end of a name")
    if name.split(".")[0].rstrip(" ").upper() in DEVICES:
        raise Refused(f"{where}: {name.split('.')[0]} is a device name on Windows")
    try:
        name.encode(CODEPAGE)
    except UnicodeEncodeError:
        raise Refused(f"{where}: not in the package's code page 1252") from None


def is_short(name):
    base, dot, extension = name.partition(".")
    return (0 < len(base) <= 8 and len(extension) <= 3 and (extension or not dot)
            and set(base + extension) <= SHORT_CHARACTERS)


def short_and_long(name):
    """The name for the File or Directory table: short|long, or the name
    alone where it is a short one."""
    if is_short(name):
        return name
    short = hashlib.sha256(name.lower().encode("utf-8")).hexdigest()[:8].upper()
    extension = name.rpartition(".")[2] if "." in name else ""
    if 0 < len(extension) <= 3 and set(extension) <= SHORT_CHARACTERS:
        short += "." + extension.upper()
    return f"{short}|{name}"


def walk(root):
    """The files below root as sorted relative paths with '/' and the
    folders that hold them; refuses what Windows could not hold."""
    files, folders = [], []

    def visit(relative):
        folder = os.path.join(root, relative) if relative else root
        names = sorted(os.listdir(folder))
        if not names:
            raise Refused(f"{folder}: an empty folder, which the package would not install")
        seen = {}
        shorts = {}
        for name in names:
            path = os.path.join(folder, name)
            where = path
            check_name(name, where)
            other = seen.setdefault(name.lower(), name)
            if other != name:
                raise Refused(f"{where}: Windows takes {name!r} and {other!r} for one name")
            short = short_and_long(name).split("|")[0].lower()
            other = shorts.setdefault(short, name)
            if other != name:
                raise Refused(f"{where}: its short name {short} is also that of {other!r}")
            mode = os.lstat(path).st_mode
            rel = f"{relative}/{name}" if relative else name
            installed = INSTALLED_PREFIX + rel.replace("/", "\\")
            if len(installed) > MAX_PATH:
                raise Refused(f"{where}: {len(installed)} characters installed, more than {MAX_PATH}")
            if stat.S_ISDIR(mode):
                folders.append(rel)
                visit(rel)
            elif stat.S_ISREG(mode):
                if not os.access(path, os.R_OK):
                    raise Refused(f"{where}: not readable")
                files.append(rel)
            else:
                raise Refused(f"{where}: neither a file nor a folder (a link?)")

    if not os.path.isdir(root) or os.path.islink(root):
        raise Refused(f"{root}: not a folder")
    visit("")
    return files, folders


def identifier(kind, rel):
    # A table key: at most 72 characters of letters, digits, '_' and '.'.
    return f"{kind}_{hashlib.sha256(rel.encode('utf-8')).hexdigest()[:20]}"


def component_guid(upgrade_code, rel):
    path = ("[INSTALLDIR]licenses\\" + rel.replace("/", "\\")).lower()
    return str(uuid.uuid5(upgrade_code, path)).upper()


def fragment(files, folders, upgrade_code):
    children = {"": []}
    for rel in folders:
        children[rel] = []
    for rel in sorted(folders + files):
        children[os.path.dirname(rel)].append(rel)
    folder_set = set(folders)
    lines = []

    def emit(rel, depth):
        pad = "  " * depth
        for child in children[rel]:
            name = quoteattr(short_and_long(os.path.basename(child)))
            if child in folder_set:
                lines.append(f"{pad}<Directory Id=\"{identifier('LicenceFolder', child)}\" Name={name}>")
                emit(child, depth + 1)
                lines.append(f"{pad}</Directory>")
            else:
                key = identifier("Licence", child)
                lines.append(f"{pad}<Component Id=\"{key}\" Guid=\"{component_guid(upgrade_code, child)}\" Win64=\"yes\">")
                lines.append(f"{pad}  <File Id=\"{key}\" Name={name} Source={quoteattr('licenses/' + child)} KeyPath=\"yes\" />")
                lines.append(f"{pad}</Component>")

    emit("", 4)
    refs = "\n".join(f"      <ComponentRef Id=\"{identifier('Licence', rel)}\" />" for rel in files)
    body = "\n".join(lines)
    return f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Made by tools/windows-installer/licence-components.py from the licence folder. -->
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Fragment>
    <DirectoryRef Id="INSTALLDIR">
      <Directory Id="LicenceFolder" Name="licenses">
{body}
      </Directory>
    </DirectoryRef>
    <ComponentGroup Id="Licences">
{refs}
    </ComponentGroup>
  </Fragment>
</Wix>
"""


def main(argv):
    if len(argv) != 4:
        print(f"usage: {argv[0]} LICENSES UPGRADE_CODE OUT.wxs", file=sys.stderr)
        return 2
    root, code, out = argv[1:]
    try:
        upgrade_code = uuid.UUID(code)
        files, folders = walk(root)
        if not files:
            raise Refused(f"{root}: no licence file in it")
        ids = [identifier("Licence", f) for f in files] + [identifier("LicenceFolder", f) for f in folders]
        if len(set(ids)) != len(ids):
            raise Refused(f"{root}: two paths give one identifier")
    except (Refused, ValueError, OSError) as error:
        print(f"licence-components.py: {error}", file=sys.stderr)
        return 1
    with open(out, "w", encoding="utf-8") as stream:
        stream.write(fragment(files, folders, upgrade_code))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
