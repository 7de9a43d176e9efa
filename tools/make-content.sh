#!/usr/bin/env bash
# Regenerates the game's own content under assets/ (fonts, sounds, music,
# pictures, sheets, characters, stages, the song and its chart, the video).
# Deterministic: running it twice gives the same files.
#   tools/make-content.sh            everything
#   tools/make-content.sh sfx notes  only the named generators
# Needs Debian's python3 with python3-pil and python3-numpy, vorbis-tools,
# ffmpeg and the font packages listed in tools/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
/usr/bin/python3 tools/content/build.py "$@"
/usr/bin/python3 tools/content/check_content.py
