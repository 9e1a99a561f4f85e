# The record of an object's definitions (OneDefinition.cmake) is in its
# object: an object that a compiler cache gives back without a compile (here,
# the object that the last compile made, copied to another folder as a cache
# holds it, and back) holds its record, which the check accepts wherever the
# object lies, with nothing beside it.
# Run as: cmake -DNINJA=<ninja> -DBUILD=<build folder> -DCHECK=<the check's program> -DOBJECT=<a fixture's object>
#   -P OneDefinitionRecordInObject.cmake
cmake_minimum_required(VERSION 3.25)
file(RELATIVE_PATH object ${BUILD} ${OBJECT})
function(ninja)
  execute_process(COMMAND ${NINJA} -C ${BUILD} ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "ninja ${ARGN} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()
function(expect_accepted what path)
  execute_process(COMMAND ${CHECK} ${BUILD} ${BUILD}/in-object.report records true ${path}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed OR NOT output MATCHES "judged in 1 objects")
    message(FATAL_ERROR "${what}: the check does not accept the object's record:\n${output}")
  endif()
endfunction()

ninja(${object})

set(cache ${BUILD}/record-in-object)
file(REMOVE_RECURSE ${cache})
file(MAKE_DIRECTORY ${cache})
file(COPY_FILE ${OBJECT} ${cache}/cached.o)
expect_accepted("in another folder" ${cache}/cached.o)
file(REMOVE ${OBJECT})
file(COPY_FILE ${cache}/cached.o ${OBJECT})
expect_accepted("given back in place" ${OBJECT})
message("the record is its object's, wherever the object comes from")
