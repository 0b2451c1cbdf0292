"""One way to drive each browser engine Debian ships, headless or on a
virtual X screen of our own, with every process ended on every way out.

    with browsers.open_engine("chromium", language="de-DE") as page:
        page.go(url); page.keys(["2", TAB, "-3", ENTER]); page.screenshot(path)

Each process is started in a session of its own, and its whole process group
is ended when the block is left, at interpreter exit and on SIGTERM/SIGHUP
(which become SystemExit, so that every `finally` runs).

- chromium: chromedriver (WebDriver) plus the DevTools protocol through it
  (the accessibility tree: Accessibility.getFullAXTree).
- webkit: WebKitGTK's WebKitWebDriver driving MiniBrowser, which has no
  headless mode and draws on an Xvfb screen of ours.
- firefox: Firefox ESR's own WebDriver BiDi (no geckodriver in Debian),
  headless, over a WebSocket; accessible names through BiDi's
  browsingContext.locateNodes with the accessibility locator.
"""

import atexit
import base64
import contextlib
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.request

ENGINES = ("chromium", "webkit", "firefox")

# WebDriver's key codes (the same in classic WebDriver and BiDi).
TAB = "\ue004"
ENTER = "\ue006"  # the main Enter key ("Return"), not the keypad's
ESCAPE = "\ue00c"
ALT = "\ue00a"
CONTROL = "\ue009"
SHIFT = "\ue008"
BACKSPACE = "\ue003"
END = "\ue010"

VIEWPORT = (1024, 768)
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"


class Unsupported(Exception):
    """What an engine cannot do through its driver."""


# Every process group started and not yet ended.
_groups = {}


def _end_group(process, grace=3.0):
    if process.poll() is None:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            pass
    # Children may outlive their leader: end what is left of the group.
    with contextlib.suppress(ProcessLookupError):
        os.killpg(process.pid, signal.SIGKILL)
    with contextlib.suppress(subprocess.TimeoutExpired):
        process.wait(grace)
    _groups.pop(process.pid, None)


def _end_all():
    for process in list(_groups.values()):
        _end_group(process)


def _signalled(number, _frame):
    raise SystemExit(128 + number)


atexit.register(_end_all)
for _number in (signal.SIGTERM, signal.SIGHUP):
    signal.signal(_number, _signalled)
# Ctrl-C ends the run even where the shell started it with SIGINT ignored
# (in the background).
signal.signal(signal.SIGINT, signal.default_int_handler)


