# A class source's file-scope names are its own, judged by what the compiler
# made: after the class sources compile, every external symbol that a class
# object defines, strong or weak, must belong to a class or function that its
# headers define at file scope, its family's, the framework's or those on its
# include path (its classes' members, tables, type information and thunks; an
# inline function of the platform's), or to a name that they declare in a
# namespace that they open (the framework's templates as instantiated for
# them, in namespace Tarsel), or to the standard library, or be the compiler's
# own. Anything else stops the build, naming the source and the
# demangled name: two sources that each define a helper of the same name with
# external linkage (an inline function, a template, a struct's members, however
# the text spells it) link without a word, and the linker keeps one body for
# both, which then runs in the other's place. A helper in the source's unnamed
# namespace, or declared static, has internal linkage and no such symbol. (A
# helper that the compiler inlined wherever it is called leaves no symbol, and
# cannot be shared either; a debug build, as CI's sanitizer build, keeps it.)
#
# tsl_check_file_scope_names(<target> <family dir>...) runs the check before
# each link of the target, over its objects compiled from the families'
# sources: one nm over the objects of each family that changed since it last
# passed (a change of the check links the target again).
# tsl_file_scope_names_command(<out> <target> <family dir>...) sets
# <out> to that command, which tests run on objects of their own.
# Run as: cmake -DNM=<nm> -DOBJECTS=<file listing objects> -DINCLUDE_DIRS=<dir>,...
#               -DOBJECT_DIR=<target's object dir> -DSOURCE_DIR=<target's source dir>
#               -DFAMILIES=<dir>,... -DFRAMEWORK=<dir> [-DROOT=<dir>] -P FileScopeNames.cmake
# (An object's source is its path under OBJECT_DIR, as CMake names objects,
# relative to SOURCE_DIR; ROOT: the sources are named relative to it.)
cmake_minimum_required(VERSION 3.25)
set(tsl_file_scope_names_module ${CMAKE_CURRENT_LIST_FILE})

function(tsl_file_scope_names_command out target)
  set(objects ${CMAKE_CURRENT_BINARY_DIR}/${target}Objects.txt)
  file(GENERATE OUTPUT ${objects} CONTENT "$<JOIN:$<TARGET_OBJECTS:${target}>,\n>\n")
  string(REPLACE ";" "," families "${ARGN}")
  set(${out} ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJECTS=${objects}
      "-DINCLUDE_DIRS=$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,,>"
      -DOBJECT_DIR=${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
      -DFAMILIES=${families} -DFRAMEWORK=${PROJECT_SOURCE_DIR}/Messages/framework -DROOT=${PROJECT_SOURCE_DIR}
      -P ${tsl_file_scope_names_module} PARENT_SCOPE)
endfunction()

function(tsl_check_file_scope_names target)
  tsl_file_scope_names_command(command ${target} ${ARGN})
  add_custom_command(TARGET ${target} PRE_LINK COMMAND ${command} VERBATIM)
  # A change of the check links the target again, which runs it.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${tsl_file_scope_names_module}
                                                             ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/DeclaredNames.cmake)
endfunction()

if(NOT CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DeclaredNames.cmake)
set(check_files ${CMAKE_CURRENT_LIST_FILE} ${CMAKE_CURRENT_LIST_DIR}/DeclaredNames.cmake)

# Each object of a family's source, by family.
string(REPLACE "," ";" families "${FAMILIES}")
file(STRINGS ${OBJECTS} objects)
foreach(object IN LISTS objects)
  if(NOT object MATCHES "\\.o$")  # (CMake lists a precompiled header too)
    continue()
  endif()
  cmake_path(NORMAL_PATH object)
  file(RELATIVE_PATH object ${OBJECT_DIR} ${object})  # (nm reads them there: shorter lines)
  string(REGEX REPLACE "\\.[^./]*$" "" relative "${object}")  # X.cpp.o: X.cpp
  while(relative MATCHES "^(\\.\\./)*__/")  # CMake names a folder above .. as __
    string(REGEX REPLACE "^((\\.\\./)*)__/" "\\1../" relative "${relative}")
  endwhile()
  cmake_path(ABSOLUTE_PATH relative BASE_DIRECTORY ${SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE source)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "${object} has no source at ${source}, where CMake's name for it leads")
  endif()
  cmake_path(GET source PARENT_PATH dir)
  list(FIND families ${dir} family)
  if(family GREATER -1)
    list(APPEND objects_${family} ${object})
    set(source_of_${object} ${source})
  endif()
endforeach()

