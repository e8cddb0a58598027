#!/usr/bin/env python3
"""scripts/longfunctions.py runs as its usage line says: [LIMIT] [FOLDER...], bare; and run bare,
as the `longfunctions` test runs it, it fails on a function of src/ longer than 80 lines however
the function is laid out, and passes one of 80.

Run as: longfunctions_check.py <longfunctions.py> <project folder>
Each row of ROWS gives the arguments, the exit status and what standard output and standard error
must hold; TREE and OTHER stand for two small source trees made for the run. Each row of LAYOUTS
is a function laid out one way, put at 81 and at 80 lines into the src/ of a project made for
the run, beside a copy of the script.
"""
import os
import shutil
import subprocess
import sys
import tempfile


def function(name, lines):
    body = ''.join(f'    step({i});\n' for i in range(lines - 3))
    return f'void {name}()\n{{\n{body}}}\n\n'


def steps(count, indent):
    return ''.join(f'{indent}step({i});\n' for i in range(count))


# (what, file under src/, the file holding the function at `lines` lines long). The function
# the script must name is `measured` (the constructor `Box::Box`).
LAYOUTS = [
    ('brace alone', 'a.cpp', lambda n: f'void measured()\n{{\n{steps(n - 3, "    ")}}}\n'),
    ('signature over three lines, the first ending in a comma', 'a.cpp',
     lambda n: f'void measured(int a,\n              int b,\n              int c)\n{{\n{steps(n - 5, "    ")}}}\n'),
    ('constructor with an initializer list', 'a.cpp',
     lambda n: f'Box::Box(int a)\n    : m_a(a),\n      m_b(a)\n{{\n{steps(n - 5, "    ")}}} // end\n'),
    ('brace after the signature', 'a.cpp', lambda n: f'void measured() {{\n{steps(n - 2, "    ")}}}\n'),
    ('brace after a signature over two lines', 'a.cpp',
     lambda n: f'int measured(int a,\n             int b) const {{\n{steps(n - 3, "    ")}}}\n'),
    ('member defined in its class', 'a.h',
     lambda n: f'class Box {{\npublic:\n    void measured()\n    {{\n{steps(n - 3, "        ")}    }}\n}};\n'),
    ('member with its brace after the signature', 'a.h',
     lambda n: f'struct Box {{\n    void measured() override {{\n{steps(n - 2, "        ")}    }}\n}};\n'),
    ('a comment after each brace', 'a.cpp', lambda n: f'void measured()\n{{ // body\n{steps(n - 3, "    ")}}} // end\n'),
    ('indented by tabs, in a folder of src/', 'deep/a.cpp',
     lambda n: f'namespace x {{\n\tvoid measured()\n\t{{\n{steps(n - 3, chr(9) * 2)}\t}}\n}}\n'),
]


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
    failures += layout_failures(script)
    for failure in failures:
        print('FAIL', failure)
    rows = len(ROWS) + 2 * len(LAYOUTS)
    print(f'{rows - len(failures)} of {rows} rows pass')
    return 1 if failures else 0


def layout_failures(script):
    """Each layout at 81 lines fails the bare run, naming the function; at 80 it passes."""
    failures = []
    for what, name, layout in LAYOUTS:
        for lines, status in ((81, 1), (80, 0)):
            with tempfile.TemporaryDirectory() as project:
                os.makedirs(os.path.join(project, 'scripts'))
                shutil.copy(script, os.path.join(project, 'scripts', 'longfunctions.py'))
                path = os.path.join(project, 'src', name)
                os.makedirs(os.path.dirname(path))
                text = layout(lines)
                with open(path, 'w') as f:
                    f.write(text)
                first = next(k for k, line in enumerate(text.split('\n')) if 'measured(' in line or 'Box::Box(' in line)
                run = subprocess.run([sys.executable, os.path.join('scripts', 'longfunctions.py')], cwd=project,
                                     capture_output=True, text=True)
                named = f'  {lines} src/{name}:{first + 1} '
                if run.returncode != status or (status == 1 and named not in run.stdout) or run.stderr:
                    failures.append(f'{what}, {lines} lines: status {run.returncode}, expected {status}'
                                    f'\n    output: {run.stdout[:300]!r} {run.stderr[:300]!r}')
    return failures


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