@contextlib.contextmanager
def started(argv, log, **kwargs):
    """A process in its own session; its group is ended when the block ends."""
    with open(log, "ab") as out:
        process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
    _groups[process.pid] = process
    try:
        yield process
    finally:
        _end_group(process)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for(what, predicate, timeout, step=0.05):
    """The predicate's first true value within timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise TimeoutError(f"{what}: not within {timeout} s")
        time.sleep(step)


@contextlib.contextmanager
def xvfb(work, screen="1280x1024x24"):
    """A virtual X screen of our own; yields its DISPLAY."""
    read_end, write_end = os.pipe()
    with started(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                  "-nolisten", "tcp", "-noreset"],
                 os.path.join(work, "xvfb.log"), pass_fds=(write_end,)):
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError(f"Xvfb did not start (log: {work}/xvfb.log)")
        yield ":" + number


class WebDriverPage:
    """A page driven over classic WebDriver (selenium's client)."""

    def __init__(self, driver, engine):
        self.driver = driver
        self.engine = engine

    def go(self, url):
        self.driver.get(url)

    def reload(self):
        self.driver.refresh()

    def js(self, expression):
        """The value of a JavaScript expression; a promise is awaited."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            f"Promise.resolve().then(() => ({expression}))"
            ".then(v => done({ok: v}), e => done({error: String(e)}));")["ok"]

    def keys(self, sequence):
        """Types each item: a text character by character, or a tuple of keys
        pressed together (modifiers first), e.g. (ALT, "w")."""
        from selenium.webdriver.common.action_chains import ActionChains
        actions = ActionChains(self.driver, duration=0)
        for item in sequence:
            if isinstance(item, tuple):
                for key in item:
                    actions.key_down(key)
                for key in reversed(item):
                    actions.key_up(key)
            else:
                for ch in item:
                    actions.key_down(ch).key_up(ch)
        actions.perform()

    def click(self, x, y):
        """A real mouse click at viewport coordinates."""
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        builder = ActionBuilder(self.driver, duration=0)
        builder.pointer_action.move_to_location(int(x), int(y)).click()
        builder.perform()

    def screenshot(self, path):
        with open(path, "wb") as f:
            f.write(self.driver.get_screenshot_as_png())

    def resize(self, width, height):
        """The browser window's size (at the start: VIEWPORT)."""
        self.driver.set_window_rect(width=width, height=height)

    def accessible_names(self):
        """(role, name) of every element the engine's accessibility tree
        names, shadow trees included, through WebDriver's computed role and
        label (each element's own, as assistive technology gets it); live
        regions left out, as in ChromiumPage. WebKit computes a label for an
        element hidden from assistive technology too (aria-hidden, not
        rendered): such elements are left out, as the engine leaves them
        out of what a screen reader gets."""
        elements = self.driver.execute_script(
            "const all = [];"
            "const walk = (root) => { for (const e of root.querySelectorAll('*')) {"
            "  all.push(e); if (e.shadowRoot) walk(e.shadowRoot); } };"
            "const hidden = (e) => { for (let n = e; n; n = n.parentElement"
            "  || (n.getRootNode() instanceof ShadowRoot ? n.getRootNode().host : null))"
            "  if (n.getAttribute('aria-hidden') === 'true') return true;"
            " return !e.checkVisibility({visibilityProperty: true}); };"
            "walk(document);"
            "return all.filter(e => !e.closest('[aria-live]') && !hidden(e));")
        names = []
        failed = None
        for element in elements:
            try:
                name = element.accessible_name
                role = element.aria_role
            except Exception as error:  # noqa: BLE001 - elements with no accessible object
                failed = error
                continue
            if name:
                names.append((role, name))
        if failed and not names:
            raise Unsupported(f"computed label/role: {failed}")
        return names


class ChromiumPage(WebDriverPage):
    def cdp(self, method, params=None):
        return self.driver.execute("executeCdpCommand",
                                   {"cmd": method, "params": params or {}})["value"]

    def accessible_names(self):
        """(role, name) of every node of Blink's full accessibility tree."""
        tree = self.cdp("Accessibility.getFullAXTree")
        nodes = {node["nodeId"]: node for node in tree["nodes"]}
        # A live region keeps what it last said after the window has changed:
        # it is checked on its own (spoken()), not as the window's text.
        said = set()
        pending = [n["nodeId"] for n in tree["nodes"] if any(
            p["name"] == "live" and p["value"].get("value") not in (None, "off")
            for p in n.get("properties", []))]
        while pending:
            number = pending.pop()
            if number not in said:
                said.add(number)
                pending += nodes.get(number, {}).get("childIds", [])
        names = []
        for node in tree["nodes"]:
            if node.get("ignored") or node["nodeId"] in said:
                continue
            role = (node.get("role") or {}).get("value")
            # A text field's value is what a screen reader reads in it.
            for key in ("name", "value"):
                text = (node.get(key) or {}).get("value")
                if text:
                    names.append((role, text))
        return names


    def field_values(self):
        """{name: value} of every named text field of Blink's tree."""
        tree = self.cdp("Accessibility.getFullAXTree")
        return {node["name"]["value"]: (node.get("value") or {}).get("value", "")
                for node in tree["nodes"] if not node.get("ignored")
                and (node.get("role") or {}).get("value") == "textbox"
                and (node.get("name") or {}).get("value")}


@contextlib.contextmanager
def chromium(work, language):
    from selenium import webdriver
    port = free_port()
    env = dict(os.environ, LANGUAGE=language.replace("-", "_"), LANG="C.UTF-8")
    with started(["chromedriver", f"--port={port}"], os.path.join(work, "chromedriver.log"),
                 env=env):
        url = f"http://127.0.0.1:{port}"
        wait_for("chromedriver", lambda: _answers(url + "/status"), 15)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        flags = ["--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={work}/chromium-profile",
                 f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}", f"--lang={language}"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        for flag in flags:
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        driver = webdriver.Remote(command_executor=url, options=options)
        driver.command_executor._commands["executeCdpCommand"] = (
            "POST", "/session/$sessionId/goog/cdp/execute")
        try:
            yield ChromiumPage(driver, "chromium")
        finally:
            with contextlib.suppress(Exception):
                driver.quit()


@contextlib.contextmanager
def webkit(work, language):
    from selenium import webdriver
    with xvfb(work) as display:
        port = free_port()
        # WebKitGTK takes navigator.language from the process's locale, which
        # must exist: a compiled copy of our own, so that the machine needs
        # none generated.
        env = dict(os.environ, DISPLAY=display, **locale_env(work, language))
        env.pop("WAYLAND_DISPLAY", None)
        with started(["WebKitWebDriver", f"--port={port}"],
                     os.path.join(work, "webkitwebdriver.log"), env=env):
            url = f"http://127.0.0.1:{port}"
            wait_for("WebKitWebDriver", lambda: _answers(url + "/status"), 15)
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            options.add_argument("--automation")
            driver = webdriver.Remote(command_executor=url, options=options)
            try:
                driver.set_window_rect(0, 0, *VIEWPORT)
                page = WebDriverPage(driver, "webkit")
                page.display = display  # for keys from a real (virtual) keyboard
                yield page
            finally:
                with contextlib.suppress(Exception):
                    driver.quit()


def locale_env(work, language):
    """The environment of a process in the POSIX locale for LANGUAGE
    ("de-DE"), compiled into WORK (package locales' localedef)."""
    posix = language.replace("-", "_")
    folder = os.path.join(work, "locales")
    if not os.path.isdir(os.path.join(folder, posix + ".UTF-8")):
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["localedef", "-i", posix, "-f", "UTF-8",
                        os.path.join(folder, posix + ".UTF-8")],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not os.path.isdir(os.path.join(folder, posix + ".UTF-8")):
            raise RuntimeError(f"localedef could not compile {posix}.UTF-8")
    env = {"LOCPATH": folder, "LANG": posix + ".UTF-8", "LC_ALL": posix + ".UTF-8",
           "LANGUAGE": ""}
    return env


def _answers(url):
    try:
        with urllib.request.urlopen(url, timeout=1) as answer:
            return answer.status == 200
    except OSError:
        return False


class BiDi:
    """A minimal WebDriver BiDi client: commands and their answers; events
    are kept for whoever asks."""

    def __init__(self, url):
        import websocket
        self.socket = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def __call__(self, method, params=None, timeout=60):
        self.next_id += 1
        number = self.next_id
        self.socket.send(json.dumps({"id": number, "method": method, "params": params or {}}))
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            message = json.loads(self.socket.recv())
            if message.get("id") == number:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: "
                                       f"{message.get('message')}")
                return message["result"]
            if message.get("type") == "event":
                self.events.append(message)
        raise TimeoutError(method)

    def close(self):
        with contextlib.suppress(Exception):
            self.socket.close()


