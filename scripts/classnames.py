#!/usr/bin/env python3
"""Lists the class, struct and enum names the source tree defines more than once.

Usage: scripts/classnames.py [FOLDER...]

The folders are the project's src unless given. A type defined at namespace scope, outside an
unnamed namespace, is one type for the whole program: two definitions of one name in one namespace
(a header's and a source file's private one, say) break the one-definition rule, and the linker
keeps one set of their inline members for both, so one of them runs on the other's layout. Types
in an unnamed namespace and types nested in a class are left out.
Prints "NAME FILE:LINE FILE:LINE..." for each name defined twice or more, and exits 1 when it finds
any, 0 when it finds none, and 2 when a folder is missing or an argument is not understood.
"""
import os
import re
import sys

# Comments, then string and character literals, each replaced by blanks of its own newlines.
COMMENT_OR_LITERAL = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                                re.S)
TOKEN = re.compile(r'\bnamespace\b(?:\s+[\w:]+)?\s*\{|'
                   r'\b(?:enum\s+(?:class|struct)\s+|enum\s+|class\s+|struct\s+)(\w+(?:::\w+)*)|[{};]')
AFTER_NAME = re.compile(r'\s*(?:final\b\s*)?(?::[^;{()]*)?\{')


def blanked(text):
    return COMMENT_OR_LITERAL.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


def definitions(path):
    """(qualified name, line) of each type the file defines at namespace scope."""
    with open(path, encoding='utf-8', errors='replace') as f:
        text = blanked(f.read())
    scopes = []  # each open brace: a namespace's name, '' for an unnamed one, or None
    for token in TOKEN.finditer(text):
        word = token.group(0)
        if word.startswith('namespace'):
            name = word[len('namespace'):-1].strip()
            scopes.append(name)
        elif token.group(1):
            if not AFTER_NAME.match(text, token.end()):
                continue  # a declaration, a template's parameter, or a type named in passing
            if all(s for s in scopes):
                yield '::'.join(scopes + [token.group(1)]), text.count('\n', 0, token.start()) + 1
        elif word == '{':
            scopes.append(None)  # a type's, a function's or a block's body
        elif word == '}':
            if scopes:
                scopes.pop()
        # a ";" ends nothing that matters here: types are found by their opening braces


USAGE = 'Usage: scripts/classnames.py [FOLDER...]'


def main(argv):
    arguments = argv[1:]
    if arguments and arguments[0] in ('-h', '--help'):
        print(__doc__.strip())
        return 0
    src = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src'))
    folders = arguments or [src if os.path.relpath(src).startswith('..') else os.path.relpath(src)]
    for folder in folders:
        if folder.startswith('-'):
            print(f'classnames.py: unknown option "{folder}"\n{USAGE}', file=sys.stderr)
            return 2
        if not os.path.isdir(folder):
            print(f'classnames.py: "{folder}" is not a folder\n{USAGE}', file=sys.stderr)
            return 2
    places = {}
    for folder in folders:
        for directory, subfolders, files in os.walk(folder):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    path = os.path.join(directory, name)
                    for qualified, line in definitions(path):
                        places.setdefault(qualified, []).append(f'{path}:{line}')
    twice = {name: where for name, where in places.items() if len(where) > 1}
    for name in sorted(twice):
        print(name, ' '.join(twice[name]))
    return 1 if twice else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
