#!/usr/bin/env python3
"""Checks that no source file includes a header of a layer it may not use.

    scripts/check-layers.py --root DIR [--tolerate FILE] LAYER...

Each LAYER is NAME=PATH[,PATH...][:USES]. A PATH is a folder (every file under it), a
file name without its extension (the .h and .cpp of that name) or one file, relative to DIR's parent;
the most specific PATH decides a file's layer. USES lists the layers NAME may include
(comma-separated); without it, a layer may include every layer given before it. A file
may always include its own layer. Files that belong to no layer are not checked.

The tolerated file lists crossings that are known and not yet cut, one "FILE HEADER"
a line (# starts a comment). A crossing it lists passes; a line that no longer names a
crossing fails, so the list can only shrink.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def parse_layers(specs):
    layers = []
    for spec in specs:
        name, _, rest = spec.partition("=")
        paths, _, uses = rest.partition(":")
        if not name or not paths:
            sys.exit(f"check-layers: bad layer '{spec}' (want NAME=PATH[,PATH...][:USES])")
        known = [layer[0] for layer in layers]
        if uses:
            allowed = uses.split(",")
            for use in allowed:
                if use not in known:
                    sys.exit(f"check-layers: layer {name} uses '{use}', which is not given before it")
        else:
            allowed = list(known)
        layers.append((name, [p.strip("/") for p in paths.split(",")], set(allowed)))
    return layers


class Layers:
    def __init__(self, layers):
        self.layers = layers
        self.uses = {name: allowed for name, _, allowed in layers}
        self.order = [name for name, _, _ in layers]

    def of(self, path):
        """The layer of a path relative to the tree's top, or None."""
        stem = os.path.splitext(path)[0]
        best, best_len = None, -1
        for name, paths, _ in self.layers:
            for p in paths:
                if (path == p or stem == p or path.startswith(p + "/")) and len(p) > best_len:
                    best, best_len = name, len(p)
        return best


def resolve(top, src_dir, including, header, quoted):
    """The included file relative to top, or None when it is not one of the tree's."""
    candidates = []
    if quoted:
        candidates.append(os.path.join(os.path.dirname(including), header))
    candidates.append(os.path.join(src_dir, header))
    for c in candidates:
        full = os.path.normpath(os.path.join(top, c))
        if os.path.isfile(full):
            return os.path.relpath(full, top)
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--root", required=True, help="the source folder (its parent is the tree's top)")
    ap.add_argument("--tolerate", help="the list of crossings not yet cut")
    ap.add_argument("--stamp", help="a file to touch when the check passes")
    ap.add_argument("layers", nargs="+")
    args = ap.parse_args()

    layers = Layers(parse_layers(args.layers))
    root = os.path.normpath(os.path.abspath(args.root))
    top = os.path.dirname(root)
    src_dir = os.path.basename(root)

    tolerated = {}
    if args.tolerate:
        with open(args.tolerate, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if line:
                    parts = line.split()
                    if len(parts) != 2:
                        sys.exit(f"{args.tolerate}:{n}: want 'FILE HEADER'")
                    tolerated[tuple(parts)] = n

    faults = []
    seen = set()
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames.sort()
        for fname in sorted(filenames):
            if not fname.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(dirpath, fname), top)
            layer = layers.of(path)
            if layer is None:
                continue
            with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(2)
                    target = resolve(top, src_dir, path, header, m.group(1) == '"')
                    if target is None:
                        continue
                    to = layers.of(target)
                    if to is None or to == layer or to in layers.uses[layer]:
                        continue
                    if (path, header) in tolerated:
                        seen.add((path, header))
                        continue
                    allowed = [name for name in layers.order if name in layers.uses[layer]]
                    faults.append(f"{path}:{n}: includes {header} of the {to} layer; the {layer} layer may use "
                                  f"{', '.join(allowed) if allowed else 'no other layer'}")
    for key, n in sorted(tolerated.items(), key=lambda kv: kv[1]):
        if key not in seen:
            faults.append(f"{args.tolerate}:{n}: {key[0]} no longer includes {key[1]} across a wall: "
                          "remove the line")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-layers: {len(faults)} include(s) across the layers' walls", file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write(f"{len(tolerated)} tolerated crossings\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
