"""Inflected forms of English headwords (plurals, -s, -ed, -ing, comparatives), found as WordNet finds the base of a
word: its lists of irregular forms, and the regular endings taken off a word; and words derived from headwords
(modification from modify, effectively from effective), from WordNet's links between derived words. The words tried
are those of English word lists (SCOWL's, as Debian's wamerican and wbritish ship them); a form counts when WordNet
knows its base in that part of speech and the dictionary has an entry for the base."""

import collections
import os
import re
from pathlib import Path

WORDNET = "/usr/share/wordnet"
WORD_LISTS = ["/usr/share/dict/american-english", "/usr/share/dict/british-english"]

PLURAL = "复数"
THIRD_PERSON = "第三人称单数"
PAST = "过去式"
PARTICIPLE = "过去分词"
PAST_AND_PARTICIPLE = "过去式和过去分词"
PAST_OR_PARTICIPLE = "过去式或过去分词"
PRESENT_PARTICIPLE = "现在分词"
COMPARATIVE = "比较级"
SUPERLATIVE = "最高级"
# What a derived word is, by its part of speech; a noun is told first by the verb it comes from, and so on.
_DERIVED = {"noun": ("名词形式", ("verb", "adj", "noun")), "adj": ("形容词形式", ("verb", "noun", "adj")),
            "adv": ("副词形式", ("adj", "noun", "verb")), "verb": ("动词形式", ("noun", "adj", "verb"))}
_DATA_PARTS = {"n": "noun", "v": "verb", "a": "adj", "s": "adj", "r": "adv"}

# WordNet's regular endings: (ending of the form, ending of the base, what the form is).
_ENDINGS = {
    "noun": [("s", "", PLURAL), ("ses", "s", PLURAL), ("xes", "x", PLURAL), ("zes", "z", PLURAL),
             ("ches", "ch", PLURAL), ("shes", "sh", PLURAL), ("men", "man", PLURAL), ("ies", "y", PLURAL)],
    "verb": [("s", "", THIRD_PERSON), ("ies", "y", THIRD_PERSON), ("es", "e", THIRD_PERSON), ("es", "", THIRD_PERSON),
             ("ed", "e", PAST_AND_PARTICIPLE), ("ed", "", PAST_AND_PARTICIPLE), ("ing", "e", PRESENT_PARTICIPLE),
             ("ing", "", PRESENT_PARTICIPLE)],
    "adj": [("er", "", COMPARATIVE), ("est", "", SUPERLATIVE), ("er", "e", COMPARATIVE), ("est", "e", SUPERLATIVE)],
}
_PARTS_OF_SPEECH = ("noun", "verb", "adj", "adv")
_LETTERS = re.compile(r"^[a-z]+$")
_FORM_MARK = re.compile(r"^[a-z]+ 的\S+$")
_PART_OF_SPEECH_MARK = re.compile(r"^(n|v|vt|vi|aux|adj|adv|prep|conj|pron|art|num|int)\.")
_KEEP_SENSES = {"noun": ("n", None), "verb": ("v", "vt", "vi"), "adj": ("adj", "adv", None),
                "adv": ("adv", "adj", None)}


def _exception_label(part, form, base, irregular):
    """What an irregular form is: from the hand-written table of irregular verbs where it has the form, otherwise
    from its ending."""
    if part == "noun":
        return PLURAL
    if part in ("adj", "adv"):
        return SUPERLATIVE if form.endswith("st") else COMPARATIVE
    tenses = irregular.get((base, form))
    if tenses:
        return PAST_AND_PARTICIPLE if len(tenses) == 2 else tenses[0]
    if form.endswith("ing"):
        return PRESENT_PARTICIPLE
    if form.endswith("ed"):
        return PAST_AND_PARTICIPLE
    if form.endswith("s"):
        return THIRD_PERSON
    return PAST_OR_PARTICIPLE


def _join_labels(labels):
    if PAST in labels and PARTICIPLE in labels:
        labels = [PAST_AND_PARTICIPLE if label == PAST else label for label in labels if label != PARTICIPLE]
    return "、".join(labels)


def _content(explanation):
    """The senses of an explanation without the marks of what a form is ('copy 的复数'); all when only marks."""
    senses = explanation.split("]]")
    return [sense for sense in senses if not _FORM_MARK.match(sense)] or senses


def _only_field_senses(explanation):
    """Whether every line of an explanation belongs to a subject field ("【计】 图标的")."""
    return all(line.startswith("【") for line in explanation.split("]]"))


def _part_of_sense(sense):
    match = _PART_OF_SPEECH_MARK.match(sense)
    return match.group(1) if match else None


