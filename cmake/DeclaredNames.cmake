# The names that the library's headers declare, read from the headers: the
# checks of what the compiler made (FileScopeNames.cmake, FrameworkExports.cmake)
# judge a symbol by the class, namespace or function it belongs to. A class or
# function counts where a header defines it (a body or a base list follows its
# name; a declaration alone, `class X;`, or a friend names one defined
# elsewhere). A name that this reading misses makes a check name what belongs
# to it, never pass it.
include_guard(GLOBAL)

# tsl_append_names(<list> <text> <before> <after>): appends to <list> each name
# of <text> that <before> precedes and <after> follows.
function(tsl_append_names list text before after)
  set(name "[A-Za-z_][A-Za-z0-9_]*")
  set(names ${${list}})
  string(REGEX MATCHALL "${before}${name}${after}" found "${text}")
  foreach(place IN LISTS found)
    string(REGEX MATCH "^${before}${name}" place "${place}")
    string(REGEX MATCH "${name}$" place "${place}")
    list(APPEND names ${place})
  endforeach()
  set(${list} ${names} PARENT_SCOPE)
endfunction()

# tsl_declared_names(<prefix> <header>...): sets <prefix>_scopes to the classes,
# structs, unions and functions that the headers define at file scope,
# <prefix>_namespaces to the namespaces that they open at file scope,
# <prefix>_inner to every name that they declare at any depth (a class, a
# namespace, a function, a template, a variable: a name that a parenthesis, an
# angle bracket, a brace, an equals sign or a semicolon follows), and
# <prefix>_exported to the classes that they declare with TSL_API at any depth
# (the framework's in namespace Tarsel), which the library exports. A symbol in
# a namespace belongs to the headers only where the name below the namespace is
# one of theirs: a helper that a source puts into namespace Tarsel is its own.
function(tsl_declared_names prefix)
  set(scopes "")
  set(namespaces "")
  set(inner "")
  set(exported "")
  foreach(header IN LISTS ARGN)
    file(READ ${header} text)
    # Preprocessor lines, comments, and string and character literals go (a
    # character literal holds one character or one escape, so that a digit
    # separator starts none); an enumeration's name is no class.
    string(REPLACE "\r" "" text "${text}")
    string(REPLACE "\\\n" " " text "${text}")
    string(REGEX REPLACE "(\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\[^'\n]+)'|//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/)" " "
                         text "${text}")
    string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")
    string(REGEX REPLACE "enum[ \t\n]+(class|struct)" "enum" text "${text}")
    set(class "(class|struct|union)[ \t\n]+")
    set(class_tail "[ \t\n]*(final[ \t\n]*)?")
    # The exported classes, at any depth (in namespace Tarsel, the framework's).
    tsl_append_names(exported "${text}" "${class}TSL_API[ \t\n]+" "${class_tail}(:[^:]|{)")
    # The names declared at any depth.
    tsl_append_names(inner "${text}" "" "[ \t\n]*[(<{=;]")
    tsl_append_names(inner "${text}" "(${class}|namespace[ \t\n]+)" "")
    # The names at file scope only: each body becomes %, innermost first, so
    # that a name declared in a class or a namespace is left out (its symbols
    # start with the outer one's).
    set(before "")
    while(NOT text STREQUAL before)
      set(before "${text}")
      string(REGEX REPLACE "{[^{}]*}" "%" text "${text}")
    endwhile()
    tsl_append_names(scopes "${text}" "${class}(TSL_API[ \t\n]+)?" "${class_tail}(:[^:]|%)")
    tsl_append_names(scopes "${text}" "" "[ \t\n]*\\([^;%]*%")  # a function: name(...) ... %
    tsl_append_names(namespaces "${text}" "namespace[ \t\n]+" "[A-Za-z0-9_:]*[ \t\n]*%")  # namespace A(::B) %
  endforeach()
  list(REMOVE_DUPLICATES scopes)
  list(REMOVE_DUPLICATES namespaces)
  list(REMOVE_DUPLICATES inner)
  list(REMOVE_DUPLICATES exported)
  set(${prefix}_scopes "${scopes}" PARENT_SCOPE)
  set(${prefix}_namespaces "${namespaces}" PARENT_SCOPE)
  set(${prefix}_inner "${inner}" PARENT_SCOPE)
  set(${prefix}_exported "${exported}" PARENT_SCOPE)
endfunction()
