#!/usr/bin/env python3
"""Names every #include "a/b/C.h" that goes against the layer table below.

Each source folder sits on a layer and may include the folders of the layers below it (the table
lists the layers directly below; what those may include follows). The build enforces the same order
through each target's include root and links; this check says why an include is refused.
A folder the table does not know is an error too, so that a new folder is placed on purpose.
Usage: scripts/check-layers.py [source-root]
"""
import os
import re
import sys

# Folder (or folder group) -> the folders directly below it. A folder not listed takes the entry of
# its nearest listed parent folder.
BELOW = {
    # The system layer depends on nothing of ours.
    "platform/system": [],
    "platform/system/capture": [],
    "resources": [],
    "foundation": ["platform/system"],
    "foundation/ui": ["foundation"],
    "astro/chart": ["foundation"],
    "astro/engine": ["astro/chart"],
    "report": ["astro/engine"],
    "report/ui": ["report", "foundation/ui", "resources"],
    # The main program; its folders may include one another.
    "app": ["app/settings", "app/tools", "report/ui", "platform/system/capture"],
    "app/ui": ["app", "app/settings", "app/tools", "report/ui", "platform/system/capture"],
    "app/settings": ["app", "app/ui", "app/tools", "report/ui", "platform/system/capture"],
    "app/tools": ["app", "app/ui", "app/settings", "report/ui", "platform/system/capture"],
    "app/horavel": ["app/ui"],
    # The developer tools: programs of their own over cores of their own; nothing of app/ uses them.
    "app/devtools": ["foundation"],
    "app/devtools/ui": ["app/devtools", "app/ui"],
    "app/devtools/browser": ["app/devtools"],
    "app/devtools/programs": ["app/devtools/ui", "app/devtools/browser"],
    # Programs of their own beside the main program: they link no code of app/.
    "ukxc": ["ukxc/actions", "report/ui", "platform/system/capture"],
    "ukxc/actions": ["foundation"],
    "promoview": ["report/ui", "platform/system/capture"],
    "promoview/window": ["promoview"],
    "promoview/program": ["promoview/window"],
    # Stand-in programs beside the main program (the viewer, the calendar library and any other).
    "platform": ["report/ui", "platform/system/capture"],
    "platform/viewer": ["foundation"],
    "platform/viewer/shell": ["platform/viewer", "foundation/ui"],
    "platform/viewer/kxview": ["platform/viewer/shell"],
    "platform/calendar": ["foundation/ui"],
    # The file worker runs the helper's own actions; two stand-ins share the argument record.
    "platform/kxc": ["ukxc/actions"],
    "platform/standin": ["foundation"],
    "platform/renovex": ["platform/standin"],
    "platform/kxtoolbar": ["platform/standin"],
    # Build-time tools.
    "tools/kxscramble": ["foundation"],
    "tools/calgen": ["astro/chart"],
    "tools/placegen": ["foundation"],
    "tools/screengrab": [],
    # The test-support library and the benchmarks: nothing of other test folders; no window code,
    # but for the start-up benchmarks, which build the main program's windows and the viewer's.
    "tests/support": ["report", "platform/viewer"],
    "bench": ["report", "tests/support", "app/ui", "platform/viewer/shell"],
    # Tests may include anything.
    "tests": ["*"],
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SKIPPED_DIRS = {"data", "scripts", "cmake"}


def layer_of(folder):
    """The table entry that governs folder, or None."""
    while folder:
        if folder in BELOW:
            return folder
        folder = os.path.dirname(folder)
    return None


def allowed(layer, cache={}):
    """The folders that code on layer may include (itself and everything below, transitively;
    folders that may include one another, such as those of app/, are walked once)."""
    if layer not in cache:
        result, todo = set(), [layer]
        while todo:
            current = todo.pop()
            if current in result:
                continue
            result.add(current)
            if current == "*":
                continue
            for below in BELOW[layer_of(current) or current]:
                todo.append(below)
                todo.append(layer_of(below) or below)
        cache[layer] = result
    return cache[layer]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root).replace(os.sep, "/")
        rel_dir = "" if rel_dir == "." else rel_dir
        dirnames[:] = sorted(d for d in dirnames if not d.startswith(".") and not d.startswith("build")
                             and not (rel_dir == "" and d in SKIPPED_DIRS) and d != "fixtures")
        sources = sorted(f for f in filenames if f.endswith(SOURCE_SUFFIXES))
        if not sources:
            continue
        layer = layer_of(rel_dir)
        if layer is None:
            problems.append(f"{rel_dir}/: a source folder without a layer; add it to BELOW in scripts/check-layers.py")
            continue
        may = allowed(layer)
        for name in sources:
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or "/" not in m.group(1):
                        continue
                    included = m.group(1)
                    if not os.path.exists(os.path.join(root, included)):
                        continue  # not one of ours
                    target = os.path.dirname(included)
                    if target == rel_dir or "*" in may or target in may:
                        continue
                    problems.append(f"{rel_dir}/{name}:{number}: includes {included}, but {layer}/ may include only "
                                    f"{', '.join(sorted(f + '/' for f in may if f != layer)) or 'nothing of ours'}")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) against the layers (scripts/check-layers.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
