# One static library per folder of src/ (a layer), with the layers it uses declared.
#
# A layer sees only its own headers and those of the layers it uses, directly or through them:
# each layer's headers are linked into an include root of its own under the build directory,
# and a target's include path holds only the roots of what it links. An include of a layer that
# is not declared is then a missing file, and the build fails. A layer may use only layers
# declared before it, so the layers cannot form a cycle.

set(DONDON_INCLUDE_ROOTS ${CMAKE_BINARY_DIR}/include-roots)
# The folders of src/, wherever the project including this file sits (the web edition's is web/).
cmake_path(SET DONDON_SOURCES_ROOT NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)

# dondon_layer(<layer> <folder under src/> [USES <layer>...] [LINKS <target>...])
# makes the library dondon_<layer>; a folder without sources makes an INTERFACE library.
function(dondon_layer layer folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;LINKS")
  foreach(used IN LISTS arg_USES)
    if(NOT TARGET dondon_${used})
      message(FATAL_ERROR "layer ${layer} uses ${used}, which is not declared below it")
    endif()
  endforeach()
  set(dir ${DONDON_SOURCES_ROOT}/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(root ${DONDON_INCLUDE_ROOTS}/${layer})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(leaf ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${leaf} SYMBOLIC)
  endforeach()
  list(TRANSFORM arg_USES PREPEND dondon_)
  if(sources)
    add_library(dondon_${layer} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(dondon_${layer} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(dondon_${layer} ${scope} ${root})
  target_link_libraries(dondon_${layer} ${scope} ${arg_USES} ${arg_LINKS})
endfunction()
