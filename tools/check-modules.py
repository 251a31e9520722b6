#!/usr/bin/env python3
"""Checks that includes follow the module graph.

The graph is read from the engine_module(...) calls in engine/CMakeLists.txt, the same lines
that link the libraries, so a new module or dependency is declared once. An engine module
may include itself and every module below it (what its DEPS reach, directly or through
other modules). Nothing in engine/ may include the game (src/) or the program (app/), and
the game may not include the program.

    tools/check-modules.py [--root DIR] [--graph]

Prints one line per forbidden include (file:line: what and why) and exits 1 if there is
any; --graph prints the declared graph instead.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl", ".in")
CALL = re.compile(r"\bengine_module\s*\(([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
KEYWORDS = {"DEPS", "LIBS"}


class GraphError(Exception):
    pass


def read_graph(cmake_file):
    """Returns {module: [direct deps]} from the engine_module calls."""
    with open(cmake_file, encoding="utf-8") as f:
        text = "\n".join(line.split("#", 1)[0] for line in f)
    graph = {}
    for call in CALL.finditer(text):
        words = call.group(1).split()
        if not words:
            continue
        name, section, deps = words[0], None, []
        for word in words[1:]:
            if word in KEYWORDS:
                section = word
            elif section == "DEPS":
                deps.append(word)
        if name in graph:
            raise GraphError(f"{cmake_file}: module {name} is declared twice")
        graph[name] = deps
    for name, deps in graph.items():
        for dep in deps:
            if dep not in graph:
                raise GraphError(f"{cmake_file}: module {name} depends on undeclared module {dep}")
    return graph


def below(graph):
    """Returns {module: set of modules it may include}, failing on a cycle."""
    reach, state = {}, {}

    def visit(name, path):
        if state.get(name) == "done":
            return reach[name]
        if state.get(name) == "open":
            cycle = path[path.index(name):] + [name]
            raise GraphError("engine/CMakeLists.txt: the module graph has a cycle: " + " -> ".join(cycle))
        state[name] = "open"
        seen = {name}
        for dep in graph[name]:
            seen |= visit(dep, path + [name])
        state[name], reach[name] = "done", seen
        return seen

    for name in graph:
        visit(name, [])
    return reach


def includes(path):
    """Yields (line number, delimiter, included path) outside block comments."""
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            if in_comment:
                end = line.find("*/")
                if end < 0:
                    continue
                line, in_comment = line[end + 2:], False
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)
            start = line.find("/*")
            if start >= 0 and line.find("*/", start + 2) < 0:
                in_comment = True


def owner(root, target):
    """Names the place a resolved path belongs to: ("engine", module), ("src",) or ("app",)."""
    rel = os.path.relpath(os.path.normpath(target), root).split(os.sep)
    if rel[0] == "engine" and len(rel) > 2:
        return ("engine", rel[1])
    if rel[0] in ("src", "app"):
        return (rel[0],)
    return None


def classify(root, source, delimiter, included):
    """Where an include points, or None for anything outside the project (system headers)."""
    parts = included.split("/")
    if parts[0] == "engine" and len(parts) > 2:
        return ("engine", parts[1])  # also headers generated into the build folder
    if parts[0] in ("src", "app"):
        return (parts[0],)
    if delimiter == '"':
        beside = os.path.join(os.path.dirname(source), included)
        if os.path.exists(beside):
            return owner(root, beside)
    for base in ("src", "app"):
        if os.path.exists(os.path.join(root, base, included)):
            return (base,)
    return None


def check(root, graph, reach):
    problems = []
    layers = {"src": "the game", "app": "the program"}

    def scan(folder, rule):
        for directory, subdirs, files in os.walk(os.path.join(root, folder)):
            subdirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                shown = os.path.relpath(path, root)
                for number, delimiter, included in includes(path):
                    where = classify(root, path, delimiter, included)
                    why = rule(shown, where) if where else None
                    if why:
                        problems.append(f"{shown}:{number}: forbidden include \"{included}\": {why}")

    def engine_rule(shown, where):
        if where[0] != "engine":
            return f"the engine may not use {layers[where[0]]} ({where[0]}/)"
        parts = shown.split(os.sep)
        module = parts[1] if len(parts) > 2 else None
        if module not in graph:
            return None  # a folder that is no module is reported once, above
        if where[1] not in graph:
            return f"engine/{where[1]} is not a module declared in engine/CMakeLists.txt"
        if where[1] not in reach[module]:
            allowed = ", ".join(sorted(reach[module] - {module}))
            allowed = f"only {allowed}" if allowed else "no other module"
            return (f"module {module} may use {allowed}; add {where[1]} to its DEPS in "
                    "engine/CMakeLists.txt if it belongs below")
        return None

    def game_rule(shown, where):
        return "the game may not use the program (app/)" if where[0] == "app" else None

    engine_dir = os.path.join(root, "engine")
    for name in sorted(os.listdir(engine_dir)):
        if os.path.isdir(os.path.join(engine_dir, name)) and name not in graph:
            problems.append(f"engine/{name}: folder is not declared as a module in engine/CMakeLists.txt")
    scan("engine", engine_rule)
    if os.path.isdir(os.path.join(root, "src")):
        scan("src", game_rule)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--graph", action="store_true", help="print the declared module graph")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    try:
        graph = read_graph(os.path.join(root, "engine", "CMakeLists.txt"))
        reach = below(graph)
    except GraphError as error:
        print(error, file=sys.stderr)
        return 1
    if args.graph:
        for name in graph:
            print(f"{name}: {' '.join(graph[name]) or '-'}")
        return 0
    problems = check(root, graph, reach)
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"module check: {len(problems)} forbidden include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
