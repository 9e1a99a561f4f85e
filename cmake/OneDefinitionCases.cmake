# The check of one definition (OneDefinition.cmake) on the objects of sources
# written for it (tests/Messages/TarselMessageClassesDLL/one-definition): two
# families, each with a source in a subfolder, whose sources define helpers and
# types of the same names with other bodies, in every form that links by name.
# The check names each of them with every place that defines it, and none of
# the forms beside them that keep a name the source's own or link nothing.
# Run as: cmake "-DCHECK=<the check's command>" -P OneDefinitionCases.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CHECK} RESULT_VARIABLE failed ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(NOT failed EQUAL 1)
  message(FATAL_ERROR "the check did not stop at the sources (exit ${failed}): ${output}")
endif()

set(folder tests/Messages/TarselMessageClassesDLL/one-definition)
set(A ${folder}/FamilyOne/TarselMessageFixtureA.cpp)
set(B ${folder}/FamilyOne/TarselMessageFixtureB.cpp)
set(C ${folder}/FamilyTwo/TarselMessageFixtureC.cpp)
set(D ${folder}/FamilyOne/sub/TarselMessageFixtureD.cpp)
set(E ${folder}/FamilyTwo/sub/TarselMessageFixtureE.cpp)
set(type "the linker keeps one copy of what is made for it, which then serves the other definition too.")
set(symbol "the linker keeps one of them for both.")
# Each form: what is named, as the check names it, and its places.
set(cases
  # Data alone, in a struct that two sources define with other members and
  # sort; and the forms that a reading of names would let through.
  "The type `ProbeRow`|${A}:37|${B}:37|${C}:9|${type}"
  "The type `Tarsel::Range`|${A}:48|${B}:48|${C}:17|${type}"
  "`Tarsel::Range::From() const`|${A}:49|${B}:49|${C}:18|${symbol}"
  "`Tarsel::Total(long)`|${A}:47|${B}:47|${C}:16|${symbol}"
  "`Tarsel::Scaled(long)`|${A}:51|${B}:51|${symbol}"
  "`Tarsel::Bag::Scaled(long)`|${A}:54|${B}:54|${C}:22|${symbol}"
  "`Platform::Length(long)`|${A}:57|${B}:57|${C}:25|${symbol}"
  "`zkPush(long)`|${A}:59|${B}:59|${C}:27|${symbol}"
  "The type `ProbeKey`|${A}:62|${B}:62|${C}:29|${type}"
  "The type `std::hash<ProbeKey>`|${A}:65|${B}:65|${C}:32|${type}"
  "`std::hash<ProbeKey>::operator()(ProbeKey const&) const`|${A}:66|${B}:66|${C}:33|${symbol}"
  "`HeaderHelper(long)`|${folder}/FamilyOne/FixtureMessages.h:34 (included by ${A})|${folder}/FamilyTwo/TarselMessageFixtureC.h:17 (included by ${C})|${symbol}"
  "`SubHelper(long)`|${D}:4|${E}:4|${symbol}"
  # Spelled like what the compiler, the sanitizers or the standard library make.
  "`__asan_fixture`|${A}:70|${B}:70|${symbol}"
  "`__clang_call_terminate_fixture`|${A}:71|${B}:71|${symbol}"
  "`std::borrowed(long)`|${A}:73|${B}:73|${symbol}"
  # However the text spells a helper.
  "`Clamp(long)`|${A}:10|${B}:10|${symbol}"  # after a digit separator
  "The type `HelperS`|${A}:12|${B}:12|${type}"  # using HelperT = struct HelperS {...};
  "`HelperS::Get() const`|${A}:13|${B}:13|${symbol}"
  "`Twice(long)`|${A}:18|${B}:18|${symbol}"  # made by a macro of the source's own, named TSL_...
  "`FromInclude()`|${folder}/FamilyOne/HelperFromA.inc:2 (included by ${A})|${folder}/FamilyOne/HelperFromB.inc:2 (included by ${B})|${symbol}"
  "The type `HelperP`|${A}:22|${B}:22|${type}"  # typedef struct HelperP {...} (HelperPT);
  "`HelperP::Get() const`|${A}:23|${B}:23|${symbol}"
  "`FixtureHelperC`|${A}:29|${B}:29|${symbol}"  # extern "C"
  "The type `Helper`|${A}:32|${B}:32|${type}"  # typedef struct Helper { long a; } HelperD;
  "`Digraph(long)`|${A}:119|${B}:119|${symbol}")  # in digraphs

set(problems "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(POP_FRONT parts named)
  list(POP_BACK parts why)
  list(JOIN parts " and at " places)
  set(line "${named} is defined at ${places}: ${why}")
  string(FIND "${output}" "${line}\n" at)
  if(at EQUAL -1)
    string(APPEND problems "\nnot said: ${line}")
  endif()
endforeach()
# Nothing else: no harmless form is named.
string(REGEX MATCHALL "` is defined at " named "${output}")
list(LENGTH named named)
list(LENGTH cases count)
if(NOT named EQUAL count)
  string(APPEND problems "\n${named} things are named, not ${count}")
endif()
if(problems)
  message(FATAL_ERROR "${problems}\nThe check said:\n${output}")
endif()
message("each thing that two sources define is named with every place that defines it, and nothing harmless is named")
