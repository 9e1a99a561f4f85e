# The check of one definition (OneDefinition.cmake) on the libraries of
# sources written for it (tests/Messages/TarselMessageClassesDLL/one-definition),
# linked by the build as it links the message library:
#  - OneDefinitionHarmless, of forms that keep one definition of each name or
#    a name the source's own, links;
#  - OneDefinitionClashes, whose sources (two families, each with a source in
#    a subfolder, and an object library and a static library that it links)
#    define helpers and types of the same names with other bodies or layouts,
#    does not: the check names each of them, as a compiler names an error, with
#    every place that defines it and the sources that bring each place. Every
#    build names what it judges by place; a debug build names the rest too.
#    Nothing else is named: not one of the harmless forms beside them.
# Each runs the library's link as the build runs it (ninja's command for it,
# without ninja, which would configure the build again where a CMake file has
# changed, under the other tests' feet), on the objects that the build made.
# Run as: cmake -DNINJA=<ninja> -DBUILD=<build folder> -DFIXTURE=<fixture library> -DLIBRARY=<its file>
#   -DJUDGES=places|all -P OneDefinitionCases.cmake
cmake_minimum_required(VERSION 3.25)
file(RELATIVE_PATH target ${BUILD} ${LIBRARY})
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands -s ${target} RESULT_VARIABLE failed OUTPUT_VARIABLE link)
if(failed OR NOT link MATCHES "/OneDefinition ")
  message(FATAL_ERROR "ninja has no link of ${target} through the check: ${link}")
