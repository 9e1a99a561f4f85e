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
# The page is read line by line as CommonMark reads fences: a fence stands in
# its container (a block quote, after its ">"; a list item, indented to the
# item's content), indented by at most three spaces more, a tab counting as the
# spaces to the next multiple of four columns. A block ends with its closing
# fence; a block whose container ends first is not closed. Lines of a block lose
# their container's prefix and as much indentation as the opening fence had.

# Sets <out> to <rest> with the tabs of its leading blanks turned into the
# spaces they stand for, <rest> starting at column <column> of its line.
function(_tsl_expand_leading_tabs rest column out)
  set(blanks "")
  while(TRUE)
    string(SUBSTRING "${rest}" 0 1 char)
    if(char STREQUAL " ")
      string(APPEND blanks " ")
    elseif(char STREQUAL "\t")
      string(LENGTH "${blanks}" taken)
      math(EXPR width "4 - (${column} + ${taken}) % 4")
      string(REPEAT " " ${width} spaces)
      string(APPEND blanks "${spaces}")
    else()
      break()
    endif()
    string(SUBSTRING "${rest}" 1 -1 rest)
  endwhile()
  set(${out} "${blanks}${rest}" PARENT_SCOPE)
endfunction()

# Takes <count> characters off the front of the caller's `rest` and adds them to
# its `column`.
macro(_tsl_take count)
  string(SUBSTRING "${rest}" ${count} -1 rest)
  math(EXPR column "${column} + ${count}")
endmacro()

# Takes a block quote's marker off the front of the caller's `rest`: the ">"
# and the space after it, a tab after it counting as the spaces it stands for.
macro(_tsl_take_quote_marker)
  string(FIND "${rest}" ">" taken)
  math(EXPR taken "${taken} + 1")
  _tsl_take(${taken})
  _tsl_expand_leading_tabs("${rest}" ${column} rest)
  if(rest MATCHES "^ ")
    _tsl_take(1)
  endif()
endmacro()

function(tsl_extract_code_blocks page output_dir out)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "RENAME;REPLACE")
  file(READ ${page} text)
  string(APPEND text "\n")
  set(written "")
  # The open containers, outermost first: ">" for a block quote, else the
  # column at which a list item's content starts, relative to its container.
  set(containers "")
  set(in_block FALSE)
  while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    string(SUBSTRING "${text}" 0 ${end} rest)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" ${end} -1 text)
    set(column 0)

    # The containers that the line goes on.
    set(kept "")
    foreach(container IN LISTS containers)
      _tsl_expand_leading_tabs("${rest}" ${column} rest)
      if(container STREQUAL ">")
        if(NOT rest MATCHES "^ ? ? ?>")
          break()
        endif()
        _tsl_take_quote_marker()
        set(taken 0)
      elseif(rest MATCHES "^ *$")
        set(taken 0)
        set(rest "")
      else()
        string(REPEAT " " ${container} indent)
        string(FIND "${rest}" "${indent}" at)
        if(NOT at EQUAL 0)
          break()
        endif()
        set(taken ${container})
      endif()
      _tsl_take(${taken})
      list(APPEND kept "${container}")
    endforeach()

    if(in_block)
      if(NOT kept STREQUAL containers)
        message(FATAL_ERROR "${page}: the code block that opens with \"${fence}${info}\" is not closed")
      endif()
      # The closing fence: the same character, at least as many, nothing after.
      _tsl_expand_leading_tabs("${rest}" ${column} rest)
      if(rest MATCHES "^ ? ? ?${fence}${mark}*[ \t]*$")
        set(in_block FALSE)
        if(path)
          _tsl_write_code_block()
        endif()
      else()
        # As much indentation as the opening fence had comes off each line.
        set(taken 0)
        while(taken LESS fence_indent AND rest MATCHES "^ ")
          string(SUBSTRING "${rest}" 1 -1 rest)
          math(EXPR taken "${taken} + 1")
        endwhile()
        string(APPEND code "${rest}\n")
      endif()
      continue()
    endif()

    # The containers that the line opens.
    set(containers "${kept}")
    while(TRUE)
      _tsl_expand_leading_tabs("${rest}" ${column} rest)
      if(rest MATCHES "^ ? ? ?>")
        list(APPEND containers ">")
        _tsl_take_quote_marker()
        continue()
      elseif(rest MATCHES "^ ? ? ?([-+*]|[0-9]+[.)])([ \t]|$)")
        string(REGEX MATCH "^ ? ? ?([-+*]|[0-9]+[.)])" marker "${rest}")
        string(LENGTH "${marker}" marker)
        _tsl_take(${marker})
        _tsl_expand_leading_tabs("${rest}" ${column} rest)
        set(spaces 0)
        if(rest MATCHES "^( +)")
          string(LENGTH "${CMAKE_MATCH_1}" spaces)
        endif()
        # Content indented by five or more is code in the item: one space
        # belongs to the marker.
        if(spaces EQUAL 0 OR spaces GREATER 4 OR rest MATCHES "^ *$")
          set(spaces 1)
        endif()
        math(EXPR width "${marker} + ${spaces}")
        list(APPEND containers ${width})
        set(taken ${spaces})
        if(rest STREQUAL "")
          set(taken 0)
        endif()
        _tsl_take(${taken})
        continue()
      endif()
      break()
    endwhile()

    # An opening fence: up to three spaces, three or more ` or ~, the info string.
    if(NOT rest MATCHES "^( ? ? ?)(```+|~~~+)(.*)$")
      continue()
    endif()
    string(LENGTH "${CMAKE_MATCH_1}" fence_indent)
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
