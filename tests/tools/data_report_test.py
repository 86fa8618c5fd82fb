"""The measures of the dictionary data report, on small tables."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "tools"))

import data_report  # noqa: E402
import entry_parts  # noqa: E402
from ecdict_source import Word  # noqa: E402


def word(headword, lines, rank, exchange=None):
    return Word(headword, "", lines, bool(rank), rank, exchange or {}, rank)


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
        # A form is judged with its note, its lines joined as the bar joins them.
        judged = [("1-3000", "go", "v. 去", "usual"), ("1-3000", "bar", "n. 条", "odd"),
                  ("3001-12000", "ew", "abbr. 电子战", "wrong"), ("3001-12000", "olla", "", "none"),
                  ("3001-12000", "stolen", "steal 的过去分词;v. 偷", "usual"),
                  ("3001-12000", "gone", "go 的过去分词;v. 去", "usual")]
        entries = {"go": "v. 去]]n. 尝试", "bar": "n. 酒吧", "ew": "abbr. 电子战",
                   "stolen": "steal 的过去分词]]v. 偷]]adj. 偷来的", "gone": "go 的过去分词]]adj. 过去的"}
        lines, figures = data_report.judgement_tally(judged, entries)
        self.assertEqual(figures, {"judged_wrong_among_commonest": 0, "judged_stale": 2})
        self.assertIn("3 of 6 right and usual (50.0%; target 93%; 1-3000: 50.0%, target 96%); stale: 2 bar gone",
                      lines[0])
        self.assertIn("  3001-12000: usual 2, odd 0, wrong 1, none 1", lines)

    def test_a_listed_phrase_must_lead_with_its_sense_when_looked_up_lower_cased(self):
        entries = {"give up": "放弃；停止", "t-shirt": "n. T恤；圆领汗衫", "look after": "目送；照顾",
                   "well-known": "adj. 众所周知的]]adj. 著名的"}
        listed = [("give up", "放弃"), ("T-shirt", "T恤"), ("look after", "照顾"), ("well-known", "著名的"),
                  ("e-mail", "电子邮件")]
        self.assertEqual(data_report.phrases_led_otherwise(listed, entries),
                         [("look after", "目送"), ("well-known", "众所周知的"), ("e-mail", "")])

    def test_ranked_words_lacking_a_part_of_speech_ecdict_gives_them(self):
        words = {"face": word("face", ["n. 脸, 面容", "vt. 面对", "[计] 现场可改变的控制元件"], 330),
                 "would": word("would", ["aux. 将, 愿意"], 34),
                 "bejeweled": word("bejeweled", ["a. 用宝石来装饰的", "v. 给…饰以珠宝（bejewel的过去式）"], 30566),
                 "planked": word("planked", ["(plank 的过去分词) n. 厚木板", "vt. 在...上铺板"], 39419),
                 "rare": word("rare", ["n. 稀有"], 0),
                 "bandage": word("bandage", ["n. 绷带"], 9428),
                 "bandaged": word("bandaged", ["n. 绷带", "vt. 用绷带包扎"], 23862,
                                  exchange={"0": "bandage", "1": "dp"})}
        entries = {"face": "n. 脸", "would": "v. 将；会", "bejeweled": "adj. 用宝石来装饰的",
                   "planked": "plank 的过去式]]vt. 在...上铺板", "rare": "", "bandage": "n. 绷带",
                   "bandaged": "vt. 用绷带包扎]]bandage 的过去式"}
        # A modal verb's senses are told by a verb's line; a noun noted as a past participle is no part of it, nor
        # is the noun ECDICT gives a past, which a past cannot be.
        self.assertEqual(entry_parts.lacking_parts(words, entries), [("face", ["v"]), ("bejeweled", ["v"])])

    def test_forms_of_ranked_words_showing_what_they_cannot_be(self):
        words = {"face": word("face", ["n. 脸", "vt. 面对"], 330), "ace": word("ace", ["n. 幺点"], 13343),
                 "measure": word("measure", ["n. 措施", "vt. 测量"], 941),
                 "increased": word("increased", ["a. 增强的（increase的过去分词）"], 1987),
                 "increase": word("increase", ["vt. 增加"], 500), "did": word("did", ["do的过去式"], 0),
                 "do": word("do", ["aux. 助动词", "vt. 做"], 20), "rare": word("rare", ["n. 稀有"], 0)}
        entries = {
            "faced": "face 的过去式]]n. 脸",                       # another part only
            "facing": "face 的现在分词]]n. 脸]]vt. 面对",           # another part beside its own
            "faces": "face 的复数、第三人称单数]]vt. 面对",          # a plural without its noun
            "aced": "ace 的过去式", "acing": "ace 的现在分词]]n. 幺点", "aces": "ace 的第三人称单数]]【计】 应答允许",
            "increased": "increase 的过去式]]adj. 增强的",          # its own adjective, no verb line
            "measures": "measure 的复数、第三人称单数]]n. 措施]]vt. 测量",
            "did": "do 的过去式]]v. 做]]aux. （构成疑问句）",       # an auxiliary's forms are its own
            "rarer": "rare 的比较级]]n. 稀有",                      # not of a ranked word
        }
        faults = entry_parts.form_faults(words, entries)
        self.assertEqual({name: [headword for headword, _ in listed] for name, listed in faults.items()},
                         {"own senses": ["increased"], "unmarked senses": ["aces"], "note alone": ["aced"],
                          "another part": ["faced", "facing", "acing"], "led otherwise": ["faced", "facing", "acing"],
                          "plurals without a noun": ["faces"]})

    def test_targets(self):
        self.assertEqual(data_report.failures({"text_distinct": 0.975, "text_running": 0.98, "readings_lost": 0,
                                               "gb2312_missing": 2}), ["text_running", "gb2312_missing"])
        # A measure of one of several texts is held to the measure's target.
        self.assertEqual(data_report.failures({"ordinary_distinct:MPL-2.0": 0.99, "ordinary_running:MPL-2.0": 0.99}),
                         ["ordinary_running:MPL-2.0"])


if __name__ == "__main__":
    unittest.main()
