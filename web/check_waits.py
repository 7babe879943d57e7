#!/usr/bin/env python3
"""Checks that no function the browser's link leaves unrewritten can wait for the browser.

Usage: check_waits.py BUILD_DIR

The game waits for the browser deep inside its calls; the link rewrites (Asyncify) every function that may be
on the stack meanwhile, except those named in BUILD_DIR/never-waits.txt (see web/Web.cmake). A function left
unrewritten that does wait breaks the game at that wait. This links the game again with the functions' names
kept (BUILD_DIR/check-waits/), follows every direct call back from the imports that wait, and fails if it
reaches a function that a name in the list matches. Calls through pointers are not followed: the list holds
only code whose pointers lead to code of its own, which is what web/Web.cmake says of each entry.
"""
import os
import re
import shlex
import subprocess
import sys
from collections import defaultdict

# The imports that wait: the game's own (EM_ASYNC_JS) and emscripten's.
WAITING_IMPORT = re.compile(r'^(__asyncjs__.*|emscripten_sleep|emscripten_wget.*|emscripten_idb_.*)$')


def readable(name):
    """A name from the text format, with its escapes (\\28 for "(") read back."""
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def matches(pattern, name):
    """The link's own matching: '*' stands for any run of characters, everything else for itself."""
    regex = '.*'.join(re.escape(part) for part in pattern.split('*'))
    return re.fullmatch(regex, name, re.DOTALL) is not None


def link_with_names(build, out_dir):
    with open(os.path.join(build, 'CMakeFiles', 'ovix.dir', 'link.txt')) as f:
        command = shlex.split(f.read())
    out = command.index('-o')
    command[out + 1] = os.path.join(out_dir, 'ovix.js')
    command[out:out] = ['--profiling-funcs']
    subprocess.run(command, cwd=build, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wat = os.path.join(out_dir, 'ovix.wat')
    subprocess.run(['wasm-dis', os.path.join(out_dir, 'ovix.wasm'), '-o', wat], check=True)
    return wat


def waiting_functions(wat):
    callers = defaultdict(set)
    waiting = set()
    current = None
    with open(wat) as f:
        for line in f:
            imported = re.match(r' \(import "[^"]*" "([^"]+)" \(func \$([^\s)]+)', line)
            if imported:
                if WAITING_IMPORT.match(imported.group(1)):
                    waiting.add(imported.group(2))
                continue
            defined = re.match(r' \(func \$([^\s)]+)', line)
            if defined:
                current = defined.group(1)
                continue
            if current is not None:
                for callee in re.findall(r'\(call \$([^\s)]+)', line):
                    callers[callee].add(current)
    if not waiting:
        sys.exit('check_waits: no import that waits was found in ' + wat)
    reached = set(waiting)
    todo = list(waiting)
    while todo:
        for caller in callers[todo.pop()]:
            if caller not in reached:
                reached.add(caller)
                todo.append(caller)
    return {readable(name) for name in reached}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    with open(os.path.join(build, 'never-waits.txt')) as f:
        patterns = [line.strip() for line in f if line.strip()]
    out_dir = os.path.join(build, 'check-waits')
    os.makedirs(out_dir, exist_ok=True)
    waiting = waiting_functions(link_with_names(build, out_dir))
    wrong = sorted((name, pattern) for name in waiting for pattern in patterns if matches(pattern, name))
    for name, pattern in wrong:
        print(f'check_waits: "{pattern}" names {name}, which can wait for the browser', file=sys.stderr)
    if wrong:
        sys.exit(1)
    print(f'check_waits: {len(waiting)} functions can wait; the {len(patterns)} names left unrewritten match none')


if __name__ == '__main__':
    main()
