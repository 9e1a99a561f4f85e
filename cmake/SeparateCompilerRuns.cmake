# Every source of the build is compiled in a run of the compiler of its own, so
# that it means the same whatever other sources its target holds: no compiler
# run includes several sources (a unity build), and no precompiled header is
# marked a system header, which would hide the warnings of the project's
# headers that it includes. Reads the rules that the configuration wrote for
# Ninja. (That a source includes what it uses is not seen here: each starts
# from its target's precompiled header. CI's clang build, which makes none,
# compiles each source from its own includes.)
# Run as: cmake -DBUILD_NINJA=<build.ninja> -P SeparateCompilerRuns.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${BUILD_NINJA} lines)
set(faults "")
set(headers "")
foreach(line IN LISTS lines)
  if(line MATCHES "^build [^:]*/Unity/unity_[^:]*: ")
    string(REGEX REPLACE "^build ([^:]*): .*" "\\1" object "${line}")
    list(APPEND faults "${object} compiles several sources in one run")
  endif()
  string(REGEX MATCHALL "-include [^ ]*cmake_pch[^ ]*" included "${line}")
  foreach(header IN LISTS included)
    string(REGEX REPLACE "^-include " "" header "${header}")
    list(APPEND headers ${header})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES headers)
foreach(header IN LISTS headers)
  file(STRINGS ${header} pragmas REGEX "system_header")
  if(pragmas)
    list(APPEND faults "${header} is marked a system header, which hides the warnings of what it includes")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH headers count)
message("every source is compiled apart, from ${count} precompiled headers that hide no warning")