class FirefoxPage:
    def __init__(self, bidi, context):
        self.bidi = bidi
        self.context = context
        self.engine = "firefox"

    def go(self, url):
        self.bidi("browsingContext.navigate",
                  {"context": self.context, "url": url, "wait": "complete"})

    def reload(self):
        self.bidi("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def js(self, expression):
        result = self.bidi("script.evaluate", {
            "expression": f"Promise.resolve().then(() => ({expression}))"
                          ".then(v => JSON.stringify(v === undefined ? null : v))",
            "target": {"context": self.context}, "awaitPromise": True})
        if result.get("type") == "exception":
            raise RuntimeError(result["exceptionDetails"].get("text"))
        return json.loads(result["result"]["value"])

    def keys(self, sequence):
        actions = []
        for item in sequence:
            if isinstance(item, tuple):
                actions += [{"type": "keyDown", "value": k} for k in item]
                actions += [{"type": "keyUp", "value": k} for k in reversed(item)]
            else:
                for ch in item:
                    actions += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        self.bidi("input.performActions", {"context": self.context, "actions": [
            {"type": "key", "id": "keyboard", "actions": actions}]})
        self.bidi("input.releaseActions", {"context": self.context})

    def click(self, x, y):
        self.bidi("input.performActions", {"context": self.context, "actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)},
                         {"type": "pointerDown", "button": 0},
                         {"type": "pointerUp", "button": 0}]}]})

    def screenshot(self, path):
        data = self.bidi("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def resize(self, width, height):
        """The page's viewport (at the start: VIEWPORT)."""
        self.bidi("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}})

    def has_accessible(self, name, role=None):
        """Whether Gecko's accessibility tree has a node of that exact name
        (and role): BiDi finds nodes by accessible name, it lists none. Its
        search stays out of shadow trees unless started in them."""
        value = {"name": name}
        if role:
            value["role"] = role
        locator = {"type": "accessibility", "value": value}
        roots = self.bidi("script.evaluate", {
            "expression": "(() => { const roots = []; const walk = (root) => {"
                          " for (const e of root.querySelectorAll('*')) if (e.shadowRoot) {"
                          " roots.push(e.shadowRoot); walk(e.shadowRoot); } };"
                          " walk(document); return roots; })()",
            "target": {"context": self.context}, "awaitPromise": False,
            "serializationOptions": {"maxDomDepth": 0}})["result"]["value"]
        searches = [{}] + ([{"startNodes": [{"sharedId": r["sharedId"]} for r in roots]}]
                           if roots else [])
        for extra in searches:
            found = self.bidi("browsingContext.locateNodes", {
                "context": self.context, "locator": locator, "maxNodeCount": 1, **extra})
            if found["nodes"]:
                return True
        return False

    def accessible_names(self):
        raise Unsupported("BiDi lists no accessibility tree; it only finds nodes by name")


@contextlib.contextmanager
def firefox(work, language):
    profile = os.path.join(work, "firefox-profile")
    os.makedirs(profile, exist_ok=True)
    prefs = {
        "intl.accept_languages": language,
        "browser.shell.checkDefaultBrowser": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.update.enabled": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "dom.serviceWorkers.testing.enabled": True,
    }
    with open(os.path.join(profile, "user.js"), "w") as f:
        for key, value in prefs.items():
            f.write(f"user_pref({json.dumps(key)}, {json.dumps(value)});\n")
    log = os.path.join(work, "firefox.log")
    env = dict(os.environ, MOZ_HEADLESS="1", LANGUAGE=language.replace("-", "_"))
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    # Without --foreground the headless window never becomes the active one:
    # the document never has the focus and no focus or blur event comes.
    with started(["firefox-esr", "--headless", "--foreground", "--no-remote",
                  "--profile", profile, "--remote-debugging-port=0",
                  f"--width={VIEWPORT[0]}", f"--height={VIEWPORT[1]}", "about:blank"],
                 log, env=env):
        def listening():
            with open(log, errors="replace") as f:
                found = re.search(r"WebDriver BiDi listening on (ws://\S+)", f.read())
            return found and found.group(1)
        url = wait_for("Firefox's BiDi", listening, 30)
        bidi = BiDi(url.rstrip("/") + "/session")
        try:
            bidi("session.new", {"capabilities": {}})
            context = bidi("browsingContext.getTree", {})["contexts"][0]["context"]
            bidi("browsingContext.setViewport", {
                "context": context, "viewport": {"width": VIEWPORT[0], "height": VIEWPORT[1]}})
            yield FirefoxPage(bidi, context)
        finally:
            with contextlib.suppress(Exception):
                bidi("session.end", timeout=5)
            bidi.close()


@contextlib.contextmanager
def open_engine(engine, language="de-DE", work=None):
    """A page of ENGINE with navigator.language LANGUAGE; its processes and
    its folder (unless given) are gone when the block ends."""
    own = work is None
    work = work or tempfile.mkdtemp(prefix=f"web-{engine}-")
    try:
        with {"chromium": chromium, "webkit": webkit, "firefox": firefox}[engine](
                work, language) as page:
            yield page
    finally:
        if own:
            shutil.rmtree(work, ignore_errors=True)
