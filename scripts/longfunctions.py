#!/usr/bin/env python3
"""Lists the functions in the source tree longer than a limit (80 lines unless given).

Usage: scripts/longfunctions.py [LIMIT] [FOLDER...]

A first argument that is a whole number is the limit; the folders follow (the project's src
unless given). A body opens with "{" alone on its line and closes with "}" at the same indent, as
the code is laid out; the length counts from the first line of the signature to the closing brace.
Prints "LINES FILE:LINE SIGNATURE", longest first, and exits 1 when it finds any, 0 when it finds
none, and 2 when a folder is missing or an argument is not understood.
"""
import os
import re
import sys


def signature_start(lines, brace, indent):
    """The line where the declaration that owns the brace at `brace` starts."""
    start = brace - 1
    while start > 0:
        above = lines[start - 1]
        deeper = len(lines[start]) - len(lines[start].lstrip()) > len(indent)
        if not deeper or not above.strip() or above.strip().endswith((';', '}', '{')):
            break
        start -= 1
    return start


def long_functions(path, limit):
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    for i, line in enumerate(lines):
        opened = re.match(r'^( *)\{$', line)
        if not opened:
            continue
        indent = opened.group(1)
        start = signature_start(lines, i, indent)
        signature = lines[start].strip()
        if signature.startswith(('namespace', 'class', 'struct', 'enum')) or signature.endswith(('=', ',')):
            continue
        end = i + 1
        while end < len(lines) and lines[end] != indent + '}' and not lines[end].startswith(indent + '};'):
            end += 1
        length = end - start + 1
        if length > limit:
            yield length, f'{path}:{start + 1}', signature


USAGE = 'Usage: scripts/longfunctions.py [LIMIT] [FOLDER...]'


def main(argv):
    arguments = argv[1:]
    if arguments and arguments[0] in ('-h', '--help'):
        print(__doc__.strip())
        return 0
    limit = 80
    if arguments and arguments[0].isdigit():
        limit = int(arguments.pop(0))
    src = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src'))
    folders = arguments or [src if os.path.relpath(src).startswith('..') else os.path.relpath(src)]
    for folder in folders:
        if folder.startswith('-'):
            print(f'longfunctions.py: unknown option "{folder}"\n{USAGE}', file=sys.stderr)
            return 2
        if not os.path.isdir(folder):
            print(f'longfunctions.py: "{folder}" is not a folder\n{USAGE}', file=sys.stderr)
            return 2
    found = []
    for folder in folders:
        for directory, subfolders, files in os.walk(folder):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    found.extend(long_functions(os.path.join(directory, name), limit))
    for length, place, signature in sorted(found, key=lambda f: -f[0]):
        print(f'{length:4d} {place} {signature[:100]}')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
