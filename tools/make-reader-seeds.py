#!/usr/bin/env python3
"""Writes the fuzz seeds of the zip and property-list readers that are made by a zip writer
other than our tests' own: bytes after the end record, stored entries written to a stream,
and a ZIP64 archive. Run from the repository root; the files land in fuzz/corpus/."""
import io
import pathlib
import zipfile

ZIPS = pathlib.Path("fuzz/corpus/atlas_zip")
PLISTS = pathlib.Path("fuzz/corpus/atlas_plist")
ENTRIES = [("Animation.json", b'{"AN":{"N":"x","SN":"x","TL":{"L":[]}}}'), ("spritemap1.png", bytes(range(256)) * 2)]


class Stream(io.RawIOBase):
    """A sink that cannot seek, so the writer defers every size to a data descriptor."""

    def __init__(self):
        self.data = bytearray()

    def writable(self):
        return True

    def write(self, b):
        self.data += b
        return len(b)


def archive(target, method, zip64=False):
    with zipfile.ZipFile(target, "w", method) as z:
        for name, data in ENTRIES:
            with z.open(name, "w", force_zip64=zip64) as entry:
                entry.write(data)


def main():
    plain = io.BytesIO()
    archive(plain, zipfile.ZIP_DEFLATED)
    (ZIPS / "readers-trailing-bytes.zip").write_bytes(plain.getvalue() + b"\0" * 16 + b"signature block")
    streamed = Stream()
    archive(streamed, zipfile.ZIP_STORED)
    (ZIPS / "readers-streamed-trailing.zip").write_bytes(bytes(streamed.data) + b"\0" * 32)
    deep = io.BytesIO()
    archive(deep, zipfile.ZIP_STORED, zip64=True)
    (ZIPS / "readers-zip64.zip").write_bytes(deep.getvalue())

    frame = ("<key>walk/0001</key><dict><key>textureRect</key><string>{{0,0},{10,6}}</string>"
             "<key>spriteOffset</key><string>{1,3}</string><key>spriteSourceSize</key><string>{16,16}</string>"
             "<key>spriteSize</key><string>{10,6}</string><key>textureRotated</key><false/></dict>")
    numbers = ("<key>walk/0002</key><dict><key>x</key><integer>10</integer><key>y</key><integer>0</integer>"
               "<key>width</key><integer>10</integer><key>height</key><integer>6</integer><key>offsetX</key><real>1</real>"
               "<key>offsetY</key><real>3</real><key>originalWidth</key><integer>16</integer>"
               "<key>originalHeight</key><integer>16</integer></dict>")
    for name, frames, metadata in [
        ("readers-trimmed-texturefilename.plist", frame,
         "<key>format</key><integer>3</integer><key>realTextureFileName</key><string>walk.png</string>"
         "<key>textureFileName</key><string>walk.png</string>"),
        ("readers-format0.plist", numbers, "<key>format</key><integer>0</integer><key>textureFileName</key><string>walk.png</string>"),
        ("readers-no-picture.plist", frame, "<key>format</key><integer>3</integer><key>size</key><string>{64,64}</string>"),
    ]:
        (PLISTS / name).write_text('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict><key>frames</key><dict>' + frames +
                                   "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>\n")


if __name__ == "__main__":
    main()
