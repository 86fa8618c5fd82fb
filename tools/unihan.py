"""Readings and English definitions of Chinese characters from the Unihan database (Debian's unicode-data ships its
Unihan_Readings.txt, compressed with bzip2): what the character dictionary and the pinyin table take for the
characters that CC-CEDICT has no entry for, and how often each reading of a common character is read."""

import bz2
import re
from pathlib import Path

UNIHAN_READINGS = "/usr/share/unicode/Unihan_Readings.txt.bz2"


def _fields(path, wanted_fields):
    """(character, field, value) of every line of the database at path whose field is one of wanted_fields."""
    opener = bz2.open if str(path).endswith(".bz2") else open
    with opener(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            code, _, rest = line.partition("\t")
            field, _, value = rest.rstrip("\n").partition("\t")
            if field in wanted_fields and code.startswith("U+"):
                yield chr(int(code[2:], 16)), field, value


def readings_and_definitions(characters, path=UNIHAN_READINGS):
    """Character -> (its Mandarin readings, its English definition or '') for those of characters the database
    gives a Mandarin reading; empty when the database is not there."""
    if not path or not Path(path).is_file():
        return {}
    wanted = set(characters)
    readings, definitions = {}, {}
    for ch, field, value in _fields(path, ("kMandarin", "kDefinition")):
        if ch not in wanted:
            continue
        if field == "kMandarin":
            readings[ch] = value.split()
        else:
            definitions[ch] = value
    return {ch: (found, definitions.get(ch, "")) for ch, found in readings.items()}


_COUNTED_READING = re.compile(r"^(\S+)\((\d+)\)$")


def reading_counts(path=UNIHAN_READINGS):
    """Character -> {reading: how often it is read so} of the database's kHanyuPinlu field (counted in a corpus of
    modern Chinese, for about 3,800 common characters); empty when the database is not there."""
    if not path or not Path(path).is_file():
        return {}
    counts = {}
    for ch, _, value in _fields(path, ("kHanyuPinlu",)):
        found = [_COUNTED_READING.match(part) for part in value.split()]
        counts[ch] = {match.group(1): int(match.group(2)) for match in found if match}
    return counts
