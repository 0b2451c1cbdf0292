#!/usr/bin/python3
"""Finishes a package that wixl made, with what Debian 12's wixl (msitools
0.101) leaves out or takes from the moment of the build:

    finish-msi.py IN.msi OUT.msi FILE VERSION LANGUAGES EPOCH

- the File table's Version and Language of the program, file key FILE, as
  its version resource says (VERSION "2.0.0.0", LANGUAGES "1031"), so that
  Windows Installer treats it as the versioned file it is; and no file hash
  for it, which Windows Installer allows for unversioned files alone;
- the summary information: the Template's language that of the product
  (wixl always writes 1033), the dates created and last saved at EPOCH
  (seconds since 1970, UTC), and the package code, which wixl makes up at
  random: uuid5(UpgradeCode, "package " + the package's digest).

The digest is the SHA-256 over every stream of the package's compound file
but the summary information, in the order of their names: each as its name
in UTF-16LE, two zero bytes and the SHA-256 of its bytes. So it covers every
table, the cabinet and the icon: the same package has the same code, and any
change in it, a rebuilt program as well as an edited table, a new one.

Debian's python3 by path, for python3-gi (libmsi) and python3-olefile.
"""

import hashlib
import os
import re
import sys
import uuid

import gi
import olefile

gi.require_version("Libmsi", "1.0")
from gi.repository import Libmsi  # noqa: E402

SUMMARY = "\x05SummaryInformation"
PLACEHOLDER = "{00000000-0000-0000-0000-000000000000}"
# From 1601-01-01 to 1970-01-01, in seconds; a FILETIME counts 100 ns.
FILETIME_EPOCH = 11644473600


def package_digest(path):
    digest = hashlib.sha256()
    with olefile.OleFileIO(path) as package:
        names = sorted("/".join(p) for p in package.listdir(streams=True, storages=False))
        for name in names:
            if name == SUMMARY:
                continue
            digest.update(name.encode("utf-16-le") + b"\0\0")
            digest.update(hashlib.sha256(package.openstream(name).read()).digest())
    return digest.hexdigest()


def query(database, sql):
    statement = Libmsi.Query.new(database, sql)
    statement.execute(None)
    statement.close()


def single(database, sql):
    statement = Libmsi.Query.new(database, sql)
    statement.execute(None)
    record = statement.fetch()
    statement.close()
    return record.get_string(1)


def rewrite(source, target, change):
    """Opens source, lets change() alter it, and writes it whole to target."""
    database = Libmsi.Database.new(source, Libmsi.DbFlags.TRANSACT, target)
    summary = Libmsi.SummaryInfo.new(database, 20)
    change(database, summary)
    summary.persist()
    database.commit()


def main(argv):
    if len(argv) != 7:
        print(f"usage: {argv[0]} IN.msi OUT.msi FILE VERSION LANGUAGES EPOCH", file=sys.stderr)
        return 2
    source, target, key, version, languages, epoch = argv[1:]
    if not re.fullmatch(r"[0-9]{1,5}(\.[0-9]{1,5}){3}", version):
        print(f"finish-msi.py: not four numbers: {version!r}", file=sys.stderr)
        return 2
    if not re.fullmatch(r"[0-9]{1,5}(,[0-9]{1,5})*", languages):
        print(f"finish-msi.py: not languages as in 1031: {languages!r}", file=sys.stderr)
        return 2
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_.]{0,71}", key) or not epoch.isdigit():
        print("finish-msi.py: not a file key or not seconds", file=sys.stderr)
        return 2
    filetime = (int(epoch) + FILETIME_EPOCH) * 10_000_000
    unfinished = target + ".unfinished"

    def first(database, summary):
        query(database, f"UPDATE `File` SET `Version` = '{version}', `Language` = '{languages}' "
                        f"WHERE `File` = '{key}'")
        query(database, f"DELETE FROM `MsiFileHash` WHERE `File_` = '{key}'")
        language = single(database, "SELECT `Value` FROM `Property` WHERE `Property` = 'ProductLanguage'")
        platform = summary.get_string(Libmsi.Property.TEMPLATE).split(";")[0]
        summary.set_string(Libmsi.Property.TEMPLATE, f"{platform};{language}")
        summary.set_filetime(Libmsi.Property.CREATED_TM, filetime)
        summary.set_filetime(Libmsi.Property.LASTSAVED_TM, filetime)
        summary.set_string(Libmsi.Property.UUID, PLACEHOLDER)

    try:
        rewrite(source, unfinished, first)
        check = Libmsi.Database.new(unfinished, Libmsi.DbFlags.READONLY, None)
        if single(check, f"SELECT `Version` FROM `File` WHERE `File` = '{key}'") != version:
            raise ValueError(f"the package has no file {key}")
        upgrade_code = uuid.UUID(single(check, "SELECT `Value` FROM `Property` WHERE `Property` = 'UpgradeCode'"))
        del check
        digest = package_digest(unfinished)
        package_code = "{" + str(uuid.uuid5(upgrade_code, "package " + digest)).upper() + "}"
        rewrite(unfinished, target, lambda _, summary: summary.set_string(Libmsi.Property.UUID, package_code))
        # Writing the summary again must have left everything else as it was.
        if package_digest(target) != digest:
            raise ValueError("writing the package code changed the package's other streams")
    except (gi.repository.GLib.Error, ValueError, OSError) as error:
        print(f"finish-msi.py: {source}: {error}", file=sys.stderr)
        for path in (unfinished, target):
            if os.path.exists(path):
                os.remove(path)
        return 1
    os.remove(unfinished)
    print(package_code)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
