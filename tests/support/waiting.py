"""Checks that report as they go, and waiting for a condition with a deadline.

Shared by the Python checks that drive the real program (tests/desktop over
AT-SPI, tests/windows under Wine). Nothing here pumps an event loop: a check
that needs one passes it in as `between`.
"""

import time


class Checks:
    """Prints each check as it is made, "ok" or "FAIL", and keeps the failed ones."""

    def __init__(self):
        self.failures = []

    def check(self, condition, message):
        print(("ok   " if condition else "FAIL ") + message, flush=True)
        if not condition:
            self.failures.append(message)
        return condition


def wait_for(what, probe, timeout, between=None, interval=0.05):
    """Polls probe() until it gives something true and returns that; after
    timeout seconds says it timed out waiting for `what` and returns None.
    between(), if given, runs after every look that found nothing."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() >= deadline:
            print("timed out waiting for " + what, flush=True)
            return None
        if between is not None:
            between()
        time.sleep(interval)


def wait_until_quiet(probe, quiet, timeout, interval=0.1):
    """Waits until probe() has given the same value for quiet seconds, or
    timeout seconds have passed; returns whether it settled."""
    value = probe()
    settled = time.monotonic()
    deadline = settled + timeout
    while time.monotonic() < deadline:
        time.sleep(interval)
        now = probe()
        if now != value:
            value, settled = now, time.monotonic()
        elif time.monotonic() - settled >= quiet:
            return True
    return False
