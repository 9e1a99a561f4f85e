# The check of class sources' file-scope names (FileScopeNames.cmake) on the
# objects of two class sources written for it
# (tests/Messages/TarselMessageClassesDLL/file-scope-names): each defines a
# helper of the same name as the other's, with another body, in each form that
# a reading of the text let through; the check names each of them in each
# source, with its line where nm reads lines (GNU nm), and none of the forms
# beside them that keep a name the source's own or declare nothing that links.
# Run as: cmake "-DCHECK=<the check's command>" -DOBJECT_DIR=<fixture's object dir> [-DLINES=ON]
#               -P FileScopeNameCases.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OBJECT_DIR}/FileScopeNames)  # (no pass left from an earlier run)
execute_process(COMMAND ${CHECK} RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(NOT failed)
  message(FATAL_ERROR "the check passed the two sources: ${output}")
endif()

set(folder tests/Messages/TarselMessageClassesDLL/file-scope-names)
set(problems "")
set(count 0)
foreach(class IN ITEMS A B)
  set(source ${folder}/TarselMessageFixture${class}.cpp)
  # Each form: its name as nm demangles it, and where its line is known, the
  # file and line.
  set(cases
    "Clamp(long)" "${source}:5"  # after a digit separator
    "HelperS::Get() const" "${source}:8"  # using HelperT = struct HelperS {...};
    "Twice(long)" "${source}:13"  # made by a macro of the source's own, named TSL_...
    "FromInclude()" "${folder}/HelperFrom${class}.inc:2"
    "HelperP::Get() const" "${source}:18"  # typedef struct HelperP {...} (HelperPT);
    "FixtureHelperC" "${source}:24"  # extern "C"
    "Tarsel::Scaled(long)" "${source}:54"  # in the framework's namespace, named as nothing there is
    "Digraph(long)" "${source}:60")  # in digraphs
  while(cases)
    list(POP_FRONT cases name line)
    string(REGEX REPLACE "[().*+]" "\\\\\\0" pattern "${name}")
    set(at "")
    set(where "")
    if(LINES)
      set(at " (${line})")
      string(REGEX REPLACE "[().]" "\\\\\\0" where "${at}")
    endif()
    if(NOT output MATCHES "${source} defines `${pattern}`${where}, which belongs to no class or function that its headers define, nor to a name that they declare in a namespace, nor to the standard library: another source's `${pattern}` can take its place when the library is linked\\. Put it in the source's unnamed namespace \\(namespace { \\.\\.\\. }\\) or declare it static\\.")
      string(APPEND problems "\n${source} does not have `${name}`${at} named")
    endif()
    math(EXPR count "${count} + 1")
  endwhile()
endforeach()
# Nothing else: no harmless form is named.
string(REGEX MATCHALL " defines `" named "${output}")
list(LENGTH named named)
if(NOT named EQUAL count)
  string(APPEND problems "\n${named} names are named, not ${count}")
endif()
if(problems)
  message(FATAL_ERROR "${problems}\nThe check said: ${output}")
endif()
message("two class sources that each define a helper of the same name stop the check, each named with its helper, "
        "whatever the form, and nothing harmless is named")
