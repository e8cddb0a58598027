#!/usr/bin/env python3
"""scripts/classnames.py fails on a type name defined twice in one namespace, however the
definitions are written, naming both places; and passes names that only look alike (a
declaration, an unnamed namespace, another namespace or class, a comment).

Run as: classnames_check.py <classnames.py>
Each row of ROWS is a small source tree made for the run, the exit status the script must give on
it and what its output must hold.
"""
import os
import subprocess
import sys
import tempfile

HEADER = 'namespace meshora {\nstruct Fraction {\n    Fraction() {}\n    int value;\n};\n}\n'

# (what, {file: text}, status, what the output holds)
ROWS = [
    ('a header\'s type and a source file\'s of one name',
     {'worked/fraction.h': HEADER, 'trig/ball.h': HEADER.replace('int value', 'long value')}, 1,
     ['meshora::Fraction TREE/trig/ball.h:2 TREE/worked/fraction.h:2']),
    ('with base lists and final',
     {'a.h': 'namespace m {\nclass Box final : public Base<int> {\n};\n}\n',
      'b.cpp': 'namespace m {\n\nclass Box : Other\n{\n};\n}\n'}, 1, ['m::Box TREE/a.h:2 TREE/b.cpp:3']),
    ('enums', {'a.h': 'enum class Side { Left };\n', 'b.cpp': 'enum Side { Right };\n'}, 1, ['Side ']),
    ('nested namespaces written two ways',
     {'a.h': 'namespace a::b {\nstruct Row {};\n}\n', 'b.cpp': 'namespace a {\nnamespace b {\nstruct Row {};\n}\n}\n'},
     1, ['a::b::Row ']),
    ('a declaration beside the definition',
     {'a.h': 'namespace m {\nstruct Row;\nclass Box;\n}\n', 'b.cpp': 'namespace m {\nstruct Row {};\n}\n'}, 0, []),
    ('one in an unnamed namespace',
     {'a.h': 'namespace m {\nstruct Row {};\n}\n', 'b.cpp': 'namespace m {\nnamespace {\nstruct Row {};\n}\n}\n'},
     0, []),
    ('nested in two classes, in and out of them',
     {'a.h': 'namespace m {\nclass A {\n    class Boxes {};\n};\nclass B {\n    class Boxes;\n};\n}\n',
      'b.cpp': 'namespace m {\nclass B::Boxes : public Base {\n};\n}\n'}, 0, []),
    ('in two namespaces', {'a.h': 'namespace m {\nstruct Row {};\n}\n', 'b.h': 'namespace n {\nstruct Row {};\n}\n'},
     0, []),
    ('in a function\'s body',
     {'a.cpp': 'void f()\n{\n    struct Row {};\n}\n', 'b.cpp': 'void g() {\n    struct Row { int x; };\n}\n'}, 0, []),
    ('a template\'s parameter and a type named in passing',
     {'a.h': 'template <class Row> struct Table {};\nvoid f(struct Row* r);\n', 'b.h': 'struct Row {};\n'}, 0, []),
    ('in comments and texts',
     {'a.h': '// struct Row {};\n/* class Row {\n} */\nconst char* t = "struct Row {";\n', 'b.h': 'struct Row {};\n'},
     0, []),
]


def main(script):
    failures = []
    for what, files, status, wanted in ROWS:
        with tempfile.TemporaryDirectory() as tree:
            for name, text in files.items():
                path = os.path.join(tree, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w') as f:
                    f.write(text)
            run = subprocess.run([sys.executable, script, tree], capture_output=True, text=True)
            problems = []
            if run.returncode != status:
                problems.append(f'status {run.returncode}, expected {status}')
            problems += [f'output lacks {w!r}' for w in wanted if w.replace('TREE', tree) not in run.stdout]
            if status == 0 and run.stdout:
                problems.append('output not empty')
            if run.stderr:
                problems.append(f'standard error: {run.stderr.strip()}')
            if problems:
                failures.append(f'{what}: ' + '; '.join(problems) + f'\n    output: {run.stdout[:300]!r}')
    for failure in failures:
        print('FAIL', failure)
    print(f'{len(ROWS) - len(failures)} of {len(ROWS)} rows pass')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
