#!/usr/bin/python3
"""Writes the hostile fuzz seeds: <folder>/<target>/hostile-*.

Shapes that readers of outside data get wrong: nesting far past any sane depth,
references to themselves and to what comes later, numbers too big or not finite,
files cut short, byte-order marks, UTF-16, NULs, long runs of one key, and for
zips, bombs and headers that lie; for pictures, other formats under a PNG's name, chunks
that claim gigabytes, headers larger than their data and damage after the pixels.
Deterministic: running it again writes the
same bytes, so they are made where a fuzz build runs (its fuzz_seeds target writes them to
build-fuzz/seeds/) instead of being kept in the repository; inputs a fuzzer found are kept in
fuzz/corpus/ as hostile-found-*. Run with any Python 3 from anywhere:
    tools/make-hostile-seeds.py <folder>
"""

import os
import struct
import sys
import zlib

ROOT = sys.argv[1] if len(sys.argv) == 2 else sys.exit("usage: make-hostile-seeds.py <folder>")
DEEP = 100_000  # the simplest nesting of each kind
NEST = 20_000  # every other nesting
MAX_SEED = 1 << 20

BOM8 = b"\xef\xbb\xbf"
HUGE_NUMBERS = ["1e999", "-1e999", "1e308", "-1e308", "4.9e-324", "1e-400", "NaN", "Infinity", "-Infinity",
                "nan", "inf", "-0", "2147483648", "-2147483649", "4294967296", "9223372036854775808",
                "18446744073709551616", "0x7fffffffffffffff", "123456789012345678901234567890123456789"]


def write(target, name, data):
    if isinstance(data, str):
        data = data.encode("utf-8", "surrogatepass")
    assert len(data) <= MAX_SEED, (target, name, len(data))
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "hostile-" + name), "wb") as out:
        out.write(data)


def utf16(text, big=False):
    return (b"\xfe\xff" + text.encode("utf-16-be")) if big else (b"\xff\xfe" + text.encode("utf-16-le"))


