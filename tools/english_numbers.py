"""The compound numbers of tens and units, cardinal and ordinal ("twenty-two", "ninety-ninth"): ECDICT explains few of
them, some only in a subject field or wrongly ("twenty-five": 麦角酰二乙胺), so each is told as the number it is."""

_TENS = {"twenty": "二十", "thirty": "三十", "forty": "四十", "fifty": "五十", "sixty": "六十", "seventy": "七十",
         "eighty": "八十", "ninety": "九十"}
_UNITS = {"one": "一", "two": "二", "three": "三", "four": "四", "five": "五", "six": "六", "seven": "七",
          "eight": "八", "nine": "九"}
_ORDINAL_UNITS = {"first": "一", "second": "二", "third": "三", "fourth": "四", "fifth": "五", "sixth": "六",
                  "seventh": "七", "eighth": "八", "ninth": "九"}


def compound_numbers():
    """Headword -> the number in Chinese: "twenty-two": 二十二, "twenty-second": 第二十二."""
    numbers = {}
    for tens, tens_chinese in _TENS.items():
        for unit, unit_chinese in _UNITS.items():
            numbers[f"{tens}-{unit}"] = tens_chinese + unit_chinese
        for unit, unit_chinese in _ORDINAL_UNITS.items():
            numbers[f"{tens}-{unit}"] = "第" + tens_chinese + unit_chinese
    return numbers


def number_senses(number):
    """The senses that only say the number: itself, and the count of it ("二十一个")."""
    return {number, number + "个"}
