# The message library exports, beside the members of the classes that its
# headers declare with TSL_API (the messages, the framework's bases, the bag,
# the exception, the wide string; their tables, type information and thunks),
# exactly the functions that its headers declare for other binaries: the
# property bag's operations, the exception's, the text converters and the
# framework functions that the definition macros expand to. Any other exported
# name, whatever it looks like, is an internal that escaped.
# Run as: cmake -DNM=<nm> -DLIBRARY=<.so> -DDECLARED_IN=<header dir or file>,...
#               -DEXPECTED=<name>,... [-DSANITIZED=ON] -P FrameworkExports.cmake
# (A folder stands for every header below it.)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/DeclaredNames.cmake)
set(headers "")
string(REPLACE "," ";" declared_in "${DECLARED_IN}")
foreach(path IN LISTS declared_in)
  if(IS_DIRECTORY ${path})
    file(GLOB_RECURSE found ${path}/*.h)
    list(APPEND headers ${found})
  else()
    list(APPEND headers ${path})
  endif()
endforeach()
tsl_declared_names(declared ${headers})

execute_process(COMMAND ${NM} -D -C --defined-only ${LIBRARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()
string(REPLACE ";" "\\;" symbols "${symbols}")
string(REPLACE "\n" ";" symbols "${symbols}")
set(found "")
foreach(line IN LISTS symbols)
  # "<address> <kind> <name>": the functions (T) and objects (D, B, R, V, W).
  if(NOT line MATCHES "^[0-9a-f]+ [A-Za-z] (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  # (clang's undefined-behaviour sanitizer has it emit weak type information of
  # function types, for its check of calls through pointers, in its builds; the
  # shipped build exports none. That of the standard library's types, which
  # both compilers emit for the check of dynamic types, stays inside the
  # library: StandardLibraryLocal.map.)
  if(SANITIZED AND name MATCHES "^typeinfo (name )?for .*\\)$")
    continue()
  endif()
  # The declared classes' members, tables, type information and thunks.
  string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name|VTT|construction vtable|non-virtual thunk|virtual thunk) (for|to) "
                       "" name "${name}")
  string(REGEX REPLACE "\\(.*$" "" name "${name}")
  # (AddressSanitizer's markers of the exported objects, in its builds.)
  if(name MATCHES "^__(odr_)?asan")
    continue()
  endif()
  if(name MATCHES "^(Tarsel::)?([A-Za-z_][A-Za-z0-9_]*)(<.*>)?(::|$)")
    if(CMAKE_MATCH_2 IN_LIST declared_exported)
      continue()
    endif()
  endif()
  list(APPEND found "${name}")
endforeach()
list(REMOVE_DUPLICATES found)
list(SORT found)
string(REPLACE "," ";" expected "${EXPECTED}")
list(SORT expected)
if(NOT found STREQUAL expected)
  set(extra ${found})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  list(REMOVE_ITEM missing ${found})
  message(FATAL_ERROR "${LIBRARY} exports, beside its declared classes, ${found}\nnot expected: ${extra}\nmissing: ${missing}")
endif()
message("the library exports, beside its declared classes, exactly the functions that its headers declare for other binaries")
