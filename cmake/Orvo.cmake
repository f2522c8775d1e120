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

# Test programs are glue around the libraries: in release builds they compile
# at -O1 (the libraries and programs keep the build type's optimisation), which
# saves most of their optimiser time. The test precompiled header and the test
# support library use the same options, as a precompiled header must.
set(ORVO_TEST_COMPILE_OPTIONS $<$<CONFIG:Release>:-O1>)

# orvo_add_test(name SOURCES ... LIBS ...): a Qt Test program run by CTest
# offscreen, with its own temporary HOME (see tests/support/TestMain.h).
function(orvo_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} orvo_testsupport)
  target_precompile_headers(${name} REUSE_FROM orvo_test_pch)
  target_compile_options(${name} PRIVATE ${ORVO_TEST_COMPILE_OPTIONS})
  target_compile_definitions(${name} PRIVATE
    ORVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ORVO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  orvo_test_moc(${name} ${T_SOURCES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ORVO_TEST=1"
    TIMEOUT 600)
endfunction()

# Qt's code generators run only for the targets whose sources need them: an
# automoc pass with nothing to do still costs a target a generator step and
# the compile of an empty mocs_compilation.cpp against the precompiled header.
set(ORVO_MOC_PATTERN "Q_(OBJECT|GADGET|NAMESPACE|PLUGIN_METADATA)")

# The compiler's predefined macros, which moc needs to read the toolkit's
# headers as the compiler does.
set(ORVO_MOC_PREDEFS ${CMAKE_BINARY_DIR}/generated/moc_predefs.h)
if(CMAKE_CXX_COMPILER_PREDEFINES_COMMAND)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER_PREDEFINES_COMMAND} ${CMAKE_CXX17_STANDARD_COMPILE_OPTION}
    OUTPUT_VARIABLE predefs ERROR_QUIET)
else()
  set(predefs "")
endif()
file(CONFIGURE OUTPUT ${ORVO_MOC_PREDEFS} CONTENT "${predefs}" @ONLY)

