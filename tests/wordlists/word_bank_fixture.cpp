#include "tests/wordlists/word_bank_fixture.h"

#include "ciphers/my_code_word_en.h"

QString courseLine(const QString& headword, const QString& rest)
{
    return myCodeWordEn::encodeHeadwordWith(headword, myCodeWordEn::courseHeadwordSet) + rest;
}
