"""The readings of the npm package pinyin-pro (its data files dist/esm/data/dict1.mjs to dict5.mjs): every
character's readings, its default first, and the words whose reading is not the one their characters' defaults
give (银行 yín háng). Read as text, without running the package."""

import re
import tarfile
from pathlib import Path

_CHARACTER_FILE = "package/dist/esm/data/dict1.mjs"
_WORD_FILES = [f"package/dist/esm/data/dict{n}.mjs" for n in range(2, 6)]
_READINGS_KEY = re.compile(r"^\s+(?:'([^']+)'|([^\s':]+)): \[(.*)$")
_QUOTED_CHARACTER = re.compile(r"'(.)'")
_WORD_ROW = re.compile(r"""^\s+['"]?([^\s'":]+)['"]?: ['"]([^'"]+)['"],?$""")


class PinyinPro:
    """characters: character -> its readings, the default first; words: word -> its reading."""

    def __init__(self, characters=None, words=None):
        self.characters = characters or {}
        self.words = words or {}

    def __bool__(self):
        return bool(self.characters)

    def reading_of(self, word):
        """The package's reading of word as a list of (syllable, from a word of its lists) by the longest words
        first, or None when a character has no reading there."""
        syllables, at = [], 0
        while at < len(word):
            for length in range(min(5, len(word) - at), 1, -1):
                known = self.words.get(word[at:at + length])
                if known and len(known.split()) == length:
                    syllables += [(s, True) for s in known.split()]
                    at += length
                    break
            else:
                readings = self.characters.get(word[at])
                if not readings:
                    return None
                syllables.append((readings[0], False))
                at += 1
        return syllables


def _character_readings(text):
    readings, current = {}, None
    for line in text.splitlines():
        key = _READINGS_KEY.match(line)
        if key:
            current = (key.group(1) or key.group(2)).split()
            line = key.group(3)
        elif current is None:
            continue
        for ch in _QUOTED_CHARACTER.findall(line):
            readings[ch] = current
        if "]" in line:
            current = None
    return readings


def _word_readings(text):
    words = {}
    for line in text.splitlines():
        row = _WORD_ROW.match(line)
        if row:
            words[row.group(1)] = row.group(2)
    return words


def load_pinyin_pro(path):
    """The package's readings from its npm tarball; empty when there is none."""
    if not path or not Path(path).is_file():
        return PinyinPro()
    with tarfile.open(path) as archive:
        def text(name):
            return archive.extractfile(name).read().decode("utf-8")
        words = {}
        for name in _WORD_FILES:
            words.update(_word_readings(text(name)))
        return PinyinPro(_character_readings(text(_CHARACTER_FILE)), words)
