"""How often WordNet's sense-tagged texts use each word as each part of speech (cntlist.rev)."""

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
