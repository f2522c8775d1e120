# Checks that the designer's folders include only downwards. Ranks, top first:
#
#   shell                                      main window and program start-up
#   frontends production library proofs-orders the tools (production may use frontends)
#   views                                      print, merge, variables, product views
#   canvas                                     label editor, object editor
#   services                                   prompter, opener, operators, ...
#   model render barcode merge plugins-api     the engine
#
# A folder may include its own files and any folder of a lower rank; tests/
# subfolders are not checked.
#
#   cmake -P scripts/check-layers.cmake             lists each upward include, fails on any
#   cmake -DGRAPH=ON -P scripts/check-layers.cmake  prints the folder -> folder include counts
#                                                   (upward ones marked) and never fails

cmake_minimum_required(VERSION 3.25)

# -DDESIGNER=<folder> checks another tree (the check's own test does).
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(DEFINED DESIGNER)
  set(designer "${DESIGNER}")
else()
  set(designer "${root}/designer")
endif()

set(rank_shell 6)
set(rank_frontends 5)
set(rank_production 5)
set(rank_library 5)
set(rank_proofs-orders 5)
set(rank_views 4)
set(rank_canvas 3)
set(rank_services 2)
foreach(engine model render barcode merge plugins-api)
  set(rank_${engine} 1)
endforeach()
# Includes allowed between folders of the same rank.
set(sideways "production>frontends")

file(GLOB_RECURSE files RELATIVE "${designer}" "${designer}/*.cpp" "${designer}/*.h")
list(SORT files)
set(edges)
set(upward)
set(violations)
foreach(file ${files})
  if(file MATCHES "(^|/)tests/")
    continue()
  endif()
  string(REGEX REPLACE "/[^/]*$" "" from "${file}")
  if(NOT DEFINED rank_${from})
    list(APPEND violations "designer/${file}: folder ${from} has no rank")
    continue()
  endif()
  file(STRINGS "${designer}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  set(number 0)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" path "${line}")
    if(path MATCHES "\\.moc$")
      continue()
    endif()
    if(path MATCHES "/")
      string(REGEX REPLACE "/.*" "" to "${path}")
    else()
      set(to "${from}")
    endif()
    if(to STREQUAL from)
      continue()
    endif()
    list(APPEND edges "${from}>${to}")
    if(NOT DEFINED rank_${to})
      list(APPEND violations "designer/${file}: ${from} includes ${path} from a folder with no rank")
      list(APPEND upward "${from}>${to}")
    elseif(rank_${to} GREATER rank_${from}
           OR (rank_${to} EQUAL rank_${from} AND NOT "${from}>${to}" IN_LIST sideways))
      list(APPEND violations "designer/${file}: ${from} includes ${path}")
      list(APPEND upward "${from}>${to}")
    endif()
  endforeach()
endforeach()

list(LENGTH violations found)
if(GRAPH)
  set(counted)
  list(SORT edges)
  foreach(edge ${edges})
    if(edge IN_LIST counted)
      continue()
    endif()
    list(APPEND counted "${edge}")
    set(count 0)
    foreach(other ${edges})
      if(other STREQUAL edge)
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    string(REPLACE ">" " -> " shown "${edge}")
    if(edge IN_LIST upward)
      string(APPEND shown " ${count}  upward")
    else()
      string(APPEND shown " ${count}")
    endif()
    message("${shown}")
  endforeach()
  message("${found} upward include(s)")
elseif(found GREATER 0)
  foreach(violation ${violations})
    message("${violation}")
  endforeach()
  message(FATAL_ERROR "${found} include(s) against the designer's layers")
endif()