# orvo_qt_generators_needed(moc uic rcc headers base source...): whether the
# sources (or the header beside a .cpp, which automoc reads too) need moc, uic
# or rcc; <headers> gets the headers read, relative paths taken from <base>.
function(orvo_qt_generators_needed moc_out uic_out rcc_out headers_out base)
  set(moc FALSE)
  set(uic FALSE)
  set(rcc FALSE)
  set(headers)
  foreach(src ${ARGN})
    if(src MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(src "${src}" ABSOLUTE BASE_DIR "${base}")
    if(src MATCHES "\\.qrc$")
      set(rcc TRUE)
    elseif(src MATCHES "\\.ui$")
      set(uic TRUE)
    elseif(src MATCHES "^(.*)\\.(h|hpp|cpp|cc|cxx)$")
      set(files "${src}")
      if(src MATCHES "^(.*)\\.(cpp|cc|cxx)$")
        list(APPEND files "${CMAKE_MATCH_1}.h" "${CMAKE_MATCH_1}.hpp")
      endif()
      foreach(file ${files})
        if(EXISTS "${file}")
          if(file MATCHES "\\.(h|hpp)$")
            list(APPEND headers "${file}")
          endif()
          if(NOT moc)
            file(STRINGS "${file}" hit REGEX "${ORVO_MOC_PATTERN}" LIMIT_COUNT 1)
            if(hit)
              set(moc TRUE)
            endif()
          endif()
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set(${moc_out} ${moc} PARENT_SCOPE)
  set(${uic_out} ${uic} PARENT_SCOPE)
  set(${rcc_out} ${rcc} PARENT_SCOPE)
  set(${headers_out} ${headers} PARENT_SCOPE)
endfunction()

# A test program's own classes live in its test file, which includes
# "<name>.moc": moc runs on that file alone, without an automoc step. A test
# whose other sources declare meta-objects (plugin sources built into it) keeps
# automoc. The other headers are configure dependencies, so that one gaining a
# Q_OBJECT switches automoc on.
function(orvo_test_moc name)
  set(own)
  set(others)
  foreach(src ${ARGN})
    get_filename_component(base "${src}" NAME)
    if(base STREQUAL "${name}.cpp")
      set(own "${src}")
    else()
      list(APPEND others "${src}")
    endif()
  endforeach()
  set_property(TARGET ${name} PROPERTY ORVO_QT_GENERATORS_SET TRUE)
  orvo_qt_generators_needed(moc uic rcc headers "${CMAKE_CURRENT_SOURCE_DIR}" ${others})
  if(moc OR uic OR rcc OR NOT own)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ${uic} AUTORCC ${rcc})
    return()
  endif()
  if(NOT IS_ABSOLUTE "${own}")
    set(own "${CMAKE_CURRENT_SOURCE_DIR}/${own}")
  endif()
  # The target's definitions (some slots depend on them) and the compiler's
  # own macros. Include folders only for a file that implements interfaces,
  # whose declarations moc reads from their headers: the other test classes
  # declare everything in the file itself, and reading the toolkit's headers
  # would cost moc nearly a second per test without changing its output. (A
  # test file that gains Q_INTERFACES stops moc with "Undefined interface"
  # until the next configure.)
  set(dir "${CMAKE_CURRENT_BINARY_DIR}/${name}_moc")
  set(defines "$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>")
  set(includes "")
  file(STRINGS "${own}" interfaces REGEX "Q_INTERFACES" LIMIT_COUNT 1)
  if(interfaces)
    # Not its own output folder: moc would list the .moc it is writing among
    # the files it read.
    set(includes "$<FILTER:$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>>,EXCLUDE,/${name}_moc$>")
  endif()
  file(GENERATE OUTPUT "${dir}/parameters" CONTENT
    "$<$<BOOL:${defines}>:-D$<JOIN:${defines},\n-D>\n>$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>\n>\
--include\n${ORVO_MOC_PREDEFS}\n--output-dep-file\n--dep-file-path\n${dir}/${name}.moc.d\n\
-o\n${dir}/${name}.moc\n${own}\n")
  add_custom_command(OUTPUT "${dir}/${name}.moc"
    COMMAND Qt6::moc "@${dir}/parameters"
    DEPENDS "${own}" "${dir}/parameters" "${ORVO_MOC_PREDEFS}"
    DEPFILE "${dir}/${name}.moc.d"
    COMMENT "Running moc on ${name}.cpp"
    VERBATIM)
  target_sources(${name} PRIVATE "${dir}/${name}.moc")
  target_include_directories(${name} PRIVATE "${dir}")
  set_property(GLOBAL APPEND PROPERTY ORVO_MOC_WATCHED ${headers})
endfunction()

function(orvo_targets_below out dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    orvo_targets_below(more "${sub}")
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists.txt: switches moc, uic and
# rcc on for every target whose sources need them (tests have theirs already).
# Headers of a target without moc are configure dependencies, as above.
function(orvo_enable_qt_generators)
  orvo_targets_below(targets "${CMAKE_SOURCE_DIR}")
  set(watched)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(set ${target} ORVO_QT_GENERATORS_SET)
    if(set OR NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    orvo_qt_generators_needed(moc uic rcc headers "${dir}" ${sources})
    foreach(gen moc uic rcc)
      string(TOUPPER ${gen} GEN)
      if(${gen})
        set_property(TARGET ${target} PROPERTY AUTO${GEN} ON)
      endif()
    endforeach()
    if(NOT moc)
      list(APPEND watched ${headers})
    endif()
  endforeach()
  get_property(tests GLOBAL PROPERTY ORVO_MOC_WATCHED)
  list(APPEND watched ${tests})
  list(REMOVE_DUPLICATES watched)
  set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${watched})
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
