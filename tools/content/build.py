"""Runs the content generators in order (or only those named on the command line)."""
import importlib
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))

ORDER = ["fonts", "sfx", "notes", "hud", "characters", "atlas_character", "stages", "song", "video", "alphabet", "menus", "extras"]


def main(argv):
    names = argv or ORDER
    for n in names:
        if n not in ORDER:
            sys.exit("unknown generator %r (known: %s)" % (n, ", ".join(ORDER)))
    for n in names:
        t = time.time()
        importlib.import_module(n).build()
        print("%-12s %6.1f s" % (n, time.time() - t), flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
