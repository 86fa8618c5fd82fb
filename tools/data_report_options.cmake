# The texts and lists the data report measures the dictionary tables with, for the build's report and its test:
# report_options (the arguments of tools/data_report.py after the tables) and report_inputs (the files they name).
# The GPL-3 text is a fixture; the held-out texts are licences every Debian system ships (base-files), never used to
# choose the entries.
set(report_texts "${CMAKE_SOURCE_DIR}/tests/tools/fixtures/gpl-3.txt")
foreach(licence Apache-2.0 MPL-2.0 GFDL-1.3 Artistic)
  if(EXISTS "/usr/share/common-licenses/${licence}")
    list(APPEND report_texts "/usr/share/common-licenses/${licence}")
  endif()
endforeach()
set(report_options ${report_texts} --judgement "${CMAKE_SOURCE_DIR}/tools/first-sense-judgement.tsv"
    --phrases "${CMAKE_SOURCE_DIR}/tools/learner-phrases.tsv")
set(report_inputs ${report_texts} "${CMAKE_SOURCE_DIR}/tools/first-sense-judgement.tsv"
    "${CMAKE_SOURCE_DIR}/tools/learner-phrases.tsv")
if(EXISTS /usr/share/dict/american-english)
  list(APPEND report_options --word-list /usr/share/dict/american-english)
  list(APPEND report_inputs /usr/share/dict/american-english)
endif()
# ECDICT itself, whose parts of speech the entries of its ranked words and their forms are held to.
if(ZENDREL_ECDICT_ARCHIVE AND EXISTS "${ZENDREL_ECDICT_ARCHIVE}")
  list(APPEND report_options --ecdict "${ZENDREL_ECDICT_ARCHIVE}")
  list(APPEND report_inputs "${ZENDREL_ECDICT_ARCHIVE}")
endif()
if(ZENDREL_WORD_FREQUENCY_ARCHIVE AND EXISTS "${ZENDREL_WORD_FREQUENCY_ARCHIVE}")
  list(APPEND report_options --frequencies "${ZENDREL_WORD_FREQUENCY_ARCHIVE}")
  list(APPEND report_inputs "${ZENDREL_WORD_FREQUENCY_ARCHIVE}")
endif()
