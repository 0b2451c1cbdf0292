"""Text of a screenshot, line by line, by tesseract's German model: for the
engines whose accessibility tree the check cannot read."""

import os
import subprocess
import tempfile

from PIL import Image, ImageOps


def lines(png, box=None):
    """The text lines tesseract reads in PNG (or in BOX = (left, top,
    right, bottom) of it), blanks collapsed; drawn at 3x for small fonts."""
    image = Image.open(png).convert("L")
    if box:
        image = image.crop(box)
    image = ImageOps.autocontrast(image.resize((image.width * 3, image.height * 3),
                                               Image.LANCZOS))
    with tempfile.TemporaryDirectory() as work:
        scaled = os.path.join(work, "scaled.png")
        image.save(scaled)
        done = subprocess.run(["tesseract", scaled, "stdout", "-l", "deu", "--psm", "6"],
                              capture_output=True, text=True, check=True)
    return [" ".join(line.split()) for line in done.stdout.splitlines() if line.strip()]


def normal(text):
    """What the check compares: without blanks (tesseract joins "1 x2" to
    "1x2"), and the minus sign, which it reads as a dash or minus, as "-"."""
    for dash in "\u2212\u2013\u2014":
        text = text.replace(dash, "-")
    # Some faces draw the straight quote so that it reads as a curly one.
    for quote in "\u2018\u2019\u201a\u201b`\u00b4":
        text = text.replace(quote, "'")
    return "".join(text.split())


def shows(line, text):
    """Whether LINE holds TEXT with TEXT's last number ending there: "x2 ist
    -3" is not found in "x2 ist -30". Other things may stand before it (the
    error box's icon reads as a letter or two)."""
    line, text = normal(line), normal(text)
    at = line.find(text)
    while at >= 0:
        rest = line[at + len(text):]
        if not rest or not (rest[0].isdigit() or rest[0] in ",." and rest[1:2].isdigit()):
            return True
        at = line.find(text, at + 1)
    return False