# The headers that every class source may include: the framework's, and those
# on its include path (the script engine's, the platform's).
set(shared_headers "")
string(REPLACE "," ";" include_dirs "${INCLUDE_DIRS}")
foreach(dir IN LISTS FRAMEWORK include_dirs)
  file(GLOB headers ${dir}/*.h)
  list(APPEND shared_headers ${headers})
endforeach()
tsl_declared_names(shared ${shared_headers})

# The mangled symbol's owner: after the marks of a table, type information, a
# thunk (its offsets), a guard or a local entity, and of qualifiers, the first
# name, as its length and itself. (CMake's expressions hold at most nine groups.)
set(owner "_Z(T[VISTC]|GV|GR|T[hvc][hvn0-9_]*)?Z?[PKROVr]*N?[rVKRO]*")
# The standard library's (std and its abbreviations, __gnu_cxx, the placement
# forms of operator new and delete), the compiler's (type information of a
# function type, the personality routine's reference, clang's terminate
# handler), and the sanitizers' markers.
set(standard "(_ZT[IS][PKRO]*F|_Z(nw|na|dl|da)|${owner}(S[a-z]|9__gnu_cxx))[^\n]*|DW\\.ref\\.__gxx_personality_v0|__clang_call_terminate|__odr_asan[^\n]*|__asan[^\n]*")

set(problems "")
file(MAKE_DIRECTORY ${OBJECT_DIR}/FileScopeNames)
list(LENGTH families count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  # A family is checked again once one of its objects, or this check, is newer
  # than the stamp that its last pass left.
  list(GET families ${index} dir)
  if(NOT objects_${index})
    continue()
  endif()
  cmake_path(GET dir FILENAME family)
  set(stamp ${OBJECT_DIR}/FileScopeNames/${family}.checked)
  set(changed "")
  list(TRANSFORM objects_${index} PREPEND ${OBJECT_DIR}/ OUTPUT_VARIABLE files)
  foreach(file IN LISTS files check_files)
    if(NOT EXISTS ${stamp} OR ${file} IS_NEWER_THAN ${stamp})
      set(changed ${file})
      break()
    endif()
  endforeach()
  if(NOT changed)
    continue()
  endif()
  file(REMOVE ${stamp})
  file(GLOB headers ${dir}/*.h)
  tsl_declared_names(family ${headers})
  set(scopes ${family_scopes} ${shared_scopes})
  list(REMOVE_DUPLICATES scopes)
  set(allowed "")
  foreach(scope IN LISTS scopes)
    string(LENGTH "${scope}" length)
    list(APPEND allowed "${length}${scope}")
  endforeach()
  list(JOIN allowed "|" allowed)
  # A namespace's symbols pass where the name below it is one that the headers
  # declare.
  foreach(kind IN ITEMS namespaces inner)
    set(${kind} ${family_${kind}} ${shared_${kind}})
    list(REMOVE_DUPLICATES ${kind})
    set(lengths "")
    foreach(name IN LISTS ${kind})
      string(LENGTH "${name}" length)
      list(APPEND lengths "${length}${name}")
    endforeach()
    list(JOIN lengths "|" ${kind})
  endforeach()

  execute_process(COMMAND ${NM} -g --defined-only ${objects_${index}} WORKING_DIRECTORY ${OBJECT_DIR}
                  OUTPUT_VARIABLE symbols ERROR_VARIABLE error RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read the objects of ${dir}: ${error}")
  endif()
  # A line "<object>:" before each object's symbols (none where nm reads one
  # object), then "<address> <kind> <name>" for each; those that pass go.
  string(REGEX REPLACE "\n[0-9a-f]* [A-Za-z] (${standard}|${owner}(${allowed}))[^\n]*" "" symbols "\n${symbols}")
  if(namespaces AND inner)
    string(REGEX REPLACE "\n[0-9a-f]* [A-Za-z] ${owner}(${namespaces})(${inner})[^\n]*" "" symbols "${symbols}")
  endif()
  string(REPLACE ";" "?" symbols "${symbols}")  # (CMake's lists)
  string(REPLACE "\n" ";" symbols "${symbols}")
  list(GET objects_${index} 0 object)
  set(offenders "")
  foreach(line IN LISTS symbols)
    if(line MATCHES "^(.*):$")
      set(object ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[0-9a-f]* [A-Za-z] (.*)$")
      list(APPEND offenders ${object})
      list(APPEND offending_${object} ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT offenders)
    file(TOUCH ${stamp})
  endif()
  list(REMOVE_DUPLICATES offenders)

  # Each offender by its demangled name and, where the object's debug
  # information gives it, its line: the same symbols in the same order, as
  # they stand in each object's table, with and without demangling.
  foreach(object IN LISTS offenders)
    execute_process(COMMAND ${NM} -p -g --defined-only ${object} WORKING_DIRECTORY ${OBJECT_DIR}
                    OUTPUT_VARIABLE mangled)
    execute_process(COMMAND ${NM} -l -C -p -g --defined-only ${object} WORKING_DIRECTORY ${OBJECT_DIR}
                    OUTPUT_VARIABLE demangled RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)  # (llvm-nm reads no lines)
      execute_process(COMMAND ${NM} -C -p -g --defined-only ${object} WORKING_DIRECTORY ${OBJECT_DIR}
                      OUTPUT_VARIABLE demangled)
    endif()
    foreach(list IN ITEMS mangled demangled)
      string(REPLACE ";" "?" ${list} "${${list}}")
      string(REGEX REPLACE "(^|\n)[0-9a-f]* [A-Za-z] " "\\1" ${list} "${${list}}")
      string(STRIP "${${list}}" ${list})
      string(REPLACE "\n" ";" ${list} "${${list}}")
    endforeach()
    set(source ${source_of_${object}})
    if(ROOT)
      file(RELATIVE_PATH source ${ROOT} ${source})
    endif()
    foreach(symbol IN LISTS offending_${object})
      set(name ${symbol})
      list(FIND mangled "${symbol}" at)
      if(at GREATER -1)
        list(GET demangled ${at} name)
      endif()
      set(where "")
      if(name MATCHES "^(.*)\t(.*):([0-9]+)$")  # "<name>\t<file>:<line>"
        set(name "${CMAKE_MATCH_1}")
        set(file "${CMAKE_MATCH_2}")
        cmake_path(NORMAL_PATH file)
        if(ROOT)
          file(RELATIVE_PATH file ${ROOT} ${file})
        endif()
        set(where " (${file}:${CMAKE_MATCH_3})")
      endif()
      string(CONCAT problem "${source} defines `${name}`${where}, which belongs to no class or function that its "
             "headers define, nor to a name that they declare in a namespace, nor to the standard library: another source's `${name}` can take its "
             "place when the library is linked. Put it in the source's unnamed namespace (namespace { ... }) or "
             "declare it static.")
      list(APPEND problems "${problem}")
    endforeach()
  endforeach()
endforeach()
if(problems)
  list(REMOVE_DUPLICATES problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "${text}")
endif()
