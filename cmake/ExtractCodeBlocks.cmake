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
#
# The page keeps its fences plain, which is all that is read: a fence stands at
# the start of its line or indented by spaces (in a list item), never in a block
# quote, after a list item's marker nor after a tab; each line of its block is
# indented as far as the fence, or is empty; the block ends at the line of the
# same indentation that holds the fence's character as often or more, and
# nothing else. The lines of a block lose the fence's indentation. A page that
# breaks this stops the configuration, so that no fence is read otherwise than
# a reader sees it.

function(tsl_extract_code_blocks page output_dir out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "RENAME;REPLACE")
  file(READ ${page} text)
  string(APPEND text "\n")
  set(written "")
  set(in_block FALSE)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    string(SUBSTRING "${text}" 0 ${end} line)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" ${end} -1 text)

    if(in_block)
      if(line MATCHES "^${indent}${fence}${mark}*[ \t]*$")
        set(in_block FALSE)
        if(path)
          _tsl_write_code_block()
        endif()
      elseif(line MATCHES "^[ \t]*$")
        string(APPEND code "\n")
      elseif(line MATCHES "^${indent}")
        string(LENGTH "${indent}" taken)
        string(SUBSTRING "${line}" ${taken} -1 line)
        string(APPEND code "${line}\n")
      else()
        message(FATAL_ERROR "${page}: a line of the code block that opens with \"${fence}${info}\" is indented "
                            "less than its fence, so the block is not closed: ${line}")
      endif()
      continue()
    endif()

    if(NOT line MATCHES "^( *)(```+|~~~+)(.*)$")
      if(line MATCHES "^[ \t>]*(([-+*]|[0-9]+[.)])[ \t]+)*(```|~~~)")
        message(FATAL_ERROR "${page}: a fence stands at the start of its line or indented by spaces, not in a "
                            "block quote, after a list item's marker nor after a tab: ${line}")
      endif()
      continue()
    endif()
    set(indent "${CMAKE_MATCH_1}")
    set(fence "${CMAKE_MATCH_2}")
    set(info "${CMAKE_MATCH_3}")
    string(SUBSTRING "${fence}" 0 1 mark)
    set(in_block TRUE)
    set(code "")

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
  endwhile()
  if(in_block)
    message(FATAL_ERROR "${page}: the code block that opens with \"${fence}${info}\" is not closed")
  endif()
  set(${out} ${written} PARENT_SCOPE)
endfunction()

# Writes the caller's `code` to its `path` under `output_dir`, renamed and
# replaced as its arguments say, and adds the path to `written`.
macro(_tsl_write_code_block)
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
endmacro()
