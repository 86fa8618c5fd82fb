"""The measures of the dictionary data report, on small tables."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "tools"))

import data_report  # noqa: E402


class Measures(unittest.TestCase):
    def test_a_text_is_looked_up_as_the_reader_takes_its_words(self):
        entries = {"the": "", "copy": "", "don't": ""}
        found, distinct, running_found, running, missing = data_report.text_coverage(
            "The copy, the COPY and don't copies.", entries)
        self.assertEqual((found, distinct, running_found, running), (3, 5, 5, 7))
        self.assertEqual(missing, ["and", "copies"])

    def test_pieces_of_a_contraction_count_through_it(self):
        have, through, missing = data_report.list_coverage(["you", "don", "t", "ll", "zzz"], {"you": "", "don't": ""})
        self.assertEqual((have, through, missing), (1, 2, ["ll", "zzz"]))

    def test_an_entry_is_led_by_its_first_chinese_character_past_the_marks_of_a_form(self):
        entries = {"copies": "copy 的复数]]v. 复制", "library": "圕，图书馆", "uh": "int. （表示犹豫）呃", "x": "n. X"}
        self.assertEqual(data_report.first_chinese_word(entries["copies"]), "复制")
        self.assertEqual(data_report.led_by_rare_character(list(entries), entries), ["library"])

    def test_a_reading_five_words_use_must_be_among_the_characters_own(self):
        rows = ["# word\tpinyin", "钥\tyuè", "晚\twǎn", "上\tshàng"] + [f"钥{ch}\tyào shi" for ch in "匙一二三四"] + \
               [f"晚{ch}\twǎn shang" for ch in "上一二三四"]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "pinyin.tsv"
            path.write_text("\n".join(rows) + "\n", encoding="utf-8")
            # The neutral tone of shang is no reading of 上.
            self.assertEqual(data_report.lost_readings(path), [("钥", "yào")])

    def test_ordinary_words_are_the_lower_case_words_of_the_list(self):
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "words"
            path.write_text("copy\ncopies\nCopy\nox\ncat's\nthe\n", encoding="utf-8")
            ordinary = data_report.ordinary_words(path)
        self.assertEqual(ordinary, {"copy", "copies", "the"})
        found, distinct, running_found, running, missing = data_report.text_coverage(
            "The copy, the Ox and its copies.", {"the": "", "copy": ""}, ordinary)
        self.assertEqual((found, distinct, running_found, running, missing), (2, 3, 3, 4, ["copies"]))

    def test_the_judgement_is_tallied_by_band_and_goes_stale_when_the_first_sense_changes(self):
        judged = [("1-3000", "go", "v. 去", "usual"), ("1-3000", "bar", "n. 条", "odd"),
                  ("3001-12000", "ew", "abbr. 电子战", "wrong"), ("3001-12000", "olla", "", "none")]
        entries = {"go": "v. 去]]n. 尝试", "bar": "n. 酒吧", "ew": "abbr. 电子战"}
        lines, figures = data_report.judgement_tally(judged, entries)
        self.assertEqual(figures, {"judged_wrong_among_commonest": 0, "judged_stale": 1})
        self.assertIn("1 of 4 right and usual (25.0%; target 93%; 1-3000: 50.0%, target 96%); stale: 1 bar",
                      lines[0])
        self.assertIn("  3001-12000: usual 0, odd 0, wrong 1, none 1", lines)

    def test_a_listed_phrase_must_lead_with_its_sense_when_looked_up_lower_cased(self):
        entries = {"give up": "放弃；停止", "t-shirt": "n. T恤；圆领汗衫", "look after": "目送；照顾",
                   "well-known": "adj. 众所周知的]]adj. 著名的"}
        listed = [("give up", "放弃"), ("T-shirt", "T恤"), ("look after", "照顾"), ("well-known", "著名的"),
                  ("e-mail", "电子邮件")]
        self.assertEqual(data_report.phrases_led_otherwise(listed, entries),
                         [("look after", "目送"), ("well-known", "众所周知的"), ("e-mail", "")])

    def test_targets(self):
        self.assertEqual(data_report.failures({"text_distinct": 0.975, "text_running": 0.98, "readings_lost": 0,
                                               "gb2312_missing": 2}), ["text_running", "gb2312_missing"])
        # A measure of one of several texts is held to the measure's target.
        self.assertEqual(data_report.failures({"ordinary_distinct:MPL-2.0": 0.99, "ordinary_running:MPL-2.0": 0.99}),
                         ["ordinary_running:MPL-2.0"])


if __name__ == "__main__":
    unittest.main()
