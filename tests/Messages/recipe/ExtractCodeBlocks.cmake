# tsl_extract_code_blocks(<page> <output dir> <variable>): writes each fenced
# code block of a Markdown page whose fence names a file (```<language> <path>,
# or ~~~) to <path> under the output dir, leaving a file that already holds the
# same text untouched, and sets <variable> to the paths written, relative to the
# output dir. A fence that names a file in another way (the path where the
# language goes, two paths, a path that leaves the output dir) or a block that is
# not closed stops the configuration: no block that names a file is passed over.
# Each name in RENAME <name>... is replaced in every block by the name with
# "Recipe" after "CTarselMessage", and each text in REPLACE <text> <by>... by the
# text after it, so that the copy has names of its own.
function(tsl_extract_code_blocks page output_dir out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "RENAME;REPLACE")
  file(READ ${page} text)
  # Every line, the first and the last too, between two newlines.
  set(text "\n${text}\n")
  set(written "")
  while(TRUE)
    # An opening fence: up to three spaces, three or more ` or ~, the info string.
    string(REGEX MATCH "\n(   |  | |)(```+|~~~+)([^\n]*)\n" opening "${text}")
    if(NOT opening)
      break()
    endif()
    set(indent "${CMAKE_MATCH_1}")
    set(fence "${CMAKE_MATCH_2}")
    set(info "${CMAKE_MATCH_3}")
    string(FIND "${text}" "${opening}" at)
    string(LENGTH "${opening}" length)
    math(EXPR at "${at} + ${length} - 1")
    string(SUBSTRING "${text}" ${at} -1 text)

    string(REGEX MATCHALL "[^ \t]+" words "${info}")
    list(LENGTH words word_count)
    set(path "")
    if(word_count EQUAL 1 AND words MATCHES "[/.]")
      message(FATAL_ERROR "${page}: the fence \"${fence}${info}\" names a file where its language goes: "
                          "write ${fence}<language> ${words}")
    elseif(word_count EQUAL 2)
      list(GET words 1 path)
      if(IS_ABSOLUTE "${path}" OR path MATCHES "(^|/)\\.\\.(/|$)")
        message(FATAL_ERROR "${page}: the fence \"${fence}${info}\" names ${path}, which is not a path in the tree")
      endif()
    elseif(word_count GREATER 2)
      message(FATAL_ERROR "${page}: the fence \"${fence}${info}\" names more than one file")
    endif()

    # The closing fence: the same character, at least as many, nothing after.
    string(SUBSTRING "${fence}" 0 1 mark)
    string(REGEX MATCH "\n(   |  | |)${fence}${mark}*[ \t]*\n" closing "${text}")
    if(NOT closing)
      message(FATAL_ERROR "${page}: the code block that opens with \"${fence}${info}\" is not closed")
    endif()
    string(FIND "${text}" "${closing}" close)
    string(SUBSTRING "${text}" 1 ${close} code)
    string(LENGTH "${closing}" length)
    math(EXPR close "${close} + ${length} - 1")
    string(SUBSTRING "${text}" ${close} -1 text)
    if(NOT path)
      continue()
    endif()

    # A fence indented by N spaces takes N spaces off each line of its block
    # that has them (a blank line may have none).
    if(indent)
      string(REPLACE "\n${indent}" "\n" code "\n${code}")
      string(SUBSTRING "${code}" 1 -1 code)
    endif()
    foreach(name IN LISTS arg_RENAME)
      string(REPLACE "CTarselMessage" "CTarselMessageRecipe" renamed "${name}")
      string(REPLACE "${name}" "${renamed}" code "${code}")
    endforeach()
    set(replace ${arg_REPLACE})
    while(replace)
      list(POP_FRONT replace from by)
      string(REPLACE "${from}" "${by}" code "${code}")
    endwhile()
    if(path IN_LIST written)
      message(FATAL_ERROR "${page}: two code blocks name ${path}")
    endif()
    file(WRITE ${output_dir}/${path}.new "${code}")
    file(COPY_FILE ${output_dir}/${path}.new ${output_dir}/${path} ONLY_IF_DIFFERENT)
    file(REMOVE ${output_dir}/${path}.new)
    list(APPEND written ${path})
  endwhile()
  set(${out} ${written} PARENT_SCOPE)
endfunction()
