#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file of the project carries its licence in its first comment line.

  tools/spdx.py --check [ROOT]   lists the source files whose first comment line lacks it (exit 1)
  tools/spdx.py --add [ROOT]     writes it into those files

Source files are the C++ files, the Python and shell scripts and the CMake files under src/,
tests/, bench/, fuzz/, tools/, cmake/ and data/, and the root's CMakeLists.txt; generated and
build folders are not looked at.
"""
import os
import sys

LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
FOLDERS = ("src", "tests", "bench", "fuzz", "tools", "cmake", "data", ".ci")
SKIP_DIRS = {"corpus", "fixtures", "__pycache__"}


def comment_prefix(path):
    name = os.path.basename(path)
    if name.endswith((".cpp", ".h", ".hpp", ".cc")):
        return "//"
    if name.endswith((".py", ".sh", ".cmake")) or name in ("CMakeLists.txt", "run"):
        return "#"
    return None


def source_files(root):
    top = os.path.join(root, "CMakeLists.txt")
    if os.path.isfile(top):
        yield top
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for directory, dirs, files in os.walk(base):
            dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
            for name in sorted(files):
                path = os.path.join(directory, name)
                if comment_prefix(path):
                    yield path


def first_comment_line(lines, prefix):
    for line in lines:
        stripped = line.strip()
        if stripped.startswith("#!"):
            continue
        if stripped.startswith(prefix):
            return stripped
        if stripped and not stripped.startswith("#pragma"):
            return None
    return None


def has_licence(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        lines = f.read().splitlines()
    line = first_comment_line(lines, comment_prefix(path))
    return line is not None and LICENCE in line


def add_licence(path):
    prefix = comment_prefix(path)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    licence = f"{prefix} {LICENCE}\n"
    if text.startswith("#!"):
        end = text.index("\n") + 1
        text = text[:end] + licence + text[end:]
    else:
        text = licence + text
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) < 2 or argv[1] not in ("--check", "--add"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[2] if len(argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    missing = [p for p in source_files(root) if not has_licence(p)]
    if argv[1] == "--add":
        for path in missing:
            add_licence(path)
        print(f"{len(missing)} files given the licence line")
        return 0
    for path in missing:
        print(f"{os.path.relpath(path, root)}: the first comment line lacks «{LICENCE}»")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
