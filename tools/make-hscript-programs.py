#!/usr/bin/env python3
"""Writes the generated HScript programs the interpreter's differential test runs.

Each program is a few small pieces of the language (numbers near the Int/Float edges,
text, arrays, maps, anonymous objects, closures sharing locals, loops, switch, try/catch,
functions and recursion), spread over several lines, ending in an array of what they
computed; some end early in a run-time error, so positions are compared too. The same seed
gives the same file.

Usage: tools/make-hscript-programs.py [--seed N] [--count N] > tests/hscriptBase/GeneratedPrograms.hx
The results the interpreter gives are then written by the test itself:
LUMEN_RECORD_GENERATED=1 build/tests/test_hscriptBase --gtest_filter='GeneratedPrograms.*'
"""
import argparse
import random

INTS = ["0", "1", "-1", "2", "3", "7", "10", "100", "127", "128", "254", "255", "256", "1000",
        "65535", "65536", "2147483647", "-2147483648", "-2147483647", "123456"]
FLOATS = ["0.5", "1.5", "2.0", "-0.25", "3.75", "1000.0", "255.0", "1e3", "0.1", "-7.5"]
TEXTS = ["''", "'a'", "'hello'", "'Lumen'", "'x,y,z'", "'abcabc'", "'10'", "'3.5'"]
ARITH = ["+", "-", "*", "/", "%"]
BITS = ["&", "|", "^", "<<", ">>", ">>>"]
COMPARE = ["==", "!=", "<", "<=", ">", ">="]
COMPOUND = ["+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "|=", "&=", "^="]


class Program:
    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.results = []
        self.numbers = []  # names of locals holding numbers
        self.serial = 0

    def name(self, base):
        self.serial += 1
        return f"{base}{self.serial}"

    def pick(self, items):
        return self.rng.choice(items)

    def chance(self, p):
        return self.rng.random() < p

    def number(self, depth=0):
        r = self.rng.random()
        if depth > 2 or r < 0.3:
            if self.numbers and self.chance(0.5):
                return self.pick(self.numbers)
            return self.pick(INTS + FLOATS)
        if r < 0.55:
            return f"({self.number(depth + 1)} {self.pick(ARITH)} {self.number(depth + 1)})"
        if r < 0.65:
            return f"({self.number(depth + 1)} {self.pick(BITS)} {self.number(depth + 1)})"
        if r < 0.77:
            operand = self.number(depth + 1)
            if operand.startswith("-"):
                operand = f"({operand})"
            return f"{self.pick(['-', '-', '~'])}{operand}"
        if r < 0.87:
            return (f"({self.number(depth + 1)} {self.pick(COMPARE)} {self.number(depth + 1)}"
                    f" ? {self.number(depth + 1)} : {self.number(depth + 1)})")
        return f"({self.number(depth + 1)} {self.pick(COMPARE)} {self.number(depth + 1)})"

    def emit(self, *lines):
        self.lines.extend(lines)

    def result(self, expr):
        self.results.append(expr)

    # ---- the pieces ----
    def arithmetic(self):
        v = self.name("n")
        self.emit(f"var {v} = {self.number()};")
        self.numbers.append(v)
        for _ in range(self.rng.randint(0, 2)):
            op = self.pick(COMPOUND + ["++", "--", "pre++", "pre--"])
            if op in ("++", "--"):
                self.emit(f"{v}{op};")
            elif op.startswith("pre"):
                self.emit(f"{op[3:]}{v};")
            else:
                self.emit(f"{v} {op} {self.number(1)};")
        self.result(v)
        self.result(f"{v} + ''")

    def text(self):
        s = self.name("s")
        self.emit(f"var {s} = {self.pick(TEXTS)};")
        for _ in range(self.rng.randint(1, 3)):
            self.emit(f"{s} += {self.pick(TEXTS + INTS + FLOATS + ['null', 'true', '[1, 2]'])};")
        self.result(s)
        self.result(f"{s}.length")
        call = self.pick([f"{s}.charAt({self.rng.randint(-1, 6)})", f"{s}.indexOf('a')", f"{s}.split(',')",
                          f"{s}.substr({self.rng.randint(0, 3)}, {self.rng.randint(0, 4)})", f"{s}.toUpperCase()",
                          f"{s}.charCodeAt({self.rng.randint(0, 3)})", f"{s}.substring(1, 3)", f"{s} == {self.pick(TEXTS)}",
                          f"{s} < {self.pick(TEXTS)}"])
        self.result(call)

    def array(self):
        a = self.name("a")
        items = ", ".join(self.number(2) for _ in range(self.rng.randint(0, 5)))
        self.emit(f"var {a} = [{items}];")
        for _ in range(self.rng.randint(1, 4)):
            self.emit(self.pick([f"{a}.push({self.number(2)});", f"{a}.pop();", f"{a}[{self.rng.randint(0, 6)}] = {self.number(2)};",
                                 f"{a}.unshift({self.pick(INTS)});", f"{a}.reverse();", f"{a}.insert(1, {self.pick(TEXTS)});",
                                 f"{a}.remove({self.pick(INTS)});", f"{a}[0] += {self.pick(INTS)};"]))
        self.result(a)
        self.result(self.pick([f"{a}.length", f"{a}.join('-')", f"{a}[{self.rng.randint(-1, 4)}]", f"{a}.indexOf({self.pick(INTS)})",
                               f"{a}.slice(1)", f"{a}.concat([{self.pick(INTS)}])", f"{a}.contains({self.pick(INTS)})"]))
        if self.chance(0.4):
            t = self.name("t")
            self.emit(f"var {t} = 0;", f"for (x in {a}) {t} += x;")
            self.result(t)
        if self.chance(0.3):
            self.result(f"[for (x in {a}) if (x != null) x * 2]")

    def map(self):
        m = self.name("m")
        if self.chance(0.5):
            keys = [self.pick(["'a'", "'b'", "'key'", "'z'"]) for _ in range(self.rng.randint(1, 4))]
        else:
            keys = [self.pick(["1", "2", "3", "100", "-1"]) for _ in range(self.rng.randint(1, 4))]
        items = ", ".join(f"{k} => {self.number(2)}" for k in keys)
        self.emit(f"var {m} = [{items}];")
        k = keys[0]
        for _ in range(self.rng.randint(1, 3)):
            self.emit(self.pick([f"{m}.set({k}, {self.number(2)});", f"{m}[{k}] = {self.pick(INTS)};", f"{m}.remove({self.pick(keys)});",
                                 f"{m}[{k}] += 1;"]))
        self.result(m)
        self.result(self.pick([f"{m}.exists({self.pick(keys)})", f"{m}.get({self.pick(keys)})", f"{m}[{k}]"]))
        c = self.name("c")
        self.emit(f"var {c} = 0;", f"for (key in {m}.keys()) {c}++;")
        self.result(c)

    def anon(self):
        o = self.name("o")
        self.emit(f"var {o} = {{x: {self.number(2)}, y: {self.pick(TEXTS)}, inner: {{z: {self.pick(INTS)}}}}};")
        for _ in range(self.rng.randint(1, 3)):
            self.emit(self.pick([f"{o}.x {self.pick(COMPOUND[:5])} {self.pick(INTS)};", f"{o}.y += {o}.x;", f"{o}.inner.z++;",
                                 f"{o}.w = [{o}.x, {o}.inner.z];", f"{o}.x = {o}.x > 10 ? {o}.x : -{o}.x;"]))
        self.result(f"{o}.x")
        self.result(f"{o}.y")
        self.result(f"{o}.inner.z")
        if self.chance(0.3):
            self.result(o)

    def closures(self):
        f = self.name("make")
        self.emit(f"function {f}(start) {{",
                  "    var count = start;",
                  "    var inc = function(by) { count += by; return count; };",
                  "    var get = function() return count;",
                  "    return {inc: inc, get: get};",
                  "}")
        c = self.name("k")
        self.emit(f"var {c} = {f}({self.pick(INTS[:10])});")
        for _ in range(self.rng.randint(1, 3)):
            self.emit(f"{c}.inc({self.pick(INTS[:10] + FLOATS[:4])});")
        self.result(f"{c}.get()")
        if self.chance(0.5):
            fs = self.name("fs")
            self.emit(f"var {fs} = [];", f"for (i in 0...{self.rng.randint(1, 4)}) {{ var j = i * 2; {fs}.push(function() return i + j); }}")
            self.result(f"[for (g in {fs}) g()]")

    def loops(self):
        t = self.name("t")
        n = self.rng.randint(0, 12)
        stop = self.rng.randint(0, 12)
        skip = self.rng.randint(1, 4)
        self.emit(f"var {t} = [];")
        kind = self.pick(["for", "while", "do"])
        if kind == "for":
            self.emit(f"for (i in 0...{n}) {{",
                      f"    if (i % {skip} == 0) continue;",
                      f"    if (i == {stop}) break;",
                      f"    {t}.push(i);",
                      "}")
        elif kind == "while":
            i = self.name("i")
            self.emit(f"var {i} = 0;",
                      f"while ({i} < {n}) {{",
                      f"    {i}++;",
                      f"    if ({i} % {skip} == 0) continue;",
                      f"    if ({i} > {stop}) break;",
                      f"    {t}.push({i} * {self.pick(INTS[:8] + FLOATS[:3])});",
                      "}")
        else:
            i = self.name("i")
            self.emit(f"var {i} = {n};",
                      f"do {{ {t}.push({i}); {i} -= {skip}; }} while ({i} > {stop});")
        self.result(t)
        if self.chance(0.4):
            s = self.name("sum")
            self.emit(f"var {s} = 0;", f"for (a in 0...{self.rng.randint(1, 5)}) for (b in 0...{self.rng.randint(1, 5)}) {s} += a * b;")
            self.result(s)

    def switch(self):
        v = self.name("sw")
        subject = self.pick(["0", "1", "2", "3", "'a'", "'b'", "null", "2.5"])
        self.emit(f"var {v} = switch ({subject}) {{",
                  "    case 0: 'zero';",
                  "    case 1, 2: 'small';",
                  "    case 'a' | 'b': 'letter';",
                  f"    case 3 if ({self.pick(['true', 'false'])}): 'guarded';",
                  "    case 2.5: 'float';",
                  "    default: 'other';",
                  "}")
        self.result(v)

    def tries(self):
        v = self.name("caught")
        thrown = self.pick(["'text'", "42", "{code: 7}", "null", "[1, 2]", "2.5"])
        self.emit(f"var {v} = try {{",
                  f"    if ({self.number(2)} {self.pick(COMPARE)} {self.number(2)}) throw {thrown};",
                  "    'no throw';",
                  "} catch (e:Dynamic) {",
                  "    'caught ' + e;",
                  "};")
        self.result(v)
        if self.chance(0.4):
            w = self.name("err")
            self.emit(f"var {w} = try {self.pick(['undefinedName', 'null.x', '[1][3].y', '(null)()', 'nothing()'])} catch (e:Dynamic) '' + e;")
            self.result(w)

    def functions(self):
        kind = self.pick(["fib", "fact", "gcd", "pow", "sum"])
        f = self.name(kind)
        if kind == "fib":
            self.emit(f"function {f}(n) {{", f"    return n < 2 ? n : {f}(n - 1) + {f}(n - 2);", "}")
            self.result(f"{f}({self.rng.randint(0, 15)})")
        elif kind == "fact":
            self.emit(f"function {f}(n) {{", "    if (n <= 1) return 1;", f"    return n * {f}(n - 1);", "}")
            self.result(f"{f}({self.rng.randint(0, 20)})")
        elif kind == "gcd":
            self.emit(f"function {f}(a, b) return b == 0 ? a : {f}(b, a % b);")
            self.result(f"{f}({self.rng.randint(0, 500)}, {self.rng.randint(0, 500)})")
        elif kind == "pow":
            self.emit(f"function {f}(x, n) {{", "    var r = 1;", "    for (i in 0...n) r *= x;", "    return r;", "}")
            self.result(f"{f}({self.pick(INTS[:8] + FLOATS[:3])}, {self.rng.randint(0, 12)})")
        else:
            self.emit(f"var {f} = function(a, ?b) {{", "    if (b == null) b = 10;", "    return a + b;", "};")
            self.result(f"{f}({self.number(2)})")
            self.result(f"{f}({self.number(2)}, {self.pick(TEXTS + INTS)})")

    def failure(self):
        """A run-time error: the program stops here, at this line."""
        self.emit(self.pick([
            "var bad = undefinedName + 1;",
            "var bad = null; bad.field;",
            "var bad = null; bad.call();",
            "var bad = {a: 1}; bad.b.c;",
            "throw 'thrown at the end';",
            "throw {reason: 'record'};",
            "var bad = 5; bad();",
            "for (i in 0...2.5) {}",
            "for (i in 7) {}",
            "var bad = [1, 2]; bad.nothing();",
            "nothing();",
            "var bad:Int = 'text';",
            "var q = 'Map'; q[0];",
            "break;",
        ]))

    PIECES = ["arithmetic", "text", "array", "map", "anon", "closures", "loops", "switch", "tries", "functions"]

    def build(self):
        for _ in range(self.rng.randint(2, 5)):
            getattr(self, self.pick(self.PIECES))()
        if self.chance(0.15):
            # The failure sits between the pieces, so the lines after it never run.
            at = self.rng.randint(0, len(self.lines))
            before, after = self.lines[:at], self.lines[at:]
            self.lines = before
            self.failure()
            self.lines.extend(after)
        # Held in a variable first: a line that began with "[" would index a function declared before it.
        self.emit("var results = [" + ", ".join(self.results) + "];", "results;")
        return "\n".join(self.lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--seed", type=int, default=75)
    ap.add_argument("--count", type=int, default=3000)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    for i in range(args.count):
        print(f"=== {i}")
        print(Program(rng).build())


if __name__ == "__main__":
    main()
