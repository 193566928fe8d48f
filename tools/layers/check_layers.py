#!/usr/bin/env python3
"""Holds every source file's includes to the house's map (layers.txt beside this script).

Usage: check_layers.py SOURCE_ROOT [--map FILE] [--skip DIR ...]

Each #include "..." is found the way the compiler finds it: beside the including file,
then from the source root, then as the one project file whose path ends with it (a
folder's own include directory). An #include <...> counts only when it names a project
file from the source root. Folders that hold a CMakeCache.txt (build trees) are not
scanned. Prints every include that the map forbids as FILE:LINE and exits 1; exits 0
when every include is on the map.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".inc", ".ipp", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class MapError(Exception):
    pass


def read_map(path, root):
    """Returns {layer: {"folders": [...], "may": set()}} in the order of the file."""
    layers = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            where = "%s:%d" % (path, number)
            header = re.fullmatch(r"\[([^\]]+)\]", line)
            if header:
                current = header.group(1).strip()
                if current in layers:
                    raise MapError("%s: layer %s is named twice" % (where, current))
                layers[current] = {"folders": [current], "may": None, "line": where}
                continue
            key, colon, value = line.partition(":")
            if current is None or not colon or key.strip() not in ("folders", "may include"):
                raise MapError("%s: expected [layer], 'folders:' or 'may include:'" % where)
            words = value.split()
            if key.strip() == "folders":
                layers[current]["folders"] = words
            else:
                layers[current]["may"] = set() if words == ["-"] else set(words)
    owner = {}
    for name, layer in layers.items():
        if layer["may"] is None:
            raise MapError("%s: layer %s says nothing of what it may include" % (layer["line"], name))
        for other in sorted(layer["may"]):
            if other not in layers:
                raise MapError("%s: layer %s may include %s, which is no layer" %
                               (layer["line"], name, other))
        for folder in layer["folders"]:
            if folder in owner:
                raise MapError("%s: folder %s is in layers %s and %s" %
                               (layer["line"], folder, owner[folder], name))
            if not os.path.isdir(os.path.join(root, folder)):
                raise MapError("%s: layer %s names folder %s, which does not exist" %
                               (layer["line"], name, folder))
            owner[folder] = name
    return layers, owner


def source_files(root, skipped):
    skipped = {os.path.realpath(s) for s in skipped}
    found = []
    for directory, subdirs, files in os.walk(root):
        subdirs[:] = sorted(
            d for d in subdirs
            if not d.startswith(".")
            and os.path.realpath(os.path.join(directory, d)) not in skipped
            and not os.path.isfile(os.path.join(directory, d, "CMakeCache.txt")))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/"))
    return found


def layer_of(path, owner):
    folder = os.path.dirname(path)
    while folder:
        if folder in owner:
            return owner[folder]
        folder = os.path.dirname(folder)
    return None


def resolve(including, name, quoted, files):
    """The project file that `name` names, or None when it names no project file."""
    candidates = [os.path.normpath(name)]
    if quoted:
        candidates.insert(0, os.path.normpath(os.path.join(os.path.dirname(including), name)))
    for candidate in candidates:
        if candidate.replace(os.sep, "/") in files:
            return candidate.replace(os.sep, "/"), None
    if not quoted:
        return None, None
    suffix = "/" + os.path.normpath(name).replace(os.sep, "/")
    matches = sorted(f for f in files if f.endswith(suffix))
    if len(matches) == 1:
        return matches[0], None
    if matches:
        return None, "could be any of " + ", ".join(matches)
    return None, "is no file of the project"


def check(root, layers, owner, files):
    problems = []
    known = set(files)
    includes = 0
    for path in files:
        layer = layer_of(path, owner)
        if layer is None:
            problems.append("%s: its folder is in no layer of the map" % path)
            continue
        allowed = layers[layer]["may"]
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                quoted, name = match.group(1) == '"', match.group(2)
                target, why = resolve(path, name, quoted, known)
                if why:
                    problems.append('%s:%d: #include "%s" %s' % (path, number, name, why))
                    continue
                if target is None:
                    continue
                includes += 1
                reached = layer_of(target, owner)
                if reached is None or reached == layer or reached in allowed:
                    continue
                problems.append(
                    "%s:%d: #include %s%s%s reaches layer %s, which layer %s may not include "
                    "(it may include: %s)" %
                    (path, number, match.group(1), name, '"' if quoted else ">", reached, layer,
                     ", ".join(sorted(allowed)) or "nothing but itself"))
    return problems, includes


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root")
    parser.add_argument("--map", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "layers.txt"))
    parser.add_argument("--skip", action="append", default=[])
    args = parser.parse_args(argv)
    root = os.path.abspath(args.root)
    try:
        layers, owner = read_map(args.map, root)
    except MapError as error:
        print(error)
        return 1
    files = source_files(root, args.skip)
    problems, includes = check(root, layers, owner, files)
    for problem in problems:
        print(problem)
    if problems:
        print("%d problem(s) against the map %s" % (len(problems), args.map))
        return 1
    print("%d files, %d includes of project files: all on the map" % (len(files), includes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
