"""How often WordNet's sense-tagged texts use each word as each part of speech (cntlist.rev), and which words it
gives a single sense in a part of speech (its index files)."""

import collections
from pathlib import Path

# WordNet's numbers of the parts of speech in a sense key; 5 is a satellite adjective.
_PARTS = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}


def part_of_speech_counts(wordnet):
    """(lower-case word, part of speech n v a r) -> tagged uses; empty without WordNet."""
    path = Path(wordnet or "") / "cntlist.rev"
    counts = collections.Counter()
    if not path.is_file():
        return counts
    with open(path, encoding="latin-1") as lines:
        for line in lines:
            key, _, count = line.split()
            lemma, _, sense = key.partition("%")
            counts[(lemma.replace("_", " "), _PARTS.get(sense[:1], "?"))] += int(count)
    return counts


def single_sense_words(wordnet):
    """(lower-case word, part of speech n v a r) for each word WordNet gives one sense in that part of speech; empty
    without WordNet."""
    found = set()
    for name, part in (("noun", "n"), ("verb", "v"), ("adj", "a"), ("adv", "r")):
        path = Path(wordnet or "") / f"index.{name}"
        if path.is_file():
            with open(path, encoding="latin-1") as lines:
                for line in lines:
                    fields = line.split(" ", 3)
                    if not line.startswith(" ") and len(fields) > 2 and fields[2] == "1":
                        found.add((fields[0].replace("_", " "), part))
    return found
