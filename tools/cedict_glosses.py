"""What CC-CEDICT says of a Chinese word in English, read backwards to put a usual sense of an English word first:
which Chinese words gloss an English word plainly ("套房": "suite; apartment; flat"; "微笑": "to smile"), and which
English words a Chinese word's senses name at all. A sense of a marked register is no plain gloss (听: "smile
(archaic)"), nor is a longer phrase ("facial features")."""

import collections
import re

from cedict_source import is_chinese_word, senses_of

_REMARK = re.compile(r"\([^()]*\)")
# A remark of a register: in front it marks the whole sense ("(literary) to smile"), behind only its part.
_MARKED_REGISTER = re.compile(
    r"\((?:literary|archaic|old|classical|dialect|Tw|HK|Cantonese|slang|Internet slang|coll\.|fig\.|lit\.|derog\.|"
    r"vulgar|jocular|idiom|TCM|Buddhism|Daoism|old variant|variant|obsolete|neologism)[),\s]")
_PLAIN_GLOSS = re.compile(r"^(?:to )?([A-Za-z][A-Za-z'-]*)$")
_ENGLISH_WORD = re.compile(r"[A-Za-z][A-Za-z'-]*")
# What a sense of ECDICT adds to a Chinese word: a note in brackets, the 的 of an adjective, the 地 of an adverb.
_BRACKETED = re.compile(r"[(（【<《][^()（）【】<>《》]*[)）】>》]")
_SUFFIXES = ("的", "地")


def plain_glosses(sense):
    """The single English words a sense of CC-CEDICT gives plainly, lower-cased: each part between semicolons that
    is one word or "to" and one word once its remarks in brackets are taken out."""
    if _MARKED_REGISTER.match(sense):
        return []
    found = []
    for part in sense.split(";"):
        if _MARKED_REGISTER.search(part):
            continue
        match = _PLAIN_GLOSS.match(" ".join(_REMARK.sub(" ", part).split()))
        if match:
            found.append(match.group(1).lower())
    return found


def chinese_words(sense):
    """The Chinese words a sense of ECDICT may be: itself without its notes, and without its 的 or 地."""
    plain = _BRACKETED.sub("", sense).strip()
    return [plain, plain[:-1]] if plain[-1:] in _SUFFIXES and len(plain) > 1 else [plain]


def _names(english_words, word):
    """Whether english_words hold word, a form of it in -s, -ed or -ing ("hunting" for hunt), or the adjective of
    an adverb in -ly ("complete" for completely, "happy" for happily)."""
    related = {word, word + "s", word + "ed", word + "ing"}
    if word.endswith("ly"):
        related |= {word[:-2], word[:-3] + "y"}
    return bool(related & english_words)


class WordGlosses(collections.namedtuple("WordGlosses", "source word")):
    """What Glosses (source) tell of one English word's senses."""
    __slots__ = ()

    def usual_first(self, senses, part=None):
        return self.source.usual_first(self.word, senses, part)

    def names(self, sense):
        return self.source.names(self.word, sense)

    def glosses(self, sense):
        return self.source.glosses(self.word, sense)


class Glosses:
    """The plain glosses of CC-CEDICT's entries (lists of [traditional, simplified, pinyin, senses, ...]), how
    common each Chinese word is (chinese_frequency.WordCounts) and which English words have a single sense in a part
    of speech (single_senses: (word, WordNet's part of speech n v a r))."""

    def __init__(self, entries, word_counts, single_senses=frozenset()):
        self.word_counts, self.single_senses = word_counts, single_senses
        self._plain, self._named = collections.defaultdict(set), collections.defaultdict(set)
        for entry in entries:
            if is_chinese_word(entry[1]):
                for sense in senses_of(entry):
                    self._named[entry[1]].update(word.lower() for word in _ENGLISH_WORD.findall(sense))
                    for gloss in plain_glosses(sense):
                        self._plain[gloss].add(entry[1])

    def of(self, word):
        return WordGlosses(self, word)

    def names(self, word, sense):
        """Whether a sense of ECDICT is a Chinese word whose senses in CC-CEDICT name English word."""
        return any(_names(self._named.get(chinese, set()), word.lower()) for chinese in chinese_words(sense))

    def glosses(self, word, sense):
        """Whether a sense of ECDICT is a Chinese word that glosses English word plainly."""
        glossing = self._plain.get(word.lower(), ())
        return any(chinese in glossing for chinese in chinese_words(sense))

    def count(self, sense):
        """How common a sense of ECDICT is as a Chinese word, by jieba's counts (0 for none it has)."""
        return max(self.word_counts.get(chinese, 0) for chinese in chinese_words(sense))

    def usual_first(self, word, senses, part=None):
        """senses of English word, of WordNet's part of speech part, with a usual one first: where ECDICT's first is
        a Chinese word whose senses never name word (suite: 随员, "attendant"; but completely: 完全 names complete),
        or no word CC-CEDICT knows (reactor: 反应者), the first later one that glosses it plainly (套房, 反应堆) comes
        first, unless it is the rarer Chinese word (case: 病例 stays behind 情形): ECDICT's own order is mostly the
        right one. Of a word with a single sense in that part of speech, a gloss is that sense: the commonest comes
        first though rarer than ECDICT's first (housekeeper: 女管家 before 主妇; punishment: 惩罚 before 处罚 and
        刑罚), unless it only makes the first longer (Italian: 意大利的 stays before 意大利语的)."""
        if not senses or self.names(word, senses[0]):
            return senses
        glossing = [at for at, sense in enumerate(senses[1:], 1) if self.glosses(word, sense)]
        if not glossing:
            return senses
        at = glossing[0]
        if self.count(senses[at]) < self.count(senses[0]):
            if (word.lower(), part) not in self.single_senses:
                return senses
            at = max(glossing, key=lambda at: self.count(senses[at]))
            if any(chinese in senses[at] for chinese in chinese_words(senses[0])):
                return senses
        return [senses[at]] + senses[:at] + senses[at + 1:]
