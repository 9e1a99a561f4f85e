# The functions that the message library exports beside its classes (their
# members, tables and type information) are exactly those that its headers
# declare for other binaries: the property bag's operations, the exception's,
# the text converters and the framework functions that the definition macros
# expand to. Any other exported function is an internal that escaped.
# Run as: cmake -DNM=<nm> -DLIBRARY=<.so> -DEXPECTED=<name>,... [-DSANITIZED=ON] -P FrameworkExports.cmake
cmake_minimum_required(VERSION 3.25)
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
  # The classes: the messages, the framework's bases, the bag, the exception,
  # the wide string; their tables and type information; their thunks.
  string(REGEX REPLACE "^(vtable|typeinfo|typeinfo name|VTT|construction vtable|non-virtual thunk|virtual thunk) (for|to) "
                       "" name "${name}")
  string(REGEX REPLACE "\\(.*$" "" name "${name}")
  # (AddressSanitizer's markers of the exported objects, in its builds.)
  if(name MATCHES "^__(odr_)?asan")
    continue()
  endif()
  if(name MATCHES "^(Tarsel::)?(CTarselMessage[A-Za-z0-9_]*(<.*>)?|CMessageInfo|CTarselException|CBaseException|CWideString)(::|$)")
    continue()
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
  message(FATAL_ERROR "${LIBRARY} exports, beside its classes, ${found}\nnot expected: ${extra}\nmissing: ${missing}")
endif()
message("the library exports, beside its classes, exactly the functions that its headers declare for other binaries")
