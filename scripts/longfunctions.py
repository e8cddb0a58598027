#!/usr/bin/env python3
"""Lists the functions in the source tree longer than a limit (80 lines unless given).

Usage: scripts/longfunctions.py [LIMIT] [FOLDER...]

A first argument that is a whole number is the limit; the folders follow (the project's src
unless given). A body opens with "{" alone on its line (a comment may follow it), or at the end of
a signature on one line, and closes with "}" at the same indent; the length counts from the first
line of the signature, however many lines it takes, to the closing brace.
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


# A body's opening brace alone on its line, or after a signature's closing parenthesis (and its
# qualifiers); a body's closing brace; what opens a body that is not a function's.
BRACE_ALONE = re.compile(r'^([ \t]*)\{[ \t]*(//.*)?$')
BRACE_AFTER = re.compile(r'^([ \t]*)(\S.*\))[\w \t&*<>:,-]*\{[ \t]*(//.*)?$')
CLOSING = re.compile(r'^\}[ \t]*(//.*)?$|^\};')
NOT_A_FUNCTION = ('namespace', 'class', 'struct', 'enum', 'union', 'extern')
STATEMENTS = re.compile(r'^(\}|(if|else|for|while|switch|do|try|catch|case|return)\b)')


def balanced(text):
    depth = 0
    for character in text:
        depth += {'(': 1, ')': -1}.get(character, 0)
        if depth < 0:
            return False
    return depth == 0


def opening(lines, i):
    """(indent, first line of the signature) of a body opening at line i, or None."""
    line = lines[i]
    alone = BRACE_ALONE.match(line)
    if alone:
        if i == 0 or lines[i - 1].strip().endswith(('=', ',', '{', ';')):
            return None  # a braced value in a list or an initializer, or a block of its own
        indent = alone.group(1)
        return indent, signature_start(lines, i, indent)
    after = BRACE_AFTER.match(line)
    if not after:
        return None
    start, head = i, after.group(2)
    while not balanced(head) and start > 0 and i - start < 20:
        start -= 1  # a signature over several lines: up to the line that opens its parentheses
        head = lines[start].strip() + ' ' + head
    if STATEMENTS.match(lines[start].strip()) or ']' in head or not balanced(head):
        return None  # a statement's block or a lambda
    return re.match(r'[ \t]*', lines[start]).group(0), start


def long_functions(path, limit):
    with open(path, encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    for i in range(len(lines)):
        opened = opening(lines, i)
        if not opened:
            continue
        indent, start = opened
        signature = lines[start].strip()
        if signature.startswith(NOT_A_FUNCTION):
            continue
        end = i + 1
        while end < len(lines) and not (lines[end].startswith(indent) and CLOSING.match(lines[end][len(indent):])):
            end += 1
        if end == len(lines):
            continue  # no closing brace at its indent: not a body laid out as the code is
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
