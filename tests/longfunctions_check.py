#!/usr/bin/env python3
"""scripts/longfunctions.py runs as its usage line says: [LIMIT] [FOLDER...], bare.

Run as: longfunctions_check.py <longfunctions.py> <project folder>
Each row gives the arguments, the exit status and what standard output and standard error must
hold; TREE and OTHER stand for two small source trees made for the run.
"""
import os
import subprocess
import sys
import tempfile


def function(name, lines):
    body = ''.join(f'    step({i});\n' for i in range(lines - 3))
    return f'void {name}()\n{{\n{body}}}\n\n'


# (what, arguments, status, in standard output, not in standard output, in standard error)
ROWS = [
    ('a folder alone: the limit is 80', ['TREE'], 1, ['  90 TREE/a/long.cpp:1 void ninety()'],
     ['seventy', 'twelve'], ''),
    ('a limit, then a folder', ['69', 'TREE'], 1, ['  90 TREE/a/long.cpp:1', '  70 TREE/a/long.cpp:92 void seventy()'],
     ['twelve'], ''),
    ('a function as long as the limit passes', ['70', 'TREE'], 1, ['  90 '], ['  70 '], ''),
    ('a limit above every function', ['90', 'TREE'], 0, [], ['TREE'], ''),
    ('a limit, then two folders', ['11', 'TREE', 'OTHER'], 1, ['TREE/a/long.cpp', '  12 OTHER/short.h:1 void twelve()'],
     [], ''),
    ('longest first', ['1', 'TREE'], 1, ['  90 TREE/a/long.cpp:1 void ninety()\n  70 '], [], ''),
    ('a limit alone: the project\'s src', ['1'], 1, ['src/'], [], ''),
    ('nothing given: the project\'s src at 80', [], None, [], ['Traceback'], ''),
    ('a folder that is not there', ['80', 'TREE/none'], 2, [], [], 'is not a folder'),
    ('an unknown option', ['--limit=80'], 2, [], [], 'unknown option'),
    ('help', ['--help'], 0, ['Usage: scripts/longfunctions.py [LIMIT] [FOLDER...]'], [], ''),
]


def main(script, project):
    failures = []
    with tempfile.TemporaryDirectory() as work:
        tree = os.path.join(work, 'tree')
        other = os.path.join(work, 'other')
        os.makedirs(os.path.join(tree, 'a'))
        os.makedirs(other)
        with open(os.path.join(tree, 'a', 'long.cpp'), 'w') as f:
            f.write(function('ninety', 90) + function('seventy', 70))
        with open(os.path.join(other, 'short.h'), 'w') as f:
            f.write(function('twelve', 12))

        def place(text):
            return text.replace('TREE', tree).replace('OTHER', other)

        for what, arguments, status, wanted, unwanted, error in ROWS:
            run = subprocess.run([sys.executable, script] + [place(a) for a in arguments], cwd=project,
                                 capture_output=True, text=True)
            problems = []
            if status is None:
                if run.returncode not in (0, 1):
                    problems.append(f'status {run.returncode}, expected 0 or 1')
            elif run.returncode != status:
                problems.append(f'status {run.returncode}, expected {status}')
            problems += [f'output lacks {place(w)!r}' for w in wanted if place(w) not in run.stdout]
            problems += [f'output holds {place(u)!r}' for u in unwanted if place(u) in run.stdout + run.stderr]
            if error and error not in run.stderr:
                problems.append(f'standard error lacks {error!r}')
            if not error and run.stderr:
                problems.append(f'standard error: {run.stderr.strip()}')
            if problems:
                failures.append(f'{what}: ' + '; '.join(problems) + f'\n    output: {run.stdout[:300]!r}')
    for failure in failures:
        print('FAIL', failure)
    print(f'{len(ROWS) - len(failures)} of {len(ROWS)} rows pass')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
