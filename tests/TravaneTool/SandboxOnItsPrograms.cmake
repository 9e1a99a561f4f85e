# Runs the README's sandbox (scripts/sandbox.sh) without a display on a build
# folder that holds only the programs given, each linked at its place in the
# build, and saves its screenshots beside that folder.
#
#   cmake -P SandboxOnItsPrograms.cmake SOURCE_DIR BUILD_DIR FOLDER PROGRAM...
#
# PROGRAM: a program's file in BUILD_DIR. FOLDER/build is the build folder that
# the sandbox uses, FOLDER/shots where it saves the screenshots.
set(source ${CMAKE_ARGV3})
set(build ${CMAKE_ARGV4})
set(folder ${CMAKE_ARGV5})
file(REMOVE_RECURSE ${folder})
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 6 ${last})
  file(RELATIVE_PATH place ${build} ${CMAKE_ARGV${i}})
  get_filename_component(dir ${folder}/build/${place} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(CREATE_LINK ${CMAKE_ARGV${i}} ${folder}/build/${place} SYMBOLIC)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY SANDBOX_BUILD=${folder}/build
                        SANDBOX_SHOTS=${folder}/shots ${source}/scripts/sandbox.sh
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/sandbox.sh ended with ${status}")
endif()
