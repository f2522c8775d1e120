# Helpers shared by every folder of the build.

# Source files of one folder (not its tests/ subfolder).
function(orvo_folder_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h
    ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

function(orvo_use_pch target)
  target_link_libraries(${target} PRIVATE orvo_qt)
  target_precompile_headers(${target} REUSE_FROM orvo_pch)
endfunction()

# Static, position-independent library from the source files of some folders.
function(orvo_add_static_library name)
  set(all)
  foreach(dir ${ARGN})
    orvo_folder_sources(srcs ${dir})
    list(APPEND all ${srcs})
  endforeach()
  if(NOT all)
    set(all ${CMAKE_SOURCE_DIR}/cmake/pch/pch.cpp)
  endif()
  add_library(${name} STATIC ${all})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC orvo_qt)
  target_precompile_headers(${name} REUSE_FROM orvo_pch)
endfunction()

function(orvo_add_engine_library name)
  orvo_add_static_library(${name} ${ARGN})
  # Folders known at build time live in a generated header, so that only the
  # files that include it depend on where the tree was checked out.
  configure_file(${CMAKE_SOURCE_DIR}/cmake/orvo_build_config.h.in
    ${CMAKE_BINARY_DIR}/generated/orvo_build_config.h @ONLY)
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/generated)
  foreach(lib plexbar orvo_plugins_api)
    if(TARGET ${lib})
      target_link_libraries(${name} PUBLIC ${lib})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ZLIB::ZLIB)
  add_dependencies(${name} orvo_share_data)
endfunction()

# One test program per tests/tst_*.cpp file in each folder.
# orvo_add_folder_tests(LIBS lib... DIRS dir...)
function(orvo_add_folder_tests)
  if(NOT ORVO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "LIBS;DIRS" ${ARGN})
  foreach(dir ${T_DIRS})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/tests/tst_*.cpp)
    foreach(src ${tests})
      get_filename_component(name ${src} NAME_WE)
      orvo_add_test(${name} SOURCES ${src} LIBS ${T_LIBS})
    endforeach()
  endforeach()
endfunction()

# orvo_add_test(name SOURCES ... LIBS ...): a Qt Test program run by CTest
# offscreen, with its own temporary HOME (see tests/support/TestMain.h).
function(orvo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} orvo_testsupport)
  target_precompile_headers(${name} REUSE_FROM orvo_test_pch)
  target_compile_definitions(${name} PRIVATE
    ORVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ORVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVO_TEST=1"
    TIMEOUT 600)
endfunction()

# orvo_add_plugin(<target> SOURCES ... LIBS ...): a plugin library in
# build/plugins/<folder>/ beside a copy of its plugin.json, named exactly as the
# manifest's "binary" entry for Linux says.
function(orvo_add_plugin target)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  set(manifest ${CMAKE_CURRENT_SOURCE_DIR}/plugin.json)
  file(READ ${manifest} json)
  string(JSON binary GET "${json}" binary linux)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(outdir ${ORVO_PLUGIN_DIR}/${folder})
  add_library(${target} MODULE ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS})
  orvo_use_pch(${target})
  set_target_properties(${target} PROPERTIES
    PREFIX "" SUFFIX "" OUTPUT_NAME "${binary}"
    LIBRARY_OUTPUT_DIRECTORY ${outdir})
  configure_file(${manifest} ${outdir}/plugin.json COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
endfunction()
