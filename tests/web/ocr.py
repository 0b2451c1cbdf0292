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
    """What the check compares: blanks collapsed, and the minus sign, which
    tesseract reads as a dash or minus, as "-"."""
    for dash in "\u2212\u2013\u2014":
        text = text.replace(dash, "-")
    return " ".join(text.split())
