"""Content-side check: every file the game loads by name exists under assets/,
every sheet's XML is well formed and inside its image, every frame prefix the
code plays is present, and the JSON files parse and point at real files.
Exit status 1 lists what is missing."""
import json
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(__file__))
from manifest import FILES, PREFIXES, CHARACTERS, STAGES  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
problems = []
MAX_TEXTURE = 8192  # the smallest texture limit of the GL drivers the game runs on


def exists(rel):
    return os.path.isfile(os.path.join(ROOT, rel))


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def sheet_names(xml_rel):
    """Frame names of a TextureAtlas XML, after checking it against its image."""
    path = os.path.join(ROOT, xml_rel)
    try:
        tree = ET.parse(path)
    except (ET.ParseError, OSError) as e:
        problems.append("%s: %s" % (xml_rel, e))
        return []
    root = tree.getroot()
    img = os.path.join(os.path.dirname(path), root.get("imagePath", ""))
    size = png_size(img) if os.path.isfile(img) else None
    if size is None:
        problems.append("%s: image %s missing or not a PNG" % (xml_rel, root.get("imagePath")))
    elif max(size) > MAX_TEXTURE:
        problems.append("%s: %d x %d is larger than a %d texture" % (xml_rel, size[0], size[1], MAX_TEXTURE))
    names = []
    for st in root.iter("SubTexture"):
        n = st.get("name")
        x, y, w, h = (int(st.get(k)) for k in ("x", "y", "width", "height"))
        if size and (x < 0 or y < 0 or x + w > size[0] or y + h > size[1]):
            problems.append("%s: frame %s lies outside the image" % (xml_rel, n))
        names.append(n)
    return names


def check_atlas_character(rel, ch, atlas_rel, anims):
    """An animation-atlas character: every animation names a symbol, every piece a symbol
    shows is on the sprite map, and every nested symbol exists."""
    atlas = load_json(atlas_rel)
    page = load_json(os.path.join(os.path.dirname(atlas_rel), "spritemap1.json"))
    if atlas is None or page is None:
        return
    symbols = {s["SN"]: s for s in atlas.get("SD", {}).get("S", [])}
    symbols[atlas["AN"]["SN"]] = atlas["AN"]
    pieces = {s["SPRITE"]["name"] for s in page["ATLAS"]["SPRITES"]}
    have = {a["anim"] for a in ch.get("animations", [])}
    for a in anims:
        if a not in have:
            problems.append("%s: animation %r missing" % (rel, a))
    for a in ch.get("animations", []):
        if not any(name.startswith(a["name"]) for name in symbols):
            problems.append("%s: no symbol for %r" % (rel, a["name"]))
    for name, s in symbols.items():
        for layer in s["TL"]["L"]:
            for f in layer.get("FR", []):
                for e in f.get("E", []):
                    if "SI" in e and e["SI"]["SN"] not in symbols:
                        problems.append("%s: symbol %r shows a missing symbol %r" % (atlas_rel, name, e["SI"]["SN"]))
                    if "ASI" in e and e["ASI"]["N"] not in pieces:
                        problems.append("%s: symbol %r shows a missing piece %r" % (atlas_rel, name, e["ASI"]["N"]))


def check_files():
    for rel in FILES:
        if not exists(rel):
            problems.append("missing " + rel)
        elif rel.endswith(".ogg"):
            with open(os.path.join(ROOT, rel), "rb") as f:
                if f.read(4) != b"OggS":
                    problems.append(rel + " is not an Ogg file")
        elif rel.endswith(".png") and png_size(os.path.join(ROOT, rel)) is None:
            problems.append(rel + " is not a PNG")


def check_prefixes():
    for xml_rel, prefixes in PREFIXES.items():
        if not exists(xml_rel):
            problems.append("missing " + xml_rel)
            continue
        names = sheet_names(xml_rel)
        for p in prefixes:
            if not any(n.startswith(p) for n in names):
                problems.append("%s: no frame starts with %r" % (xml_rel, p))


def load_json(rel):
    try:
        with open(os.path.join(ROOT, rel), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        problems.append("%s: %s" % (rel, e))
        return None


def check_characters():
    for name, anims in CHARACTERS.items():
        rel = "shared/characters/%s.json" % name
        ch = load_json(rel)
        if ch is None:
            continue
        image = ch.get("image", "")
        xml_rel = "shared/images/%s.xml" % image
        atlas_rel = "shared/images/%s/Animation.json" % image
        if exists(atlas_rel):
            check_atlas_character(rel, ch, atlas_rel, anims)
            continue
        if not exists(xml_rel):
            problems.append("%s: sheet %s missing" % (rel, xml_rel))
            continue
        names = sheet_names(xml_rel)
        have = {a["anim"] for a in ch.get("animations", [])}
        for a in anims:
            if a not in have:
                problems.append("%s: animation %r missing" % (rel, a))
        for a in ch.get("animations", []):
            frames = [n for n in names if n.startswith(a["name"])]
            if not frames:
                problems.append("%s: prefix %r of %r has no frames" % (rel, a["name"], a["anim"]))
            for i in a.get("indices", []):
                if i >= len(frames):
                    problems.append("%s: index %d of %r past its %d frames" % (rel, i, a["anim"], len(frames)))
        icon = ch.get("healthicon", "")
        if not (exists("shared/images/icons/%s.png" % icon) or exists("shared/images/icons/icon-%s.png" % icon)):
            problems.append("%s: icon %r missing" % (rel, icon))


def check_stages():
    for name, images in STAGES.items():
        load_json("shared/stages/%s.json" % name)
        for img in images:
            if not exists("shared/images/%s.png" % img):
                problems.append("stage %s: image %s missing" % (name, img))


def check_json_sheets():
    """Menu characters and dialogue portraits name their sheet and prefixes in JSON."""
    for folder, keys, loop in (("menucharacters", ("idle_anim", "confirm_anim"), None),
                               ("dialogue", None, ("loop_name", "idle_name"))):
        d = os.path.join(ROOT, "shared", "images", folder)
        if not os.path.isdir(d):
            continue
        for fn in sorted(os.listdir(d)):
            if not fn.endswith(".json"):
                continue
            rel = "shared/images/%s/%s" % (folder, fn)
            data = load_json(rel)
            if data is None:
                continue
            xml_rel = "shared/images/%s/%s.xml" % (folder, data.get("image", ""))
            if not exists(xml_rel):
                problems.append("%s: sheet %s missing" % (rel, xml_rel))
                continue
            names = sheet_names(xml_rel)
            wanted = [data.get(k, "") for k in keys] if keys else [a.get(k, "") for a in data.get("animations", []) for k in loop]
            for w in wanted:
                if w and not any(n.startswith(w) for n in names):
                    problems.append("%s: prefix %r has no frames" % (rel, w))


def main():
    check_files()
    check_json_sheets()
    check_prefixes()
    check_characters()
    check_stages()
    if problems:
        print("content check: %d problem(s)" % len(problems))
        for p in problems:
            print("  " + p)
        sys.exit(1)
    print("content check: %d files, %d sheets, %d characters, %d stages: all present"
          % (len(FILES), len(PREFIXES), len(CHARACTERS), len(STAGES)))


if __name__ == "__main__":
    main()