endif()
execute_process(COMMAND sh -c "${link}" WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(FIXTURE STREQUAL "OneDefinitionHarmless")
  if(failed OR NOT output MATCHES "one definition of each name in 2 objects")
    message(FATAL_ERROR "the harmless forms did not link (exit ${failed}):\n${output}")
  endif()
  message("the harmless forms link")
  return()
endif()
if(NOT failed)
  message(FATAL_ERROR "the library of clashes linked:\n${output}")
endif()

set(F tests/Messages/TarselMessageClassesDLL/one-definition)
set(A ${F}/FamilyOne/TarselMessageFixtureA.cpp)
set(B ${F}/FamilyOne/TarselMessageFixtureB.cpp)
set(C ${F}/FamilyTwo/TarselMessageFixtureC.cpp)
set(D ${F}/FamilyOne/sub/TarselMessageFixtureD.cpp)
set(E ${F}/FamilyTwo/sub/TarselMessageFixtureE.cpp)
set(P ${F}/FamilyOne/TarselMessageFixturePacked.cpp)
set(all ": the linker keeps one definition for all")
# Each thing named: the builds that name it ("every" build, or a debug build,
# which judges "all"), then the lines that name it.
set(cases
  # Forms that link by name, each with a body of its own, called through a
  # pointer: named by their places in every build.
  "every|${A}:10: error: `Clamp(long)` is defined here (in ${A}) and at 1 other place${all}|${B}:10: note: defined here too (in ${B})"  # after a digit separator
  "every|${A}:18: error: `Twice(long)` is defined here (in ${A}) and at 1 other place${all}|${B}:18: note: defined here too (in ${B})"  # made by a macro named TSL_...
  "every|${F}/FamilyOne/HelperFromA.inc:2: error: `FromInclude()` is defined here (included by ${A}) and at 1 other place${all}|${F}/FamilyOne/HelperFromB.inc:2: note: defined here too (included by ${B})"
  "every|${A}:29: error: `FixtureHelperC` is defined here (in ${A}) and at 1 other place${all}|${B}:29: note: defined here too (in ${B})"  # extern "C"
  "every|${A}:47: error: `Tarsel::Total(long)` is defined here (in ${A}) and at 2 other places${all}|${B}:47: note: defined here too (in ${B})|${C}:16: note: defined here too (in ${C})"
  "every|${A}:51: error: `Tarsel::Scaled(long)` is defined here (in ${A}) and at 1 other place${all}|${B}:51: note: defined here too (in ${B})"
  "every|${A}:54: error: `Tarsel::Bag::Scaled(long)` is defined here (in ${A}) and at 2 other places${all}|${B}:54: note: defined here too (in ${B})|${C}:22: note: defined here too (in ${C})"
  "every|${A}:57: error: `Platform::Length(long)` is defined here (in ${A}) and at 2 other places${all}|${B}:57: note: defined here too (in ${B})|${C}:25: note: defined here too (in ${C})"
  "every|${A}:59: error: `zkPush(long)` is defined here (in ${A}) and at 2 other places${all}|${B}:59: note: defined here too (in ${B})|${C}:27: note: defined here too (in ${C})"
  # Spelled like what the sanitizers, the compiler or the standard library make.
  "every|${A}:70: error: `__asan_fixture` is defined here (in ${A}) and at 1 other place${all}|${B}:70: note: defined here too (in ${B})"
  "every|${A}:71: error: `__clang_call_terminate_fixture` is defined here (in ${A}) and at 1 other place${all}|${B}:71: note: defined here too (in ${B})"
  "every|${A}:73: error: `std::borrowed(long)` is defined here (in ${A}) and at 1 other place${all}|${B}:73: note: defined here too (in ${B})"
  "every|${A}:157: error: `Digraph(long)` is defined here (in ${A}) and at 1 other place${all}|${B}:151: note: defined here too (in ${B})"  # in digraphs
  # Two families' headers; two families' subfolders.
  "every|${F}/FamilyOne/FixtureMessages.h:34: error: `HeaderHelper(long)` is defined here (included by ${A}, ${B}) and at 1 other place${all}|${F}/FamilyTwo/TarselMessageFixtureC.h:17: note: defined here too (included by ${C})"
  "every|${D}:4: error: `SubHelper(long)` is defined here (in ${D}) and at 1 other place${all}|${E}:4: note: defined here too (in ${E})"
  # A helper of an object library, and one of a static library, that the
  # library links.
  "every|${A}:131: error: `LinkedHelper(long)` is defined here (in ${A}) and at 1 other place${all}|${F}/Linked/ObjectHelper.cpp:3: note: defined here too (in ${F}/Linked/ObjectHelper.cpp)"
  "every|${B}:126: error: `ArchivedHelper(long)` is defined here (in ${B}) and at 1 other place${all}|${F}/Linked/ArchiveHelper.cpp:3: note: defined here too (in ${F}/Linked/ArchiveHelper.cpp)"
  # Types, and what an optimised build inlines everywhere: where a build
  # describes its types and keeps every function.
  "all|${A}:37: error: type `ProbeRow` is defined here (in ${A}) and at 2 other places${all}|${B}:37: note: defined here too (in ${B})|${C}:9: note: defined here too (in ${C})"  # data alone, sorted
  "all|${A}:48: error: type `Tarsel::Range` is defined here (in ${A}) and at 2 other places${all}|${B}:48: note: defined here too (in ${B})|${C}:17: note: defined here too (in ${C})"
  "all|${A}:49: error: `Tarsel::Range::From() const` is defined here (in ${A}) and at 2 other places${all}|${B}:49: note: defined here too (in ${B})|${C}:18: note: defined here too (in ${C})"
  "all|${A}:62: error: type `ProbeKey` is defined here (in ${A}) and at 2 other places${all}|${B}:62: note: defined here too (in ${B})|${C}:29: note: defined here too (in ${C})"
  "all|${A}:65: error: type `std::hash<ProbeKey>` is defined here (in ${A}) and at 2 other places${all}|${B}:65: note: defined here too (in ${B})|${C}:32: note: defined here too (in ${C})"
  "all|${A}:66: error: `std::hash<ProbeKey>::operator()(ProbeKey const&) const` is defined here (in ${A}) and at 2 other places${all}|${B}:66: note: defined here too (in ${B})|${C}:33: note: defined here too (in ${C})"
  "all|${A}:12: error: type `HelperS` is defined here (in ${A}) and at 1 other place${all}|${B}:12: note: defined here too (in ${B})"  # using HelperT = struct HelperS {...};
  "all|${A}:13: error: `HelperS::Get() const` is defined here (in ${A}) and at 1 other place${all}|${B}:13: note: defined here too (in ${B})"
  "all|${A}:22: error: type `HelperP` is defined here (in ${A}) and at 1 other place${all}|${B}:22: note: defined here too (in ${B})"  # typedef struct HelperP {...} (HelperPT);
  "all|${A}:23: error: `HelperP::Get() const` is defined here (in ${A}) and at 1 other place${all}|${B}:23: note: defined here too (in ${B})"
  "all|${A}:32: error: type `Helper` is defined here (in ${A}) and at 1 other place${all}|${B}:32: note: defined here too (in ${B})"  # typedef struct Helper { long a; } HelperD;
  # A struct of no name that a typedef names, its members swapped.
  "all|${A}:119: error: type `KeyedRow` is defined here (in ${A}) and at 1 other place${all}|${B}:120: note: defined here too (in ${B})"
  # One place, one size, other members: an #ifdef, a packing left on.
  "all|${F}/FamilyOne/IfdefPair.h:5: error: type `IfdefPair` is defined here (included by ${A}) and with other members${all}|${F}/FamilyOne/IfdefPair.h:5: note: with other members (included by ${C}): member `first` of type `long int` at byte 0, where the first has member `second` of type `int` at byte 0"
  "all|${F}/FamilyTwo/Tagged.h:4: error: type `Tagged` is defined here (included by ${P}) and with other members${all}|${F}/FamilyTwo/Tagged.h:4: note: with other members (included by ${C}): member `value` of type `int` at byte 4, where the first has member `value` of type `int` at byte 1"
  # One place, other code: a macro of the source, a compile definition of it.
  "all|${F}/FamilyTwo/Scaled.h:4: error: `ScaledBy(long)` is defined here (included by ${A}) and with other code or data${all}|${F}/FamilyTwo/Scaled.h:4: note: with other code or data (included by ${C})"
  "all|${F}/FamilyTwo/PerSource.h:4: error: `PerSourceScaled(long)` is defined here (included by ${D}) and with other code or data${all}|${F}/FamilyTwo/PerSource.h:4: note: with other code or data (included by ${E})"
  # An object that the debug build cannot judge so.
  "all|${F}/FamilyTwo/sub/TarselMessageFixtureOptimised.cpp: error: this build judges its objects' types and code, which needs full debug information (-g) and no optimisation, and this object was compiled -O1")

set(problems "")
set(named "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" lines "${case}")
  list(POP_FRONT lines builds)
  list(GET lines 0 error)
  list(APPEND named "${error}")
  if(builds STREQUAL "every" OR JUDGES STREQUAL "all")
    list(JOIN lines "\n" text)
    string(FIND "${output}" "${text}\n" at)
    if(at EQUAL -1)
      string(APPEND problems "\nnot said:\n${text}")
    endif()
  endif()
endforeach()
# Nothing else: no harmless form is named.
string(REGEX MATCHALL "[^\n]*: error: [^\n]*" errors "${output}")
foreach(error IN LISTS errors)
  if(NOT error IN_LIST named)
    string(APPEND problems "\nnamed, though harmless or not a case: ${error}")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}\nThe build said:\n${output}")
endif()
message("each thing that two sources define is named with every place that defines it, and nothing harmless is named")
