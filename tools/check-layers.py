#!/usr/bin/env python3
"""Fails when a source file includes a header of a library above its own.

The layer list below is the subsystem order, bottom first; folders on one
line are peers and include neither each other nor anything above them.
Every folder with sources must be listed (bench/ and tools/ sit on top and
are not checked). Tests and test helpers belong to their library's folder.
"""
import pathlib
import re
import sys

LAYERS = [
    ["runtime/core"],
    ["runtime/animation"],
    ["runtime/actor"],
    ["runtime/sdk"],
    ["analysis/records"],
    ["analysis/text"],
    ["analysis/languages"],
    ["analysis/recognition", "analysis/audio"],
    ["analysis/synthesis"],
    ["analysis/pipeline"],
    ["console"],
    ["session"],
    ["commands"],
    ["python"],
    ["app", "launcher"],
    ["ui/controls"],
    ["ui/widgets/framework"],
    # The face-graph canvas hands its mouse to the workspaces.
    ["workspace"],
    ["ui/widgets"],
    ["OgreSupport"],
    ["ui/mainwin"],
    ["ui/dialogs"],
    ["ui/program"],
]
UNCHECKED = ["bench", "tools", "build"]
# What the tests of a folder may include besides: the actor tests bring the
# runtime up through its start-up object.
TESTS_ALSO = {"runtime/actor": ["runtime/sdk"]}
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path):
    """The listed folder holding path (longest prefix), or None."""
    best = None
    for folder in RANK:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    problems = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".hpp", ".cpp", ".cc") or not source.is_file():
            continue
        relative = source.relative_to(root).as_posix()
        if relative.split("/")[0] in UNCHECKED or relative.startswith("build"):
            continue
        own = folder_of(relative)
        if own is None:
            problems.append(f"{relative}: its folder is not in the layer list of tools/check-layers.py")
            continue
        for included in INCLUDE.findall(source.read_text(errors="replace")):
            target = folder_of(included)
            if target is None or target == own:
                continue
            is_test = "/tests/" in relative or "/testing/" in relative
            if is_test and target in TESTS_ALSO.get(own, []):
                continue
            if RANK[target] >= RANK[own]:
                problems.append(f"{relative}: includes \"{included}\" ({target} is not below {own})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) point up the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
