# dondon-report, the teacher's class report: the program, its word lists and its manual page.
# The program sits with the others at the top of the build tree and its lists in
# share/dondon/report/ there; installed, they are in ../share/dondon/report beside it.

add_executable(dondon-report apps/dondon-report/main.cpp apps/dondon-report/zlib_zip_inflate.cpp)
target_link_libraries(dondon-report PRIVATE dondon_report dondon_zlib)
install(TARGETS dondon-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB DONDON_REPORT_LISTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/report/*.txt)
set(DONDON_REPORT_LIST_DIR ${CMAKE_BINARY_DIR}/share/dondon/report)
foreach(list IN LISTS DONDON_REPORT_LISTS)
  get_filename_component(name ${list} NAME)
  add_custom_command(
    OUTPUT ${DONDON_REPORT_LIST_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${list} ${DONDON_REPORT_LIST_DIR}/${name}
    DEPENDS ${list}
    VERBATIM)
  list(APPEND DONDON_REPORT_LIST_COPIES ${DONDON_REPORT_LIST_DIR}/${name})
endforeach()
add_custom_target(dondon-report-lists ALL DEPENDS ${DONDON_REPORT_LIST_COPIES})
add_dependencies(dondon-report dondon-report-lists)
install(FILES ${DONDON_REPORT_LISTS} ${CMAKE_SOURCE_DIR}/data/report/README.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/dondon/report)

if(TARGET dondon_tests)
  target_link_libraries(dondon_tests PRIVATE dondon_report dondon_zlib)
  add_dependencies(dondon_tests dondon-report)
  target_compile_definitions(dondon_tests PRIVATE
    DONDON_REPORT_PATH="$<TARGET_FILE:dondon-report>")
endif()

if(TARGET fuzz_report_checks)
  target_link_libraries(fuzz_report_checks PRIVATE dondon_report)
  target_compile_definitions(fuzz_report_checks PRIVATE DONDON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

if(TARGET dondon_bench)
  target_link_libraries(dondon_bench PRIVATE dondon_report dondon_zlib)
  target_compile_definitions(dondon_bench PRIVATE DONDON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()

if(DONDON_BUILD_TESTS)
  add_test(NAME Report.pages-in-chromium
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/report/pages_in_chromium.sh
            $<TARGET_FILE:dondon-report> ${CMAKE_BINARY_DIR}/report-in-chromium)
  set_tests_properties(Report.pages-in-chromium PROPERTIES SKIP_RETURN_CODE 77)
  # AddressSanitizer reserves terabytes of address space for its shadow memory: no limit of
  # address space holds a run of a sanitized build.
  if(NOT DONDON_SANITIZE)
    # Memory flat: a class of 10,000 compositions under a 64 MB limit of address space.
    add_test(NAME Report.ten-thousand-in-64mb
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/report/class_of_ten_thousand.sh
              $<TARGET_FILE:dondon-report> ${CMAKE_BINARY_DIR}/report-ten-thousand)
    set_tests_properties(Report.ten-thousand-in-64mb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endif()
endif()
