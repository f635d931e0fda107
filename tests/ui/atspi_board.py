#!/usr/bin/python3
"""Reads the running game's board through the desktop's accessibility bus and checks the names
a screen reader gets: a score cell with its preview, a die, the current player."""
import re
import sys
import time

import pyatspi

PATTERNS = {
    "score cell": re.compile(r"^Ann, Ones: open, \d+ if scored now$"),
    "total cell": re.compile(r"^Ann, Grand Total: open$"),
    "die": re.compile(r"^Die 1: (one|two|three|four|five|six), (green|pink)$"),
    "current player": re.compile(r"^Current player: Ann$"),
}


def names(accessible, found, depth=0):
    if accessible is None or depth > 12:
        return
    try:
        found.add(accessible.name)
        for child in accessible:
            names(child, found, depth + 1)
    except Exception:  # a widget that went away while the tree was read
        pass


def main():
    deadline = time.time() + 30
    missing = list(PATTERNS)
    while time.time() < deadline:
        found = set()
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.startswith("Yomba"):
                names(app, found)
        missing = [what for what, pattern in PATTERNS.items()
                   if not any(pattern.match(n or "") for n in found)]
        if not missing:
            print("accessible names found: " + ", ".join(PATTERNS))
            return 0
        time.sleep(0.5)
    print("not found on the accessibility bus: " + ", ".join(missing))
    print("names seen: " + "; ".join(sorted(n for n in found if n)[:40]))
    return 1


if __name__ == "__main__":
    sys.exit(main())
