"""Finding one's way in the page: Qt's window (its elements for screen
readers) or the stand-in page of tests/web/fixture."""

FIELDS = ("a", "b", "c", "p", "q")

DEEP = ("(() => { const all = []; const walk = (root) => {"
        " for (const e of root.querySelectorAll('*')) { all.push(e);"
        " if (e.shadowRoot) walk(e.shadowRoot); } }; walk(document); return all; })()")


def field_centre(page, letter):
    """Where the field of that letter is drawn: the stand-in page's input,
    or, in Qt's window, the place of the element Qt keeps over the field for
    screen readers. Its text is the field's, so it is found by place (a b c
    in the upper row, p q below); its place is in the window's unscaled
    units, as is the size of the element for the whole window, so the ratio
    of the drawn window to that element is the scale."""
    index = FIELDS.index(letter)
    return page.js(
        f"(() => {{ const own = document.getElementById('{letter}');"
        " if (own) { const r = own.getBoundingClientRect();"
        "  return [r.left + r.width / 2, r.top + r.height / 2]; }"
        f" const all = {DEEP};"
        " const box = all.find(e => e.classList && e.classList.contains('qt-window-a11y-container'));"
        " const drawn = all.find(e => e.classList && e.classList.contains('qt-window-contents'));"
        " if (!box || !box.firstElementChild || !drawn) return null;"
        " const units = box.firstElementChild.getBoundingClientRect();"
        " const window = drawn.getBoundingClientRect();"
        " const scale = window.width / units.width;"
        " const fields = Array.from(box.querySelectorAll('input')).map(e => e.getBoundingClientRect())"
        "  .sort((x, y) => (x.top - y.top) || (x.left - y.left));"
        " if (fields.length !== 5) return null;"
        f" const r = fields[{index}];"
        " return [window.left + (r.left - units.left + r.width / 2) * scale,"
        "         window.top + (r.top - units.top + r.height / 2) * scale]; })()")


def enable_screen_reader(page):
    """Qt keeps its elements for screen readers until its hidden button is
    pressed, as a screen reader's user would; the stand-in page has none."""
    return page.js(f"(() => {{ const b = {DEEP}.find(e => e.tagName === 'BUTTON'"
                   " && e.textContent === 'Enable Screen Reader');"
                   " if (b) b.click(); return !!b; })()")
