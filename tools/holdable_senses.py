"""What of an English sense of CC-CEDICT code page 936 can hold: a sense whose note, example or spelling holds a
character outside it keeps the rest (爻: "the solid and broken lines of the eight trigrams 八卦[ba1 gua4], e.g. ☶"
keeps everything before its example)."""

import re

from cedict_source import fits_code_page

# "traditional|simplified" spellings of one word.
_SPELLINGS = re.compile(r"([^\s|\[\]();,]+)\|([^\s|\[\]();,]+)")
# A note in brackets without brackets inside it, with the blank before it.
_NOTE = re.compile(r"\s*\([^()]*\)")
# An example closing a part: ", e.g. ☶", ": ䷨".
_EXAMPLE = re.compile(r"(?:,?\s*\be\.g\.|:)\s*[^:]*$")


def _one_spelling(match):
    simplified, traditional = match.group(2), match.group(1)
    return next((s for s in (simplified, traditional) if fits_code_page(s)), match.group(0))


def _holdable_part(part):
    part = _SPELLINGS.sub(_one_spelling, part)
    while not fits_code_page(part):
        note = next((m for m in _NOTE.finditer(part) if not fits_code_page(m.group(0))), None)
        if note is None:
            break
        part = (part[:note.start()] + part[note.end():]).strip()
    if not fits_code_page(part):
        example = _EXAMPLE.search(part)
        if example and fits_code_page(part[:example.start()]):
            part = part[:example.start()].rstrip()
    return part if fits_code_page(part) else ""


def holdable_sense(sense):
    """sense with the parts code page 936 cannot hold left out: of a word's two spellings the one it holds, a note
    in brackets or a closing example that holds what it cannot; a part between semicolons that still holds such a
    character goes as a whole. "" when nothing is left."""
    if fits_code_page(sense):
        return sense
    parts = [_holdable_part(part) for part in sense.split("; ")]
    return "; ".join(part for part in parts if part)
