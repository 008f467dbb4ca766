# Each generated table under src/ against what its generator under tools/ writes now.
set(DONDON_CHECK_TABLE ${CMAKE_SOURCE_DIR}/tests/tools/check_generated_table.sh)
foreach(entry IN ITEMS
    "cp932:gen-cp932-table.py:src/sjis/cp932_table.cpp"
    "font:gen-font.py:src/screen/font_data.cpp"
    "grade-kanji:gen-grade-kanji-table.py:src/analysis/grade_kanji_table.cpp"
    "grade-kanji-2020:gen-grade-kanji-table.py:src/analysis/grade_kanji_table_2020.cpp")
  string(REPLACE ":" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 generator)
  list(GET fields 2 table)
  add_test(NAME GeneratedTables.${name}
    COMMAND bash ${DONDON_CHECK_TABLE} ${CMAKE_SOURCE_DIR}/tools/${generator}
            ${CMAKE_SOURCE_DIR}/${table})
  set_tests_properties(GeneratedTables.${name} PROPERTIES SKIP_RETURN_CODE 77)
endforeach()
