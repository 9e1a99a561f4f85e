# A class source's file-scope names are its own: beside the definitions of
# members (a qualified name: CTarselMessageX::GetY) and the framework's TSL_
# macros, everything that a class source declares at file scope is in an
# unnamed namespace, declared static, or an alias (using, typedef) or a
# static_assert, which declare nothing that links. Anything else stops the
# check, since most of it has external linkage: two sources that each define
# an inline function, a constexpr function, a template or a class of the same
# name, with different bodies, link without a word, and the linker keeps one
# body for both (which one depends on the build: an optimised build may have
# inlined each source's own, a debug build calls the kept one from both).
#
# tsl_check_file_scope_names(<name> <sources>...) checks the sources whenever
# one of them changes, making <name>'s stamp when they pass; the global property
# TSL_FILE_SCOPE_NAMES_STAMPS lists the stamps, on which the library's build
# depends.
# Run as: cmake -DSOURCES=<source>,... -DSTAMP=<file> [-DROOT=<dir>] -P FileScopeNames.cmake
# (ROOT: the sources are named relative to it.)
cmake_minimum_required(VERSION 3.25)

# tsl_file_scope_problems(<source> <root> <out>): a sentence for each
# declaration of <source> that breaks the rule, in <out>.
function(tsl_file_scope_problems source root out)
  file(READ ${source} text)
  set(shown ${source})
  if(root)
    file(RELATIVE_PATH shown ${root} ${source})
  endif()
  # Comments, string and character literals, then preprocessor lines, go; the
  # brackets go too (CMake's lists treat them specially).
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\\\n" " " text "${text}")
  string(REGEX REPLACE "(\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/)" " " text
                       "${text}")
  string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "\\[\\[[^]]*\\]\\]" " " text "${text}")  # attributes
  string(REGEX REPLACE "[][]" " " text "${text}")
  # Each pair of parentheses becomes @ and each pair of braces %, with what they
  # hold, innermost first, so that only the file scope's own text is left.
  string(REGEX REPLACE "[@%]" " " text "${text}")
  set(before "")
  while(NOT text STREQUAL before)
    set(before "${text}")
    string(REGEX REPLACE "\\([^(){}]*\\)" "@" text "${text}")
    string(REGEX REPLACE "\\{[^(){}]*\\}" "%" text "${text}")
  endwhile()
  # The framework's macros (TSL_LAYOUT with its table, TSL_GETTER, ...) end a
  # declaration, and so does a closing brace that nothing of the declaration
  # follows (a braced initialiser is followed by a comma, a body, a call, ...).
  string(REGEX REPLACE "TSL_[A-Z0-9_]+[ \t\n]*@([ \t\n]*%)?" ";" text "${text}")
  string(REGEX REPLACE "%([ \t\n]*[^] \t\n,%;.@-])" "%;\\1" text "${text}")
  string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
  set(problems "")
  foreach(item IN LISTS text)
    string(STRIP "${item}" item)
    if(item STREQUAL "" OR item MATCHES "^(namespace ?%|static |static_assert|using |typedef )")
      continue()
    endif()
    # The declared name: the last name before the parameters, the initialiser
    # or the body.
    string(REGEX REPLACE " ?[@=%].*$" "" head "${item}")
    if(head MATCHES ":: ?(~ ?)?[A-Za-z_][A-Za-z0-9_]*$" OR head MATCHES ":: ?operator[^A-Za-z0-9_]")
      continue()  # a member's definition: the name is its class's
    endif()
    if(head MATCHES "(^| )(struct|class|union|enum( class| struct)?) ([A-Za-z_][A-Za-z0-9_]*)")
      set(name ${CMAKE_MATCH_4})
    else()
      string(REGEX MATCH "[A-Za-z_][A-Za-z0-9_]*$" name "${head}")
    endif()
    string(CONCAT problem "${shown} declares `${name}` at file scope, neither static nor in its unnamed namespace: "
           "another source's `${name}` can take its place when the library is linked. Put it in the source's "
           "unnamed namespace (namespace { ... }) or declare it static.")
    list(APPEND problems "${problem}")
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

set(tsl_file_scope_names_module ${CMAKE_CURRENT_LIST_FILE})

function(tsl_check_file_scope_names name)
  set(stamp ${CMAKE_BINARY_DIR}/FileScopeNames/${name}.checked)
  string(REPLACE ";" "," sources "${ARGN}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCES=${sources} -DSTAMP=${stamp} -DROOT=${CMAKE_SOURCE_DIR}
            -P ${tsl_file_scope_names_module}
    DEPENDS ${ARGN} ${tsl_file_scope_names_module}
    COMMENT "Checking the file-scope names of ${name}'s class sources"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY TSL_FILE_SCOPE_NAMES_STAMPS ${stamp})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  string(REPLACE "," ";" sources "${SOURCES}")
  set(all "")
  foreach(source IN LISTS sources)
    tsl_file_scope_problems(${source} "${ROOT}" problems)
    list(APPEND all ${problems})
  endforeach()
  if(all)
    file(REMOVE ${STAMP})
    list(JOIN all "\n" text)
    message(FATAL_ERROR "${text}")
  endif()
  file(TOUCH ${STAMP})
endif()
