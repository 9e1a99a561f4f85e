# The names that the library's headers declare, read from the headers: the
# checks of what the compiler made (FileScopeNames.cmake, FrameworkExports.cmake)
# judge a symbol by the class, namespace or function it belongs to. A class or
# function counts where a header defines it (a body or a base list follows its
# name; a declaration alone, `class X;`, or a friend names one defined
# elsewhere). A name that this reading misses makes a check name what belongs
# to it, never pass it.
include_guard(GLOBAL)

# tsl_declared_names(<prefix> <header>...): sets <prefix>_scopes to the classes,
# structs, unions, namespaces and functions that the headers define at file
# scope, and
# <prefix>_exported to the classes that they declare with TSL_API at any depth
# (the framework's in namespace Tarsel), which the library exports.
function(tsl_declared_names prefix)
  set(scopes "")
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
    set(name "[A-Za-z_][A-Za-z0-9_]*")
    set(class "(class|struct|union)[ \t\n]+(TSL_API[ \t\n]+)?(${name})[ \t\n]*(final[ \t\n]*)?")
    # The exported classes, at any depth (in namespace Tarsel, the framework's).
    string(REGEX MATCHALL "${class}(:[^:]|{)" found "${text}")
    foreach(declaration IN LISTS found)
      if(declaration MATCHES "^${class}" AND CMAKE_MATCH_2)
        list(APPEND exported ${CMAKE_MATCH_3})
      endif()
    endforeach()
    # The scopes at file scope only: each body becomes %, innermost first, so
    # that a class nested in another or in a namespace is left out (its names
    # start with the outer one's).
    set(before "")
    while(NOT text STREQUAL before)
      set(before "${text}")
      string(REGEX REPLACE "{[^{}]*}" "%" text "${text}")
    endwhile()
    string(REGEX MATCHALL "${class}(:[^:]|%)" found "${text}")
    foreach(declaration IN LISTS found)
      if(declaration MATCHES "^${class}")
        list(APPEND scopes ${CMAKE_MATCH_3})
      endif()
    endforeach()
    # A function with its body: name(...) ... %.
    string(REGEX MATCHALL "${name}[ \t\n]*\\([^;%]*%" found "${text}")
    foreach(definition IN LISTS found)
      if(definition MATCHES "^(${name})")
        list(APPEND scopes ${CMAKE_MATCH_1})
      endif()
    endforeach()
    # namespace A % and namespace A::B %: A is the scope.
    string(REGEX MATCHALL "namespace[ \t\n]+${name}[A-Za-z0-9_:]*[ \t\n]*%" found "${text}")
    foreach(declaration IN LISTS found)
      if(declaration MATCHES "^namespace[ \t\n]+(${name})")
        list(APPEND scopes ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES scopes)
  list(REMOVE_DUPLICATES exported)
  set(${prefix}_scopes "${scopes}" PARENT_SCOPE)
  set(${prefix}_exported "${exported}" PARENT_SCOPE)
endfunction()
