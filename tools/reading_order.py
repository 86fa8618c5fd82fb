"""Which reading of a Chinese character or word a learner meets most, so that it comes first: for characters, how
often each reading is read (Unihan's kHanyuPinlu counts); for words, the reading the npm package pinyin-pro gives
a word it lists, then the readings whose syllables are read most often. Without these sources the readings keep
the order they come in."""

import re
import unicodedata

from cedict_source import fits_code_page

_TONE_MARK = re.compile("[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ]")
_TONE_ACCENTS = "\u0300\u0301\u0304\u030c"
# The share a reading that the counts do not name gets: half a reading, so that it never outweighs a counted one.
_UNCOUNTED = 0.5


def _without_tone(syllable):
    plain = "".join(c for c in unicodedata.normalize("NFD", syllable) if c not in _TONE_ACCENTS)
    return unicodedata.normalize("NFC", plain)


def _is_neutral_form_of(said, written):
    """True when written is said with some syllables in the neutral tone (好处 hǎo chu for hǎo chù)."""
    said, written = said.split(), written.split()
    return len(said) == len(written) and said != written and all(
        s == w or (not _TONE_MARK.search(w) and _without_tone(s) == w) for s, w in zip(said, written))


class ReadingOrder:
    """counts: character -> {reading: how often it is read}; pinyin_pro: a pinyin_pro.PinyinPro."""

    def __init__(self, counts=None, pinyin_pro=None):
        self.counts = counts or {}
        self.pinyin_pro = pinyin_pro

    def _share(self, ch, reading):
        counts = self.counts.get(ch)
        if not counts:
            return 1.0
        return counts.get(reading, _UNCOUNTED) / sum(counts.values())

    def of_character(self, ch, readings):
        """readings with those the counts know commonest first and the others after them in their order; when the
        counts lack the first of them (佛 fó), they miss a main reading and the readings keep their order."""
        counts = self.counts.get(ch, {})
        if not readings or readings[0] not in counts:
            return list(readings)
        return sorted(readings, key=lambda r: -counts.get(r, 0))

    def of_word(self, word, readings):
        """readings commonest first: the one pinyin-pro gives where its lists know the word, then by how often their
        syllables are read, then pinyin-pro's reading from its characters, then in their order. Where the readings
        differ, pinyin-pro's reading joins them when they hold it only with syllables in the neutral tone (好处 hǎo
        chù beside hǎo chu and hǎo chǔ); a word with one reading keeps it alone (意思 yì si)."""
        readings = list(readings)
        said = self.pinyin_pro.reading_of(word) if self.pinyin_pro else None
        if said and len(readings) > 1:
            spoken = " ".join(syllable for syllable, _ in said)
            if (spoken not in readings and fits_code_page(spoken)
                    and any(_is_neutral_form_of(spoken, r) for r in readings)):
                readings.append(spoken)

        def agrees(syllables, listed):
            return said is not None and len(said) == len(syllables) and all(
                s == theirs for s, (theirs, from_list) in zip(syllables, said) if from_list == listed)

        def rank(reading):
            syllables = reading.split()
            score = 1.0
            for ch, syllable in zip(word, syllables):
                score *= self._share(ch, syllable)
            return (-agrees(syllables, True), -score, -agrees(syllables, False))

        return sorted(readings, key=rank)
