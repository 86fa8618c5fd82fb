"""Phonetic transcriptions of English words in the phonetic font's form, from espeak-ng's IPA."""

import re
import subprocess
from concurrent.futures import ThreadPoolExecutor

# IPA of espeak-ng's English voice to the phonetic font's codes.
_IPA_TO_FONT = {
    "ɑ": "B", "ɔ": "C", "ə": "E", "ɐ": "E", "ʃ": "F", "ʊ": "J", "ŋ": "N", "ʌ": "Q", "ɜ": "R", "ð": "T",
    "ɒ": "U", "ʒ": "V", "θ": "W", "ɛ": "Z", "ɡ": "^", "g": "^", "ˈ": "5", "ˌ": "7", "ː": ":", "ɪ": ",",
    "ᵻ": ",", "ɹ": "r", "ɾ": "t", "ɬ": "l", "ɫ": "l", "ç": "h", "æ": "A",
}
_VOWELS = set("aeiouɑɔəɐʊʌɜɒɛɪᵻæ")
_ONSETS = {
    "sp", "st", "sk", "sm", "sn", "sl", "sw", "pl", "pr", "bl", "br", "tr", "dr", "kl", "kr", "ɡl", "ɡr", "fl",
    "fr", "θr", "ʃr", "pj", "bj", "tj", "dj", "kj", "ɡj", "mj", "nj", "fj", "vj", "hj", "lj", "sj", "tw", "dw",
    "kw", "ɡw", "sw", "θw", "spl", "spr", "str", "skr", "skw", "spj", "stj", "skj", "tʃ", "dʒ",
}


def _move_stress_to_syllable_start(ipa):
    """espeak-ng marks stress before the vowel; dictionaries mark it before the syllable's onset."""
    chars = list(ipa)
    i = 0
    while i < len(chars):
        if chars[i] in "ˈˌ":
            start = i
            while start > 0 and chars[start - 1] not in _VOWELS and chars[start - 1] not in "ːˈˌ":
                start -= 1
            cluster = "".join(chars[start:i])
            # The longest end of the cluster that can open a syllable.
            keep = 0
            for n in range(len(cluster), 0, -1):
                tail = cluster[-n:]
                if n == 1 or tail in _ONSETS:
                    keep = n
                    break
            if start == 0:
                keep = len(cluster)
            mark = chars.pop(i)
            chars.insert(i - keep, mark)
        i += 1
    return "".join(chars)


def ipa_to_font(ipa):
    """The font form of one word's IPA, or '' when nothing usable is left."""
    ipa = ipa.strip().replace("ɡ", "ɡ")
    if not ipa or " " in ipa:
        return ""
    ipa = _move_stress_to_syllable_start(ipa)
    nuclei = len(re.findall("[aeiouɑɔəɐʊʌɜɒɛɪᵻæ]+", ipa))
    out = []
    for at, ch in enumerate(ipa):
        if ch in "ˈˌ" and nuclei < 2:
            continue  # a word of one syllable carries no stress mark
        if ch == "a":
            # The a of the diphthongs aɪ and aʊ is a plain a; on its own it is the vowel of "cat".
            following = ipa[at + 1] if at + 1 < len(ipa) else ""
            out.append("a" if following in ("ɪ", "ʊ") else "A")
        elif ch in _IPA_TO_FONT:
            out.append(_IPA_TO_FONT[ch])
        elif ch.isascii() and ch.isalpha():
            out.append(ch)
    return "".join(out)


def transcribe(words, espeak="espeak-ng", chunk=400, workers=3):
    """IPA of each word from espeak-ng, '' where it gives nothing usable. One process a chunk of words, one line a
    word, a few processes at a time; a chunk whose output does not line up is done word by word."""
    def run(batch):
        text = "".join(word + ".\n" for word in batch)
        result = subprocess.run([espeak, "-q", "--ipa", "-v", "en"], input=text, capture_output=True, text=True,
                                check=False)
        return [line.strip() for line in result.stdout.splitlines() if line.strip()]

    def run_chunk(batch):
        lines = run(batch)
        if len(lines) != len(batch):
            lines = [(run([word]) or [""])[0] for word in batch]
        return lines

    batches = [words[begin:begin + chunk] for begin in range(0, len(words), chunk)]
    with ThreadPoolExecutor(max_workers=workers) as pool:
        return [line for lines in pool.map(run_chunk, batches) for line in lines]


def font_forms(words, espeak="espeak-ng"):
    """The phonetic font form of each word, '' where espeak-ng gives nothing usable."""
    return [ipa_to_font(ipa) for ipa in transcribe(words, espeak)] if words else []