class FormFinder:
    """Finds the inflected forms of a dictionary's headwords. Without WordNet or the word lists it finds none and
    says so in notes."""

    def __init__(self, wordnet=WORDNET, word_lists=WORD_LISTS, irregular_rows=()):
        self.notes = []
        self.lemmas = {part: set() for part in _PARTS_OF_SPEECH}
        self.exceptions = {part: collections.defaultdict(list) for part in _PARTS_OF_SPEECH}
        self.irregular, self.words, self.derived_from = {}, [], {}
        folder = Path(wordnet) if wordnet else None
        if folder is None or not (folder / "index.noun").is_file():
            self.notes.append(f"no WordNet at {wordnet}: no inflected forms")
            return
        for part in _PARTS_OF_SPEECH:
            index = folder / f"index.{part}"
            if index.is_file():
                with open(index, encoding="latin-1") as lines:
                    self.lemmas[part] = {line.split(" ", 1)[0] for line in lines if not line.startswith(" ")}
            exceptions = folder / f"{part}.exc"
            if exceptions.is_file():
                for line in exceptions.read_text(encoding="latin-1").splitlines():
                    form, *bases = line.split()
                    self.exceptions[part][form] += bases
        for row in irregular_rows:
            base, past, participle = row[:3]
            for tense, forms in ((PAST, past), (PARTICIPLE, participle)):
                for form in forms.split("/"):
                    if form != "-":
                        self.irregular.setdefault((base, form), []).append(tense)
        words = set()
        for path in word_lists or []:
            if Path(path).is_file():
                words.update(w for w in Path(path).read_text(encoding="utf-8", errors="replace").lower().split()
                             if _LETTERS.match(w))
            else:
                self.notes.append(f"no word list at {path}")
        self.words = sorted(words)
        self.derived_from = self._derivation_links(folder)

    def listed_forms(self):
        """The (form, base) pairs of the irregular forms WordNet lists and the hand-written table of irregular
        verbs holds."""
        pairs = {(form, base) for exceptions in self.exceptions.values() for form, bases in exceptions.items()
                 for base in bases}
        return pairs | {(form, base) for base, form in self.irregular}

    @staticmethod
    def _derivation_links(folder):
        """(word, part of speech) -> {part of speech: [words it is derived from or related to]}, from the
        derivation ('+') and adverb-to-adjective ('\\') links between words of WordNet's synsets."""
        synsets, links = {}, []
        for part in _PARTS_OF_SPEECH:
            data = folder / f"data.{part}"
            if not data.is_file():
                continue
            with open(data, encoding="latin-1") as lines:
                for line in lines:
                    if line.startswith(" "):
                        continue
                    fields = line.split(" ")
                    count = int(fields[3], 16)
                    here = (fields[0], _DATA_PARTS[fields[2]])
                    synsets[here] = [fields[4 + 2 * i].lower() for i in range(count)]
                    at = 4 + 2 * count
                    for i in range(int(fields[at])):
                        symbol, offset, target_part, numbers = fields[at + 1 + 4 * i:at + 5 + 4 * i]
                        if symbol in ("+", "\\"):
                            links.append((here, int(numbers[:2], 16), (offset, _DATA_PARTS[target_part]),
                                          int(numbers[2:], 16)))
        related = collections.defaultdict(lambda: collections.defaultdict(list))
        for here, source, there, target in links:
            if source == 0 or target == 0 or there not in synsets:
                continue
            word, other = synsets[here][source - 1], synsets[there][target - 1]
            if _LETTERS.match(word) and _LETTERS.match(other) and other != word:
                found = related[(word, here[1])][there[1]]
                if other not in found:
                    found.append(other)
        return related

    def derive(self, explanations):
        """form -> explanation for every word of the lists that is derived from a headword with general senses and
        has no entry, or is an adverb with a subject field's senses only ('horizontally': 【计】 水平置中, where a
        noun's field sense is mostly the right one, 'aquifer': 【化】 含水层): what it is of which word, then that
        word's senses, then its own."""
        new = collections.OrderedDict()
        for word in self.words:
            own = explanations.get(word)
            if (own and not _only_field_senses(own)) or self.bases_of(word):
                continue
            derivations = {"adv": _DERIVED["adv"]} if own else _DERIVED
            for part, (label, sources) in derivations.items():
                links = self.derived_from.get((word, part), {})
                # Of the words it is linked with, the one it is made from shares the most of its beginning
                # (badly: bad, not unfavorable).
                bases = [b for source in sources for b in links.get(source, [])
                         if b in explanations and not _only_field_senses(explanations[b])]
                if bases:
                    base = max(bases, key=lambda b: len(os.path.commonprefix([word, b])))
                    senses = [_PART_OF_SPEECH_MARK.sub("", sense).lstrip() for sense in _content(explanations[base])]
                    new[word] = f"{base} 的{label}]]" + "]]".join(senses + ([own] if own else []))
                    break
        return new

    def bases_of(self, word):
        """(base, part of speech, what the word is) for every way WordNet explains word as an inflected
        form. Where a list of irregular forms has the word, only that list counts for its part of speech (it lists
        'his' as its own base so that 'his' is not taken for a plural of 'hi')."""
        found = []
        for part in _PARTS_OF_SPEECH:
            listed = self.exceptions[part].get(word)
            if listed:
                found += [(base, part, _exception_label(part, word, base, self.irregular)) for base in listed]
                continue
            for ending, base_ending, label in _ENDINGS.get(part, []):
                if word.endswith(ending):
                    base = word[:len(word) - len(ending)] + base_ending
                    if len(base) > 1 and base in self.lemmas[part]:
                        found.append((base, part, label))
        return [item for item in dict.fromkeys(found) if item[0] != word]

    def inflect(self, explanations):
        """form -> explanation for every word of the lists that has no entry but is an inflected form of headwords
        that have one: what it is of which base, then the base's senses of that part of speech."""
        new = collections.OrderedDict()
        for word in self.words:
            if word in explanations:
                continue
            by_base = collections.OrderedDict()
            for base, part, label in self.bases_of(word):
                if base in explanations:
                    labels = by_base.setdefault(base, {"parts": [], "labels": []})
                    labels["parts"].append(part)
                    if label not in labels["labels"]:
                        labels["labels"].append(label)
            if by_base:
                new[word] = "]]".join(part for base, found in by_base.items()
                                      for part in [f"{base} 的{_join_labels(found['labels'])}"]
                                      + self._senses_for(explanations[base], found["parts"]))
        return new

    @staticmethod
    def _senses_for(explanation, parts):
        """The senses of a base explanation that belong to the parts of speech of the form, never another's: none
        where it has none of them."""
        keep = {mark for part in parts for mark in _KEEP_SENSES[part]}
        return [sense for sense in _content(explanation) if _part_of_sense(sense) in keep]