def text_shapes(target, sample, ext):
    """The encoding and cutting shapes of one good file of the target's kind."""
    raw = sample.encode()
    write(target, "bom." + ext, BOM8 + raw)
    write(target, "double-bom." + ext, BOM8 + BOM8 + raw)
    write(target, "utf16le." + ext, utf16(sample))
    write(target, "utf16be." + ext, utf16(sample, big=True))
    write(target, "nuls." + ext, raw.replace(b" ", b"\0").replace(b"\n", b"\0\n"))
    write(target, "leading-nul." + ext, b"\0" + raw)
    for cut in (1, len(raw) // 3, len(raw) // 2, len(raw) - 1):
        write(target, "truncated-%d.%s" % (cut, ext), raw[:cut])
    write(target, "bad-utf8." + ext, raw.replace(b"a", b"\xc3", 3).replace(b"e", b"\xed\xa0\x80", 2) + b"\xff\xfe\xf8")
    write(target, "crlf-cr." + ext, raw.replace(b"\n", b"\r"))


# --- JSON-shaped files -------------------------------------------------------------------------------------------

def json_deep(target, field=None, lenient=False):
    """Arrays and objects nested NEST levels, closed, unclosed and mismatched, optionally under one field."""
    def under(body):
        return '{"%s": %s}' % (field, body) if field else body
    write(target, "deep-arrays.json", under("[" * DEEP + "]" * DEEP))
    write(target, "deep-arrays-open.json", under("[" * DEEP))
    write(target, "deep-objects.json", under('{"a":' * NEST + "1" + "}" * NEST))
    write(target, "deep-objects-open.json", under('{"a":' * NEST))
    write(target, "deep-mixed.json", under('[{"a":' * (NEST // 2) + "null" + "}]" * (NEST // 2)))
    write(target, "deep-mismatched.json", under("[{" * (NEST // 2) + "]}" * (NEST // 2)))
    if lenient:
        write(target, "deep-bare-keys.json", under("{a:" * NEST + "1" + "}" * NEST))


def json_numbers(target, fields):
    """Every field given a run of huge and non-finite numbers, bare and in arrays."""
    for i, number in enumerate(HUGE_NUMBERS):
        body = ", ".join('"%s": %s' % (f, number) for f in fields)
        arrays = ", ".join('"%s": [%s, %s, %s]' % (f + "_", number, number, number) for f in fields)
        write(target, "number-%02d.json" % i, "{%s, %s}" % (body, arrays))
    write(target, "number-long-digits.json", '{"%s": %s}' % (fields[0], "9" * 100_000))
    write(target, "number-long-exponent.json", '{"%s": 1e%s}' % (fields[0], "9" * 100_000))
    write(target, "number-long-fraction.json", '{"%s": 0.%s1}' % (fields[0], "0" * 100_000))


def json_repeated_keys(target, key, value="1"):
    write(target, "repeated-key.json", "{" + ",".join('"%s": %s' % (key, value) for _ in range(8_000)) + "}")
    write(target, "many-keys.json", "{" + ",".join('"k%d": %d' % (i, i) for i in range(8_000)) + "}")
    write(target, "long-key.json", '{"%s": 1, "%s": 2}' % ("k" * 100_000, key))
    write(target, "long-string.json", '{"%s": "%s"}' % (key, "\\u00e9" * 20_000))
    write(target, "escapes.json", '{"%s": "\\ud800\\udc00\\ud800\\u0000\\uffff\\x41\\u12"}' % key)


def lenient_references(target, fields):
    """The lenient reader's back-references: to itself, to what comes later, out of range, chained."""
    inner = ", ".join('"%s": "@~obRef#0"' % f for f in fields)
    write(target, "ref-self.json", "{%s}" % inner)
    write(target, "ref-forward.json", '{"%s": "@~obRef#5", "x": {"y": "@~obRef#2"}, "z": {"w": 1}}' % fields[0])
    write(target, "ref-out-of-range.json", '{"%s": "@~obRef#99999999999", "b": "@~obRef#-1", "c": "@~obRef#"}' % fields[0])
    write(target, "ref-chain.json", "[" + ",".join('{"n": "@~obRef#%d"}' % (i + 1) for i in range(20_000)) + "]")
    write(target, "ref-ring.json", '{"a": {"b": {"c": "@~obRef#0"}}, "%s": ["@~obRef#1", "@~obRef#2"]}' % fields[-1])
    write(target, "ref-fanout.json", "[" + '{"a": 1}' + ",\"@~obRef#1\"" * 10_000 + "]")
    write(target, "class-field.json", '{"_hxcls": "flixel.FlxG", "%s": 1}' % fields[0])


def json_target(target, sample, fields, lenient=False, field=None):
    text_shapes(target, sample, "json")
    json_deep(target, field, lenient)
    json_numbers(target, fields)
    json_repeated_keys(target, fields[0])
    if lenient:
        lenient_references(target, fields)


CHARACTER = ('{"animations": [{"anim": "idle", "name": "idle", "fps": 24, "loop": false, "indices": [0, 1], '
             '"offsets": [0, 0]}, {"anim": "singLEFT", "name": "left", "fps": 24, "offsets": [1, 2]}], '
             '"image": "characters/BOYFRIEND", "scale": 1, "sing_duration": 4, "healthicon": "bf", '
             '"position": [0, 0], "camera_position": [0, 0], "flip_x": false, "no_antialiasing": false, '
             '"healthbar_colors": [49, 176, 209]}\n')
CHART = ('{"song": {"song": "Test", "bpm": 120, "speed": 2, "needsVoices": true, "player1": "bf", "player2": "dad", '
         '"gfVersion": "gf", "stage": "stage", "notes": [{"sectionBeats": 4, "mustHitSection": true, "bpm": 120, '
         '"changeBPM": false, "sectionNotes": [[0, 0, 0], [500, 5, 250, ""]]}], "events": [[1000, [["Hey!", "", ""]]]]}}\n')
STAGE = ('{"directory": "", "defaultZoom": 0.9, "isPixelStage": false, "stageUI": "normal", "boyfriend": [770, 100], '
         '"girlfriend": [400, 130], "opponent": [100, 100], "hide_girlfriend": false, "camera_boyfriend": [0, 0], '
         '"camera_opponent": [0, 0], "camera_girlfriend": [0, 0], "camera_speed": 1}\n')
WEEK = ('{"songs": [["Tollgate", "pocklin1", [255, 177, 61]]], "weekCharacters": ["dad", "bf", "gf"], '
        '"weekBackground": "stage", "weekBefore": "", "storyName": "Week", "weekName": "Week", '
        '"freeplayColor": [146, 113, 253], "startUnlocked": true, "hiddenUntilUnlocked": false, '
        '"hideStoryMode": false, "hideFreeplay": false, "difficulties": "Easy, Normal, Hard"}\n')
PACKER = ('{"frames": {"a0000": {"frame": {"x": 0, "y": 0, "w": 8, "h": 8}, "rotated": false, "trimmed": true, '
          '"spriteSourceSize": {"x": 0, "y": 0, "w": 8, "h": 8}, "sourceSize": {"w": 8, "h": 8}, "duration": 100}}, '
          '"meta": {"image": "spritemap1.png", "size": {"w": 64, "h": 64}}}\n')
ATLAS_ANIMATION = ('{"AN": {"N": "scene", "SN": "main", "TL": {"L": [{"LN": "Layer 1", "FR": [{"I": 0, "DU": 3, '
                   '"N": "idle", "E": [{"SI": {"SN": "body", "IN": "b", "ST": "G", "FF": 0, "LP": "LP", '
                   '"TRP": {"x": 10, "y": 20}, "M3D": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1], '
                   '"C": {"M": "AD", "RM": 1, "GM": 0.5, "BM": 1, "AM": 1}}}]}]}]}}, '
                   '"SD": {"S": [{"SN": "body", "TL": {"L": []}}]}, "MD": {"FRT": 24}}\n')


def json_targets():
    json_target("json_reader", CHARACTER, ["animations", "scale", "image"])
    json_target("lenient_json", STAGE, ["defaultZoom", "boyfriend", "directory"], lenient=True)
    write("lenient_json", "comments-open.json", "/* " * 10_000 + "{a: 1}")
    write("lenient_json", "line-comment-only.json", "// " + "x" * 1000)
    json_target("character_fields", CHARACTER, ["scale", "sing_duration", "position", "healthbar_colors", "offsets"],
                lenient=True)
    many = ",".join('{"anim": "idle", "name": "idle", "fps": 1e308, "indices": [%s]}' % ",".join(["2147483647"] * 8)
                    for _ in range(2000))
    write("character_fields", "many-animations.json", '{"animations": [%s], "image": "characters/BOYFRIEND"}' % many)
    write("character_fields", "null-animations.json",
          '{"animations": [null, 1, "idle", [], {"anim": null}, {"anim": "idle", "indices": null, "offsets": "x"}]}')
    json_target("chart_loader", CHART, ["bpm", "speed", "sectionBeats", "offset"], field="song")
    notes = ",".join("[%s, %d, %s]" % (t, lane, length) for t, lane, length in
                     [("1e308", 0, "1e308"), ("-1e308", 2147483647, "-1"), ("NaN", -2147483648, "Infinity")] * 3000)
    write("chart_loader", "wild-notes.json", '{"song": {"bpm": 1e-300, "speed": 1e300, "notes": [{"sectionBeats": 1e9, '
          '"sectionNotes": [%s]}]}}' % notes)
    write("chart_loader", "many-sections.json", '{"song": {"bpm": 120, "notes": [%s]}}' %
          ",".join('{"sectionBeats": 0, "bpm": -1, "changeBPM": true}' for _ in range(5_000)))
    json_target("stage_fields", STAGE, ["defaultZoom", "camera_speed", "boyfriend", "opponent"], lenient=True)
    json_target("week_fields", WEEK, ["songs", "freeplayColor", "difficulties", "weekCharacters"], lenient=True)
    write("week_fields", "commas.json", '{"songs": [["a", "b", [0, 0, 0]]], "difficulties": "%s"}' % ("," * 100_000))
    write("week_fields", "many-songs.json", '{"songs": [%s]}' % ",".join('["s%d", "bf", [1e999, -1, "x"]]' % i
                                                                          for i in range(20_000)))
    json_target("spritemap_json", PACKER, ["frames", "meta", "ATLAS"])
    frames = ",".join('"f%d": {"frame": {"x": %s, "y": %s, "w": %s, "h": %s}, "rotated": true}' %
                      (i, n, n, n, n) for i, n in enumerate(HUGE_NUMBERS * 50))
    write("spritemap_json", "wild-frames.json", '{"frames": {%s}}' % frames)
    write("spritemap_json", "atlas-sprites.json", '{"ATLAS": {"SPRITES": [%s]}, "meta": {"size": {"w": 1e999}}}' %
          ",".join('{"SPRITE": {"name": "%d", "x": %s, "y": 0, "w": %s, "h": -5, "rotated": 1}}' % (i, n, n)
                   for i, n in enumerate(HUGE_NUMBERS * 50)))
    json_target("atlas_animation", ATLAS_ANIMATION, ["AN", "SD", "MD"])
    write("atlas_animation", "deep-timeline.json", '{"AN": {"TL": {"L": [{"FR": [{"E": [' + '{"SI": {"SN": "s", "TRP": ' * 20_000
          + "1" + "}}" * 20_000 + "]}]}]}}}")
    write("atlas_animation", "wild-matrix.json", '{"AN": {"TL": {"L": [{"FR": [{"I": 1e999, "DU": -1e999, "E": [{"SI": '
          '{"M3D": [%s], "FF": NaN, "LP": 7, "C": {"M": "AD", "RM": 1e999}, "F": {"BLF": {"BLX": -1e308}}}}]}]}]}}}'
          % ",".join(["1e308"] * 16))
    write("atlas_animation", "symbol-loop.json", '{"AN": {"SN": "a", "TL": {"L": []}}, "SD": {"S": [%s]}}' %
          ",".join('{"SN": "a", "TL": {"L": [{"FR": [{"E": [{"SI": {"SN": "a"}}]}]}]}}' for _ in range(5000)))


# --- line-based text files ---------------------------------------------------------------------------------------

def text_target(target, sample, long_line, ext="txt"):
    text_shapes(target, sample, ext)
    write(target, "long-line." + ext, long_line * (200_000 // len(long_line)))
    write(target, "many-lines." + ext, (sample.splitlines()[0] + "\n") * (200_000 // (len(sample.splitlines()[0]) + 1)))
    write(target, "empty-lines." + ext, "\n" * 200_000)
    write(target, "only-nuls." + ext, b"\0" * 4096)
    write(target, "numbers." + ext, "\n".join(" ".join([n] * 6) for n in HUGE_NUMBERS) + "\n")


def text_targets():
    text_target("credits_txt", "Team\nName::icon::What they did::https://a.example.org::444444\n\nThanks\n",
                "a::")
    write("credits_txt", "colors.txt", "\n".join("n::i::d::l::%s" % c for c in
                                                  ["0x", "#", "0xFFFFFFFFFFFFFFFF", "#zzzzzz", "-1", "1e999", "NaN",
                                                   "99999999999999999999", "0x-1", "#" + "F" * 10_000]) + "\n")
    write("credits_txt", "many-fields.txt", "::".join(["x"] * 100_000) + "\n")
    text_target("mods_list", "first|1\nsecond mod|0\nglobal|1\n", "|")
    write("mods_list", "repeated-mod.txt", "first|1\n" * 10_000)
    write("mods_list", "paths.txt", "../../etc|1\n/abs|1\n.|1\n..|1\nfirst/../../x|1\n" + "a/" * 2000 + "|1\n")
    text_target("note_types", "multAlpha: 0.5\nignoreNote = true\nscale.x: 2\n", "a.")
    write("note_types", "deep-path.txt", "a" + ".b" * DEEP + ": 1\n")
    write("note_types", "deep-index.txt", "a" + "[0]" * NEST + ": 1\n")
    write("note_types", "huge-index.txt", "colorSwap[99999999999]: 1\narr[-1]: 2\narr[1e999]: 3\narr[NaN]: 4\n"
          "scale[" * 1000 + "\n")
    write("note_types", "repeated-key.txt", "multAlpha: 0.5\n" * 8_000)
    write("note_types", "wild-values.txt", "\n".join("multAlpha: %s\nscale.x: %s\noffset.x = %s" % (n, n, n)
                                                     for n in HUGE_NUMBERS) + "\n")
    text_target("packer_sheet", "a = 0 0 8 8\nb = 8 8 8 8\n", "= ")
    write("packer_sheet", "wild-rects.txt", "\n".join("f%d = %s %s %s %s" % (i, n, n, n, n)
                                                       for i, n in enumerate(HUGE_NUMBERS)) + "\n")
    write("packer_sheet", "repeated-name.txt", "a = 0 0 1 1\n" * 8_000)
    text_target("splash_config", "note splash\n22 26\n-22.4 -28\n-22.4 -28\n", " ")
    write("splash_config", "wild-numbers.txt", "splash\n%s\n" % "\n".join("%s %s" % (n, n) for n in HUGE_NUMBERS))
    write("splash_config", "many-offsets.txt", "splash\n2 4\n" + "1 -1\n" * 100_000)
    text_target("text_lists", "first--second\nline one--line two\n", "--")
    write("text_lists", "duplicates.txt", "same--same\n" * 20_000)
    write("text_lists", "dashes-only.txt", "-" * 300_000 + "\n")
    defines = "desktop\nver|1.2.3\nx|0\n"
    text_target("defines_file", "\x00" + defines, "|")
    write("defines_file", "encoded-deep.txt", b"\x01" + ("a|" * 200_000).encode())
    write("defines_file", "repeated-define.txt", b"\x00" + b"desktop|1\n" * 10_000)
    write("defines_file", "encoded-nuls.txt", b"\x01" + b"desk\0top|\0\n\0|\0\n")


# --- scripts -----------------------------------------------------------------------------------------------------

def script_targets():
    chains = {
        "deep-parens.hx": "var x = " + "(" * DEEP + "1" + ")" * DEEP + ";",
        "deep-parens-open.hx": "var x = " + "(" * NEST,
        "deep-blocks.hx": "{" * DEEP + "}" * DEEP,
        "deep-arrays.hx": "var a = " + "[" * NEST + "]" * NEST + ";",
        "deep-objects.hx": "var o = " + "{a:" * NEST + "1" + "}" * NEST + ";",
        "deep-unary.hx": "var x = " + "-" * NEST + "1;",
        "deep-not.hx": "var x = " + "!" * NEST + "true;",
        "long-call-chain.hx": "function f() return f;\nvar x = f" + "()" * 12_000 + ";",
        "long-field-chain.hx": "var a = {b: null}; a.b = a;\nvar x = a" + ".b" * 30_000 + ";",
        "long-arrow-chain.hx": "var f = " + "x -> " * 20_000 + "1;",
        "long-plus-chain.hx": "var x = 1" + " + 1" * 10_000 + ";",
        "long-assign-chain.hx": "var a; var x = " + "a = " * 10_000 + "1;",
        "long-ternary-chain.hx": "var x = " + "true ? 1 : " * 20_000 + "0;",
        "deep-ifs.hx": "if (true) " * 10_000 + "trace(1);",
        "deep-functions.hx": "function() " * 20_000 + "{}",
        "deep-interpolation.hx": "var s = " + "'${" * 20_000 + "1" + "}'" * 20_000 + ";",
        "deep-defines.hx": "#if desktop\n" * 10_000 + "var a = 1;\n" + "#end\n" * 10_000,
        "open-defines.hx": "#if desktop\n" * 10_000,
        "self-recursion.hx": "function f(n) return f(n + 1);\nf(0);",
        "mutual-recursion.hx": "function a(n) return b(n);\nfunction b(n) return a(n);\na(0);",
        "forward-use.hx": "var x = later(); function later() return x;\nvar y = z; var z = y;",
        "huge-numbers.hx": "var a = [%s];\nvar b = 1e999 / 0 * -1e999 %% 0;\nvar c = 0x%s;" %
                           (", ".join(n for n in HUGE_NUMBERS if n[0] != "-" or n[1:2].isdigit()), "f" * 100),
        "long-string.hx": 'var s = "%s";' % ("\\u00e9" * 20_000),
        "repeated-var.hx": "var a = 1;\n" * 8_000,
        "repeated-keys.hx": "var o = {" + ", ".join("a: 1" for _ in range(8_000)) + "};",
        "string-growth.hx": 'var s = "x"; while (true) s += s;',
        "array-growth.hx": "var a = [1]; while (true) a = a.concat(a);",
        "self-holding.hx": "var a = []; a.push(a); var m = ['k' => a]; a.push(m); trace(a); trace(m);",
    }
    for name, text in chains.items():
        write("hscript_interp", name, text)
        write("hscript_parser", name, b"\x00" + text.encode())
    for flags in (1, 2, 3, 4, 7):
        write("hscript_parser", "deep-json-%d.hx" % flags, bytes([flags]) + ("{a:" * NEST + "1" + "}" * NEST).encode())
    sample = "function onCreate() {\n  var x = 1;\n  trace('a' + x);\n}\n"
    text_shapes("hscript_interp", sample, "hx")
    write("hscript_parser", "bom.hx", b"\x00" + BOM8 + sample.encode())
    write("hscript_parser", "utf16.hx", b"\x00" + utf16(sample))
    write("hscript_parser", "nuls.hx", b"\x03" + sample.replace(" ", "\0").encode())
    for cut in (len(sample) // 3, len(sample) // 2, len(sample) - 2):
        write("hscript_parser", "truncated-%d.hx" % cut, b"\x02" + sample[:cut].encode())


# --- shader sources ----------------------------------------------------------------------------------------------

def shader_targets():
    sample = ("#pragma header\nuniform float amount;\nuniform vec2 offset;\nvoid main() {\n"
              "    gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv) * amount;\n}\n")
    text_shapes("shader_source", sample, "frag")
    write("shader_source", "deep-ifdefs.frag", "#ifdef A\n" * 10_000 + "uniform float x;\n" + "#endif\n" * 10_000)
    write("shader_source", "open-ifdefs.frag", "#if 1\n" * 10_000 + "uniform float x;\n")
    write("shader_source", "self-macro.frag", "#define N N\n#define M (M + 1)\nuniform float a[N];\nuniform float b[M];\n")
    write("shader_source", "macro-chain.frag", "".join("#define M%d M%d\n" % (i, i + 1) for i in range(20_000))
          + "uniform float a[M0];\n")
    write("shader_source", "macro-doubling.frag", "#define A0 1\n" + "".join("#define A%d A%d A%d\n" % (i + 1, i, i)
                                                                               for i in range(64)) + "uniform float a[A64];\n")
    write("shader_source", "deep-parens.frag", "uniform float a[" + "(" * DEEP + "1" + ")" * DEEP + "];\n")
    write("shader_source", "huge-arrays.frag", "".join("uniform float a%d[%s];\n" % (i, n) for i, n in
                                                      enumerate(HUGE_NUMBERS + ["0", "-1", "2147483647 * 2", "1 << 40"])))
    write("shader_source", "many-uniforms.frag", "".join("uniform vec4 u%d;\n" % i for i in range(6_000)))
    write("shader_source", "repeated-uniform.frag", "uniform float a;\n" * 8_000)
    write("shader_source", "long-name.frag", "uniform float %s;\n" % ("a" * 100_000))
    write("shader_source", "open-comment.frag", "uniform float a; /* " + "uniform float b;\n" * 1000)
    write("shader_source", "pragmas.frag", "#pragma header\n" * 4_000 + "#pragma body\n" * 4_000)
    write("shader_source", "split-stages.frag", "#pragma header\nuniform float a;\n\0#pragma header\n\0\0uniform float b;\n")


# --- XML -----------------------------------------------------------------------------------------------------------

def xml_shapes(target, sample, outer, inner):
    text_shapes(target, sample, "xml")
    write(target, "deep.xml", "<%s>" % outer + "<a>" * DEEP + "</a>" * DEEP + "</%s>" % outer)
    write(target, "deep-open.xml", "<%s>" % outer + "<a>" * NEST)
    write(target, "deep-mismatched.xml", "<%s>" % outer + "<a><b>" * (NEST // 2) + "</a></b>" * (NEST // 2))
    write(target, "entity-bomb.xml", '<?xml version="1.0"?>\n<!DOCTYPE lolz [\n<!ENTITY lol "lol">\n' +
          "".join('<!ENTITY lol%d "%s">\n' % (i + 1, ("&lol%d;" % i if i else "&lol;") * 10) for i in range(9)) +
          "]>\n<%s>%s</%s>\n" % (outer, inner.replace("NAME", "&lol9;"), outer))
    write(target, "entity-self.xml", '<!DOCTYPE a [<!ENTITY e "&e;">]><%s>%s</%s>' % (outer, inner.replace("NAME", "&e;"), outer))
    write(target, "entities.xml", "<%s>%s</%s>" % (outer, inner.replace("NAME", "&#0;&#xFFFFFFFFFF;&#99999999999;&amp"
                                                                        "&nosuch;&#x;&lt&#-1;"), outer))
    write(target, "open-comment.xml", "<%s><!-- %s" % (outer, inner * 100))
    write(target, "open-cdata.xml", "<%s><![CDATA[ %s" % (outer, inner * 100))
    write(target, "many-attributes.xml", "<%s><a %s/></%s>" % (outer, " ".join('x%d="1"' % i for i in range(8_000)), outer))
    write(target, "repeated-attribute.xml", "<%s><a %s/></%s>" % (outer, 'x="1" ' * 10_000, outer))
    write(target, "long-attribute.xml", '<%s><a x="%s"/></%s>' % (outer, "y" * 100_000, outer))
    write(target, "open-attribute.xml", '<%s><a x="%s' % (outer, "y" * 1000))
    write(target, "repeated-element.xml", "<%s>%s</%s>" % (outer, inner.replace("NAME", "a") * 1000, outer))


def xml_targets():
    sub = '<SubTexture name="NAME" x="0" y="0" width="8" height="8" frameX="-1" frameY="-1" frameWidth="10" frameHeight="10"/>'
    sample = '<?xml version="1.0" encoding="utf-8"?>\n<TextureAtlas imagePath="sheet.png">\n\t%s\n\t%s\n</TextureAtlas>\n' % (
        sub.replace("NAME", "idle0000"), sub.replace("NAME", "idle0001").replace('x="0"', 'x="8"'))
    xml_shapes("sparrow_atlas", sample, "TextureAtlas", sub)
    numbers = "\n".join('<SubTexture name="f%d" x="%s" y="%s" width="%s" height="%s" frameX="%s" frameY="%s" '
                        'frameWidth="%s" frameHeight="%s" rotated="true"/>' % ((i,) + (n,) * 8)
                        for i, n in enumerate(HUGE_NUMBERS))
    write("sparrow_atlas", "wild-numbers.xml", "<TextureAtlas>%s</TextureAtlas>" % numbers)
    write("sparrow_atlas", "nested-atlases.xml", "<TextureAtlas>" * 5000 + sub.replace("NAME", "a") + "</TextureAtlas>" * 5000)
    write("sparrow_atlas", "utf16-declared.xml", utf16('<?xml version="1.0" encoding="UTF-16"?>' + sample.split("\n", 1)[1]))

    entry = "<key>NAME</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>rotated</key><false/></dict>"
    sample = ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>%s%s</dict>'
              '<key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>\n' %
              (entry.replace("NAME", "a.png"), entry.replace("NAME", "b.png")))
    xml_shapes("atlas_plist", sample, "plist", entry)
    write("atlas_plist", "deep-dicts.xml", "<plist>" + "<dict><key>a</key>" * NEST + "<true/>" + "</dict>" * NEST + "</plist>")
    write("atlas_plist", "deep-arrays.xml", "<plist>" + "<array>" * NEST + "</array>" * NEST + "</plist>")
    write("atlas_plist", "deep-braces.xml", "<plist><dict><key>frames</key><dict><key>a</key><dict><key>frame</key>"
          "<string>" + "{" * NEST + "}" * NEST + "</string></dict></dict></dict></plist>")
    write("atlas_plist", "wild-numbers.xml", "<plist><dict><key>frames</key><dict>%s</dict></dict></plist>" % "".join(
        "<key>f%d</key><dict><key>frame</key><string>{{%s,%s},{%s,%s}}</string><key>offset</key><string>{%s,%s}</string>"
        "<key>sourceSize</key><string>{%s,%s}</string><key>rotated</key><integer>%s</integer>"
        "<key>x</key><real>%s</real></dict>" % ((i,) + (n,) * 10) for i, n in enumerate(HUGE_NUMBERS)))
    write("atlas_plist", "dict-without-values.xml", "<plist><dict>" + "<key>a</key>" * 10_000 + "</dict></plist>")
    write("atlas_plist", "values-without-keys.xml", "<plist><dict>" + "<true/>" * 10_000 + "</dict></plist>")
    write("atlas_plist", "repeated-key.xml", "<plist><dict><key>frames</key><dict>" + entry.replace("NAME", "a") * 5000
          + "</dict></dict></plist>")


# --- save files --------------------------------------------------------------------------------------------------

def save_targets():
    t = "save_format"
    write(t, "deep-arrays.sav", "a1:" * DEEP + "n")
    write(t, "deep-arrays-open.sav", "a1:" * DEEP)
    write(t, "deep-objects.sav", "o1:s1:a" * NEST + "i1;")
    write(t, "deep-maps.sav", "mS1:s1:k" * NEST + "i1;")
    write(t, "ref-self.sav", "a1:r0;")
    write(t, "ref-forward.sav", "a3:r1;r2;a1:r0;")
    write(t, "ref-out-of-range.sav", "a2:r99999999999;r-1;")
    write(t, "ref-chain.sav", "a20000:" + "".join("a1:r%d;" % i for i in range(20_000)))
    write(t, "ref-string-forward.sav", "a2:R5;s1:x")
    write(t, "lying-counts.sav", "a2147483647:i1;")
    write(t, "lying-string.sav", "s999999999999:abc")
    write(t, "negative-counts.sav", "a-1:s-5:abco-3:")
    write(t, "huge-numbers.sav", "a%d:%s" % (len(HUGE_NUMBERS) * 2, "".join("d%s;i%s;" % (n, n) for n in HUGE_NUMBERS)))
    write(t, "long-digits.sav", "d" + "9" * 100_000 + ";")
    write(t, "repeated-field.sav", "o8000:" + "s1:ai1;" * 8_000)
    write(t, "many-fields.sav", "o8000:" + "".join("s%d:k%di1;" % (len("k%d" % i), i) for i in range(8_000)))
    write(t, "header.sav", "LUMENSAVE 1\no1:s1:aOs17:shaders.ColorSwap0:x")
    write(t, "class-names.sav", "a6:" + "".join("Os%d:%s0:" % (len(n), n) for n in
                                                ["flixel.FlxG", "shaders.RGBPalette", "hscriptBase.Parser",
                                                 "states.stages.StageWeek1", "flixel.addons.ui.FlxUISlider",
                                                 "states.PlayState"]))
    sample = "o3:s10:downScrollts9:frameratei60;s5:ratesa3:d1;d0.5;dnan;"
    text_shapes(t, sample, "sav")


# --- Lua values --------------------------------------------------------------------------------------------------

def lua_targets():
    t = "lua_convert"
    # The target runs bytes as a stack program: 0 number, 1 string, 2 table, 3 bool, 4 dup, 5 set, 6 seti, 7 root, 9 drop.
    newtable, seti, setf, root, number = 2, 6, 5, 7, 0
    write(t, "deep-tables.bin", bytes([newtable] * 60 + [seti, 9] * 60) * 60)
    write(t, "self-index.bin", bytes([root, seti, 9] * 1000))
    write(t, "self-keys.bin", bytes([root, root, setf] * 1000))
    write(t, "nested-self.bin", bytes([newtable, root, seti, 9, newtable, 4, 1, seti, 9]) * 400)
    write(t, "special-numbers.bin", bytes(sum(([number, i, number, i, setf] for i in range(13)), [])) * 60)
    write(t, "sparse-keys.bin", bytes(sum(([number, i, seti, 0xFF] for i in range(13)), [])) * 60)
    write(t, "long-strings.bin", bytes([1, 15] + [0] * 15 + [1, 15] + [0xFF] * 15 + [setf]) * 200)
    write(t, "wide-table.bin", bytes([number, 0xF0, 1, 3, ord("a"), ord("b"), 0, setf] * 500))
    write(t, "functions.bin", bytes([8, root, seti, 0x10, 8, 3, 1, setf]) * 500)


# --- zip files ---------------------------------------------------------------------------------------------------

def local_header(name, data, method, crc=None, csize=None, usize=None, flags=0):
    crc = zlib.crc32(b"") if crc is None else crc
    return struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, flags, method, 0, 0, crc,
                       len(data) if csize is None else csize, usize or 0, len(name), 0) + name + data


def central_header(name, method, crc, csize, usize, offset, extra=b""):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0, crc, csize, usize,
                       len(name), len(extra), 0, 0, 0, 0, offset) + name + extra


def end_record(count, cd_size, cd_offset, comment=b"", comment_len=None):
    return struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, cd_size, cd_offset,
                       len(comment) if comment_len is None else comment_len) + comment


def deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def make_zip(entries, count=None, cd_offset=None, comment=b"", comment_len=None):
    """entries: (name, stored bytes, method, crc, csize, usize) with None meaning the honest value."""
    body, central = b"", b""
    for name, stored, method, crc, csize, usize, plain in entries:
        crc = zlib.crc32(plain) if crc is None else crc
        csize = len(stored) if csize is None else csize
        usize = len(plain) if usize is None else usize
        offset = len(body)
        body += local_header(name, stored, method, crc, csize, usize)
        central += central_header(name, method, crc, csize, usize, offset)
    return body + central + end_record(len(entries) if count is None else count, len(central),
                                       len(body) if cd_offset is None else cd_offset, comment, comment_len)


def entry(name, plain, method=8, crc=None, csize=None, usize=None):
    stored = deflate(plain) if method == 8 else plain
    return (name, stored, method, crc, csize, usize, plain)


def zip_targets():
    t = "atlas_zip"
    animation = ATLAS_ANIMATION.encode()
    write(t, "bomb-64m.zip", make_zip([entry(b"Animation.json", b"\0" * (64 << 20))]))
    layered = make_zip([entry(b"inner%d.zip" % i, make_zip([entry(b"z", b"\0" * (8 << 20))])) for i in range(8)])
    write(t, "bomb-nested.zip", make_zip([entry(b"outer.zip", layered)]))
    write(t, "bomb-many.zip", make_zip([entry(b"f%d" % i, b"\0" * (4 << 20)) for i in range(40)]))
    write(t, "lying-usize-big.zip", make_zip([entry(b"Animation.json", animation, usize=0xFFFFFFFF)]))
    write(t, "lying-usize-small.zip", make_zip([entry(b"Animation.json", animation, usize=3)]))
    write(t, "lying-csize-big.zip", make_zip([entry(b"Animation.json", animation, csize=0xFFFFFFF0)]))
    write(t, "lying-csize-stored.zip", make_zip([entry(b"a", b"abc" * 100, method=0, csize=0x7FFFFFFF)]))
    write(t, "lying-crc.zip", make_zip([entry(b"Animation.json", animation, crc=0xDEADBEEF)]))
    write(t, "lying-method.zip", make_zip([entry(b"a", animation, method=0)[:2] + (99, None, None, None, animation)]))
    write(t, "stored-says-deflate.zip", make_zip([(b"a", animation, 8, None, None, None, animation)]))
    write(t, "lying-count.zip", make_zip([entry(b"a", animation)], count=65535))
    write(t, "lying-cd-offset.zip", make_zip([entry(b"a", animation)], cd_offset=0x7FFFFFFF))
    write(t, "lying-comment.zip", make_zip([entry(b"a", animation)], comment_len=65535))
    write(t, "long-comment.zip", make_zip([entry(b"a", animation)], comment=b"PK\x05\x06" * 16000))
    write(t, "long-name.zip", make_zip([entry(b"n" * 65535, animation)]))
    write(t, "empty-name.zip", make_zip([entry(b"", animation), entry(b"/", b""), entry(b"../../etc/passwd", b"x")]))
    write(t, "repeated-name.zip", make_zip([entry(b"Animation.json", animation) for _ in range(500)]))
    write(t, "many-entries.zip", make_zip([entry(b"e%d" % i, b"", method=0) for i in range(5_000)]))
    # Every central entry points at the same local file: a small file with a large unpacked total.
    one = entry(b"a", b"\0" * (1 << 20))
    body = local_header(b"a", one[1], 8, zlib.crc32(one[6]), len(one[1]), 1 << 20)
    central = b"".join(central_header(b"a%d" % i, 8, zlib.crc32(one[6]), len(one[1]), 1 << 20, 0) for i in range(5000))
    write(t, "overlapping.zip", body + central + end_record(5000, len(central), len(body)))
    # A central entry pointing into the central directory itself.
    c = central_header(b"self", 0, 0, 46, 46, 0)
    write(t, "self-pointing.zip", c + end_record(1, len(c), 0))
    good = make_zip([entry(b"Animation.json", animation), entry(b"spritemap1.json", PACKER.encode())])
    for cut in (4, 30, len(good) // 2, len(good) - 22, len(good) - 1):
        write(t, "truncated-%d.zip" % cut, good[:cut])
    write(t, "only-end.zip", end_record(3, 1000, 0))
    write(t, "zip64-marker.zip", make_zip([entry(b"a", animation, csize=0xFFFFFFFF, usize=0xFFFFFFFF)], count=0xFFFF,
                                          cd_offset=0xFFFFFFFF))
    write(t, "bad-deflate.zip", make_zip([(b"a", b"\xff" * 200, 8, None, None, 1000, b"")]))
    write(t, "deflate-endless.zip", make_zip([(b"a", b"\x00\x00\x00\xff\xff" * 5000, 8, 0, None, 10, b"")]))
    write(t, "nul-names.zip", make_zip([entry(b"Anim\0ation.json", animation), entry(b"\0", b"")]))
    write(t, "bom-prefixed.zip", BOM8 + good)


# --- pictures ----------------------------------------------------------------------------------------------------

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png_header(width, height, depth=8, colour=2, interlace=0):
    return PNG_SIGNATURE + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace))


def png(width, height, rows, depth=8, colour=2, interlace=0, before=b"", after=b""):
    """A whole picture of the given filtered rows, `before` and `after` its image data."""
    return (png_header(width, height, depth, colour, interlace) + before + png_chunk(b"IDAT", zlib.compress(rows, 9)) + after +
            png_chunk(b"IEND", b""))


def picture_targets():
    t = "picture_decode"
    # Other formats under a picture's name: none of them reaches a decoder.
    write(t, "pnm-16-bit.png", b"P6\n1000 1000\n65535\n")
    write(t, "jpeg-short-table.png", bytes.fromhex("ffd8ffc4000500ff3f"))
    write(t, "pnm-huge-number.png", b"P5\n99999999999999999999 1\n255\n")
    write(t, "gif.png", b"GIF89a\x01\x00\x01\x00\x00\x00\x00;")
    write(t, "bmp.png", b"BM" + struct.pack("<IHHIIiiHHIIiiII", 58, 0, 0, 54, 40, 1, 1, 1, 24, 0, 4, 0, 0, 0, 0) + b"\0\0\xff\0")
    write(t, "signature-cut.png", PNG_SIGNATURE[:6])
    # Chunks that claim 2 GB after the header, of every kind a reader might keep.
    for kind in (b"tEXt", b"zTXt", b"iTXt", b"sPLT", b"pCAL", b"sCAL", b"iCCP", b"eXIf", b"zzZz"):
        write(t, "claims-2g-%s.png" % kind.decode(), png_header(16, 16) + struct.pack(">I", 0x7FFFFFFF) + kind)
    # A header of 8192 x 8192 over the data of two rows.
    two_rows = b"\0" * (2 * (1 + 8192 * 3))
    for interlace in (0, 1):
        write(t, "header-larger-than-data-%d.png" % interlace,
              png_header(8192, 8192, interlace=interlace) + png_chunk(b"IDAT", zlib.compress(two_rows, 9)) + png_chunk(b"IEND", b""))
    rgb = b"".join(b"\0" + bytes(v for x in range(8) for v in (x * 30, y * 30, 90)) for y in range(8))
    good = png(8, 8, rgb)
    pixels = good[:-12]
    write(t, "good-rgb.png", good)
    # Damage after the pixels only: the picture still shows.
    write(t, "after-no-end.png", pixels)
    write(t, "after-bad-end-checksum.png", good[:-1] + bytes([good[-1] ^ 1]))
    write(t, "after-text-cut.png", pixels + struct.pack(">I", 100) + b"tEXtComment\0cut")
    write(t, "after-claims-2g.png", pixels + struct.pack(">I", 0x7FFFFFFF) + b"tEXt")
    write(t, "after-extra-data.png", pixels + png_chunk(b"IDAT", b"\x5a" * 20) + good[-12:])
    # The image data cut short, its checksum wrong, or spread over chunks of one byte.
    write(t, "cut-in-data.png", good[:len(good) // 2])
    write(t, "data-checksum.png", good[:-16] + bytes([good[-16] ^ 1]) + good[-15:])
    write(t, "data-in-single-bytes.png",
          png_header(8, 8) + b"".join(png_chunk(b"IDAT", bytes([b])) for b in zlib.compress(rgb, 9)) + png_chunk(b"IEND", b""))
    # Every colour type and depth, interlaced or not, with what each may carry.
    palette = png_chunk(b"PLTE", bytes(range(48))) + png_chunk(b"tRNS", bytes([0, 128, 255]))
    grey1 = b"".join(b"\0" + bytes([0b10110010]) for _ in range(8))
    write(t, "palette-transparent.png", png(8, 8, b"".join(b"\0" + bytes(range(y, y + 8)) for y in range(8)), colour=3, before=palette))
    write(t, "palette-index-past-end.png", png(8, 8, b"".join(b"\0" + bytes([255] * 8) for _ in range(8)), colour=3, before=palette))
    write(t, "palette-missing.png", png(8, 8, b"".join(b"\0" + bytes(8) for _ in range(8)), colour=3))
    write(t, "grey-1-bit-interlaced.png", png(8, 8, grey1 * 2, depth=1, colour=0, interlace=1))
    write(t, "rgba-16-bit.png", png(2, 2, b"".join(b"\0" + bytes(range(16)) for _ in range(2)), depth=16, colour=6,
                                     before=png_chunk(b"gAMA", struct.pack(">I", 100000)) + png_chunk(b"sRGB", b"\0")))
    write(t, "grey-alpha-interlaced.png", png(3, 5, b"\0" * 64, colour=4, interlace=1))
    write(t, "depth-3.png", png(8, 8, rgb, depth=3))
    write(t, "colour-type-5.png", png(8, 8, rgb, colour=5))
    write(t, "width-0.png", png(0, 8, rgb))
    write(t, "side-past-limit.png", png_header(16385, 1) + png_chunk(b"IEND", b""))
    write(t, "filter-type-9.png", png(8, 8, b"\x09" + rgb[1:]))


def main():
    json_targets()
    text_targets()
    script_targets()
    shader_targets()
    xml_targets()
    save_targets()
    lua_targets()
    zip_targets()
    picture_targets()


if __name__ == "__main__":
    main()
