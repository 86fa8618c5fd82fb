"""The phrases and hyphenated words of ECDICT that get an entry of their own, found when a learner types or selects
them: those ECDICT ranks or tags, and the lower-case ones of a few common words with a sense outside a special
field, as most phrasal verbs are (give up, look after), which ECDICT seldom ranks. Their senses follow the rules
of single words."""

import re

from english_entries import (VERB_FORM_KINDS, EntryMaker, SenseLine, UnknownSense, _has_general_sense, general_lines,
                             rank_of)
from english_numbers import compound_numbers, number_senses

# A word of a phrase is common when it, or the word it is a form of, is among ECDICT's 2,500 commonest: the words
# of a learner's first years. Longer phrases or rarer words are mostly terms of a trade ("noise figure").
COMMON_RANK = 2500
WORDS_PER_PHRASE = 3
_BETWEEN_WORDS = re.compile("[ -]")
# The words that make a phrase of a verb a phrasal verb ("give up", "look after", "get rid of").
_PARTICLES = frozenset(
    "about across after against ahead along apart around aside at away back behind by down for forth forward from "
    "in into of off on onto out over past round through to together towards under up upon with without".split())
_VERB_PARTS = (None, "v", "vt", "vi")


def words_of(phrase):
    return _BETWEEN_WORDS.split(phrase)


def _is_common(word, words):
    found = words.get(word.lower()) or words.get(word)
    if found is None:
        return False
    base = found.base()
    ranks = [found.rank] + ([words[base[0]].rank] if base and base[0] in words else [])
    return any(0 < rank <= COMMON_RANK for rank in ranks)


def chosen_phrases(phrases, words):
    """The phrases (phrase -> ecdict_source.Word) that get an entry; words are ECDICT's single words."""
    return [phrase for phrase, found in phrases.items()
            if found.common or (phrase.islower() and len(words_of(phrase)) <= WORDS_PER_PHRASE
                                and _has_general_sense(found)
                                and all(_is_common(word, words) for word in words_of(phrase)))]


def phrase_entries(phrases, words, part_counts, storable, glosses=None, first_senses=None, have=()):
    """Headword -> explanation for the chosen phrases without an entry in have, by the rules of single words, led by
    first_senses (phrase -> one of its senses) where it names one; a phrase whose every line says in brackets which
    form of another it is ('hard-working': (hard-work 的现在分词) 努力工作) has those lines without that note; a phrase with
    capitals also under its lower-case key where that is free; the forms of a phrasal verb tell what they are of it,
    with its senses; every compound number says what number it is; and the phrases of have, the hand-written rows,
    keep the parts of speech ECDICT gives them. Every row of first_senses is checked: UnknownSense names a phrase or
    sense ECDICT lacks."""
    first_senses = first_senses or {}
    # A phrase's hand-written row gives its forms their senses too.
    maker = EntryMaker(phrases, part_counts, storable, glosses, first_senses,
                       {phrase: have[phrase] for phrase in phrases if phrase in have})
    for phrase, sense in first_senses.items():
        if phrase not in phrases:
            raise UnknownSense(f"{phrase}: ECDICT has no sense {sense}")
        maker.own_lines(phrase)
    found = {}
    chosen = chosen_phrases(phrases, words)
    for phrase in chosen:
        if phrase not in have:
            explanation = maker.explanation(phrase, {}) or "]]".join(
                line.text() for line in general_lines(phrase, phrases[phrase].lines, part_counts, storable, glosses,
                                                      form_notes=True))
            if explanation:
                found[phrase] = explanation
    for phrase in [phrase for phrase in found if phrase != phrase.lower()]:
        if phrase.lower() not in have:
            found.setdefault(phrase.lower(), found[phrase])
    for headword, bases in phrasal_verb_forms(maker, words, chosen).items():
        if headword not in have and headword not in found:
            found[headword] = maker.explanation(headword, bases)
    found.update((number, text) for number, text in number_entries(maker, phrases).items() if number not in have)
    # A hand-written row keeps the parts of speech ECDICT gives its phrase too.
    found.update((phrase, maker.hand_explanation(phrase)) for phrase in phrases if phrase in have)
    return found


def number_entries(maker, phrases):
    """Headword -> explanation of every compound number: the number, then ECDICT's other general senses of it, if
    any ("twenty-one": num. 二十一, then n. 二十一点牌戏)."""
    found = {}
    for headword, number in compound_numbers().items():
        general = headword in phrases and _has_general_sense(phrases[headword])
        other = [SenseLine(line.part, [sense for sense in line.senses if sense not in number_senses(number)])
                 for line in (maker.own_lines(headword) if general else [])]
        found[headword] = "]]".join([f"num. {number}"] + [line.text() for line in other if line.senses])
    return found


def phrasal_verb_forms(maker, words, phrases):
    """form -> {phrasal verb: kinds of form} for the phrasal verbs among phrases, commonest verb first: those whose
    first word is a verb, which a particle follows, and whose every line is a verb's or unmarked; a learner meets
    them as often in their forms ("gave up", "looking after")."""
    relations = {}
    for phrase in phrases:
        verb, *rest = phrase.split(" ")
        found = words.get(verb)
        if (found is None or not rest or not _PARTICLES & set(rest)
                or any(line.part not in _VERB_PARTS for line in maker.own_lines(phrase))):
            continue
        for kind, form in found.forms():
            if kind in VERB_FORM_KINDS:
                relations.setdefault(" ".join([form] + rest), {}).setdefault(phrase, set()).add(kind)
    return {form: dict(sorted(bases.items(), key=lambda item: rank_of(words.get(item[0].split(" ")[0]))))
            for form, bases in relations.items()}
