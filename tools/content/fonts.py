"""Fonts: free fonts from Debian's font packages under the names the game
loads, each with its package's licence text beside it.

  assets/fonts/lefont.ttf   Bebas Neue Bold         (fonts-bebas-neue)
  assets/fonts/round.ttf    Liberation Sans Bold    (fonts-liberation2)
  assets/fonts/pixel.otf    FreeSans Bold           (fonts-freefont-otf)
  assets/fonts/mono.ttf     DejaVu Sans Mono        (fonts-dejavu-core)
"""
import shutil

from common import out

FONTS = [
    # A narrow face: the stage's lyric words stand at fixed places, a letter's width apart.
    ("lefont.ttf", "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf", "fonts-bebas-neue"),
    ("round.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", "fonts-liberation2"),
    ("pixel.otf", "/usr/share/fonts/opentype/freefont/FreeSansBold.otf", "fonts-freefont-otf"),
    ("mono.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "fonts-dejavu-core"),
]

# Paths other generators use to draw text in pictures.
BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
ROUND = FONTS[1][1]
HEAVY = FONTS[2][1]
MONO = FONTS[3][1]


def build():
    seen = set()
    for name, src, pkg in FONTS:
        shutil.copyfile(src, out("fonts", name))
        if pkg not in seen:
            seen.add(pkg)
            shutil.copyfile("/usr/share/doc/%s/copyright" % pkg, out("fonts", "LICENSE-%s.txt" % pkg))


if __name__ == "__main__":
    build()
