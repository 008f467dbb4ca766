# Manuscript paper: the layout with its text and SVG drawings is a layer of its own, pure
# (cmake/SystemLayers.cmake), for the web edition and the class report too; the PDF drawing
# links cairo and HarfBuzz in a library of its own, used by dondon-genko.
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
dondon_layer(genko_pdf frontends/host/genko_pdf USES genko printer platform sjis
             LINKS PkgConfig::CAIRO PkgConfig::HARFBUZZ)

add_executable(dondon-genko apps/dondon-genko/main.cpp)
target_link_libraries(dondon-genko PRIVATE dondon_files dondon_host dondon_genko_pdf)
install(TARGETS dondon-genko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET dondon_tests)
  target_link_libraries(dondon_tests PRIVATE dondon_genko_pdf)
  target_compile_definitions(dondon_tests PRIVATE DONDON_GENKO_PATH="$<TARGET_FILE:dondon-genko>")
  add_dependencies(dondon_tests dondon-genko)
endif()
if(DONDON_BUILD_TESTS)
  add_test(NAME Genko.svg-in-chromium
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/genko/svg_in_chromium.sh $<TARGET_FILE:dondon-genko>
            ${CMAKE_BINARY_DIR}/genko-in-chromium)
  set_tests_properties(Genko.svg-in-chromium PROPERTIES SKIP_RETURN_CODE 77)
  # AddressSanitizer reserves terabytes of address space for its shadow memory: no limit of
  # address space holds a run of a sanitized build.
  if(NOT DONDON_SANITIZE)
    # Memory flat: 10,001 SVG sheets under a 64 MB limit of address space.
    add_test(NAME Genko.ten-thousand-sheets-in-64mb
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/genko/ten_thousand_sheets.sh $<TARGET_FILE:dondon-genko>
              ${CMAKE_BINARY_DIR}/genko-ten-thousand)
    set_tests_properties(Genko.ten-thousand-sheets-in-64mb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  endif()
endif()
if(TARGET dondon_bench)
  target_link_libraries(dondon_bench PRIVATE dondon_genko_pdf)
endif()
