"""Which readings of Chinese characters and words come first in the pinyin table and the character dictionary, and
what of a sense that code page 936 cannot wholly hold the character dictionary keeps, on small cuts of the sources
(fixtures/readings: CC-CEDICT, Unihan's reading counts, the data files of the npm package pinyin-pro)."""

import collections
import sys
import tarfile
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tools"))

import cedict_source  # noqa: E402
import cedict_tables  # noqa: E402
from chinese_frequency import WordCounts  # noqa: E402
from holdable_senses import holdable_sense  # noqa: E402
from pinyin_pro import load_pinyin_pro  # noqa: E402
from reading_order import ReadingOrder  # noqa: E402
from unihan import reading_counts  # noqa: E402

FIXTURES = HERE / "fixtures" / "readings"


def pinyin_pro_tarball():
    """The fixture's pinyin-pro data packed as npm packs it."""
    path = Path(tempfile.mkdtemp()) / "pinyin-pro.tgz"
    with tarfile.open(path, "w:gz") as archive:
        archive.add(FIXTURES / "pinyin-pro" / "package", arcname="package")
    return path


class Sources(unittest.TestCase):
    def test_pinyin_pro_data_files_are_read_as_text(self):
        data = load_pinyin_pro(pinyin_pro_tarball())
        self.assertEqual(data.characters["隻"], ["zhī", "zhǐ"])
        self.assertEqual(data.characters["吟"], ["yín"])  # a list over several lines
        self.assertEqual(data.words["银行行长"], "yín háng háng zhǎng")  # double quotes
        # The longest listed word first, then each character's default.
        self.assertEqual(data.reading_of("银行结果"),
                         [("yín", True), ("háng", True), ("jié", False), ("guǒ", False)])
        self.assertIsNone(data.reading_of("派"))
        self.assertFalse(load_pinyin_pro(FIXTURES / "missing.tgz"))

    def test_unihan_reading_counts(self):
        counts = reading_counts(FIXTURES / "unihan_readings.txt")
        self.assertEqual(counts["处"], {"chù": 661, "chǔ": 357, "chu": 149})
        self.assertEqual(reading_counts(FIXTURES / "missing.txt"), {})


class Order(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.order = ReadingOrder(reading_counts(FIXTURES / "unihan_readings.txt"),
                                 load_pinyin_pro(pinyin_pro_tarball()))

    def test_characters_commonest_reading_first(self):
        cases = [
            ("只", ["zhī", "zhǐ"], ["zhǐ", "zhī"]),
            ("处", ["chǔ", "chù"], ["chù", "chǔ"]),
            ("子", ["zǐ", "zi", "zī"], ["zi", "zǐ", "zī"]),  # an uncounted reading after the counted ones
            ("佛", ["fó", "fú"], ["fó", "fú"]),  # the counts lack its main reading: the order stays
            ("派", ["pā", "pài"], ["pā", "pài"]),  # not counted at all
        ]
        for ch, given, expected in cases:
            with self.subTest(ch=ch):
                self.assertEqual(self.order.of_character(ch, given), expected)

    def test_words_usual_reading_first(self):
        cases = [
            ("结果", ["jiē guǒ", "jié guǒ"], ["jié guǒ", "jiē guǒ"]),
            ("妻子", ["qī zǐ", "qī zi"], ["qī zi", "qī zǐ"]),
            # pinyin-pro lists the word: its reading wins over how often 行 is read xíng.
            ("银行", ["yín xíng", "yín háng"], ["yín háng", "yín xíng"]),
            # pinyin-pro reads 好处 hǎo chù, which CC-CEDICT gives only in the neutral tone.
            ("好处", ["hǎo chǔ", "hǎo chu"], ["hǎo chù", "hǎo chǔ", "hǎo chu"]),
            # One reading stays alone, though pinyin-pro's characters would say yì sī.
            ("意思", ["yì si"], ["yì si"]),
        ]
        for word, given, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(self.order.of_word(word, given), expected)

    def test_without_the_sources_readings_keep_their_order(self):
        self.assertEqual(ReadingOrder().of_word("结果", ["jiē guǒ", "jié guǒ"]), ["jiē guǒ", "jié guǒ"])
        self.assertEqual(ReadingOrder().of_character("只", ["zhī", "zhǐ"]), ["zhī", "zhǐ"])


class Tables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        entries = cedict_source.load_entries(FIXTURES / "cedict_all.js")
        order = ReadingOrder(reading_counts(FIXTURES / "unihan_readings.txt"), load_pinyin_pro(pinyin_pro_tarball()))
        samples = cedict_tables.read_tsv(FIXTURES / "高级词语拼音2.tsv")
        cls.skipped = collections.Counter()
        cls.pinyin = cedict_tables.pinyin_rows(entries, samples, WordCounts(), cls.skipped, order=order)
        cls.characters = {row[0]: row for row in cedict_tables.hdict_rows(entries, [], WordCounts(), cls.skipped,
                                                                           order=order)}

    def test_the_sample_row_yields_to_the_commoner_reading(self):
        self.assertEqual([r for r in self.pinyin if r[0] == "只"], [("只", "zhǐ"), ("只", "zhī")])
        self.assertEqual(self.characters["只"][1], "zhǐ，zhī")

    def test_words_show_their_usual_reading_first(self):
        readings = collections.defaultdict(list)
        for word, reading in self.pinyin:
            readings[word].append(reading)
        self.assertEqual(readings["结果"][0], "jié guǒ")
        self.assertEqual(readings["好处"][0], "hǎo chù")
        self.assertEqual(readings["银行"][0], "yín háng")

    def test_a_sense_keeps_what_the_code_page_holds(self):
        self.assertEqual(self.characters["爻"][2], "yáo：the solid and broken lines of the eight trigrams 八卦[ba1 gua4]")
        self.assertEqual(self.characters["蚵"][2], "é：(Tw) oyster")
        # A sense of nothing but a symbol goes, and is counted.
        self.assertEqual(self.characters["乾"][2], "qián：surname Qian")
        self.assertEqual(self.skipped["Hdict senses"], 1)


class HoldableSense(unittest.TestCase):
    def test_what_the_code_page_cannot_hold_is_left_out(self):
        cases = [
            ("to learn; to study", "to learn; to study"),
            ("(Tw) oyster (from Taiwanese, Tai-lo pr. [ô])", "(Tw) oyster"),
            ("the solid and broken lines of the eight trigrams 八卦[ba1 gua4], e.g. ☶",
             "the solid and broken lines of the eight trigrams 八卦[ba1 gua4]"),
            ("one of the 64 hexagrams of the Book of Changes: ䷨", "one of the 64 hexagrams of the Book of Changes"),
            ("used in 䰾魚|鲃鱼[ba1 yu2]", "used in 鲃鱼[ba1 yu2]"),  # the spelling it holds
            ("variant of 巘|𪩘[yan3]", "variant of 巘[yan3]"),
            ("(loanword) pi (Greek letter Π, π); the circular ratio 𝜋 = 3.14159...",
             "(loanword) pi (Greek letter Π, π)"),
            ("unit of weight equal to 1⁄16 of a catty", ""),  # no part of it can go alone
            ("☰", ""),
            ("variant of 㞞|𪨊[song2]", ""),
        ]
        for sense, kept in cases:
            with self.subTest(sense=sense):
                self.assertEqual(holdable_sense(sense), kept)


if __name__ == "__main__":
    unittest.main()
