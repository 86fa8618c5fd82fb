"""How common Chinese words are, from the word list of the jieba segmenter (Debian's python3-jieba ships it as
jieba/dict.txt: one word a line, its count in jieba's corpus, its part of speech)."""

import collections
from pathlib import Path

JIEBA_DICTIONARY = "/usr/lib/python3/dist-packages/jieba/dict.txt"


class WordCounts(collections.Counter):
    """Word -> count in the segmenter's corpus."""


def load_word_counts(path=JIEBA_DICTIONARY):
    """The counts of the list at path; empty when it is not there (every word then counts as unknown)."""
    counts = WordCounts()
    if not path or not Path(path).is_file():
        return counts
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        parts = line.split(" ")
        if len(parts) >= 2 and parts[1].isdigit() and int(parts[1]) > counts[parts[0]]:
            counts[parts[0]] = int(parts[1])
    return counts


_LEVEL_ONE_LEAD_BYTES = range(0xB0, 0xD8)  # GB 2312 rows 16 to 55: the 3,755 common characters
_GB2312_LEAD_BYTES = range(0xB0, 0xF8)  # rows 16 to 87: all 6,763 characters


def _gb2312_lead_byte(ch):
    try:
        encoded = ch.encode("gb2312")
    except UnicodeEncodeError:
        return None
    return encoded[0] if len(encoded) == 2 else None


def is_common_character(ch):
    """One of the 3,755 characters of GB 2312's first level."""
    return _gb2312_lead_byte(ch) in _LEVEL_ONE_LEAD_BYTES


def gb2312_characters():
    """The 6,763 Chinese characters of GB 2312, in code order."""
    out = []
    for lead in _GB2312_LEAD_BYTES:
        for trail in range(0xA1, 0xFF):
            try:
                out.append(bytes([lead, trail]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return out
