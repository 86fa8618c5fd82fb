/*
 * Builds a course-bank file line: the headword coded with the course set, then the rest.
 */
#include "tests/wordlists/word_bank_fixture.h"

#include "ciphers/headword_coder.h"

QString courseLine(const QString& headword, const QString& rest)
{
    return ciphers::encodeHeadwordWith(headword, ciphers::courseHeadwordSet) + rest;
}
